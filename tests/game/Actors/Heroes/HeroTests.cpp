// The concrete heroes on real bodies: facing, the jump state machine against a real floor, the
// pacing-layer volume and the dancing impostor's mirror.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Heroes/AntiGravityHero.h"
#include "game/Actors/Heroes/BeatCrawlyHero.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/Actors/Heroes/DanceImposterHero.h"
#include "game/Actors/Heroes/GravityHero.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/Heroes/ImmobileHero.h"
#include "game/Actors/Heroes/JetpackHero.h"
#include "game/Actors/Heroes/JumpingHero.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "tests/support/TestPlatform.h"
#include "tests/game/Actors/MusicKit.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using engine::Quaternion;
using engine::Vector3;
using Kestrane::ActorMovers::ActorMoverTypes;
using Kestrane::ActorMovers::DeviceInputs::MobileInputGate;
using namespace Kestrane::Actors::Heroes;
using Kestrane::Physics2D3D::TransformToProjection;
using JumpStates = JumpingHero::JumpStates;

namespace {
// One physics step per frame; a root in the front plane with a floor whose top is at y = 0.
class Heroes : public ::testing::Test {
protected:
    // Each frame is 0.02 s, so 50 steps make a second and a hero moving at 5 units per second
    // covers 0.1 per step. The step counts and tolerances in these tests are built on those two
    // numbers.
    engine::testing::Harness h{0.02f};
    engine::GameObject* root = nullptr;

    void SetUp() override {
        // True stands for a device with a keyboard. Tests that want the touch-only case install
        // the platform again with false before they spawn a hero.
        TestPlatform::Install(true);
        root = &engine::CreateObject("SceneRoot");
        root->AddComponent<Kestrane::Physics2D3D::SceneRoot>();
    }
    void AddFloor() {
        auto& floor = engine::CreateObject("floor", &root->GetTransform());
        // The box is 1 high and centred at -0.5, which puts its top at 0. A hero's sphere of
        // radius 0.5 therefore rests with its centre at y = 0.5, the height the landing checks
        // expect.
        floor.GetTransform().SetLocalPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 4});
    }
    // Builds a complete hero under the scene root. The body and the sphere go on before the hero
    // component, so both are present when the hero switches on. The wall enforcer's motion delay
    // is skipped before the first step, which lets the tests count steps from the spawn without
    // adding a waiting time. A test that needs ground calls AddFloor itself.
    template <class Hero>
    Hero& Spawn(const Vector3& at) {
        auto& o = engine::CreateObject("hero", &root->GetTransform());
        o.GetTransform().SetLocalPosition(at);
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        Hero& hero = o.AddComponent<Hero>();
        hero.WallEnforcer().SkipMotionDelay();
        return hero;
    }
    // World height. In this fixture the root is never moved or turned, so it equals the height in
    // the authored frame.
    static float Y(const engine::Component& c) { return c.GetTransform().GetPosition().y; }
};

using engine::testing::ExpectNear;
} // namespace

