/*
 * Exercises two independent camera shakers on a simulated clock. The first reacts to hero and
 * camera events by switching on a bouncer next to it for a quarter of a second and buzzing the
 * device; its tests count frames and buzzes. The second moves the camera itself by an offset
 * calculated from the time, so its tests compare the local position with a rest position at chosen
 * moments.
 */
#include "game/Cameras/CameraShaker.h"
#include "game/Cameras/CurvedCameraShaker.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace engine;
using Kestrane::Cameras::CameraShaker;
using Kestrane::Cameras::CurvedCameraShaker;
using Quintaro::Animators::BouncePositioner;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

namespace {
// The member order is part of the setup, since members are constructed from top to bottom. The
// harness comes first, the recording platform is in place before any event, and the bouncer is
// added before the shaker, which looks for it as it switches on.
struct ShakerFixture : ::testing::Test {
    engine::testing::Harness h{0.125f};  // binary-exact times
    RecordingPlatform& platform = RecordingPlatform::Install();
    GameObject& camera = CreateObject("camera");
    BouncePositioner& bouncer = camera.AddComponent<BouncePositioner>();
    CameraShaker& shaker = camera.AddComponent<CameraShaker>();
};
} // namespace

TEST_F(ShakerFixture, EachBoundEventShakesForShakeSecondsAndBuzzesOnce) {
    EXPECT_FALSE(bouncer.GetEnabled()) << "the bouncer is switched off at the shaker's switch-on";
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two would have different types and could not share one braced list.
    for (auto raise : {+[] { EventBinder::Trigger(HeroEventTypes::Died); },
                       +[] { EventBinder::Trigger(CameraEventTypes::ShakeTriggered); }}) {
        // The count carries over from one event to the next, so the check is made on the
        // difference.
        const int buzzesBefore = platform.Buzzes;
        raise();
        EXPECT_TRUE(bouncer.GetEnabled());
        EXPECT_EQ(platform.Buzzes, buzzesBefore + 1);
        h.Step();
        EXPECT_TRUE(bouncer.GetEnabled());
        h.Step();
        EXPECT_FALSE(bouncer.GetEnabled()) << "off on the first frame at or after 0.25 s";
    }
}

// Every request starts its own countdown of 0.25 s. The first runs from 0.125 to 0.375 and the
// second from 0.25 to 0.5, and each switches the bouncer off at its end without regard to the
// other.
TEST_F(ShakerFixture, OverlappingShakesAreNotMergedTheFirstEndStopsTheBouncer) {
    h.Step();
    EventBinder::Trigger(HeroEventTypes::Died);  // t = 0.125
    h.Step();
    EventBinder::Trigger(HeroEventTypes::Died);  // t = 0.25
    EXPECT_EQ(platform.Buzzes, 2);
    EXPECT_TRUE(bouncer.GetEnabled());
    h.Step();  // t = 0.375: the first shake ends only 0.125 s after the second request
    EXPECT_FALSE(bouncer.GetEnabled());
    bouncer.SetEnabled(true);  // the second shake's end at 0.5 switches it off again
    h.Step();
    EXPECT_FALSE(bouncer.GetEnabled());
    EXPECT_EQ(platform.Buzzes, 2);
}

TEST_F(ShakerFixture, SwitchedOffItIgnoresEventsAndARunningShakeFindsNoBouncer) {
    EventBinder::Trigger(HeroEventTypes::Died);
    shaker.SetEnabled(false);
    EXPECT_FALSE(bouncer.GetEnabled()) << "switch-off stops the bouncer";
    EXPECT_EQ(shaker.Bouncer(), nullptr);
    // Switched on by hand so that a late switch-off by the old routine would be visible. The three
    // steps that follow last 0.375 s, past the 0.25 s at which the shake would have ended.
    bouncer.SetEnabled(true);
    h.Step(3);
    EXPECT_TRUE(bouncer.GetEnabled()) << "the orphaned routine leaves the bouncer alone";
    bouncer.SetEnabled(false);

    EventBinder::Trigger(CameraEventTypes::ShakeTriggered);
    EXPECT_FALSE(bouncer.GetEnabled());
    // The single buzz comes from the event raised before the switch-off; the later one adds none.
    EXPECT_EQ(platform.Buzzes, 1);
}

TEST(CameraShaker, WithoutABouncerTheSwitchOnFailsClearlyAndBindsNothing) {
    engine::testing::Harness h;
    RecordingPlatform& platform = RecordingPlatform::Install();
    GameObject& camera = CreateObject("camera");
    camera.AddComponent<CameraShaker>();
    EXPECT_TRUE(h.HasLogContaining("CameraShaker needs a BouncePositioner"));
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(platform.Buzzes, 0);
}

namespace {
struct SwayFixture : ::testing::Test {
    engine::testing::Harness h{0.25f};
    GameObject& camera = CreateObject("camera");
    const Vector3 rest{2, 3, 4};

