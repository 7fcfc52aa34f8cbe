// A real hero walking on real bodies through an extra-life zone into a death zone, with the life
// display counting along: the zones, the hero's death rules and the lives meet as in a section.
#include "tests/support/StandInActors.h"
#include "MechanicsTestKit.h"

#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/Actors/AbstractHero.h"
#include "game/Mechanics/HeroLifePoints.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Mechanics/Zones/ExtraLifeZone.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

using namespace mechanics_test;
using Kestrane::Mechanics::HeroLifePoints;
using namespace Kestrane::Mechanics::Zones;

using TestSupport::WalkingHero;

TEST(HeroThroughZones, PicksUpFiveLivesThenLosesOneAtTheDeathZone) {
    ZoneScene s;
    Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
    engine::GameObject& livesObject = engine::CreateObject("Lives");
    livesObject.AddComponent<HeroLifePoints>();  // no indicators: the count alone is watched
    s.Zone<ExtraLifeZone>({3.0f, 0.0f, 0.0f}, "ExtraLife");
    s.Zone<DeathZone>({6.0f, 0.0f, 0.0f}, "Pit");
    int deaths = 0;
    Quintaro::SimpleEvents::EventBinder::Bind(Quintaro::SimpleEvents::HeroEventTypes::Died,
                                              Quintaro::SimpleEvents::HandlerId::Named(&deaths, "died"), [&] { ++deaths; });

    engine::GameObject& heroObject = engine::CreateObject("Hero");
    heroObject.AddComponent<engine::Rigidbody>();
    heroObject.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    WalkingHero& hero = heroObject.AddComponent<WalkingHero>();
    s.h.Step(2);
    hero.Walk(1.0f);

    ASSERT_TRUE(s.h.StepUntil([] { return HeroLifePoints::CurrentLives() == 10; }, 100));
    EXPECT_LT(heroObject.GetTransform().GetPosition().x, 4.0f);
    EXPECT_EQ(engine::World::Current().FindObjectOfType<ExtraLifeZone>(), nullptr);
    ASSERT_TRUE(s.h.StepUntil([&] { return deaths == 1; }, 100));
    EXPECT_EQ(HeroLifePoints::CurrentLives(), 9);
}
