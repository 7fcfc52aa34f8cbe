// HathorGoddess: the goddess in human form raises her sun disk and throws chasing suns at the
// crawling hero, with sweeping attacks between the throws. A sun led through an ankh turns on
// her. The exit completes the game.
#include "content/sections/BakedWalls.h"
#include "content/sections/SectionKit.h"
#include "game/ShaderDriving/BeatShaderDriver.h"
#include "game/Cameras/AlwaysLookAtThing.h"
#include "content/sections/BossShake.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Actors/Bosses/HathorHuman.h"
#include "game/Actors/Enemies/SunDisk.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/Mechanics/Zones/DamageZone.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Mechanics/Zones/ReTargetZone.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/Animators/BounceScaler.h"

namespace Kestrane::Content::Sections {

namespace {
const engine::Color kSun{1.0f, 0.65f, 0.1f, 1.0f};

// A chasing sun: its own trigger kills the hero; once re-targeted it kills enemies and hurts the
// goddess instead.
engine::GameObject& SunPrefab(engine::Transform& root) {
    engine::GameObject& sun = Prefab(root, "SunProjectile");
    sun.AddComponent<engine::Rigidbody>();
    auto& ball = sun.AddComponent<engine::SphereCollider>();
    ball.SetRadius(0.4f);
    ball.SetIsTrigger(true);
    sun.AddComponent<engine::SpriteRenderer>().SetSprite(SolidSprite(kSun));
    AddLook(sun, {0.8f, 0.8f, 0.8f}, kSun);
    sun.AddComponent<Mechanics::Zones::DeathZone>();
    sun.AddComponent<Mechanics::Zones::DamageZone>();
    sun.AddComponent<Enemies::SunProjectile>().SpeedAxes = {1.5f, 1.5f};
    return sun;
}
} // namespace

void BuildHathorGoddess() {
    engine::GameObject& root = MakeRoot("HathorGoddess");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::CrawlyHero>(r, {-10.0f, -4.0f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-10.0f, -4.0f, 0.0f});
    TileArena(root, -13, 13, -7, 7, {0.35f, 0.3f, 0.15f, 1.0f}, Kestrane::Sections::SceneIndexes::HathorGoddess);

    engine::GameObject& shaker = engine::CreateObject("GoddessShaker", &r);
    auto& shake = shaker.AddComponent<Quintaro::Animators::BouncePositioner>();
    shake.Amount = {0.3f, 0.3f, 0.0f};
    shake.TimeFactor = 40.0f;
    shake.SetEnabled(false);
    engine::GameObject& goddess = engine::CreateObject("HathorHuman", &shaker.GetTransform());
    goddess.GetTransform().SetLocalPosition({9.0f, 0.0f, 0.0f});
    goddess.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    goddess.AddComponent<engine::SphereCollider>().SetRadius(1.5f);
    AddLook(goddess, {2.0f, 4.0f, 1.0f}, {0.9f, 0.5f, 0.5f, 1.0f});
    auto& sprite = goddess.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(SolidSprite({0.9f, 0.5f, 0.5f, 1.0f}));
    sprite.SetSharedMaterial(std::make_shared<engine::Material>("Kestrane/BeatPulse"));  // what the beat driver writes

    // The disk rises above her after the intro and pulses with the beat.
    engine::GameObject& disk = engine::CreateObject("SunDisk", &goddess.GetTransform());
    disk.GetTransform().SetLocalPosition({0.0f, 3.5f, 0.0f});
    disk.SetActive(false);
    AddLook(disk, {2.0f, 2.0f, 0.3f}, kSun);
    auto& pulse = disk.AddComponent<Quintaro::Animators::BounceScaler>();
    pulse.UseMetronome = true;
    pulse.Amount = {0.2f, 0.2f, 0.0f};
    disk.AddComponent<Enemies::SunDisk>();

    engine::GameObject& spawn = engine::CreateObject("SunSpawn", &r);
    spawn.GetTransform().SetLocalPosition({7.0f, 3.5f, 0.0f});

    // Sweeping bands: two of them show at a time before each throw.
    std::vector<engine::Handle<engine::GameObject>> attacks;
    const float bands[] = {-5.0f, -1.5f, 2.0f, 5.0f};
    for (int i = 0; i < 4; ++i) {
        auto& band = ZoneBox<Mechanics::Zones::DamageZone>(r, "Sweep" + std::to_string(i), {-2.0f, bands[i], 0.0f},
                                                           {14.0f, 0.8f, 2.0f}, {1.0f, 0.3f, 0.2f, 0.5f});
        band.GetGameObject().SetActive(false);
        attacks.emplace_back(&band.GetGameObject());
    }

    auto& human = goddess.AddComponent<Bosses::HathorHuman>();
    human.DamageTintSprite = &sprite;
    human.StartingHealth = 5.0f;
    human.sunDiskReference = &disk;
    human.ProjectilePrefab = &SunPrefab(r);
    human.SpawnPoint = &spawn.GetTransform();
    human.OtherAttacks = attacks;
    human.AttackDelay = 4.0f;
    human.SpeedupMultiplier = 1.05f;
    goddess.AddComponent<ShakeOnBossHit<Bosses::HathorHuman>>();
    // Her figure glows through to the sun's colour on the beat.
    goddess.AddComponent<ShaderDriving::BeatShaderDriver>().AltTexture = SolidSprite(kSun);
    // The eye over the hall follows the hero.
    engine::GameObject& eye = Block(r, "EyeOfRa", {0.0f, 6.2f, 1.0f}, {1.2f, 0.6f, 0.6f}, {0.95f, 0.95f, 0.85f, 1.0f}, false);
    eye.AddComponent<Cameras::AlwaysLookAtThing>().ThingToLookAt = &hero.GetTransform();

    // The ankhs: a sun that passes through one turns on the goddess, and that ankh is spent. A
    // column of them just past her hand, one for each of her lives: a sun thrown towards the
    // hero is level with him by then, so the hero picks the ankh by where he stands, and the
    // turned sun reaches her before the next one is thrown (each throw is faster than the last).
    const int lives = static_cast<int>(human.StartingHealth);
    for (int i = 0; i < lives; ++i) {
        const float y = 5.5f - static_cast<float>(i);
        auto& ankh = ZoneBox<Mechanics::Zones::ReTargetZone>(r, "Ankh" + std::to_string(i), {4.5f, y, 0.0f}, {1.0f, 0.9f, 2.0f},
                                                             {0.3f, 0.9f, 1.0f, 0.6f});
        ankh.ActorsToAffect = Actors::ActorTypes::Enemy;
        ankh.TargetToAssign = &goddess.GetTransform();
        ankh.ColorAfterRetarget = {0.3f, 0.9f, 1.0f, 1.0f};
    }

    Exit(r, {-11.5f, 5.5f, 0.0f}, {2.0f, 2.0f, 2.0f}, Kestrane::Sections::ExitDestinations::EntireLevelComplete);
}

} // namespace Kestrane::Content::Sections
