// The bosses on real bodies: the damage display, the cow's speed-up and threat, the human boss's
// attack timeline and music, the scarab boss's spawns and shrinking.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Bosses/HathorCow.h"
#include "game/Actors/Bosses/HathorHuman.h"
#include "game/Actors/Bosses/Scarabaeus.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/support/TestPlatform.h"
#include "tests/game/Actors/ActorTestKit.h"
#include "tests/game/Actors/MusicKit.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using namespace Kestrane::Bosses;
using Kestrane::Actors::ActorTypes;
using Kestrane::Physics2D3D::TransformToProjection;
using Mains = Quintaro::DideroVezUra::MoodConfig::Mains;
namespace Events = Quintaro::SimpleEvents;

namespace {
// Each wait resumes on the first frame at or after its time: up to one 0.02 s frame late.
float Frames(int waits) { return 0.02f * static_cast<float>(waits) + 1e-3f; }

using engine::testing::ExpectNear;

// One physics step per frame. Bosses sit under a switched-off BouncePositioner (the shake
// switch) under a front-plane root.
class Bosses : public ::testing::Test {
protected:
    // Members are built in declaration order, so the harness stands before scene, whose
    // constructor already creates objects.
    engine::testing::Harness h{0.02f};
    ActorScene scene{TransformToProjection::Presets::front};
    engine::GameObject* holder = nullptr;
    Quintaro::Animators::BouncePositioner* shaker = nullptr;

    void SetUp() override {
        TestPlatform::Install(true); // gate open
        holder = &engine::CreateObject("holder", &scene.RootObject->GetTransform());
        shaker = &holder->AddComponent<Quintaro::Animators::BouncePositioner>();
        // Starts off, so a test can read the enabled flag as "a hit is shaking the boss right
        // now".
        shaker->SetEnabled(false);
    }
    // The boss is added to an inactive object so its fields are set before it switches on.
    template <class Boss, class Setup>
    Boss& SpawnBoss(const Vector3& at, Setup setup, bool underShaker = true) {
        // With underShaker false the boss hangs directly from the root and has no BouncePositioner
        // above it.
        auto& o = engine::CreateObject("boss", underShaker ? &holder->GetTransform() : &scene.RootObject->GetTransform());
        o.SetActive(false);
        o.GetTransform().SetLocalPosition(at);
        o.AddComponent<engine::Rigidbody>();
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        Boss& boss = o.AddComponent<Boss>();
        // Decided at compile time: a boss type without this field drops the assignment, so one
        // helper serves every boss.
        if constexpr (requires { boss.DamageTintSprite; }) boss.DamageTintSprite = &sprite;
        // Runs after the tint sprite is assigned and before activation, so a setup can replace
        // that sprite as well as set its own fields.
        setup(boss);
        o.SetActive(true);
        // Ends the wall enforcer's starting delay, so velocity checks in the first few frames see
        // the boss's real motion.
        boss.WallEnforcer().SkipMotionDelay();
        return boss;
    }
    template <class Boss>
    Boss& SpawnBoss(const Vector3& at = {}) {
        return SpawnBoss<Boss>(at, [](Boss&) {});
    }
    // Dereferences the lookup without a check, so it is only for objects that carry a
    // SpriteRenderer, as those from SpawnBoss do.
    static engine::SpriteRenderer& Sprite(engine::Component& c) { return *c.GetGameObject().GetComponent<engine::SpriteRenderer>(); }
    // Matches on the object's name and returns null when none fits, so callers can test for a
    // missing minion.
    static Kestrane::Enemies::Scarab* FindScarab(const std::string& name) {
        for (auto* s : engine::FindObjectsOfType<Kestrane::Enemies::Scarab>())
            if (s->GetGameObject().GetName() == name) return s;
        return nullptr;
    }
    static Vector3 Velocity(const engine::Component& c) { return c.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity(); }
};
} // namespace

TEST_F(Bosses, WithoutAShakerAboveTheBossLogsAndSwitchesItselfOff) {
    auto& cow = SpawnBoss<HathorCow>({}, [](HathorCow&) {}, false);
    EXPECT_TRUE(h.HasLog("HathorBase found no BouncePositioner parent!"));
    EXPECT_FALSE(cow.GetEnabled());
    EXPECT_EQ(cow.TypeOfActor(), ActorTypes::Boss);
}