    // The rest position is set before the component is added, so it is already in place when the
    // shaker switches on. Sway measures against the same value.
    CurvedCameraShaker& Add() {
        camera.GetTransform().SetLocalPosition(rest);
        return camera.AddComponent<CurvedCameraShaker>();
    }
    [[nodiscard]] Vector3 Sway() const { return camera.GetTransform().GetLocalPosition() - rest; }
};
using engine::testing::WithinDistance;
} // namespace

// The offset on each axis is weight times sine. The weight climbs from 0 to 1 at half a second,
// falls back and repeats every second, while the sine makes one full turn per second.
TEST_F(SwayFixture, DefaultsSwayByCurveWeightTimesSine) {
    Add();
    h.Step();  // t = 0.25: weight 0.5, sin(pi/2) = 1
    ASSERT_FLOAT_EQ(Time::GetTime(), 0.25f);
    EXPECT_TRUE(WithinDistance(Sway(), Vector3(0.5f, 0.5f, 0.5f)));
    h.Step();  // t = 0.5: full weight, sin(pi) = 0
    EXPECT_TRUE(WithinDistance(Sway(), Vector3::Zero()));
    h.Step();  // t = 0.75: weight 0.5 again, sine -1
    EXPECT_TRUE(WithinDistance(Sway(), Vector3(-0.5f, -0.5f, -0.5f)));
    h.Step(3);  // t = 1.5: the curve loops, weight 1, sin(3 pi) = 0
    EXPECT_TRUE(WithinDistance(Sway(), Vector3::Zero()));
}

TEST_F(SwayFixture, EnableTimeShiftsOnlyTheSineNotTheWeight) {
    h.Step(2);  // t = 0.5
    CurvedCameraShaker& sway = Add();
    sway.UseEnableTime = true;
    sway.TimeFactor = 3.1415927f;  // half a turn per second, so the sine shows the shift
    // Switching the object off and on gives the shaker a fresh enable time with both settings
    // applied.
    camera.SetActive(false);
    camera.SetActive(true);  // enable time 0.5
    h.Step();                // t = 0.75: weight 0.5 (absolute), sine of 0.25 s = sin(pi/4)
    EXPECT_FLOAT_EQ(sway.GetTime(), 0.25f);
    const float s = std::sin(0.25f * 3.1415927f);
    // About 0.5 * 0.707 = 0.354 on each axis.
    EXPECT_TRUE(WithinDistance(Sway(), Vector3(0.5f * s, 0.5f * s, 0.5f * s)));
}

TEST_F(SwayFixture, SwitchOffRestoresTheRestPositionExactly) {
    CurvedCameraShaker& sway = Add();
    sway.TargetPosition = Vector3(3, 0, -1);
    h.Step();
    // Makes sure there is something to restore: at 0.25 s the offset is half the target, (1.5, 0,
    // -0.5).
    ASSERT_FALSE(WithinDistance(Sway(), Vector3::Zero()));
    sway.SetEnabled(false);
    EXPECT_EQ(camera.GetTransform().GetLocalPosition(), rest);
}

TEST_F(SwayFixture, RandomizePhaseDrawsANewPhaseInZeroToOneAtEachSwitchOn) {
    CurvedCameraShaker& sway = Add();
    EXPECT_EQ(sway.TimePhase01, 0.0f) << "off by default";
    // Setting the flag draws nothing by itself; the phase changes at the next switch-on, hence the
    // off and on pairs.
    sway.RandomizePhase = true;
    sway.SetEnabled(false);
    sway.SetEnabled(true);
    const float first = sway.TimePhase01;
    sway.SetEnabled(false);
    sway.SetEnabled(true);
    EXPECT_NE(sway.TimePhase01, first);
    for (float p : {first, sway.TimePhase01}) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
}

#if KESTRANE_PLATFORM_ANDROID
#include "engine/device/Haptics.h"
#include "library/PlatformAssemblies/PlatformImplementation.h"

TEST(CameraShaker, OnThePhoneEachShakeVibratesTheHandheld) {
    engine::testing::Harness h;
    Quintaro::PlatformAware::PlatformImplementation::AutoRegister();
    // The counter is shared by the whole process, so it is cleared before counting.
    Haptics::ResetVibrateCount();
    GameObject& camera = CreateObject("camera");
    camera.AddComponent<BouncePositioner>();
    camera.AddComponent<CameraShaker>();
    EventBinder::Trigger(HeroEventTypes::Died);
    EventBinder::Trigger(CameraEventTypes::ShakeTriggered);
    EXPECT_EQ(Haptics::VibrateCount(), 2);
}
#endif

// Stops the build if either shaker gains a member that cannot be copied.
static_assert(std::is_copy_constructible_v<CameraShaker> && std::is_copy_constructible_v<CurvedCameraShaker>);
