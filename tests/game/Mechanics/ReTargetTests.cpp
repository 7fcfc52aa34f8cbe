// The re-target zone on real trigger colliders: a sun projectile is turned, recoloured, its own
// zones pointed at enemies and the boss, and the victory stinger plays once.
#include "MechanicsTestKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "game/Mechanics/Zones/DamageZone.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Mechanics/Zones/ReTargetZone.h"
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include <gtest/gtest.h>

using namespace mechanics_test;
using namespace Kestrane::Mechanics::Zones;
using Quintaro::DideroVezUra::AlbumConfigSO;
using Quintaro::DideroVezUra::MoodConfig;
using Quintaro::DideroVezUra::TurnTable;

namespace {
// Holds one zone at the origin and a boss 50 units above it, so the target assigned to a
// projectile is far from the trigger box. The pointers are plain references into the scene; the
// struct does not delete them.
struct ReTargetScene : ZoneScene {
    engine::GameObject* Boss = nullptr;
    ReTargetZone* Zone0 = nullptr;
    TurnTable* Table = nullptr;

    ReTargetScene() {
        auto album = std::make_shared<AlbumConfigSO>();
        album->StingersConfig.emplace_back(MoodConfig::Stingers::Victory,
                                           std::vector<std::shared_ptr<engine::AudioClip>>{engine::AudioClip::Create("victory", 3200, 1, 6400)});
        engine::GameObject& music = engine::CreateObject("Music");
        // The object stays switched off while the TurnTable is added and given its album, so the
        // component first becomes active with the album already in place.
        music.SetActive(false);
        Table = &music.AddComponent<TurnTable>();
        Table->SetAlbumConfigAsset(album);
        music.SetActive(true);

        Boss = &engine::CreateObject("Boss");
        Boss->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
        Zone0 = &Zone<ReTargetZone>();
        // A mask of two types, joined through int32_t. With Hero in it, the plain hero of the
        // second test passes the type filter and is left alone just because it can't be targeted.
        Zone0->ActorsToAffect = static_cast<ActorTypes>(static_cast<int32_t>(ActorTypes::Enemy) | static_cast<int32_t>(ActorTypes::Hero));
        Zone0->TargetToAssign = &Boss->GetTransform();
        Zone0->ColorAfterRetarget = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    // A missing source gives -1, so it fails a test that expects 0 as well as one that expects 1.
    int Stingers() const { return Table->StingersSource() ? Table->StingersSource()->OneShotCount() : -1; }
};
} // namespace

TEST(ReTargetZone, TurnsASunProjectileAgainstTheBossOnce) {
    ReTargetScene s;
    engine::GameObject& fireball = engine::CreateObject("Fireball");
    fireball.GetTransform().SetPosition(kAway);
    fireball.AddComponent<engine::Rigidbody>();
    fireball.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    auto& sprite = fireball.AddComponent<engine::SpriteRenderer>();
    auto& projectile = fireball.AddComponent<Kestrane::Enemies::SunProjectile>();
    auto& death = fireball.AddComponent<DeathZone>();
    auto& damage = fireball.AddComponent<DamageZone>();
    // These steps run while the projectile is still parked at kAway. The later move to the origin
    // is then a real entry into the trigger box.
    s.h.Step(3);

    fireball.GetTransform().SetPosition({});
    s.h.Step();
    EXPECT_EQ(projectile.Target.Get(), &s.Boss->GetTransform());
    EXPECT_TRUE(sprite.GetColor() == engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Exact equality, not a bit test: the projectile's own death zone must hold Enemy alone and
    // its damage zone Boss alone, so a leftover Hero bit would fail here.
    EXPECT_EQ(death.ActorsToAffect, ActorTypes::Enemy);
    EXPECT_EQ(damage.ActorsToAffect, ActorTypes::Boss);
    EXPECT_EQ(s.Stingers(), 1);
    // The zone switches its own object off after a successful turn, which is what limits it to one
    // use.
    EXPECT_FALSE(s.Zone0->GetGameObject().ActiveSelf());
}

TEST(ReTargetZone, OtherTargetablesTurnWithoutTheStingerAndOthersAreLeftAlone) {
    ReTargetScene s;
    // RecordingActor does not implement ITargetable, while TargetableActor does. Both types are in
    // the zone's mask, so that interface is what separates the two outcomes.
    RecordingActor& plain = s.Character(ActorTypes::Hero, "Plain");
    TargetableActor& chaser = s.Character<TargetableActor>(ActorTypes::Enemy, "Chaser");
    s.h.Step();

    // Not targetable: nothing happens, though the cooldown restarts and the zone stays.
    s.Place(plain, {});
    EXPECT_TRUE(s.Zone0->GetGameObject().ActiveSelf());
    s.Place(plain, kAway);
    // Waits out the cooldown that the plain hero's entry started, so the chaser's entry is not
    // dropped.
    s.h.AdvanceWallClock(1.0);
    s.Place(chaser, {});
    EXPECT_EQ(chaser.Target, &s.Boss->GetTransform());
    EXPECT_TRUE(chaser.Tint == engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(s.Stingers(), 0);
    EXPECT_FALSE(s.Zone0->GetGameObject().ActiveSelf());
}