// No step is run here, so it does not matter that all the heroes are spawned on the same spot:
// their bodies never get to push each other apart.
TEST_F(Heroes, EachKindRegistersItsMoverKind) {
    struct Case {
        ActorMoverTypes expected;
        ActorMoverTypes actual;
    };
    // Entries of a braced list are evaluated from left to right, so the heroes are spawned in the
    // order written and the jetpack hero comes last. The HeroFinder check below depends on that; a
    // row added after it changes the expected kind there.
    const std::vector<Case> cases = {
        {ActorMoverTypes::CompositeInput, Spawn<CrawlyHero>({}).ActorMoverType()},
        {ActorMoverTypes::CompositeInput, Spawn<BeatCrawlyHero>({}).ActorMoverType()},
        {ActorMoverTypes::DisabledInput, Spawn<ImmobileHero>({}).ActorMoverType()},
        {ActorMoverTypes::AntiGravityInput, Spawn<AntiGravityHero>({}).ActorMoverType()},
        {ActorMoverTypes::GravityInput, Spawn<GravityHero>({}).ActorMoverType()},
        {ActorMoverTypes::JumpyInput, Spawn<JumpingHero>({}).ActorMoverType()},
        {ActorMoverTypes::JumpyInput, Spawn<DanceImposterHero>({}).ActorMoverType()},
        {ActorMoverTypes::RightwardFlightInput, Spawn<JetpackHero>({}).ActorMoverType()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(HeroFinder::HeroMoverType(), ActorMoverTypes::RightwardFlightInput); // the last one switched on
}

// There is no floor, so nothing stops the falling heroes. The starting points are 6 apart and the
// fastest sideways travel is about 2.8 units, which keeps the spheres from touching and changing
// each other's velocity.
TEST_F(Heroes, SteeringHeroesKeepTheirFixedVerticalOnRealBodies) {
    auto& rising = Spawn<AntiGravityHero>({-6, 0, 0});
    auto& falling = Spawn<GravityHero>({0, 0, 0});
    auto& jetpack = Spawn<JetpackHero>({6, 0, 0});
    auto& still = Spawn<ImmobileHero>({12, 0, 0});
    // Full left is held for all four heroes. The rising and the falling one obey it, while the
    // jetpack must still fly right and the immobile one must not react.
    h.Input().SetAxis("Horizontal", -1.0f);
    h.Step(3);
    h.StepSeconds(0.5f);
    auto velocity = [](const engine::Component& c) { return c.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity(); };
    ExpectNear(velocity(rising), Vector3(-5, 5, 0), 1e-3f);
    ExpectNear(velocity(falling), Vector3(-5, -5, 0), 1e-3f);
    ExpectNear(velocity(jetpack), Vector3(5, -5, 0), 1e-3f); // always rightward; sinks without an upward wish
    ExpectNear(velocity(still), Vector3(0, 0, 0), 1e-3f);
    // The 3 + 25 steps last 0.56 s, which at 5 units per second is about 2.8 units. The bound of 2
    // leaves room for a few frames before the motion starts.
    EXPECT_GT(Y(rising), 2.0f);
    EXPECT_LT(Y(falling), -2.0f);
}

// Shared by the crawling heroes, whose classes are told apart by the template parameter alone.
// Angles turn counter-clockwise around z with 0 facing up, so right is -90, left is 90 and
// up-right is -45. The cases form a sequence, not a set: the one below the threshold expects the
// angle left by the case before it, so reordering them breaks it.
template <class Hero>
void ExpectFacesItsMotion(engine::testing::Harness& h, Hero& hero) {
    auto& model = engine::CreateObject("model", &hero.GetTransform());
    hero.ModelToRotate = &model.GetTransform();
    struct Case {
        float h, v;
        float expectedDegrees;
    };
    // (0.04, 0.04) is below the threshold: the previous facing (90) stays.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, -90}, Case{-1, 0, 90}, Case{0.04f, 0.04f, 90}, Case{1, 1, -45}}) {
        h.Input().SetAxis("Horizontal", c.h);
        h.Input().SetAxis("Vertical", c.v);
        // A single step per case is enough because the model snaps to the new facing instead of
        // turning towards it over several frames.
        h.Step();
        EXPECT_EQ(model.GetTransform().GetLocalRotation(), Quaternion::Euler(0, 0, c.expectedDegrees))
            << c.h << "," << c.v << " reads " << model.GetTransform().GetLocalEulerAngles().z;
    }
}

TEST_F(Heroes, CrawlingHeroesFaceTheirMotion) {
    ExpectFacesItsMotion(h, Spawn<CrawlyHero>({}));
    // The first hero is still in the world and reads the same axes, so the second starts 5 units
    // higher, clear of its sphere.
    ExpectFacesItsMotion(h, Spawn<BeatCrawlyHero>({0, 5, 0}));
}

TEST_F(Heroes, CrawlingHeroFacesTheGatedMotionAndWorksWithoutAModel) {
    TestPlatform::Install(false); // no keyboard: only the pointer moves it, and the gate is shut
    auto& hero = Spawn<CrawlyHero>({});
    h.Step(3); // no model: nothing to turn, nothing thrown
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
    auto& model = engine::CreateObject("model", &hero.GetTransform());
    hero.ModelToRotate = &model.GetTransform();
    h.Input().SetScreenSize(1000, 1000);
    // The right edge at half height reads as a wish straight to the right, so the expected angle
    // is the same -90 that the axis case (1, 0) gives.
    h.Input().SetMousePosition({1000, 500});
    h.Input().SetMouseButton(0, true); // a finger down opens the gate
    h.Step();
    EXPECT_EQ(model.GetTransform().GetLocalRotation(), Quaternion::Euler(0, 0, -90));
}

TEST_F(Heroes, JumpRisesForAtMostMaxJumpUptimeFromTheGroundThenFalls) {
    AddFloor();
    auto& hero = Spawn<JumpingHero>({0, 2, 0});
    h.StepUntil([&] { return hero.JumpState() == JumpStates::OnGround; });
    // Ends the test here if the wait ran out without a landing, since every later number assumes a
    // jump that starts from the floor.
    ASSERT_EQ(hero.JumpState(), JumpStates::OnGround);
    h.Step(5);
    EXPECT_NEAR(Y(hero), 0.5f, 0.05f); // resting on the floor
    EXPECT_TRUE(hero.IsOnGround());

    h.Input().SetAxis("Vertical", 1.0f); // with a keyboard, up is the jump
    std::vector<JumpStates> states;
    std::vector<float> timers;
    float peak = 0.0f;
    // 80 steps are 1.6 s: about 1 s of rise and then roughly half a second of fall. At 5 units per
    // second that fall is under 3 units from a peak near 5.5, so the hero cannot land and start a
    // second jump within the loop.
    for (int i = 0; i < 80; ++i) {
        h.Step();
        states.push_back(hero.JumpState());
        timers.push_back(hero.JumpTimer());
        peak = std::max(peak, Y(hero));
    }
    // Ascending throughout, with the timer restarting at 0 while the floor is still touched,
    // until the first step whose timer exceeds MaxJumpUptime.
    size_t firstFall = 0;
    while (firstFall < states.size() && states[firstFall] == JumpStates::Ascending) ++firstFall;
    // Guards the indexing below: if the hero never stopped ascending, firstFall would equal the
    // size and point past the end.
    ASSERT_LT(firstFall, states.size());
    // The limit is inclusive. A timer of exactly 1.0 still counts as rising, and the first value
    // above it is the one that comes with Falling.
    EXPECT_GT(timers[firstFall], 1.0f);
    EXPECT_LE(timers[firstFall - 1], 1.0f);
    EXPECT_EQ(timers[0], 0.0f);
    EXPECT_EQ(states[firstFall], JumpStates::Falling);
    // About 1 s of rise at 5 units per second, however long the jump is still held.
    EXPECT_NEAR(peak, 0.5f + 5.0f, 0.3f);
    // The jump input is still held at this point, so holding it does not keep the hero up once the
    // time has run out.
    EXPECT_LT(Y(hero), peak);
}

// The jump timer keeps running while the jump is released, so letting go spends the remaining time
// instead of saving it. Released at 0.4 and pressed again at 0.7, the hero has about 0.3 s of rise
// left.
TEST_F(Heroes, ReleasedJumpResumesUntilItsTimeRunsOut) {
    AddFloor();
    auto& hero = Spawn<JumpingHero>({0, 0.6f, 0});
    h.StepUntil([&] { return hero.IsOnGround(); });
    h.Step(2);
    h.Input().SetAxis("Vertical", 1.0f);
    // Waits for the hero to leave the floor, because the timer restarts at 0 during contact. The
    // value read next is then the start of the real airborne time and has to be close to 0.
    h.StepUntil([&] { return !hero.IsOnGround() && hero.JumpState() == JumpStates::Ascending; });
    const float start = hero.JumpTimer();
    h.StepUntil([&] { return hero.JumpTimer() >= 0.4f; });
    h.Input().SetAxis("Vertical", 0.0f);
    h.Step();
    EXPECT_EQ(hero.JumpState(), JumpStates::Falling);
    // At 0.4 the hero is near y = 2.5, and 0.3 s of falling at 5 units per second takes it to
    // about 1.0. That is still above the resting height of 0.5, so no landing resets the timer
    // before the second press.
    h.StepUntil([&] { return hero.JumpTimer() >= 0.7f; });
    h.Input().SetAxis("Vertical", 1.0f);
    h.Step();
    EXPECT_EQ(hero.JumpState(), JumpStates::Ascending);
    h.StepUntil([&] { return hero.JumpState() == JumpStates::Falling; });
    // The rise ends on the first step past 1.0, which with 0.02 s steps is at most one step late;
    // 0.03 allows for that and for rounding.
    EXPECT_NEAR(hero.JumpTimer(), 1.0f, 0.03f);
    EXPECT_LT(start, 0.05f);
}

// Covers both halves of the automatic jump while the gate is shut: the rise at the full 5 units
// per second and the fall at a tenth of it. No axis is set in the whole test, so the jumps come
// from AutoJump alone.
TEST_F(Heroes, AutoJumpRisesAfterEveryLandingAtFullSpeedEvenWithTheGateShut) {
    TestPlatform::Install(false); // no keyboard and no finger: the gate multiplier is 0.1
    AddFloor();
    auto& hero = Spawn<JumpingHero>({0, 0.6f, 0});
    hero.AutoJump = true;
    auto& body = *hero.GetGameObject().GetComponent<engine::Rigidbody>();
    h.Step(3);
    EXPECT_NEAR(body.GetVelocity().y, 5.0f, 1e-3f); // the rise is not gated
    // A landing re-arms the jump at once: the timer starts again from 0 and the hero rises.
    int landings = 0;
    float lastTimer = hero.JumpTimer();
    float peak = 0.0f;
    // The long limit of 3000 steps, or 60 s, is needed because of the slow fall. Dropping about 5
    // units at 0.5 per second takes about 10 s, so two landings need more than 20 s.
    for (int i = 0; i < 60 * 50 && landings < 2; ++i) {
        h.Step();
        // A landing shows as the timer going from a positive value back to 0. Requiring the
        // previous value to be positive keeps several contact frames at 0 from being counted as
        // several landings.
        if (hero.JumpTimer() == 0.0f && lastTimer > 0.0f) {
            ++landings;
            EXPECT_EQ(hero.JumpState(), JumpStates::Ascending);
        }
        lastTimer = hero.JumpTimer();
        peak = std::max(peak, Y(hero));
    }
    EXPECT_EQ(landings, 2);
    // The expected peak is again about 0.5 + 5.0 = 5.5. A gated rise would gain just 0.5 and stay
    // near 1, well under the lower bound.
    EXPECT_GT(peak, 5.3f);
    EXPECT_LT(peak, 6.0f);
    // The fall between jumps is gated: a tenth of the vertical speed.
    h.StepUntil([&] { return hero.JumpState() == JumpStates::Falling; });
    h.Step();
    EXPECT_NEAR(body.GetVelocity().y, -0.5f, 1e-3f);
}

TEST_F(Heroes, JumpingHeroSetsThePacingVolumeFromItsMotion) {
    // The kit puts its record on while it is constructed, so the pacing channel already has an
    // active source when the hero takes its first step.
    MusicKit music;
    AddFloor();
    auto& hero = Spawn<JumpingHero>({0, 0.6f, 0});
    h.StepUntil([&] { return hero.IsOnGround(); });
    h.Step(3);
    EXPECT_FLOAT_EQ(music.Unders(), 0.0f); // the downward wish is blocked by the floor

    h.Input().SetAxis("Horizontal", 0.6f);
    h.Step(2);
    // Moving along the floor at 0.6 of full input gives a volume of the same 0.6.
    EXPECT_FLOAT_EQ(music.Unders(), 0.6f);

    h.Input().SetAxis("Vertical", 1.0f);
    h.Step(2);
    // The horizontal 0.6 is still held, yet the volume is 1.0 and not the 1.17 that the length of
    // (0.6, 1) would give.
    EXPECT_FLOAT_EQ(music.Unders(), 1.0f); // rising

    // With the flag off the hero must leave the channel alone. The volume set by hand, 0.25, is
    // one that neither rest (0) nor a full vertical motion (1) would produce, so a write by the
    // hero would show up.
    hero.AffectUndersMixing = false;
    h.Input().SetAxis("Vertical", 0.0f);
    h.Input().SetAxis("Horizontal", 0.0f);
    music.table->PacingsChannel()->SetVolumeImmediately(0.25f);
    h.Step(2);
    EXPECT_FLOAT_EQ(music.Unders(), 0.25f);
}

TEST_F(Heroes, DanceImpostorMirrorsByRawInputAndReversal) {
    auto& hero = Spawn<DanceImposterHero>({});
    auto& picture = engine::CreateObject("picture", &hero.GetTransform());
    // The x scale starts negative to show that its size is kept and its sign is worked out anew:
    // the first case, with no input and no reversal, has to turn -2 into 2. The unequal 3 and 4
    // must come through unchanged.
    picture.GetTransform().SetLocalScale({-2, 3, 4});
    hero.FlipTransform = &picture.GetTransform();
    hero.WallEnforcer().FullyConstrain(); // blocked sides do not stop the turn: the raw input counts
    struct Case {
        bool reversed;
        float input;
        float expectedX;
    };
    // The picture is mirrored when exactly one of the two holds: the input points left, or the
    // hero is reversed. With both, as in (true, -0.5), they cancel out and x is positive again.
    for (const Case& c : {Case{false, 0, 2}, Case{true, 0.5f, -2}, Case{true, -0.5f, 2}, Case{false, -0.5f, -2},
                          Case{false, 0.5f, 2}}) {
        hero.ReversedX = c.reversed;
        h.Input().SetAxis("Horizontal", c.input);
        h.Step();
        EXPECT_EQ(picture.GetTransform().GetLocalScale(), Vector3(c.expectedX, 3, 4)) << c.reversed << " " << c.input;
    }
}

// FlipTransform is left unset. Five steps must log one error in total, not one per frame, and the
// hero must still reach its full 5 units per second.
TEST_F(Heroes, DanceImpostorWithoutItsPictureStillMovesAndSaysSoOnce) {
    auto& hero = Spawn<DanceImposterHero>({});
    h.Input().SetAxis("Horizontal", 1.0f);
    h.Step(5);
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 1);
    EXPECT_NEAR(hero.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity().x, 5.0f, 1e-3f);
}

