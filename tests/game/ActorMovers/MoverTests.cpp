/*
 * Checks how device input becomes a movement wish from -1 to 1 per axis, and how waiting and
 * obstacles hold that wish back. The Movers tests script a device, step the harness one frame and
 * then ask the input classes, most of which build on the pointer and axis values that the
 * composite adds up. The Enforcer tests take the other end: a SelfMover holds a fixed wish, and
 * ObstacleEnforcer lets it through once its delay has run out and no side is blocked. Delays run
 * on real time, so they also end while the game is paused.
 */
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/ActorMovers/DeviceInputs/TrooperJoystick.h"
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/ActorMovers/HeroInputs/AntiGravityInput.h"
#include "game/ActorMovers/HeroInputs/BeatInput.h"
#include "game/ActorMovers/HeroInputs/CompositeInput.h"
#include "game/ActorMovers/HeroInputs/DisabledInput.h"
#include "game/ActorMovers/HeroInputs/GravityInput.h"
#include "game/ActorMovers/HeroInputs/JumpyInput.h"
#include "game/ActorMovers/HeroInputs/RightwardFlightInput.h"
#include "game/ActorMovers/ObstacleEnforcer.h"
#include "game/Chronos/Procrastinator.h"
#include "game/Chronos/TimeWarper.h"
#include "game/Sections/SectionTransitions.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

using namespace Kestrane::ActorMovers;
using namespace Kestrane::ActorMovers::HeroInputs;
using DeviceInputs::MobileInputGate;
using DeviceInputs::TrooperJoystick;
using EnemyBrains::SelfMover;
using Kestrane::Chronos::Procrastinator;
using Kestrane::Chronos::TimeWarper;

namespace {
// A 1000 x 500 screen; input set on the scripted device is read from the next frame on.
class Movers : public ::testing::Test {
protected:
    engine::testing::Harness h;

    // The extra step makes the screen size current before a test reads any input; the pointer
    // curve needs it to turn pixels into fractions.
    void SetUp() override {
        h.Input().SetScreenSize(1000, 500);
        h.Step();
    }
    // Pointer button 0 held at the given fraction of the screen.
    void Touch(float fx, float fy) {
        h.Input().SetMouseButton(0, true);
        h.Input().SetMousePosition({fx * 1000.0f, fy * 500.0f});
        // Without this step the input classes would still see the frame before the touch.
        h.Step();
    }
    void Release() {
        h.Input().SetMouseButton(0, false);
        h.Step();
    }
};
} // namespace

