// VerticalAscending: the hero always rises up a tall shaft and only steers sideways, past ledges
// and burning walls, to the exit at the top.
#include "content/sections/SectionKit.h"
#include "game/Actors/Heroes/AntiGravityHero.h"
#include "game/Mechanics/Zones/DamageZone.h"
#include "game/Mechanics/Zones/DeathZone.h"

namespace Kestrane::Content::Sections {

void BuildVerticalAscending() {
    engine::GameObject& root = MakeRoot("VerticalAscending");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::AntiGravityHero>(r, {0.0f, -4.0f, 0.0f});
    hero.SpeedAxes = {5.0f, 2.5f};
    Entrance(r, hero.GetGameObject(), {0.0f, -4.0f, 0.0f});
    constexpr float TOP = 44.0f;
    Frame(r, -6.0f, 6.0f, -6.0f, TOP, {0.3f, 0.3f, 0.38f, 1.0f});

    // Ledges from alternate sides; the hero slides round them.
    for (int i = 0; i < 5; ++i) {
        const float y = 4.0f + 7.0f * static_cast<float>(i);
        const float x = i % 2 == 0 ? -3.0f : 3.0f;
        Block(r, "Ledge" + std::to_string(i), {x, y, 0.0f}, {6.0f, 0.8f, 2.0f}, {0.45f, 0.42f, 0.5f, 1.0f});
    }
    // Burning strips on the walls hurt; the spikes under the top ledge kill.
    for (int i = 0; i < 3; ++i) {
        const float y = 8.0f + 10.0f * static_cast<float>(i);
        auto& burn = ZoneBox<Mechanics::Zones::DamageZone>(r, "Burn" + std::to_string(i), {i % 2 == 0 ? 5.5f : -5.5f, y, 0.0f},
                                                            {1.0f, 4.0f, 2.0f}, {1.0f, 0.4f, 0.1f, 0.6f});
        burn.DamageAmount = 1.0f;
    }
    ZoneBox<Mechanics::Zones::DeathZone>(r, "Spikes", {-4.5f, TOP - 6.0f, 0.0f}, {3.0f, 1.0f, 2.0f}, {0.9f, 0.1f, 0.1f, 0.8f});

    Exit(r, {0.0f, TOP - 1.5f, 0.0f}, {12.0f, 2.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
