/*
 * Four components swing a position, rotation, scale or pair of light values around the value
 * captured at switch-on, and put that value back at switch-off. The tests set the options while
 * the object is off, switch it on, step quarter-second frames and compare the result with rest +
 * Amount x cycle. The cycle comes from one of three time sources: the game clock, the time since
 * switch-on, or a Metronome channel. Random and Metronome are shared by the whole program, so a
 * test that replaces the random source resets it before it ends.
 */
#include "library/Runtime/Animators/BounceLightValues.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/Animators/BounceRotator.h"
#include "library/Runtime/Animators/BounceScaler.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;
using namespace Quintaro::Animators;
using Quintaro::DideroVezUra::BeatMask;
using Quintaro::DideroVezUra::Metronome;

namespace {
// A frame of 0.25 s is exact in binary floating point, so frame counts turn into times without
// rounding: 8 steps are 2 s. The members are built in the order written, because the object needs
// the harness and t needs the object.
struct BounceFixture : ::testing::Test {
    engine::testing::Harness h{0.25f};
    GameObject& object = CreateObject("bouncy");
    Transform& t = object.GetTransform();

    // Adds the component with the object switched off, so settings apply before switch-on.
    template <class T>
    T& Add() {
        object.SetActive(false);
        T& c = object.AddComponent<T>();
        return c;
    }
    // This is the cycle expected with the default weight curve. The argument is the finished
    // angle, (time + phase) x factor, so tests that set a phase or factor work it out first: phase
    // 0.3 and factor 2 at time 0 give HalfSine(0.6).
    static float HalfSine(float time) { return 0.5f * std::sin(time); }
};
} // namespace

TEST_F(BounceFixture, PositionerSwingsAroundItsSwitchOnValueOnTheGameClock) {
    t.SetLocalPosition(Vector3(1, 2, 3));
    auto& bounce = Add<BouncePositioner>();
    bounce.Amount = Vector3(2, 0, -4);
    object.SetActive(true);
    for (int frame = 1; frame <= 12; ++frame) {
        h.Step();
        const float c = HalfSine(Time::GetTime());
        // In the first frame the time is 0.25 and c is about 0.124, so x is about 1.247 and z
        // about 2.505. The negative Amount makes z move against x.
        const Vector3 expected(1 + 2 * c, 2, 3 - 4 * c);
        ASSERT_NEAR(t.GetLocalPosition().x, expected.x, 1e-5f) << frame;
        ASSERT_NEAR(t.GetLocalPosition().z, expected.z, 1e-5f) << frame;
        // An Amount of 0 on this axis adds nothing, so y can be compared exactly.
        ASSERT_EQ(t.GetLocalPosition().y, 2.0f);
    }
    // With the linear weight the value stays within half of Amount to either side.
    EXPECT_LE(std::abs(bounce.GetCycle()), 0.5f);
}

TEST_F(BounceFixture, ShakeSwitchRestoresTheCapturedRestAndRecapturesAtSwitchOn) {
    auto& bounce = Add<BouncePositioner>();
    bounce.Amount = Vector3(1, 1, 1);
    bounce.TimeFactor = 10.0f;
    object.SetActive(true);
    h.Step(3);
    t.SetLocalPosition(Vector3(50, 0, 0));  // another writer, overwritten next frame
    h.Step();
    // The swing reaches at most 0.5 from a rest of 0, so a value below 1 shows that the frame
    // wrote rest plus offset. An offset added to the current position would have stayed near 50.
    EXPECT_LT(t.GetLocalPosition().x, 1.0f);

    // Switching off just the component, with the object still active, is enough to trigger the
    // restore.
    bounce.SetEnabled(false);
    EXPECT_EQ(t.GetLocalPosition(), Vector3::Zero()) << "the value captured at switch-on, not the other writer's";
    t.SetLocalPosition(Vector3(5, 5, 5));
    h.Step(3);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(5, 5, 5)) << "left alone while off";

    bounce.SetEnabled(true);  // switched on while displaced: that is the new rest
    // The rest is captured again at each switch-on. If the first capture were kept, the object
    // would jump back to the origin here.
    EXPECT_EQ(bounce.Original(), Vector3(5, 5, 5));
    h.Step(2);
    bounce.SetEnabled(false);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(5, 5, 5));
}

