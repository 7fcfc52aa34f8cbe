// HathorMadCow: the cow goddess charges after the jumping hero down a long hall, faster and
// faster until something hits her: the boulders on the way slow her back down. Thorns line the
// floor and a life hangs over the middle.
#include "content/sections/BakedWalls.h"
#include "content/sections/SectionKit.h"
#include "game/Images/SpriteFlipper.h"
#include "content/sections/BossShake.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Actors/Bosses/HathorCow.h"
#include "game/Actors/Heroes/JumpingHero.h"
#include "game/Mechanics/Zones/DamageZone.h"
#include "game/Mechanics/Zones/ExtraLifeZone.h"
#include "library/Runtime/Animators/BouncePositioner.h"

namespace Kestrane::Content::Sections {

void BuildHathorMadCow() {
    engine::GameObject& root = MakeRoot("HathorMadCow");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::JumpingHero>(r, {-8.0f, -4.5f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-8.0f, -4.5f, 0.0f});
    constexpr float END = 70.0f;
    TileArena(root, -20, static_cast<int>(END), -6, 8, {0.4f, 0.25f, 0.25f, 1.0f}, Kestrane::Sections::SceneIndexes::HathorMadCow);

    for (int i = 0; i < 5; ++i) {
        const float x = 4.0f + 12.0f * static_cast<float>(i);
        ZoneBox<Mechanics::Zones::DamageZone>(r, "Thorns" + std::to_string(i), {x, -5.5f, 0.0f}, {2.0f, 1.0f, 2.0f},
                                              {0.3f, 0.6f, 0.2f, 0.8f});
        Block(r, "Platform" + std::to_string(i), {x + 6.0f, -1.5f, 0.0f}, {3.0f, 0.6f, 2.0f}, {0.55f, 0.4f, 0.35f, 1.0f});
    }
    for (int i = 0; i < 4; ++i) {
        auto& boulder = ZoneBox<Mechanics::Zones::DamageZone>(r, "Boulder" + std::to_string(i), {10.0f + 15.0f * static_cast<float>(i), -4.5f, 0.0f},
                                                              {1.2f, 3.0f, 2.0f}, {0.5f, 0.45f, 0.4f, 0.9f});
        boulder.ActorsToAffect = Actors::ActorTypes::Boss;
    }
    ZoneBox<Mechanics::Zones::ExtraLifeZone>(r, "ExtraLife", {34.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 2.0f}, {0.3f, 1.0f, 0.3f, 0.8f});

    // The shake switch the goddess needs above her; the hits switch it on for a moment.
    engine::GameObject& shaker = engine::CreateObject("CowShaker", &r);
    auto& shake = shaker.AddComponent<Quintaro::Animators::BouncePositioner>();
    shake.Amount = {0.3f, 0.3f, 0.0f};
    shake.TimeFactor = 40.0f;
    shake.SetEnabled(false);
    auto& cow = Enemy<Bosses::HathorCow>(shaker.GetTransform(), "HathorCow", {-17.0f, -4.0f, 0.0f}, 2.5f,
                                                 {0.85f, 0.8f, 0.7f, 1.0f});
    auto& sprite = cow.GetGameObject().AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(SolidSprite({0.85f, 0.8f, 0.7f, 1.0f}));
    cow.DamageTintSprite = &sprite;
    cow.SpeedAxes = {1.5f, 3.0f};
    cow.StartingHealth = 3.0f;
    cow.GetGameObject().AddComponent<ShakeOnBossHit<Bosses::HathorCow>>();
    // Her hooves: the sprite flips back and forth as she runs.
    cow.GetGameObject().AddComponent<Images::SpriteFlipper>().FlipSeconds = 0.25f;

    Exit(r, {END - 1.5f, -3.0f, 0.0f}, {2.0f, 6.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