TEST_F(Bosses, AHitTintsAndShakesForShakeDurationThenRestores) {
    // Three points of health let the boss survive the hit, so the restored colour can be seen.
    auto& cow = SpawnBoss<HathorCow>({}, [](HathorCow& b) { b.StartingHealth = 3; });
    // An uncommon colour instead of white: restoring a fixed default would fail the last colour
    // check.
    Sprite(cow).SetColor(Color(1, 0.8f, 0.6f, 1));
    h.Step();
    cow.TakeDamage(1);
    EXPECT_EQ(Sprite(cow).GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(shaker->GetEnabled());
    EXPECT_FLOAT_EQ(cow.CurrentHealth, 2.0f);
    // The two waits bracket the shake's length: still running 0.4 s after the hit, finished by
    // 0.55 s.
    h.StepSeconds(0.4f);
    EXPECT_TRUE(shaker->GetEnabled());
    h.StepSeconds(0.15f);
    EXPECT_EQ(Sprite(cow).GetColor(), Color(1, 0.8f, 0.6f, 1));
    EXPECT_FALSE(shaker->GetEnabled());
}

TEST_F(Bosses, AHitDuringAnotherHitsTintStillClearsToTheTrueColour) {
    auto& cow = SpawnBoss<HathorCow>({}, [](HathorCow& b) { b.StartingHealth = 3; });
    Sprite(cow).SetColor(Color::Red());
    h.Step();
    cow.TakeDamage(1);
    h.StepSeconds(0.25f);
    // The sprite is grey at this moment. If this hit stored the current colour as the one to
    // restore, the boss would stay grey for good.
    cow.TakeDamage(1); // while the first tint shows
    // Longer than the 0.55 s within which a single hit clears, so the second hit's tint must be
    // over too, counted from its own start.
    h.StepSeconds(0.6f);
    EXPECT_EQ(Sprite(cow).GetColor(), Color::Red());
    EXPECT_FALSE(shaker->GetEnabled());
}

TEST_F(Bosses, CowChargesRightAndSpeedsUpEverySecondWhileTheGateIsOpen) {
    auto& cow = SpawnBoss<HathorCow>({}, [](HathorCow& b) { b.SpeedAxes = {2, 3}; });
    h.Step(3);
    ExpectNear(Velocity(cow), {2, -3, 0}, 1e-3f);
    h.StepUntil([&] { return engine::Time::GetTime() >= 1.0f; });
    // One more frame after the one-second mark, so the check does not depend on whether the
    // speed-up lands on that very frame.
    h.Step();
    // Each speed-up multiplies both axes by 1.1: 2 becomes 2.2 and 3 becomes 3.3.
    EXPECT_NEAR(cow.SpeedAxes.x, 2.2f, 1e-5f);
    EXPECT_NEAR(cow.SpeedAxes.y, 3.3f, 1e-5f);
    // Enough for exactly one further speed-up, which compounds on the last: 2.2 * 1.1 = 2.42.
    h.StepSeconds(1.05f);
    EXPECT_NEAR(cow.SpeedAxes.x, 2.42f, 1e-5f);

    TestPlatform::Install(false); // no keyboard, no finger: shut
    // A copy, not a reference, so later changes to the cow's field would show up in the
    // comparison.
    const Vector2 before = cow.SpeedAxes;
    // Two seconds would bring two more speed-ups with the gate open.
    h.StepSeconds(2.0f);
    EXPECT_EQ(cow.SpeedAxes, before);
    ExpectNear(Velocity(cow), {0.1f * before.x, -0.1f * before.y, 0}, 1e-3f); // a tenth of the charge

    TestPlatform::Install(true);
    cow.TakeDamage(0.25f);
    // The start is the {2, 3} given in the setup, so both earlier speed-ups are undone at once.
    EXPECT_EQ(cow.SpeedAxes, Vector2(2, 3)); // a hit slows it back to its start
}

TEST_F(Bosses, CowThreatFromTheHerosDistance) {
    auto& cow = SpawnBoss<HathorCow>();
    // Asked before any hero exists: the missing hero gives zero threat instead of a failure.
    EXPECT_EQ(cow.CalculateCowThreat01(), 0.0f); // no hero
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    struct Case {
        Vector3 heroAt;
        float threat;
    };
    // Rows of 6.25 count 25 each, halves to even: 3.125 is half a row (0), 9.375 one and a half (2).
    for (const Case& c : {Case{{10, 0, 0}, 0.8f}, Case{{-10, 0, 0}, 0.8f}, Case{{0, 3.125f, 0}, 1.0f},
                          Case{{0, 9.375f, 0}, 0.0f}, Case{{0, -9.375f, 0}, 0.0f}, Case{{5, 6.25f, 0}, 0.4f},
                          Case{{80, 0, 0}, 0.0f}, Case{{0, 0, 0}, 1.0f}}) {
        // No frame runs between the cases, so the cow stays at the origin and the hero's position
        // is also its offset from the cow.
        hero.GetTransform().SetPosition(c.heroAt);
        // The values fit 1 - (|x| + 25 * rows) / 50, held at 0 from below. For {5, 6.25} that is
        // one row, 5 + 25 = 30, so 0.4; for {80, 0} the result would be negative and becomes 0.
        EXPECT_NEAR(cow.CalculateCowThreat01(), c.threat, 1e-5f) << c.heroAt.x << "," << c.heroAt.y;
    }
}

TEST_F(Bosses, CowSetsTheToppersFromItsThreatAndSilencesThemOnDeath) {
    MusicKit music;
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    // Ten units sideways in the same row: 1 - 10 / 50 = 0.8, the volume expected after the first
    // hit.
    hero.GetTransform().SetPosition({10, 0, 0});
    auto& cow = SpawnBoss<HathorCow>({}, [](HathorCow& b) {
        b.StartingHealth = 2;
        // Multiplying zero by 1.1 leaves zero, so the speed-ups cannot move the cow and only the
        // hero changes the distance.
        b.SpeedAxes = {0, 0}; // stays where it is
    });
    // No frame passes between the hit and the check, so the hit itself must set the volume.
    cow.TakeDamage(1);
    EXPECT_FLOAT_EQ(music.Toppers(), 0.8f);
    // Half the distance gives 1 - 5 / 50 = 0.9, but the volume follows only once the cow
    // recalculates.
    hero.GetTransform().SetPosition({5, 0, 0});
    h.StepSeconds(1.05f); // a speed-up
    EXPECT_FLOAT_EQ(music.Toppers(), 0.9f);
    // The second point of damage kills. Death and silence show at once, while the object's removal
    // is checked a frame later.
    cow.TakeDamage(1);
    EXPECT_TRUE(cow.HasDied());
    EXPECT_FLOAT_EQ(music.Toppers(), 0.0f);
    h.Step();
    EXPECT_EQ(engine::FindObjectOfType<HathorCow>(), nullptr);
}

TEST_F(Bosses, HumanBossChangesTheMainsByItsHealthBeforeTheHit) {
    MusicKit music;
    auto& human = SpawnBoss<HathorHuman>({}, [](HathorHuman& b) { b.StartingHealth = 5; });
    struct Case {
        float damage;
        Mains after;
    };
    // Health before each hit: 5 (none), 4 Clash, 3 War, 2.5 (fractional: none), 2 Ashes, 1.5 none.
    for (const Case& c : {Case{1, Mains::MadCowMain}, Case{1, Mains::FuryClash}, Case{0.5f, Mains::FuryWar},
                          Case{0.5f, Mains::FuryWar}, Case{0.5f, Mains::FuryAshes}, Case{0.5f, Mains::FuryAshes}}) {
        human.TakeDamage(c.damage);
        // The printed health is what remains after the hit, while the expected main was chosen by
        // the health before it.
        EXPECT_EQ(MusicKit::TurnTable::CurrentMain(), c.after) << human.CurrentHealth;
    }
    // The hits add up to 4, leaving exactly 1. The next step depends on that whole number, so the
    // test stops here if it is off.
    ASSERT_FLOAT_EQ(human.CurrentHealth, 1.0f);
    human.TakeDamage(0.0f); // a hit of nothing at 1 still changes the music
    EXPECT_EQ(MusicKit::TurnTable::CurrentMain(), Mains::FuryVictory);
    // Zero damage leaves the health at 1, so the victory music can start while the boss still
    // lives.
    EXPECT_FALSE(human.HasDied());
}

TEST_F(Bosses, HumanBossRunsItsAttackTimeline) {
    MusicKit music;
    // Shots are made from this template. It carries a SunProjectile itself, yet the search in
    // shots() does not count it, as the empty result before the first shot shows.
    auto& projectile = engine::CreateTemplate("sun");
    projectile.AddComponent<engine::Rigidbody>();
    projectile.AddComponent<engine::SpriteRenderer>();
    projectile.AddComponent<Kestrane::Enemies::SunProjectile>().SpeedAxes = {2, 3};
    auto& sunDisk = engine::CreateObject("sun disk");
    // Starts off, so its switching on marks the end of the intro.
    sunDisk.SetActive(false);
    auto& spawn = engine::CreateObject("spawn", &scene.RootObject->GetTransform());
    spawn.GetTransform().SetLocalPosition({4, 5, 0});
    std::vector<engine::GameObject*> attacks;
    for (const char* name : {"a0", "a1", "a2"}) {
        attacks.push_back(&engine::CreateObject(name));
        attacks.back()->SetActive(false);
    }
    auto& human = SpawnBoss<HathorHuman>({}, [&](HathorHuman& b) {
        b.sunDiskReference = &sunDisk;
        b.ProjectilePrefab = &projectile;
        b.SpawnPoint = &spawn.GetTransform();
        for (auto* a : attacks) b.OtherAttacks.emplace_back(a);
    });
    EXPECT_FLOAT_EQ(music.Toppers(), 0.0f);
    EXPECT_FLOAT_EQ(music.Unders(), 0.0f);
    std::vector<float> shakes;
    // The handler writes to a local vector, so it must be unbound under the same id before the
    // test returns.
    Events::EventBinder::Bind(Events::CameraEventTypes::ShakeTriggered, Events::HandlerId::Named(this, "shake"),
                              [&] { shakes.push_back(engine::Time::GetTime()); });
    // Takes a snapshot of the attacks' own active flags, in list order, to compare a whole round
    // at once.
    auto active = [&] {
        std::vector<bool> a;
        for (auto* o : attacks) a.push_back(o->ActiveSelf());
        return a;
    };
    auto shots = [] { return engine::FindObjectsOfType<Kestrane::Enemies::SunProjectile>(); };

    h.StepUntil([&] { return sunDisk.ActiveSelf(); });
    // Each further wait may add a frame of lateness, so the tolerance grows along the timeline:
    // Frames(1) is 0.021 s, Frames(4) is 0.081 s.
    EXPECT_NEAR(engine::Time::GetTime(), 8.0f, Frames(1));
    EXPECT_EQ(MusicKit::TurnTable::CurrentMain(), Mains::FuryTiff);
    EXPECT_TRUE(shakes.empty());

    h.StepUntil([&] { return !shakes.empty(); });
    // The round's delay is 1 s here. The shake comes after a third of it and the shot at its end,
    // so 8.33 s and 9 s.
    EXPECT_NEAR(shakes[0], 8.0f + 1.0f / 3.0f, Frames(2));
    // The pair of attacks appears together with the shake and goes away with the shot.
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(shots().empty());

    h.StepUntil([&] { return !shots().empty(); });
    EXPECT_NEAR(engine::Time::GetTime(), 9.0f, Frames(4));
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    auto* first = shots()[0];
    // The speed is raised before the shot gets it, so even the first one flies at {2.4, 3.6}
    // instead of the template's {2, 3}.
    EXPECT_EQ(first->SpeedAxes, Vector2(2, 3) * 1.2f);
    ExpectNear(first->GetTransform().GetPosition(), {4, 5, 0}, 1e-3f);
    // The shot hangs from the scene root, not from the boss or the spawn point, so it does not
    // move along with either.
    EXPECT_EQ(&first->GetTransform().GetParent()->GetGameObject(), scene.RootObject);
    // Every shot divides the delay by 1.2, which shortens the next round's shake and shot alike.
    EXPECT_NEAR(human.AttackDelay, 1.0f / 1.2f, 1e-6f);

    // The next round is shorter: shake 1/3.6 s after the shot, showing attacks 1 and 2.
    h.StepUntil([&] { return shakes.size() == 2; });
    EXPECT_NEAR(shakes[1], 9.0f + 1.0f / 3.6f, Frames(5));
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true}));
    h.StepUntil([&] { return shots().size() == 2; });
    EXPECT_NEAR(engine::Time::GetTime(), 9.0f + 1.0f / 1.2f, Frames(7));
    // Both shots are alive now. Taking the maximum avoids relying on the order in which the search
    // returns them: 4.8 for the new one against 2.4 for the old.
    float fastest = 0;
    for (auto* s : shots()) fastest = std::max(fastest, s->SpeedAxes.x);
    EXPECT_FLOAT_EQ(fastest, 2.0f * 1.2f * 2.0f);
    EXPECT_NEAR(human.AttackDelay, 1.0f / 1.44f, 1e-6f);

    // Third round shows attacks 2 and 0 (wrapping); switching the boss off hides them.
    h.StepUntil([&] { return shakes.size() == 3; });
    EXPECT_EQ(active(), (std::vector<bool>{true, false, true}));
    // Done between the shake and the shot, while two attacks are showing, so the boss's own
    // switching off has to hide them.
    human.GetGameObject().SetActive(false);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    Events::EventBinder::Unbind(Events::CameraEventTypes::ShakeTriggered, Events::HandlerId::Named(this, "shake"));
}