namespace {
// Pairs the rotation given to the scene root with the projection that belongs to it.
struct PlaneCase {
    Quaternion rotation;
    Kestrane::Projection::ProjectionXYZ plane;
};
// GoogleTest finds this overload through the argument's namespace and uses it to print a failing
// case, which gives the plane's name instead of a dump of raw bytes.
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << engine::EnumName(c.plane); }

// A jumping hero over a floor in the authored frame of a root turned onto each plane.
class JumperOnPlane : public ::testing::TestWithParam<PlaneCase> {
protected:
    engine::testing::Harness h{0.02f};
    // Away from zero on all three axes, so a calculation that ignores the root's position gives a
    // wrong result on any plane.
    const Vector3 origin{-2, 5, 3};
    engine::GameObject* root = nullptr;

    void SetUp() override { TestPlatform::Install(true); }
    // Takes a world position back into the root's unrotated frame: world = origin + rotation *
    // local, solved for local. The same expected numbers then serve all the planes. It reads root,
    // so it can be called only after the test has created it.
    Vector3 Authored(const engine::Component& c) const {
        return Quaternion::Inverse(root->GetTransform().GetRotation()) * (c.GetTransform().GetPosition() - origin);
    }
};
} // namespace

TEST_P(JumperOnPlane, LandsOnTheAuthoredFloorAndJumpsAlongThePlanesVertical) {
    root = &engine::CreateObject("SceneRoot");
    // The root is placed and turned before the floor and the hero are added, so both are created
    // directly in the turned frame.
    root->GetTransform().SetPositionAndRotation(origin, GetParam().rotation);
    auto& sceneRoot = root->AddComponent<Kestrane::Physics2D3D::SceneRoot>();
    sceneRoot.Projection = GetParam().plane;
    auto& floor = engine::CreateObject("floor", &root->GetTransform());
    floor.GetTransform().SetLocalPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 4});
    auto& o = engine::CreateObject("hero", &root->GetTransform());
    o.GetTransform().SetLocalPosition({0, 1.5f, 0});
    o.AddComponent<engine::Rigidbody>();
    o.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    auto& hero = o.AddComponent<JumpingHero>();
    hero.WallEnforcer().SkipMotionDelay();

    // The centre starts at 1.5 and has to drop 1.0 to its rest at 0.5, about 0.2 s at 5 units per
    // second. The limit of 200 steps is 4 s.
    ASSERT_TRUE(h.StepUntil([&] { return hero.IsOnGround(); }, 200));
    h.Step(3);
    EXPECT_EQ(hero.Projection(), GetParam().plane);
    EXPECT_NEAR(Authored(hero).y, 0.5f, 0.05f);

    h.Input().SetAxis("Vertical", 1.0f);
    h.Input().SetAxis("Horizontal", 1.0f);
    // Half a second is well inside the one second a jump may rise, so the hero is still ascending
    // at the checks. Both axes are at full input and each contributes its own 5 units per second,
    // 2.5 units along x and along y; the diagonal is not shortened.
    h.StepSeconds(0.5f);
    const Vector3 up = Authored(hero);
    EXPECT_NEAR(up.y, 0.5f + 2.5f, 0.2f);
    EXPECT_NEAR(up.x, 2.5f, 0.2f);
    // Motion must stay in the plane, so the authored depth gets a far tighter tolerance than the
    // two directions of travel.
    EXPECT_NEAR(up.z, 0.0f, 1e-3f);
    EXPECT_EQ(hero.JumpState(), JumpStates::Ascending);
}

// The lambda names each instance after its plane. GoogleTest rejects duplicate names within a
// suite, so a second case for the same plane needs a different naming scheme.
INSTANTIATE_TEST_SUITE_P(
    SixPlanes, JumperOnPlane,
    ::testing::Values(PlaneCase{TransformToProjection::Presets::front, Kestrane::Projection::ProjectionXYZ::Front_XplusYplus},
                      PlaneCase{TransformToProjection::Presets::right, Kestrane::Projection::ProjectionXYZ::Right_ZplusYplus},
                      PlaneCase{TransformToProjection::Presets::left, Kestrane::Projection::ProjectionXYZ::Left_ZminusYplus},
                      PlaneCase{TransformToProjection::Presets::back, Kestrane::Projection::ProjectionXYZ::Back_XminusYplus},
                      PlaneCase{TransformToProjection::Presets::top, Kestrane::Projection::ProjectionXYZ::Top_XplusZplus},
                      PlaneCase{TransformToProjection::Presets::bottom, Kestrane::Projection::ProjectionXYZ::Bot_XplusZminus}),
    [](const auto& info) { return std::string(engine::EnumName(info.param.plane)); });
