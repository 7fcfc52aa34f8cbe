/*
 * Drives scripted heroes and enemies through a simulated engine, frame by frame, and checks what
 * becomes of their velocity, depth, blocked sides, health, deaths and registration. The usual
 * pattern is to build a scene whose root has a chosen rotation, spawn actors under it, step twice
 * so that they adopt the root's plane, set a motion, step again and read the rigidbody. Death
 * tests use coarser steps to place events at exact times on the clock. The input gate, the hero
 * registry, the section death counts and the event bindings are reached through static members, so
 * a test that depends on one of them sets it up first.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/ActorMovers/HeroInputs/CompositeInput.h"
#include "game/Actors/GenericActor.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/SelfDestructor.h"
#include "game/Projection/MotionProjector.h"
#include "game/Projection/ProjectionXYZExtensions_RBConstraints.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "library/Runtime/Animators/TriggerEngineAnimatorOnSimpleEvent.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/game/Actors/ActorTestKit.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Quaternion;
using engine::Vector3;
using Kestrane::ActorMovers::ActorMoverTypes;
using Kestrane::ActorMovers::DeviceInputs::MobileInputGate;
using Kestrane::Actors::ActorTypes;
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Physics2D3D::TransformToProjection;
using Kestrane::Projection::ProjectionXYZ;
using RB = Kestrane::Projection::ProjectionXYZExtensions_RBConstraints;
namespace Events = Quintaro::SimpleEvents;

namespace {
// The cast lets a test compare the body's constraints with the named constants and with plain sums
// of flags alike.
int Flags(const engine::Rigidbody& body) { return static_cast<int>(body.GetConstraints()); }

using engine::testing::ExpectNear;

// One physics step per frame.
class Actors : public ::testing::Test {
protected:
    engine::testing::Harness h{0.02f};
    // The gate is a static flag that one test switches off. With it off, a hero moves at a tenth
    // of its speed, so velocity expectations such as 5 would come out as 0.5; setting it before
    // each test keeps them independent of test order.
    void SetUp() override { MobileInputGate::ForceGateOn = true; }
};
} // namespace

TEST_F(Actors, StartRoutineCachesBodyBeforeFirstPhysicsStepAndAdoptsThePlaneOneFrameLater) {
    ActorScene scene(TransformToProjection::Presets::top);
    // The depth of 0.5 is deliberately off the plane, so the zero read after the first step shows
    // that the actor was flattened and did not merely start there.
    auto& hero = scene.Spawn<ScriptedHero>("hero", {1, 2, 0.5f});
    auto& body = *hero.GetGameObject().GetComponent<engine::Rigidbody>();
    EXPECT_EQ(hero.WallEnforcer().MotionHold().Duration, 2.4f);
    EXPECT_EQ(&hero.WallEnforcer().ActorMover(), &hero.ActorMover());

    // The first step finds the root and locks rotation, but the actor still reports the front
    // plane even though the root is turned to the top one.
    h.Step();
    EXPECT_TRUE(hero.BodyCachedAtFirstStep);
    EXPECT_EQ(hero.PhysicsSteps, 1);
    EXPECT_FLOAT_EQ(hero.GetTransform().GetLocalPosition().z, 0.0f);
    EXPECT_EQ(Flags(body), RB::FreezeAllRotation);
    EXPECT_EQ(hero.Root.Get(), scene.Root);
    EXPECT_EQ(hero.Projection(), ProjectionXYZ::Front_XplusYplus);

    // Only the second step brings the root's plane, which is also handed on to the wall enforcer's
    // move axis. This is why other tests run two steps before they expect motion on a rotated
    // plane.
    h.Step();
    EXPECT_EQ(hero.Projection(), ProjectionXYZ::Top_XplusZplus);
    EXPECT_EQ(hero.WallEnforcer().MoveAxis, ProjectionXYZ::Top_XplusZplus);
    // Rotation alone gives 112, the value the rootless actor below keeps; adopting the top plane
    // adds 4 more, hence 116.
    EXPECT_EQ(Flags(body), 116);
}

TEST_F(Actors, WithoutRootTheActorKeepsTheFrontPlaneWithOnlyRotationLocked) {
    // The scene is turned to the left plane although the hero will not belong to it, so an actor
    // that picked up this root by mistake would report Left and not Front.
    ActorScene scene(TransformToProjection::Presets::left);
    auto& hero = scene.Spawn<ScriptedHero>("loose", {}, false);
    h.Step(3);
    EXPECT_FALSE(hero.Root);
    EXPECT_EQ(hero.Projection(), ProjectionXYZ::Front_XplusYplus);
    EXPECT_EQ(Flags(*hero.GetGameObject().GetComponent<engine::Rigidbody>()), 112);
    hero.Wish(1, -1);
    h.Step();
    // The default speed is 5 on both axes, so a wish of (1, -1) becomes 5 along +x and -5 along y,
    // with no depth component.
    ExpectNear(hero.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity(), {5, -5, 0});
}

TEST_F(Actors, VelocityTakesSignsFromTheMotionAndMagnitudesFromTheSpeedsOnEachPlane) {
    using P = TransformToProjection::Presets;
    const std::pair<Quaternion, ProjectionXYZ> planes[] = {
        {P::front, ProjectionXYZ::Front_XplusYplus}, {P::right, ProjectionXYZ::Right_ZplusYplus},
        {P::left, ProjectionXYZ::Left_ZminusYplus},  {P::back, ProjectionXYZ::Back_XminusYplus},
        {P::top, ProjectionXYZ::Top_XplusZplus},     {P::bottom, ProjectionXYZ::Bot_XplusZminus},
    };
    for (const auto& [rotation, plane] : planes) {
        SCOPED_TRACE(engine::EnumName(plane));
        ActorScene scene(rotation);
        auto& hero = scene.Spawn<ScriptedHero>("hero");
        // The negative speed is the point of the case: with a wish of (1, 1) the horizontal result
        // must be +3 and not -3, because the speed supplies just its magnitude and the wish
        // supplies the sign.
        hero.SpeedAxes = {-3, 4};
        h.Step(2);
        hero.Wish(1, 1);
        h.Step();
        // This expectation comes from the projector, so the loop proves agreement with it on six
        // planes. The literal vector at the end of the test does not go through the projector and
        // would expose an error shared by both sides.
        const Vector3 expected = Kestrane::Projection::MotionProjector::Project(plane, 3, 4);
        ExpectNear(hero.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity(), expected);
    }
    // The left plane's case spelled out: horizontal goes along -z.
    ActorScene left(P::left);
    auto& hero = left.Spawn<ScriptedHero>("left");
    hero.SpeedAxes = {-3, 4};
    h.Step(2);
    hero.Wish(1, 1);
    h.Step();
    ExpectNear(hero.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity(), {0, 4, -3});
}

TEST_F(Actors, MotionHoldAndClosedGateScaleTheHerosVelocity) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    auto& body = *hero.GetGameObject().GetComponent<engine::Rigidbody>();
    h.Step(2);
    // Setting the mover directly leaves the motion hold in place, whereas the scripted wish used
    // elsewhere moves the hero at once. The hold lasts 2.4 s and only a few steps of 0.02 s have
    // passed, so the velocity stays zero.
    hero.ActorMover().SetMotion01(1, 0); // hold still running
    h.Step();
    ExpectNear(body.GetVelocity(), {0, 0, 0});
    // The motion set above is still stored in the mover, so ending the hold is enough to let it
    // through at the full speed of 5; no new input is given.
    hero.WallEnforcer().SkipMotionDelay();
    h.Step();
    ExpectNear(body.GetVelocity(), {5, 0, 0});
    MobileInputGate::ForceGateOn = false; // no platform, no finger: a tenth of the speed
    h.Step();
    ExpectNear(body.GetVelocity(), {0.5f, 0, 0});
}

TEST_F(Actors, DepthDriftBeyondAThousandthSnapsBack) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    h.Step(2);
    // The two depths lie just inside and just outside the tolerance of 0.001. A drift of 0.0009 is
    // left untouched, while -0.0011 is reset to zero, which also shows that the size of the drift
    // counts and not its sign.
    hero.GetTransform().SetLocalPosition({1, 1, 0.0009f});
    h.Step();
    EXPECT_FLOAT_EQ(hero.GetTransform().GetLocalPosition().z, 0.0009f);
    hero.GetTransform().SetLocalPosition({1, 1, -0.0011f});
    h.Step();
    EXPECT_FLOAT_EQ(hero.GetTransform().GetLocalPosition().z, 0.0f);
}

TEST_F(Actors, ContactPointsBlockSidesInTheRootsAuthoredFrame) {
    // Left plane: authored right (+x) is world -z, authored up stays +y.
    ActorScene scene(TransformToProjection::Presets::left, {10, 0, 0});
    auto& hero = scene.Spawn<ScriptedHero>("hero", {2, 1, 0});
    auto& body = *hero.GetGameObject().GetComponent<engine::Rigidbody>();
    h.Step(2);
    const Vector3 at = hero.GetTransform().GetPosition();
    // The local position (2, 1, 0) turned onto the left plane becomes (0, 1, -2), and adding the
    // root's (10, 0, 0) gives this world position. The contact points below are built from it.
    ExpectNear(at, {10, 1, -2});

    engine::ContactPoint wall;
    wall.point = at + Vector3(0, 0, -0.5f); // authored right of the hero
    engine::ContactPoint floor;
    floor.point = at + Vector3(0, -0.5f, 0);
    // Both pointers are null, so the blocked sides can follow only from where the contact points
    // lie relative to the hero. One collision with two points blocks two sides at once.
    hero.OnContactBegin(engine::Collision(nullptr, nullptr, {wall, floor}, {}));
    const auto& e = hero.WallEnforcer();
    EXPECT_FALSE(e.RightEnabled);
    EXPECT_FALSE(e.DownEnabled);
    EXPECT_TRUE(e.LeftEnabled);
    EXPECT_TRUE(e.UpEnabled);

    // Right and down are both blocked, so each component of the wish is removed. The opposite wish
    // is free on both axes: authored left is world +z on this plane, which gives (0, 5, 5).
    hero.Wish(1, -1);
    h.Step();
    ExpectNear(body.GetVelocity(), {0, 0, 0});
    hero.Wish(-1, 1);
    h.Step();
    ExpectNear(body.GetVelocity(), {0, 5, 5});

    // A later report of another collision decides alone; an end frees everything.
    engine::ContactPoint ceiling;
    // The last step gave the hero a velocity, so the point is measured from its current position
    // and not from the one saved before it moved.
    ceiling.point = hero.GetTransform().GetPosition() + Vector3(0, 0.6f, 0);
    hero.OnContactStay(engine::Collision(nullptr, nullptr, {ceiling}, {}));
    // The new report names only a ceiling, so the right side opens again: each report replaces the
    // blocked sides and does not add to them.
    EXPECT_TRUE(e.RightEnabled);
    EXPECT_FALSE(e.UpEnabled);
    hero.OnContactEnd(engine::Collision());
    EXPECT_TRUE(e.UpEnabled);
}

TEST_F(Actors, EnemyHealthFallsToZeroAndEveryHitThereKills) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& twice = scene.Spawn<ScriptedEnemy>("twice");
    // Health starts at 1, so two hits of 0.5 take it to 0.5 and then to 0, and reaching exactly
    // zero already counts as death.
    twice.TakeDamage(0.5f);
    EXPECT_FALSE(twice.HasDied());
    twice.TakeDamage(0.5f);
    EXPECT_TRUE(twice.HasDied());

    auto& once = scene.Spawn<ScriptedEnemy>("once");
    // Damage of 2 against a health of 1 would leave -1; the stored value stops at zero.
    once.TakeDamage(2.0f);
    EXPECT_FLOAT_EQ(once.CurrentHealth, 0.0f);
    EXPECT_TRUE(once.HasDied());

    auto& untouched = scene.Spawn<ScriptedEnemy>("untouched");
    untouched.TakeDamage(0.0f);
    // Zero damage leaves the health at 1, and -1 raises it to 2, above the starting value.
    untouched.TakeDamage(-1.0f); // negative damage heals without limit
    EXPECT_FALSE(untouched.HasDied());
    EXPECT_FLOAT_EQ(untouched.CurrentHealth, 2.0f);
    EXPECT_EQ(untouched.TypeOfActor(), ActorTypes::Enemy);
    EXPECT_EQ(untouched.ActorMoverType(), ActorMoverTypes::SelfMover);

    // A handle can be asked whether its object still exists. The plain reference to the enemy must
    // not be used after the step that removes the object.
    engine::Handle<engine::GameObject> gone(&twice.GetGameObject());
    EXPECT_TRUE(gone); // removal waits for the end of the frame
    h.Step();
    EXPECT_FALSE(gone);
}

TEST_F(Actors, EnemyDeathLeavesItsAnimationUnderTheRootAtItsPose) {
    ActorScene scene(TransformToProjection::Presets::right, {0, 0, 5});
    auto& templ = engine::CreateTemplate("Poof");
    // The template is switched off, so finding the spawned animation active shows that the dying
    // enemy turns its copy on.
    templ.SetActive(false);
    auto& enemy = scene.Spawn<ScriptedEnemy>("enemy", {1, 2, 0});
    enemy.DeathAnimPrefab = &templ;
    h.Step(2);
    enemy.Die();
    // The dead enemy is still the root's first child because its removal waits for the end of the
    // frame, so the animation is the second. For the same reason the enemy's pose can still be
    // read for the comparison below.
    ASSERT_EQ(scene.RootObject->GetTransform().ChildCount(), 2);
    engine::GameObject& poof = scene.RootObject->GetTransform().GetChild(1).GetGameObject();
    EXPECT_TRUE(poof.ActiveSelf());
    ExpectNear(poof.GetTransform().GetPosition(), enemy.GetTransform().GetPosition());
    EXPECT_TRUE(Quaternion::SameRotation(poof.GetTransform().GetRotation(), enemy.GetTransform().GetRotation()));
}

TEST_F(Actors, HeroLogsDamageAndKeepsItsHealth) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    // One point of damage equals the hero's whole health and would kill an enemy. Here it is only
    // logged, and the health stays at 1.
    hero.TakeDamage(1.0f);
    EXPECT_TRUE(h.HasLog("Player took 1 damage."));
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 1.0f);
    EXPECT_FALSE(hero.HasDied());
    EXPECT_EQ(hero.TypeOfActor(), ActorTypes::Hero);
    EXPECT_EQ(hero.ACTOR_TAG(), "PLAYER");
}

TEST(HeroDeath, AtMostOneAcceptedDeathPerSecondCountedForTheSectionInPlay) {
    // A step of 0.25 s has an exact binary form, so the clock adds up without rounding and the
    // boundary of exactly one second can be tested.
    engine::testing::Harness h(0.25f);
    std::vector<std::string> raised;
    Events::EventBinder::Bind(Events::HeroEventTypes::Died, Events::HandlerId::Named(&raised, "died"),
                              [&] { raised.push_back("Died"); });
    Events::EventBinder::Bind(Events::SectionEventTypes::MustRestart, Events::HandlerId::Named(&raised, "restart"),
                              [&] { raised.push_back("MustRestart"); });
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    const char* warning = "Death attempted too soon!  Prevented rapid repeated death.";

    h.Step(4); // t = 0.75: the first second refuses a death
    hero.Die();
    EXPECT_TRUE(h.HasLog(warning));
    EXPECT_TRUE(raised.empty());

    // Accepted deaths are counted under the section named here, so it has to be set before the
    // hero dies.
    Kestrane::Sections::SectionActivator::LastFocusedSectionName("ScarabChase");
    h.Step(2); // t = 1.25
    EXPECT_TRUE(hero.CanDieNow());
    hero.Die();
    EXPECT_EQ(raised, (std::vector<std::string>{"Died", "MustRestart"}));
    EXPECT_EQ(Kestrane::Sections::SectionDeathCounter::GetDeathsFor("ScarabChase"), 1);

    h.Step(2); // t = 1.75, half a second later
    // The same warning was already logged by the refused death at 0.75 s; without clearing, the
    // next check would pass on that old entry.
    h.ClearLogs();
    hero.Die();
    EXPECT_TRUE(h.HasLog(warning));
    h.Step(2); // t = 2.25, exactly one second later: still refused
    hero.Die();
    EXPECT_EQ(raised.size(), 2u);
    // The last accepted death was at 1.25 s, so 1.25 s have now passed. The refused attempts at
    // 1.75 s and 2.25 s did not restart the wait, or this death would be refused as well.
    h.Step(); // t = 2.5
    hero.Die();
    // Each accepted death raises two events, so four entries mean two deaths. The section count of
    // 2 agrees: refused attempts raise nothing and are not counted.
    EXPECT_EQ(raised.size(), 4u);
    EXPECT_EQ(Kestrane::Sections::SectionDeathCounter::GetDeathsFor("ScarabChase"), 2);
    // Unlike an enemy, a hero that dies is neither marked as dead nor removed. Its death only
    // raises events and adds to the count, so the same object can die again later.
    EXPECT_FALSE(hero.HasDied());
    EXPECT_TRUE(hero.GetGameObject().IsAlive());
}

TEST(HeroDeath, AnEventAnimatorBridgeWithoutAnimatorSaysSoOnceAndTheDeathGoesOn) {
    engine::testing::Harness h(0.25f);
    std::vector<std::string> raised;
    Events::EventBinder::Bind(Events::SectionEventTypes::MustRestart, Events::HandlerId::Named(&raised, "restart"),
                              [&] { raised.push_back("MustRestart"); });
    auto& bridge = engine::CreateObject("Shaking Pillar").AddComponent<Quintaro::Animators::TriggerEngineAnimatorOnSimpleEvent>();
    // The bridge listens for the same death event that the hero raises before the restart event.
    // If it threw for want of an animator, the restart would never be reached.
    bridge.HeroTriggers = {{Events::HeroEventTypes::Died, "Shake"}};
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    for (int death = 0; death < 2; ++death) {
        // Five steps put 1.25 s between the two deaths, more than the one second that must
        // separate them.
        h.Step(5);
        ASSERT_TRUE(hero.CanDieNow());
        EXPECT_NO_THROW(hero.Die());
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"MustRestart", "MustRestart"})) << "the hero's death went on past the bridge";
    // Both deaths reach the bridge, yet only one error is logged, so the complaint is not repeated
    // with every event.
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 1);
    EXPECT_TRUE(h.HasLog("TriggerEngineAnimatorOnSimpleEvent on \"Shaking Pillar\" needs an Animator component on its "
                         "object; its triggers are ignored."));
    Events::EventBinder::Unbind(Events::SectionEventTypes::MustRestart, Events::HandlerId::Named(&raised, "restart"));
}

TEST(HeroDeath, DeathBeforeAnySectionIsCountedUnderNeverFocused) {
    engine::testing::Harness h(0.5f);
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero");
    // These steps take the hero past its opening second, during which a death would be refused and
    // therefore not counted.
    h.Step(3);
    hero.Die();
    EXPECT_EQ(Kestrane::Sections::SectionDeathCounter::GetDeathsFor("Never Focused"), 1);
}

TEST_F(Actors, HeroFinderHoldsTheLastHeroSwitchedOn) {
    // With no hero registered the finder still answers each query: a null transform, the zero
    // position and the unknown mover type. A zero position therefore does not prove that a hero
    // stands at the origin.
    EXPECT_FALSE(HeroFinder::ThereIsAHero());
    EXPECT_EQ(HeroFinder::HeroTransform(), nullptr);
    EXPECT_EQ(HeroFinder::HeroWorldPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(HeroFinder::HeroMoverType(), ActorMoverTypes::Unknown);

    int spawned = 0;
    Events::EventBinder::Bind(Events::HeroEventTypes::Spawned, Events::HandlerId::Named(&spawned, "spawned"),
                              [&] { ++spawned; });
    ActorScene scene(TransformToProjection::Presets::front);
    auto& first = scene.Spawn<ScriptedHero>("first", {1, 0, 0});
    auto& second = scene.Spawn<ScriptedHero>("second", {2, 3, 0});
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(HeroFinder::TheHero(), &second);
    EXPECT_EQ(HeroFinder::HeroMoverType(), ActorMoverTypes::SelfMover);
    ExpectNear(HeroFinder::HeroWorldPosition(), {2, 3, 0});

    // Only the registered hero can clear the registration. Neither switching off the earlier hero
    // nor an explicit unset with some other actor disturbs the second one.
    first.GetGameObject().SetActive(false); // not the registered one
    EXPECT_EQ(HeroFinder::TheHero(), &second);
    Kestrane::Actors::GenericActor& other = engine::CreateObject("other").AddComponent<Kestrane::Actors::GenericActor>();
    HeroFinder::UnsetHero(&other);
    EXPECT_EQ(HeroFinder::TheHero(), &second);

    second.GetGameObject().SetActive(false);
    EXPECT_FALSE(HeroFinder::ThereIsAHero());
    EXPECT_EQ(HeroFinder::HeroMoverType(), ActorMoverTypes::Unknown);
    // Registration happens whenever a hero is switched on, not just when it is created, so the
    // first hero takes over again. Destroying it clears the entry just as switching it off does.
    first.GetGameObject().SetActive(true);
    EXPECT_EQ(HeroFinder::TheHero(), &first);
    engine::DestroyImmediate(first.GetGameObject());
    EXPECT_FALSE(HeroFinder::ThereIsAHero());
}

TEST_F(Actors, MoverTypeComesFromTheExactMoverClass) {
    using namespace Kestrane::ActorMovers::HeroInputs;
    using Kestrane::Actors::AbstractActor;
    // A derived class is not treated as its base: it is reported as unknown, so a new mover class
    // needs its own entry in the detection to get a type.
    struct MyComposite : CompositeInput {};
    static_assert(AbstractActor<CompositeInput>::DetectActorMoverType() == ActorMoverTypes::CompositeInput);
    static_assert(AbstractActor<JumpyInput>::DetectActorMoverType() == ActorMoverTypes::JumpyInput);
    static_assert(AbstractActor<RightwardFlightInput>::DetectActorMoverType() == ActorMoverTypes::RightwardFlightInput);
    static_assert(AbstractActor<BeatInput>::DetectActorMoverType() == ActorMoverTypes::BeatInput);
    static_assert(AbstractActor<DisabledInput>::DetectActorMoverType() == ActorMoverTypes::DisabledInput);
    static_assert(AbstractActor<MouseTouchInput>::DetectActorMoverType() == ActorMoverTypes::MouseTouchInput);
    static_assert(AbstractActor<SimpleAxisInput>::DetectActorMoverType() == ActorMoverTypes::SimpleAxisInput);
    static_assert(AbstractActor<AntiGravityInput>::DetectActorMoverType() == ActorMoverTypes::AntiGravityInput);
    static_assert(AbstractActor<GravityInput>::DetectActorMoverType() == ActorMoverTypes::GravityInput);
    static_assert(AbstractActor<MyComposite>::DetectActorMoverType() == ActorMoverTypes::Unknown);
    // The checks above run at compile time, so a wrong mapping stops the build and nothing is left
    // to verify when the test runs.
    SUCCEED();
}

TEST_F(Actors, GenericActorMovesItsTransformAndRefusesCharacterOperations) {
    auto& generic = engine::CreateObject("box").AddComponent<Kestrane::Actors::GenericActor>();
    generic.MoveTo({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    ExpectNear(generic.transform().GetPosition(), {1, 2, 3});
    EXPECT_TRUE(Quaternion::SameRotation(generic.transform().GetRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(generic.transform().GetLocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(generic.TypeOfActor(), ActorTypes::Generic);
    EXPECT_EQ(generic.ActorMoverType(), ActorMoverTypes::Unknown);
    // A generic actor has no health, death or plane. These calls throw instead of doing nothing,
    // so code that handles actors of mixed types has to expect that.
    EXPECT_THROW(generic.TakeDamage(1), engine::NotImplementedException);
    EXPECT_THROW(generic.Die(), engine::NotImplementedException);
    EXPECT_THROW((void)generic.Projection(), engine::NotImplementedException);
}

TEST(SelfDestructor, RemovesItsObjectAfterTheDelayOfGameTime) {
    engine::testing::Harness h(0.1f);
    auto& o = engine::CreateObject("temp");
    o.AddComponent<Kestrane::Actors::SelfDestructor>().DelaySeconds = 0.5f;
    engine::Handle<engine::GameObject> handle(&o);
    // The countdown started at switch-on with the default 5 s; switching on again restarts it
    // with the new delay.
    o.SetActive(false);
    o.SetActive(true);
    // Four steps are 0.4 s and seven are 0.7 s, one on each side of the 0.5 s delay, so rounding
    // at the boundary does not matter. Had the default of 5 s stayed in force, the object would
    // still exist at the end.
    h.Step(4);
    EXPECT_TRUE(handle);
    h.Step(3);
    EXPECT_FALSE(handle);
}

TEST_F(Actors, CopiesFromATemplateGetTheirOwnMoverEnforcerAndHold) {
    ActorScene scene(TransformToProjection::Presets::back);
    auto& templ = engine::CreateTemplate("Minion");
    templ.AddComponent<engine::Rigidbody>();
    auto& original = templ.AddComponent<ScriptedEnemy>();
    original.SpeedAxes = {7, 8};
    h.StepSeconds(1.0f);

    // The copy is placed under the scene's root, which is where it gets the back plane checked at
    // the end.
    auto& copyObject = engine::Instantiate(templ, &scene.RootObject->GetTransform());
    auto& copy = *copyObject.GetComponent<ScriptedEnemy>();
    EXPECT_EQ(copy.SpeedAxes, engine::Vector2(7, 8));
    // A template runs no lifecycle step, so only the copy has made its mover.
    EXPECT_THROW((void)original.ActorMover(), engine::MissingReferenceException);
    EXPECT_EQ(&copy.WallEnforcer().ActorMover(), &copy.ActorMover());
    EXPECT_TRUE(copy.WallEnforcer().MotionHold().NotDoneYet()); // counted from the copy's creation

    copy.ActorMover().SetMotion01(1, 0);
    copy.WallEnforcer().SkipMotionDelay();
    // Two steps adopt the plane and the third moves on it. Horizontal motion on the back plane
    // runs along -x, so the copied speed of 7 gives (-7, 0, 0).
    h.Step(3);
    EXPECT_EQ(copy.Projection(), ProjectionXYZ::Back_XminusYplus);
    ExpectNear(copyObject.GetComponent<engine::Rigidbody>()->GetVelocity(), {-7, 0, 0});
}