TEST_F(Bosses, ScarabBossShrinksSpeedsUpAndSpawnsFasterMinionsOnAShorteningDelay) {
    auto& minion = engine::CreateTemplate("minion");
    minion.AddComponent<engine::Rigidbody>();
    minion.AddComponent<Kestrane::Enemies::Scarab>();
    auto& spawn = engine::CreateObject("spawn", &scene.RootObject->GetTransform());
    spawn.GetTransform().SetLocalPosition({-3, 1, 0});
    auto& boss = SpawnBoss<Scarabaeus>({}, [&](Scarabaeus& b) {
        b.MinionPrefab = &minion;
        b.MinionSpawnPoint = &spawn.GetTransform();
        b.SpeedAxes = {2, 2};
        b.GetTransform().SetLocalScale({3, 3, 3}); // at the default scale 1 the first spawn would kill it
    });
    EXPECT_EQ(boss.TypeOfActor(), ActorTypes::Boss);
    // The search also finds the boss, hence the minus one. The boss must be alive, since the count
    // is unsigned and zero minus one would wrap to a huge number.
    auto minions = [] { return engine::FindObjectsOfType<Kestrane::Enemies::Scarab>().size() - 1; };

    std::vector<float> spawnTimes;
    // The time limit ends the loop if spawning stops; the size check below then fails instead of
    // the test hanging.
    while (spawnTimes.size() < 3 && engine::Time::GetTime() < 20.0f) {
        h.Step();
        if (minions() > spawnTimes.size()) spawnTimes.push_back(engine::Time::GetTime());
    }
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[0], 3.0f, 0.021f);
    // Each spawn multiplies the delay by 0.95: 3, then 2.85, then 2.7075 s. The tolerance is one
    // frame.
    EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 2.85f, 0.021f);
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 2.7075f, 0.021f);

    // Three spawns have happened, so scale, size and delay have each been cut three times: k is
    // about 0.857, and the scale falls from 3 to about 2.57.
    const float k = 0.95f * 0.95f * 0.95f;
    EXPECT_NEAR(boss.GetTransform().GetLocalScale().x, 3.0f * k, 1e-5f);
    EXPECT_NEAR(boss.Size, 24.0f * k, 1e-4f);
    EXPECT_NEAR(boss.SpawnDelay, 3.0f * k, 1e-5f);
    EXPECT_NEAR(boss.SpeedAxes.x, 2.0f * 1.03f * 1.03f * 1.03f, 1e-5f);
    auto* third = FindScarab("Minion #3");
    ASSERT_NE(third, nullptr);
    auto* thirdScarab = third;
    // The minion gets 1.3 times the boss's speed after this spawn's own speed-up: 2 * 1.03^3 is
    // about 2.185, so about 2.84.
    EXPECT_NEAR(thirdScarab->SpeedAxes.x, boss.SpeedAxes.x * 1.3f, 1e-5f);
    // A minion starts moving without the wall enforcer's starting delay.
    EXPECT_TRUE(thirdScarab->WallEnforcer().MotionHold().IsDone());
    // Read in the frame of the third spawn, before the minion has left the spawn point.
    ExpectNear(third->GetTransform().GetPosition(), {-3, 1, 0}, 1e-3f);
    EXPECT_EQ(&third->GetTransform().GetParent()->GetGameObject(), scene.RootObject);
    EXPECT_NE(FindScarab("Minion #1"), nullptr);

    // A shut gate holds everything.
    TestPlatform::Install(false);
    // The next delay is about 2.57 s, so an open gate would allow several spawns in this time.
    h.StepSeconds(10.0f);
    EXPECT_EQ(minions(), 3u);
    EXPECT_EQ(boss.MinionsSpawned(), 3);
}

