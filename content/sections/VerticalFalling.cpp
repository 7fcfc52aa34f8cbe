// VerticalFalling: the hero always falls down a deep shaft and only steers sideways. A side
// pocket carries an extra life; a glowing door teleports the hero down past a blocked stretch.
#include "content/sections/SectionKit.h"
#include "game/Actors/Heroes/GravityHero.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Mechanics/Zones/ExtraLifeZone.h"
#include "game/Mechanics/Zones/TeleportZone.h"

namespace Kestrane::Content::Sections {

void BuildVerticalFalling() {
    engine::GameObject& root = MakeRoot("VerticalFalling");
    engine::Transform& r = root.GetTransform();
    constexpr float TOP = 40.0f;
    auto& hero = Hero<Actors::Heroes::GravityHero>(r, {0.0f, TOP - 2.0f, 0.0f});
    hero.SpeedAxes = {5.0f, 3.0f};
    Entrance(r, hero.GetGameObject(), {0.0f, TOP - 2.0f, 0.0f});
    Frame(r, -6.0f, 6.0f, -6.0f, TOP, {0.25f, 0.3f, 0.35f, 1.0f});

    for (int i = 0; i < 3; ++i) {
        const float y = TOP - 8.0f - 7.0f * static_cast<float>(i);
        const float x = i % 2 == 0 ? 3.0f : -3.0f;
        Block(r, "Ledge" + std::to_string(i), {x, y, 0.0f}, {6.0f, 0.8f, 2.0f}, {0.4f, 0.45f, 0.5f, 1.0f});
    }
    ZoneBox<Mechanics::Zones::DeathZone>(r, "Spikes", {4.5f, TOP - 14.0f, 0.0f}, {3.0f, 1.0f, 2.0f}, {0.9f, 0.1f, 0.1f, 0.8f});
    ZoneBox<Mechanics::Zones::ExtraLifeZone>(r, "ExtraLife", {-5.0f, TOP - 20.0f, 0.0f}, {1.0f, 1.0f, 2.0f}, {0.3f, 1.0f, 0.3f, 0.8f});

    // A floor across the shaft that only the door gets past.
    Block(r, "Barrier", {0.0f, 6.0f, 0.0f}, {12.0f, 1.0f, 2.0f}, {0.5f, 0.5f, 0.55f, 1.0f});
    engine::GameObject& landing = engine::CreateObject("DoorLanding", &r);
    landing.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto& door = ZoneBox<Mechanics::Zones::TeleportZone>(r, "Door", {0.0f, 7.8f, 0.0f}, {12.0f, 1.5f, 2.0f},
                                                         {0.5f, 0.3f, 1.0f, 0.6f});
    door.Destination = &landing.GetTransform();

    Exit(r, {0.0f, -4.5f, 0.0f}, {12.0f, 2.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
