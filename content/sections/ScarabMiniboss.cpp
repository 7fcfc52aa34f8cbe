// ScarabMiniboss: the great scarab in a pillared arena. It chases the hero, and on a shortening
// delay shrinks, speeds up and sends out faster beetles until it is too small to live. The
// pillars pulse on the beat, and the mosaic round the arena's middle jumps and flips with it.
#include "content/sections/BakedWalls.h"
#include "content/sections/SectionKit.h"
#include "library/Runtime/Animators/FollowTheLeader.h"
#include "game/Actors/SelfDestructor.h"
#include "content/sections/BossShake.h"
#include "game/Actors/Bosses/Scarabaeus.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Heroes/BeatCrawlyHero.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Mosaics/BeatFlipXToggleTile.h"
#include "game/Mosaics/BeatTransformTile.h"
#include "library/Runtime/Animators/BounceScaler.h"
#include "library/Runtime/DideroVezUra/MetronomeTileBridge.h"

namespace Kestrane::Content::Sections {

void BuildScarabMiniboss() {
    engine::GameObject& root = MakeRoot("ScarabMiniboss");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::BeatCrawlyHero>(r, {-10.0f, 0.0f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-10.0f, 0.0f, 0.0f});
    TileArena(root, -12, 12, -7, 7, {0.32f, 0.26f, 0.2f, 1.0f}, Kestrane::Sections::SceneIndexes::ScarabMiniboss);

    // Pillars that swell with the beat clock.
    for (int i = 0; i < 4; ++i) {
        const float x = -6.0f + 4.0f * static_cast<float>(i);
        const float y = i % 2 == 0 ? 3.5f : -3.5f;
        engine::GameObject& pillar = Block(r, "Pillar" + std::to_string(i), {x, y, 0.0f}, {1.2f, 1.2f, 2.0f}, {0.6f, 0.5f, 0.3f, 1.0f});
        auto& pulse = pillar.AddComponent<Quintaro::Animators::BounceScaler>();
        pulse.UseMetronome = true;
        pulse.Amount = {0.15f, 0.15f, 0.0f};
    }

    // A ring of beat tiles behind the play plane: every other one pulses up, the rest flip.
    engine::GameObject& mosaic = engine::CreateObject("Mosaic", &r);
    mosaic.GetTransform().SetLocalPosition({-5.0f, -5.0f, 1.5f});
    auto& map = mosaic.AddComponent<engine::Tilemap>();
    auto pulseTile = std::make_shared<Mosaics::BeatTransformTile>();
    pulseTile->PresetPulseUp20();
    auto flipTile = std::make_shared<Mosaics::BeatFlipXToggleTile>();
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            if (x != 0 && y != 0 && x != 9 && y != 9) continue;
            map.SetTile({x, y, 0}, (x + y) % 2 == 0 ? std::shared_ptr<engine::TileBase>(pulseTile) : flipTile);
        }
    mosaic.AddComponent<Quintaro::DideroVezUra::MetronomeTileBridge>();
    mosaic.AddComponent<TileLooks>().Colour = {0.75f, 0.6f, 0.25f, 1.0f};

    // The minion the boss sends out: a small beetle that kills on touch.
    engine::GameObject& minion = Prefab(r, "Minion");
    minion.AddComponent<engine::Rigidbody>();
    minion.AddComponent<engine::SphereCollider>().SetRadius(0.35f);
    AddLook(minion, {0.7f, 0.7f, 0.7f}, {0.2f, 0.45f, 0.6f, 1.0f});
    KillZone(minion.GetTransform(), 0.85f);
    minion.AddComponent<Enemies::Scarab>().SpeedAxes = {2.5f, 2.5f};
    // A beetle lives a while, so the hall never fills up.
    minion.AddComponent<Actors::SelfDestructor>().DelaySeconds = 15.0f;

    engine::GameObject& spawn = engine::CreateObject("MinionSpawn", &r);
    spawn.GetTransform().SetLocalPosition({9.0f, 5.0f, 0.0f});
    auto& boss = Enemy<Bosses::Scarabaeus>(r, "Scarabaeus", {8.0f, 0.0f, 0.0f}, 1.0f, {0.1f, 0.3f, 0.45f, 1.0f});
    boss.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    boss.MinionPrefab = &minion;
    boss.MinionSpawnPoint = &spawn.GetTransform();
    boss.SpeedAxes = {1.2f, 1.2f};
    boss.GetGameObject().AddComponent<ShakeOnBossHit<Bosses::Scarabaeus>>();
    // Three shell plates trail behind the great beetle.
    auto& trail = boss.GetGameObject().AddComponent<Quintaro::Animators::FollowTheLeader>();
    engine::GameObject& plates = engine::CreateObject("Trail", &r);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& plate = Block(plates.GetTransform(), "Plate" + std::to_string(i), {8.0f, 0.0f, 0.5f},
                                          {1.4f - 0.3f * static_cast<float>(i), 1.4f - 0.3f * static_cast<float>(i), 0.4f},
                                          {0.12f, 0.28f, 0.4f, 1.0f}, false);
        trail.Followers.insert(trail.Followers.begin(), &plate.GetTransform());
    }

    Exit(r, {10.5f, -5.5f, 0.0f}, {2.0f, 2.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
