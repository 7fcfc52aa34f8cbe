// HorizontalFlight: the hero flies rightward on its own down a long hall, rising and sinking
// through gaps in columns and past fire, to the exit at the far end.
#include "content/sections/SectionKit.h"
#include "game/Actors/Heroes/JetpackHero.h"
#include "game/Mechanics/Zones/DeathZone.h"

namespace Kestrane::Content::Sections {

void BuildHorizontalFlight() {
    engine::GameObject& root = MakeRoot("HorizontalFlight");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::JetpackHero>(r, {-10.0f, 0.0f, 0.0f});
    hero.SpeedAxes = {4.0f, 4.0f};
    Entrance(r, hero.GetGameObject(), {-10.0f, 0.0f, 0.0f});
    constexpr float END = 90.0f;
    Frame(r, -12.0f, END, -6.0f, 6.0f, {0.35f, 0.28f, 0.3f, 1.0f});

    // Columns with a gap each, the gaps wandering up and down.
    const float gaps[] = {0.0f, 3.0f, -3.0f, 1.5f, -1.5f, 3.5f, -3.5f};
    for (int i = 0; i < 7; ++i) {
        const float x = 2.0f + 11.0f * static_cast<float>(i);
        const float gap = gaps[i];
        const float lowTop = gap - 1.5f;
        const float highBottom = gap + 1.5f;
        Block(r, "ColumnLow" + std::to_string(i), {x, (-6.0f + lowTop) * 0.5f, 0.0f}, {1.0f, lowTop + 6.0f, 2.0f},
              {0.5f, 0.35f, 0.3f, 1.0f});
        Block(r, "ColumnHigh" + std::to_string(i), {x, (6.0f + highBottom) * 0.5f, 0.0f}, {1.0f, 6.0f - highBottom, 2.0f},
              {0.5f, 0.35f, 0.3f, 1.0f});
        if (i % 2 == 1)
            ZoneBox<Mechanics::Zones::DeathZone>(r, "Fire" + std::to_string(i), {x + 5.5f, -gap, 0.0f}, {1.0f, 1.0f, 2.0f},
                                                 {1.0f, 0.3f, 0.0f, 0.8f});
    }

    Exit(r, {END - 1.5f, 0.0f, 0.0f}, {2.0f, 12.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