TEST_F(BounceFixture, ZeroAmountHoldsTheValue) {
    t.SetLocalScale(Vector3(2, 3, 4));
    // No Amount is set, so this relies on its default being zero; the rest must then come through
    // ten frames exactly unchanged.
    Add<BounceScaler>();
    object.SetActive(true);
    h.Step(10);
    EXPECT_EQ(t.GetLocalScale(), Vector3(2, 3, 4));
}

TEST_F(BounceFixture, ScalerAndRotatorDriveTheirOwnValues) {
    t.SetLocalScale(Vector3(1, 1, 1));
    t.SetLocalEulerAngles(Vector3(0, 30, 0));
    auto& scaler = Add<BounceScaler>();
    scaler.Amount = Vector3(1, 0, 0);
    // The object is already off from the Add call above, so this second component can also be set
    // up before its switch-on.
    auto& rotator = object.AddComponent<BounceRotator>();
    rotator.Amount = Vector3(0, 20, 0);
    object.SetActive(true);
    // Four frames make 1 s, so c is about 0.421: the x scale is near 1.421 and the y angle near
    // 38.4 degrees.
    h.Step(4);
    const float c = HalfSine(Time::GetTime());
    EXPECT_NEAR(t.GetLocalScale().x, 1 + c, 1e-5f);
    EXPECT_NEAR(t.GetLocalEulerAngles().y, 30 + 20 * c, 1e-3f);
    object.SetActive(false);
    EXPECT_EQ(t.GetLocalScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(t.GetLocalEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(BounceFixture, EnableTimeCountsFromTheLastSwitchOn) {
    auto& bounce = Add<BouncePositioner>();
    bounce.UseEnableTime = true;
    bounce.Amount = Vector3(1, 0, 0);
    h.Step(8);  // 2 s of game time pass while off
    // Never switched on: an enable time of 0, the plain game-clock cycle.
    EXPECT_NEAR(bounce.GetCycle(), HalfSine(2.0f), 1e-6f);
    object.SetActive(true);
    // The clock already reads 2 s, but the enable time starts at 0, so the swing begins at the
    // rest without a jump.
    EXPECT_EQ(bounce.GetTime(), 0.0f);
    h.Step(2);
    EXPECT_NEAR(bounce.GetTime(), 0.5f, 1e-6f);
    // Two frames after switch-on the cycle is 0.5 sin(0.5), about 0.24; on the plain game clock it
    // would be 0.5 sin(2.5).
    EXPECT_NEAR(t.GetLocalPosition().x, HalfSine(0.5f), 1e-5f);
}

TEST_F(BounceFixture, RandomizePhaseDrawsANewPhaseAtEachSwitchOn) {
    auto& bounce = Add<BouncePositioner>();
    bounce.RandomizePhase = true;
    bounce.TimeFactor = 2.0f;
    uint32_t next = 0u;
    // The lambda reads the local variable next by reference, so changing it steers later draws. It
    // must be removed before the test returns, since it would otherwise refer to a dead variable.
    Random::SetSource([&] { return next; });
    object.SetActive(true);
    EXPECT_EQ(bounce.TimePhase01, 0.0f);
    next = 0xFFFFFFFFu;
    object.SetActive(false);
    object.SetActive(true);
    Random::ResetSource();
    // The highest draw gives exactly 1, so the phase range includes both of its ends.
    EXPECT_EQ(bounce.TimePhase01, 1.0f);
    // The phase is added before the factor is applied. No frame has run, so the time is 0 and the
    // angle is (0 + 1) x 2 = 2.
    EXPECT_NEAR(bounce.GetCycle(), HalfSine((Time::GetTime() + 1.0f) * 2.0f), 1e-6f);
}

TEST_F(BounceFixture, WeightCurveShapesTheCycle) {
    auto& bounce = Add<BounceScaler>();
    bounce.WeightCurve = AnimationCurve::Constant(-1, 1, 0.25f);
    bounce.Amount = Vector3(4, 4, 4);
    object.SetActive(true);
    h.Step(3);
    // The curve's output is used as the cycle directly: 1 + 4 x 0.25 = 2 at any time.
    EXPECT_EQ(t.GetLocalScale(), Vector3(2, 2, 2));
}

TEST_F(BounceFixture, BeatClockInternalChannelReadsTheMaskedPulse) {
    auto& bounce = Add<BouncePositioner>();
    bounce.UseMetronome = true;
    bounce.Amount = Vector3(1, 0, 0);
    object.SetActive(true);
    for (int frame = 0; frame < 8; ++frame) {
        h.Step();
        const float pulse = Metronome::GetBeatPhase01(BeatMask::All());
        // The pulse is read after the step, when the clock still stands where the component saw
        // it, so the two are equal without a tolerance.
        EXPECT_EQ(bounce.GetTime(), pulse);
        EXPECT_NEAR(t.GetLocalPosition().x, HalfSine(pulse), 1e-6f) << "one side of the rest, rising and falling";
        EXPECT_GE(t.GetLocalPosition().x, 0.0f);
    }

    // A mask that selects no beat: time 0, the cycle is the curve at 0.5 sin(phase x factor).
    bounce.InternalClockBeatMask = BeatMask::None();
    bounce.TimePhase01 = 0.3f;
    bounce.TimeFactor = 2.0f;
    h.Step(3);
    EXPECT_EQ(bounce.GetTime(), 0.0f);
    EXPECT_NEAR(bounce.GetCycle(), HalfSine(0.6f), 1e-6f);
}

TEST_F(BounceFixture, BeatClockCurveChannelsGiveWhatTheClockGives) {
    auto& bounce = Add<BounceScaler>();
    bounce.UseMetronome = true;
    bounce.MetronomeChannel = Metronome::ChannelIds::KickVelocity;
    object.SetActive(true);
    // Without a registered curve the channel gives the clock pulse.
    h.Step();
    EXPECT_EQ(bounce.GetTime(), Metronome::GetBeatPhase01(Metronome::ChannelIds::KickVelocity));
    // With one, its (unclamped) value.
    Metronome::RegisterCurve(Metronome::ChannelIds::KickVelocity,
                             std::make_shared<AnimationCurve>(AnimationCurve::Constant(0, 1, 1.7f)), 1.0f);
    Metronome::RestartTheBeat(Metronome::DEFAULT_BPM);
    h.Step();
    EXPECT_EQ(bounce.GetTime(), 1.7f);
}

TEST_F(BounceFixture, LightValuesBounceRangeAndIntensityWithTheirOwnAmounts) {
    // Light goes through Add so that the object is off before its range and intensity are set and
    // before the bouncing component arrives.
    auto& light = Add<Light>();
    light.Range = 10.0f;
    light.Intensity = 2.0f;
    auto& bounce = object.AddComponent<BounceLightValues>();
    bounce.Amount = Vector3(100, 100, 100);  // replaced at switch-on
    bounce.RadiusAmount = 4.0f;
    bounce.IntensityAmount = -1.0f;
    object.SetActive(true);
    // The x part now carries the range amount and the y part the intensity amount; the z part is
    // unused and becomes 0.
    EXPECT_EQ(bounce.Amount, Vector3(4, -1, 0));
    h.Step(5);
    // Five frames make 1.25 s and c is about 0.474, so the range is near 11.9 and the intensity
    // near 1.53.
    const float c = HalfSine(Time::GetTime());
    EXPECT_NEAR(light.Range, 10 + 4 * c, 1e-5f);
    EXPECT_NEAR(light.Intensity, 2 - c, 1e-5f);
    object.SetActive(false);
    EXPECT_EQ(light.Range, 10.0f);
    EXPECT_EQ(light.Intensity, 2.0f);
}

TEST_F(BounceFixture, LightValuesWithoutALightFailAtSwitchOnAndThenStayQuiet) {
    Add<BounceLightValues>();
    object.SetActive(true);
    EXPECT_TRUE(h.HasLogContaining("BounceLightValues needs a Light on its object."));
    // Clearing the switch-on report leaves the count below to cover just the later frames and the
    // switch-off, which must not fail again although no rest was captured.
    h.ClearLogs();
    h.Step(3);
    object.SetActive(false);
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
}