TEST_F(Movers, PointerCurveMapsScreenOffsetSoftly) {
    MouseTouchInput input;
    EXPECT_FLOAT_EQ(input.GetHorizontal01(), 0.0f); // not touching
    struct Case {
        float fraction;
        float wish;
    };
    // The expected values fit the curve 3t² - 2t³, where t is the distance from the centre divided
    // by 0.1 and held at 1. At 0.525, t is 0.25 and the wish 0.1875 - 0.03125 = 0.15625; from 0.6
    // on it stays at 1. The left side mirrors this with a minus sign.
    const Case cases[] = {{0.5f, 0.0f}, {0.525f, 0.15625f}, {0.55f, 0.5f}, {0.6f, 1.0f}, {1.0f, 1.0f},
                          {0.45f, -0.5f}, {0.4f, -1.0f}, {0.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        // The same fraction goes to both axes although the screen is twice as wide as high, which
        // shows that each axis is measured against its own length.
        Touch(c.fraction, c.fraction);
        EXPECT_NEAR(input.GetHorizontal01(), c.wish, 1e-5f);
        EXPECT_NEAR(input.GetVertical01(), c.wish, 1e-5f);
    }
    Release();
    EXPECT_FLOAT_EQ(input.GetHorizontal01(), 0.0f);
    EXPECT_FLOAT_EQ(input.GetVertical01(), 0.0f);
}

TEST_F(Movers, WithoutAScreenATouchMovesNothing) {
    // A minimised window reports no screen; a held finger must not read as a full wish.
    struct Case {
        int width, height;
    };
    // One missing dimension silences both axes: with 1000 x 0 the pointer at x = 700 would still
    // give a full horizontal wish if the axes were judged separately. The position (0, 0) covers 0
    // / 0, which is NaN, and the other covers division of a positive number by zero, which is
    // infinite.
    for (const Case screen : {Case{0, 0}, Case{1000, 0}, Case{0, 500}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        h.Input().SetScreenSize(screen.width, screen.height);
        for (const engine::Vector2 at : {engine::Vector2{0.0f, 0.0f}, engine::Vector2{700.0f, 300.0f}}) {
            h.Input().SetMouseButton(0, true);
            h.Input().SetMousePosition(at);
            h.Step();
            MouseTouchInput pointer;
            // The composite is asked too, since it passes the pointer's wish on; the axes are at
            // rest and add nothing.
            CompositeInput hero;
            EXPECT_EQ(pointer.GetHorizontal01(), 0.0f);
            EXPECT_EQ(pointer.GetVertical01(), 0.0f);
            EXPECT_EQ(hero.GetHorizontal01(), 0.0f);
            EXPECT_EQ(hero.GetVertical01(), 0.0f);
        }
    }
}

TEST_F(Movers, PointerJumpsOnTwoTouchesRightButtonOrSubmit) {
    MouseTouchInput input;
    EXPECT_FALSE(input.IsJumping());
    // Exactly two touches count as a jump. Neither one nor three may do so, which a plain "at
    // least two" would get wrong.
    for (int touches : {1, 3}) {
        h.Input().SetTouchCount(touches);
        h.Step();
        EXPECT_FALSE(input.IsJumping()) << touches;
    }
    h.Input().SetTouchCount(2);
    h.Step();
    EXPECT_TRUE(input.IsJumping());
    // The earlier source is switched off before the next one goes on, so each jump below is proven
    // by a single source.
    h.Input().SetTouchCount(0);
    h.Input().SetMouseButton(1, true);
    h.Step();
    EXPECT_TRUE(input.IsJumping());
    h.Input().SetMouseButton(1, false);
    h.Input().SetButton("Submit", true);
    h.Step();
    EXPECT_TRUE(input.IsJumping());
}

TEST_F(Movers, WithoutKeyboardAxesCountForNothingAndTheGateNeedsAFinger) {
    // Installs a platform without a keyboard. The axes are set to full on purpose, so the zeros
    // below come from the missing keyboard and not from idle axes.
    TestPlatform::Install(false);
    h.Input().SetAxis("Horizontal", 1.0f);
    h.Input().SetAxis("Vertical", 1.0f);
    h.Step();
    SimpleAxisInput axes;
    EXPECT_FALSE(MobileInputGate::HasKeyboard());
    EXPECT_FLOAT_EQ(axes.GetHorizontal01(), 0.0f);
    EXPECT_FLOAT_EQ(axes.GetVertical01(), 0.0f);
    EXPECT_FALSE(axes.IsJumping());
    // The static reader returns the raw axis. The keyboard multiplier of 0 is applied only in the
    // instance methods, so callers of this one get the value even without a keyboard.
    EXPECT_FLOAT_EQ(SimpleAxisInput::InputAxisVertical(), 1.0f);
    EXPECT_FLOAT_EQ(MobileInputGate::KeyboardInputMultiplier(), 0.0f);

    // With neither keyboard nor finger the gate is closed, which slows motion to a tenth instead
    // of stopping it. A touch opens it for as long as it is held, and the forced flag opens it
    // without one.
    EXPECT_FALSE(MobileInputGate::MotionIsEnabled());
    EXPECT_FLOAT_EQ(MobileInputGate::MotionMultiplier(), 0.1f);
    Touch(0.5f, 0.5f);
    EXPECT_TRUE(MobileInputGate::TouchDetected());
    EXPECT_FLOAT_EQ(MobileInputGate::MotionMultiplier(), 1.0f);
    Release();
    MobileInputGate::ForceGateOn = true;
    EXPECT_FLOAT_EQ(MobileInputGate::MotionMultiplier(), 1.0f);
}

TEST_F(Movers, WithKeyboardAxesCountAndTheGateStaysOpen) {
    TestPlatform::Install(true);
    h.Input().SetAxis("Horizontal", -0.5f);
    h.Input().SetAxis("Vertical", 0.25f);
    h.Step();
    SimpleAxisInput axes;
    EXPECT_TRUE(MobileInputGate::HasKeyboard());
    EXPECT_FLOAT_EQ(axes.GetHorizontal01(), -0.5f);
    EXPECT_FLOAT_EQ(axes.GetVertical01(), 0.25f);
    // No button is pressed: the positive vertical axis alone counts as a jump.
    EXPECT_TRUE(axes.IsJumping());
    EXPECT_FLOAT_EQ(MobileInputGate::MotionMultiplier(), 1.0f);

    // The flag overrules the platform, so the axis that gave -0.5 a moment ago now gives 0 without
    // another step.
    MobileInputGate::ForceDisableKeyboard = true;
    EXPECT_FALSE(MobileInputGate::HasKeyboard());
    EXPECT_FLOAT_EQ(axes.GetHorizontal01(), 0.0f);
}

TEST_F(Movers, CompositeSumsAxesAndPointerClampedPerAxis) {
    TestPlatform::Install(true);
    h.Input().SetAxis("Horizontal", 1.0f);
    h.Input().SetAxis("Vertical", -0.3f);
    Touch(1.0f, 0.55f); // pointer (1, 0.5)
    CompositeInput composite;
    // Axis and pointer both ask for 1; the sum of 2 is cut back to 1. Vertically -0.3 + 0.5 = 0.2
    // needs no cut, so opposing inputs weaken each other and neither one wins outright.
    EXPECT_FLOAT_EQ(composite.GetHorizontal01(), 1.0f);
    EXPECT_NEAR(composite.GetVertical01(), 0.2f, 1e-5f);
    EXPECT_FALSE(composite.IsJumping());
    // Submit makes the pointer half jump while the vertical axis is still negative, so one jumping
    // source is enough for the composite.
    h.Input().SetButton("Submit", true);
    h.Step();
    EXPECT_TRUE(composite.IsJumping());
    EXPECT_FLOAT_EQ(CompositeInput::ClampSigned01(-3.0f), -1.0f);
}

TEST_F(Movers, JumpyVerticalIsMinusOneWithKeyboardElseByPointerHeight) {
    TestPlatform::Install(false);
    JumpyInput jumpy;
    EXPECT_FLOAT_EQ(jumpy.GetVertical01(), -1.0f); // nothing held
    // The two touches lie just above and just below the point where the pointer's wish passes 0.2.
    // The answer flips straight from -1 to 1 there, with no values in between.
    Touch(0.5f, 0.53f);                            // curve(0.06) = 0.216 > 0.2
    EXPECT_FLOAT_EQ(jumpy.GetVertical01(), 1.0f);
    Touch(0.5f, 0.528f); // curve(0.056) = 0.198
    EXPECT_FLOAT_EQ(jumpy.GetVertical01(), -1.0f);

    TestPlatform::Install(true);
    // Axis and pointer both ask for full upward motion, yet the vertical wish stays at -1. The
    // upward wish is still available through FlyingModeVertical and IsJumping.
    h.Input().SetAxis("Vertical", 1.0f);
    Touch(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(jumpy.GetVertical01(), -1.0f);
    EXPECT_FLOAT_EQ(jumpy.FlyingModeVertical(), 1.0f);
    EXPECT_TRUE(jumpy.IsJumping());
}

TEST_F(Movers, FixedAnswerInputs) {
    TestPlatform::Install(false);
    Touch(0.45f, 0.5f); // pointer (-0.5, 0)
    AntiGravityInput rising;
    GravityInput falling;
    RightwardFlightInput flight;
    DisabledInput disabled;
    EXPECT_FLOAT_EQ(rising.GetHorizontal01(), -0.5f);
    EXPECT_FLOAT_EQ(rising.GetVertical01(), 1.0f);
    EXPECT_FLOAT_EQ(falling.GetVertical01(), -1.0f);
    EXPECT_FLOAT_EQ(flight.GetHorizontal01(), 1.0f);
    // Zero belongs to the downward side: only a vertical wish above zero makes the flight rise.
    // The touch at 0.51 gives about 0.028 and already turns the answer to a full 1, so strength
    // does not matter, only sign.
    EXPECT_FLOAT_EQ(flight.GetVertical01(), -1.0f); // composite vertical exactly 0
    Touch(0.5f, 0.51f);
    EXPECT_FLOAT_EQ(flight.GetVertical01(), 1.0f);
    EXPECT_FLOAT_EQ(disabled.GetHorizontal01(), 0.0f);
    EXPECT_FLOAT_EQ(disabled.GetVertical01(), 0.0f);
    EXPECT_FALSE(disabled.IsJumping());
}

TEST_F(Movers, BeatInputPulsesTheCompositeWithTheClock) {
    TestPlatform::Install(false);
    Touch(0.6f, 0.45f); // pointer (1, -0.5)
    BeatInput beat;
    for (int i = 0; i < 5; ++i) {
        // The pulse is read in the same frame as the input, so both see the same clock. Beat input
        // is the composite's wish times this phase, which is why the vertical is half the pulse
        // and negative.
        const float pulse = Quintaro::DideroVezUra::Metronome::GetTimescaledBeatPhase01(0.5f);
        EXPECT_FLOAT_EQ(beat.GetHorizontal01(), pulse);
        EXPECT_NEAR(beat.GetVertical01(), -0.5f * pulse, 1e-5f);
        // Moves the clock on between samples, so the match is checked at several phases and not
        // just at the start.
        h.Step(7);
    }
}

// Needs no harness, because a SelfMover only stores what it is told. Clamping happens when a wish
// is set, through the single setters and SetMotion01 alike: 3 is kept as 1 and -2 as -1.
TEST(SelfMover, StoresClampedWishes) {
    SelfMover mover;
    EXPECT_FLOAT_EQ(mover.GetHorizontal01(), 0.0f);
    mover.SetHorizontal01(3.0f);
    mover.SetVertical01(-0.25f);
    mover.SetIsJumping(true);
    EXPECT_FLOAT_EQ(mover.GetHorizontal01(), 1.0f);
    EXPECT_FLOAT_EQ(mover.GetVertical01(), -0.25f);
    EXPECT_TRUE(mover.IsJumping());
    mover.SetMotion01(-2.0f, 0.5f);
    EXPECT_FLOAT_EQ(mover.GetHorizontal01(), -1.0f);
    EXPECT_FLOAT_EQ(mover.GetVertical01(), 0.5f);
}

TEST_F(Movers, JoystickCombinationsNeedEveryButton) {
    EXPECT_FALSE(TrooperJoystick::AnyTealDown());
    // With these two held, checks for a single left button or for either one pass, while those for
    // a pair still wait for the partner.
    h.Input().SetButton("Joy0", true);
    h.Input().SetButton("Joy2", true);
    h.Step();
    EXPECT_TRUE(TrooperJoystick::LeftTealDown());
    EXPECT_TRUE(TrooperJoystick::AnyTealDown());
    EXPECT_FALSE(TrooperJoystick::BothTealDown());
    EXPECT_TRUE(TrooperJoystick::LeftTopDown());
    EXPECT_FALSE(TrooperJoystick::BothTopTriggersDown());
    // Only Joy5 is still up after this, so the checks that stay false are exactly those that need
    // it.
    for (const char* b : {"Joy1", "Joy3", "Joy4"}) h.Input().SetButton(b, true);
    h.Step();
    EXPECT_TRUE(TrooperJoystick::BothTealDown());
    EXPECT_TRUE(TrooperJoystick::BothTopTriggersDown());
    EXPECT_FALSE(TrooperJoystick::AllTriggersDown());
    EXPECT_FALSE(TrooperJoystick::BothBottomTriggersDown());
    h.Input().SetButton("Joy5", true);
    h.Step();
    EXPECT_TRUE(TrooperJoystick::AllTriggersDown());
    EXPECT_TRUE(TrooperJoystick::BothBottomTriggersDown());
    EXPECT_TRUE(TrooperJoystick::RightBottomDown());
}

TEST(Procrastinator, RunsOnTheWallClockWhilePaused) {
    // Frames of a tenth of a second, so that steps can be counted as time.
    engine::testing::Harness h(0.1f);
    // A duration of zero or less is over at once, with no frame in between.
    EXPECT_TRUE(Procrastinator(0.0f).IsDone());
    EXPECT_TRUE(Procrastinator(-1.0f).IsDone());
    EXPECT_TRUE(Procrastinator::AlreadyDone().IsDone());

    Procrastinator wait(2.0f);
    EXPECT_FLOAT_EQ(wait.Duration, 2.0f);
    EXPECT_FLOAT_EQ(wait.EndTime(), wait.StartTime + 2.0f);
    TimeWarper::Pause();
    // After 19 frames 1.9 of the 2 seconds have passed; the twentieth completes them. Pausing came
    // before the first step, so game time is still exactly 0 and the wait can only have used
    // unscaled time.
    h.Step(19);
    EXPECT_TRUE(wait.NotDoneYet());
    EXPECT_FLOAT_EQ(engine::Time::GetTime(), 0.0f); // game time stood still
    h.Step(1);
    EXPECT_TRUE(wait.IsDone());

    Procrastinator forced(5.0f);
    EXPECT_TRUE(forced.NotDoneYet());
    forced.ForceDone();
    EXPECT_TRUE(forced.IsDone());
}

TEST(TimeWarper, TogglesBetweenPausedAndNormal) {
    engine::testing::Harness h;
    // A slowed game does not count as paused. The scale of 0.5 is not remembered either: leaving
    // the pause sets it to 1.
    engine::Time::SetTimeScale(0.5f);
    EXPECT_FALSE(TimeWarper::IsPaused());
    TimeWarper::TogglePause();
    EXPECT_TRUE(TimeWarper::IsPaused());
    TimeWarper::TogglePause();
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.0f);
    TimeWarper::Pause();
    TimeWarper::Resume();
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.0f);
    TimeWarper::Pause();
    TimeWarper::Reset();
    EXPECT_FALSE(TimeWarper::IsPaused());
}

namespace {
class Enforcer : public ::testing::Test {
protected:
    // The frame length of 0.1 seconds lets the tests count a delay in steps.
    engine::testing::Harness h{0.1f};
    std::shared_ptr<SelfMover> mover = std::make_shared<SelfMover>();
};
} // namespace

TEST_F(Enforcer, HoldsMotionForEightTenthsOfTheTransitionTimeReadAtCreation) {
    mover->SetMotion01(1.0f, -1.0f);
    // The enforcer must be created before the transition time is changed, to show that it keeps
    // the value it read. Its hold of 2.4 is 0.8 times a transition time of 3; the one created
    // later gets 0.8 * 10 = 8.
    ObstacleEnforcer enforcer(mover);
    Kestrane::Sections::SectionTransitions::SetTransitionTime(10.0f); // later changes do not count
    EXPECT_FLOAT_EQ(enforcer.MotionHold().Duration, 2.4f);
    TimeWarper::Pause();
    // 23 frames make 2.3 seconds, just short of the hold, and one more ends it. The game is paused
    // meanwhile, so the hold does not depend on game time. Until it ends the mover's wish is
    // replaced by zero on both axes.
    h.Step(23);
    EXPECT_EQ(enforcer.GetMovement01(), engine::Vector2(0, 0));
    h.Step(1);
    EXPECT_EQ(enforcer.GetMovement01(), engine::Vector2(1, -1));

    ObstacleEnforcer longer(mover);
    EXPECT_FLOAT_EQ(longer.MotionHold().Duration, 8.0f);
    // Ends the hold at once, without a step, so the stored wish comes straight through.
    longer.SkipMotionDelay();
    EXPECT_EQ(longer.GetMovement01(), engine::Vector2(1, -1));
    EXPECT_EQ(&longer.ActorMover(), mover.get());
    EXPECT_THROW(ObstacleEnforcer(nullptr), engine::ArgumentNullException);
}

TEST_F(Enforcer, BlockedSidesDropOnlyTheWishTowardsThem) {
    ObstacleEnforcer enforcer(mover);
    // Without this the hold would turn every result into zero and hide what the constraints do.
    enforcer.SkipMotionDelay();
    enforcer.LeftEnabled = false;
    // This overload takes the wish as arguments and leaves the mover out. A blocked side removes
    // only the part pointing at it: -0.5 becomes 0, while the same strength to the right and the
    // vertical part pass unchanged.
    EXPECT_EQ(enforcer.GetMovement01(-0.5f, 0.5f), engine::Vector2(0, 0.5f));
    EXPECT_EQ(enforcer.GetMovement01(0.5f, 0.0f), engine::Vector2(0.5f, 0));
    // Frees the left side again, which the next check relies on: -0.5 now passes and only the
    // downward part is dropped.
    enforcer.ClearConstraints();
    enforcer.DownEnabled = false;
    EXPECT_EQ(enforcer.GetMovement01(-0.5f, -0.5f), engine::Vector2(-0.5f, 0));
    enforcer.FullyConstrain();
    EXPECT_EQ(enforcer.GetMovement01(1.0f, 1.0f), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(enforcer.GetRestrictedHorizontal01(-1.0f), 0.0f);
    enforcer.ClearConstraints();
    EXPECT_EQ(enforcer.GetMovement01(1.0f, -1.0f), engine::Vector2(1, -1));
}

TEST_F(Enforcer, ContactPointsBlockSidesBeyondTheThreshold) {
    ObstacleEnforcer e(mover);
    const engine::Vector3 player(0, 0, 7);
    struct Case {
        engine::Vector3 point;
        bool left, right, up, down;
    };
    // A side is blocked when the contact lies more than 0.1 from the player in that direction;
    // exactly 0.1 still counts as free. The two axes are judged separately, so (0.05, -0.5) blocks
    // down but not right. The player's z of 7 differs from the points' to show it plays no part.
    const Case cases[] = {
        {{-0.1f, 0, 0}, true, true, true, true},       // exactly 0.1 to the left
        {{-0.11f, 0, 0}, false, true, true, true},     // 0.11 to the left
        {{0.11f, 0, 0}, true, false, true, true},
        {{0, 0.11f, 0}, true, true, false, true},
        {{0.05f, -0.5f, 9}, true, true, true, false},  // floor under a walker; z ignored
        {{0.5f, 0.5f, 0}, true, false, false, true},   // a corner blocks two sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const engine::Vector3 points[] = {c.point};
        // Passing an array starts from free sides, which is why one enforcer can serve these cases
        // in turn without the earlier results leaking in.
        e.UpdateConstraints(player, points);
        EXPECT_EQ(e.LeftEnabled, c.left);
        EXPECT_EQ(e.RightEnabled, c.right);
        EXPECT_EQ(e.UpEnabled, c.up);
        EXPECT_EQ(e.DownEnabled, c.down);
        // Contacts change only the four sides; the switches for a whole axis stay as they were.
        EXPECT_TRUE(e.HorizontalEnabled);
        EXPECT_TRUE(e.VerticalEnabled);
    }
    // Several points accumulate; the single-point form never frees a side.
    const engine::Vector3 both[] = {{-1, 0, 0}, {1, 0, 0}};
    e.UpdateConstraints(player, both);
    EXPECT_FALSE(e.LeftEnabled);
    EXPECT_FALSE(e.RightEnabled);
    // This point lies on the player and blocks nothing itself. The left side stays blocked from
    // the call before, because the single-point form adds to the current state without clearing it
    // first.
    e.UpdateConstraints(player, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(e.LeftEnabled);
}

TEST(MobileInputGate, ForcedFlagsStartFreshInEachTest) {
    {
        // The inner block ends this harness before the next one is created, as happens between two
        // tests. The flags are static and would otherwise keep the values set here for whatever
        // test runs next.
        engine::testing::Harness h;
        MobileInputGate::ForceGateOn = true;
        MobileInputGate::ForceDisableKeyboard = true;
    }
    engine::testing::Harness h;
    EXPECT_FALSE(MobileInputGate::ForceGateOn);
    EXPECT_FALSE(MobileInputGate::ForceDisableKeyboard);
}
