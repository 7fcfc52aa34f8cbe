// Trigger zones on real trigger colliders: the type filter, the shared wall-clock cooldown, and
// each kind's effect.
#include "MechanicsTestKit.h"

#include "engine/core/Time.h"
#include "game/Mechanics/Zones/DamageZone.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Mechanics/Zones/ExtraLifeZone.h"
#include "game/Mechanics/Zones/TeleportZone.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrane::Mechanics::Zones;
using namespace mechanics_test;
using Kestrane::Sections::ExitDestinations;
using Kestrane::Sections::SectionExitStore;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::HeroEventTypes;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
// Joins two types into one mask by their int32_t bits, so the tests can write Hero | Enemy.
ActorTypes operator|(ActorTypes a, ActorTypes b) {
    return static_cast<ActorTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
} // namespace

TEST(ActorTriggerZone, FlagIsEnabledWhenEveryBitIsInTheMask) {
    struct Case {
        ActorTypes desired, actual;
        bool expected;
    };
    // The row asking for Hero | Boss in a mask of Boss tells "every bit" from "some bit": a plain
    // overlap test would say true. Both Invalid rows are true because a value without bits has
    // none that could be missing.
    const std::vector<Case> cases = {
        {ActorTypes::Hero, ActorTypes::Hero, true},
        {ActorTypes::Enemy, ActorTypes::Hero, false},
        {ActorTypes::Enemy, ActorTypes::Hero | ActorTypes::Enemy, true},
        {ActorTypes::Boss, ActorTypes::Enemy, false},
        {ActorTypes::Boss, ActorTypes::Boss | ActorTypes::Hero, true},
        {ActorTypes::Hero | ActorTypes::Boss, ActorTypes::Boss, false},
        {ActorTypes::Invalid, ActorTypes::Invalid, true},
        {ActorTypes::Invalid, ActorTypes::Hero, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(_ActorTriggerZone::FlagIsEnabled(c.desired, c.actual), c.expected)
            << static_cast<int>(c.desired) << " in " << static_cast<int>(c.actual);
    }
}

// The zones all lie at the origin, but there is no character and no step, so nothing is triggered
// while the defaults are read.
TEST(ActorTriggerZone, KindsCarryTheirDefaults) {
    ZoneScene s;
    EXPECT_FLOAT_EQ(s.Zone<DamageZone>().Cooldown, 0.25f);
    EXPECT_FLOAT_EQ(s.Zone<DamageZone>().DamageAmount, 1.0f);
    EXPECT_FLOAT_EQ(s.Zone<ExitZone>().Cooldown, 2.0f);
    EXPECT_FLOAT_EQ(s.Zone<TeleportZone>().Cooldown, 0.25f);
    EXPECT_EQ(s.Zone<DeathZone>().ActorsToAffect, ActorTypes::Hero);
}

TEST(ActorTriggerZone, FilterDropsOtherTypesWithoutStartingTheCooldown) {
    ZoneScene s;
    DamageZone& zone = s.Zone<DamageZone>();
    RecordingActor& enemy = s.Character(ActorTypes::Enemy, "Enemy");
    RecordingActor& hero = s.Character(ActorTypes::Hero, "Hero");
    RecordingActor& boss = s.Character(ActorTypes::Boss, "Boss");
    RecordingActor& untyped = s.Character(ActorTypes::Invalid, "Untyped");
    // One step with everyone parked outside, so that each later move into the box counts as an
    // entry.
    s.h.Step();

    // The default mask leaves Enemy out. The hero follows one step of 0.02 s later, well inside
    // the default cooldown of 0.25 s, so a cooldown started by the enemy would still block the
    // hero. The hero stands 0.5 to the side because two spheres of radius 0.25 just touch at that
    // distance instead of overlapping.
    s.Place(enemy, {});
    EXPECT_EQ(enemy.Hits, 0);
    // The enemy's rejected entry left the cooldown alone: the hero, a step later, is hit.
    s.Place(hero, {0.5f, 0.0f, 0.0f});
    EXPECT_EQ(hero.Hits, 1);

    zone.ActorsToAffect = ActorTypes::Hero | ActorTypes::Enemy;
    s.h.AdvanceWallClock(1.0);
    // The enemy has been standing in the zone since its rejected entry, and a wider mask alone
    // raises no new one. Enter takes it out and back in; the second of wall clock before it clears
    // the cooldown left by the hero's hit.
    s.Enter(enemy);
    EXPECT_EQ(enemy.Hits, 1);

    s.Place(enemy, kAway);
    s.Place(hero, kAway);
    s.h.AdvanceWallClock(1.0);
    s.Place(boss, {-0.5f, 0.0f, 0.0f});
    EXPECT_EQ(boss.Hits, 0);
    zone.ActorsToAffect = ActorTypes::Boss;
    s.h.AdvanceWallClock(1.0);
    // The boss is already inside from the rejected attempt, so it too has to leave and return
    // before the new mask is applied to it.
    s.Enter(boss, {-0.5f, 0.0f, 0.0f});
    EXPECT_EQ(boss.Hits, 1);

    // Type Invalid has no bits, so it passes any mask.
    s.h.AdvanceWallClock(1.0);
    s.Place(untyped, {0.0f, 0.5f, 0.0f});
    EXPECT_EQ(untyped.Hits, 1);
}

TEST(ActorTriggerZone, CollidersWithoutTheirOwnCharacterAreIgnored) {
    ZoneScene s;
    s.Zone<DeathZone>();
    // A collider on a child of the character is not the character's own collider.
    RecordingActor& hero = s.Character();
    // With the character's own collider off, the foot's collider is the one that can touch the
    // zone.
    hero.GetGameObject().GetComponent<engine::SphereCollider>()->SetEnabled(false);
    engine::GameObject& foot = engine::CreateObject("Foot", &hero.GetTransform());
    foot.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    engine::GameObject& rock = engine::CreateObject("Rock");
    rock.GetTransform().SetPosition(kAway);
    rock.AddComponent<engine::Rigidbody>();
    rock.AddComponent<engine::SphereCollider>();
    s.h.Step();

    // Moved without a step of its own: the step inside Place then brings rock and hero into the
    // zone together.
    rock.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    s.Place(hero, {});
    EXPECT_EQ(hero.Deaths, 0);
    // The rock has no character component at all, so the zone must cope with finding none instead
    // of throwing in its trigger callback.
    EXPECT_EQ(s.h.CountLogs(engine::LogType::Exception), 0);
    // The same zone still acts on the character's own collider.
    hero.GetGameObject().GetComponent<engine::SphereCollider>()->SetEnabled(true);
    s.Enter(hero);
    EXPECT_EQ(hero.Deaths, 1);
}

TEST(ActorTriggerZone, CooldownIsSharedAndRunsOnTheWallClockThroughAPause) {
    ZoneScene s;
    s.Zone<DamageZone>();
    RecordingActor& a = s.Character(ActorTypes::Hero, "A");
    RecordingActor& b = s.Character(ActorTypes::Hero, "B");
    s.h.Step();

    // The entries come at 0, 0.02 and 0.06 s, all within the 0.25 s cooldown, so the two
    // characters get one hit between them. A cooldown kept for each character would have given
    // two.
    s.Place(a, {});
    s.Place(b, {0.5f, 0.0f, 0.0f});  // 0.02 s later: a second character, same zone
    s.Enter(a);                      // leave and come back at once
    EXPECT_EQ(a.Hits + b.Hits, 1);

    // Paused: no physics step runs, but the wall clock goes on; the first entry after the pause acts.
    s.Place(a, kAway);
    // The clocks part here. Since the first hit, the steps before and after the pause add up to
    // about 0.1 s, which would still block. With the 0.3 s of pause the wall clock reaches about
    // 0.4 s, past the cooldown, so the next entry hits.
    engine::Time::SetTimeScale(0.0f);
    s.h.StepSeconds(0.3f);
    // The time scale must be back above zero before the next Place, or no physics step would run
    // and the entry would go unnoticed.
    engine::Time::SetTimeScale(1.0f);
    s.Place(a, {});
    EXPECT_EQ(a.Hits, 2);
}

TEST(ActorTriggerZone, ZeroCooldownNeverBlocks) {
    ZoneScene s;
    s.Zone<DamageZone>().Cooldown = 0.0f;
    RecordingActor& a = s.Character();
    s.h.Step();
    // Each Enter takes two steps, so the entries are 0.04 s apart. With the default cooldown of
    // 0.25 s the same loop would give one hit instead of three.
    for (int i = 0; i < 3; ++i) s.Enter(a);
    EXPECT_EQ(a.Hits, 3);
}

TEST(ActorTriggerZone, DamageAndDeathActOnTheCharacter) {
    ZoneScene s;
    s.Zone<DamageZone>({0.0f, 0.0f, 0.0f}).DamageAmount = 2.5f;
    // The boxes reach 1 unit from their centres, so at 10 units apart the hero can't touch both at
    // once.
    s.Zone<DeathZone>({10.0f, 0.0f, 0.0f});
    RecordingActor& hero = s.Character();
    s.h.Step();
    s.Place(hero, {});
    // This entry comes 0.02 s after the damage. It still acts, because a cooldown belongs to one
    // zone and is not shared between zones.
    s.Place(hero, {10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(hero.DamageTaken, 2.5f);
    EXPECT_EQ(hero.Deaths, 1);
}

TEST(ExitZone, StoresTheExitBeforeRaisingExitedAndActsOncePerTwoSeconds) {
    ZoneScene s;
    ExitZone& exit = s.Zone<ExitZone>();
    exit.ExitId = ExitDestinations::Two;
    RecordingActor& hero = s.Character();
    std::vector<ExitDestinations> seen;
    // The handler reads the store at the moment the event is raised, so it records Two just when
    // the zone has stored its exit before raising Exited.
    EventBinder::Bind(SectionEventTypes::Exited, HandlerId::Named(&seen, "exit"),
                      [&seen] { seen.push_back(SectionExitStore::GetLastUsedExit()); });
    s.h.Step();

    s.Place(hero, {});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], ExitDestinations::Two);

    // Enter adds 0.04 s, so this entry comes about 1.54 s after the first and is dropped. The next
    // comes at about 2.08 s and acts. That also shows that a dropped entry does not restart the
    // cooldown, as only 0.54 s lie between the last two.
    s.h.AdvanceWallClock(1.5);
    s.Enter(hero);
    EXPECT_EQ(seen.size(), 1u);
    s.h.AdvanceWallClock(0.5);
    s.Enter(hero);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ExitZone, ExitTransformFollowsTheZonesSwitchedOn) {
    ZoneScene s;
    EXPECT_FALSE(ExitZone::ExitTransformExists());
    ExitZone& first = s.Zone<ExitZone>({}, "First");
    ExitZone& second = s.Zone<ExitZone>({5.0f, 0.0f, 0.0f}, "Second");
    // The transform is shared by all exit zones, and the one switched on last has replaced the
    // first. No step is needed for that.
    EXPECT_EQ(ExitZone::ExitTransform(), &second.GetTransform());
    // Any exit zone switching off clears it, even one that did not set it last.
    first.GetGameObject().SetActive(false);
    // The second zone is still on at this point, yet it is not put back: the shared transform
    // stays empty until some exit zone is switched on again.
    EXPECT_FALSE(ExitZone::ExitTransformExists());
    first.GetGameObject().SetActive(true);
    EXPECT_EQ(ExitZone::ExitTransform(), &first.GetTransform());
    engine::Destroy(first.GetGameObject());
    // The step lets the destruction take effect before the shared transform is checked.
    s.h.Step();
    EXPECT_EQ(ExitZone::ExitTransform(), nullptr);
}

TEST(ExtraLifeZone, RaisesOnceAndIsGoneEvenWithTwoCharactersInOneStep) {
    ZoneScene s;
    ExtraLifeZone& zone = s.Zone<ExtraLifeZone>();
    // A handle can still be asked after the object is destroyed, while the zone reference can't be
    // used any more.
    engine::Handle<engine::GameObject> zoneObject(zone.GetGameObject());
    RecordingActor& a = s.Character(ActorTypes::Hero, "A");
    RecordingActor& b = s.Character(ActorTypes::Hero, "B");
    int gained = 0;
    EventBinder::Bind(HeroEventTypes::GainedLifePoints, HandlerId::Named(&gained, "gain"), [&gained] { ++gained; });
    s.h.Step();

    // Both are moved before a single step, so their entries arrive in the same step. At 0.6 apart
    // the two spheres of radius 0.25 don't touch each other, and both lie well inside the box.
    a.GetTransform().SetPosition({0.3f, 0.0f, 0.0f});
    b.GetTransform().SetPosition({-0.3f, 0.0f, 0.0f});
    s.h.Step();
    // The second entry finds the zone already used up, so the life is not granted twice although
    // the object may still be there during the step.
    EXPECT_EQ(gained, 1);
    EXPECT_FALSE(zoneObject);
}

TEST(TeleportZone, MovesToTheDestinationsPoseOrLogsWithoutOne) {
    ZoneScene s;
    TeleportZone& zone = s.Zone<TeleportZone>();
    engine::GameObject& parent = engine::CreateObject("Parent");
    parent.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::GameObject& target = engine::CreateObject("Target", &parent.GetTransform());
    target.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    target.GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    target.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    RecordingActor& hero = s.Character();
    s.h.Step();

    // Without a destination the character must not be moved at all; the log is the sole effect.
    s.Place(hero, {});
    EXPECT_EQ(hero.Moves, 0);
    EXPECT_TRUE(s.h.HasLog("TeleportZone.ApplyTriggerToActor: Destination is null"));

    zone.Destination = &target.GetTransform();
    s.h.AdvanceWallClock(1.0);
    s.Enter(hero);
    ASSERT_EQ(hero.Moves, 1);
    // The target's world position: the parent's (1, 2, 3) plus the local offset (1, 0, 0) times
    // the parent's scale 2 gives (3, 2, 3).
    EXPECT_TRUE(engine::Vector3::Approximately(hero.MovedTo, {3.0f, 2.0f, 3.0f}, 1e-4f));
    // The scale passed on is the target's local one. Its world scale would be 3 times 2, or 6.
    EXPECT_TRUE(engine::Vector3::Approximately(hero.MovedScale, {3.0f, 3.0f, 3.0f}, 1e-4f));
    EXPECT_TRUE(hero.MovedRotation == target.GetTransform().GetRotation());

    // A direct call skips the filter and the cooldown.
    zone.ActorsToAffect = ActorTypes::Boss;
    // The hero is not in the mask, and the last teleport was less than 0.25 s ago, yet it moves
    // again: both checks belong to the trigger callback. The null collider shows that this zone's
    // effect does not need one.
    zone.ApplyTriggerToActor(hero, nullptr);
    EXPECT_EQ(hero.Moves, 2);
}