TEST_F(Bosses, ScarabBossSpawnsAndDiesInTheSameStepOnceBelowMinSize) {
    auto& minion = engine::CreateTemplate("minion");
    minion.AddComponent<engine::Rigidbody>();
    minion.AddComponent<Kestrane::Enemies::Scarab>();
    auto& spawn = engine::CreateObject("spawn", &scene.RootObject->GetTransform());
    auto& boss = SpawnBoss<Scarabaeus>({}, [&](Scarabaeus& b) {
        b.MinionPrefab = &minion;
        b.MinionSpawnPoint = &spawn.GetTransform();
        b.SpawnDelay = 0.5f;
    });
    // One spawn shrinks 1.04 to 0.988, which is already too small, so the boss's first spawn is
    // also its last.
    boss.GetTransform().SetLocalScale({1.04f, 1.04f, 1.04f});
    // The handle turns empty once the boss is destroyed. The plain reference must not be used
    // after the wait below.
    engine::Handle<Scarabaeus> handle = &boss;
    // Covers the 0.5 s delay plus a small margin.
    h.StepSeconds(0.55f);
    EXPECT_FALSE(handle);
    EXPECT_NE(FindScarab("Minion #1"), nullptr);
}


TEST_F(Bosses, HumanBossWithOneOrNoOtherAttacksKeepsFiring) {
    auto& projectile = engine::CreateTemplate("sun");
    projectile.AddComponent<engine::Rigidbody>();
    projectile.AddComponent<engine::SpriteRenderer>();
    projectile.AddComponent<Kestrane::Enemies::SunProjectile>();
    auto& sunDisk = engine::CreateObject("sun disk");
    auto& only = engine::CreateObject("only attack");
    only.SetActive(false);
    auto setup = [&](bool withAttack) {
        // The flag is captured by value because it is a parameter of the outer lambda, gone once
        // that returns. The objects captured by reference are locals of the test and outlive both
        // spawns.
        return [&, withAttack](HathorHuman& b) {
            b.IntroSeconds = 0.1f;
            b.AttackDelay = 0.3f;
            b.sunDiskReference = &sunDisk;
            b.ProjectilePrefab = &projectile;
            b.SpawnPoint = &b.GetTransform();
            if (withAttack) b.OtherAttacks.emplace_back(&only);
        };
    };
    auto& none = SpawnBoss<HathorHuman>({}, setup(false));
    auto& one = SpawnBoss<HathorHuman>({5, 0, 0}, setup(true));
    h.StepUntil([&] { return only.ActiveSelf(); });
    // The attack shows at the shake, ahead of the shot, so nothing has been fired yet.
    EXPECT_EQ(one.ShotsFired(), 0);
    h.StepUntil([&] { return !only.ActiveSelf(); }); // both indices name it: on, then off at the shot
    EXPECT_EQ(one.ShotsFired(), 1);
    // The delay starts at 0.3 s and shrinks by 1.2 per shot (0.25, 0.21 and so on), leaving ample
    // time for three shots.
    h.StepSeconds(1.0f);
    EXPECT_GE(none.ShotsFired(), 3);
    EXPECT_GE(one.ShotsFired(), 3);
    // With an empty list there is no attack to pick, and that must pass without an exception in
    // the log.
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}
