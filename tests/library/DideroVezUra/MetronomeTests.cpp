/*
 * Checks the static beat clock and the beat masks against values worked out by hand from elapsed
 * game time. The harness advances time in fixed frames, RestartTheBeat sets the zero point, and
 * each expected value follows from the time d since then. Channel values are cached for a
 * sixteenth of a beat, so when a test reads matters as much as what it reads. The mask tests at
 * the end combine the beat count with bit patterns and apply the result to the pulse.
 */
#include "library/Runtime/DideroVezUra/Metronome.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Quintaro::DideroVezUra;
using Ch = Metronome::ChannelIds;

namespace {
// 1/64 s frames: every beat fraction the tests use is an exact number of frames.
constexpr float kFrame = 1.0f / 64.0f;

// A straight line over curve time 0 to 1; with equal ends it is a constant, which is easy to tell
// from the pulse.
std::shared_ptr<const engine::AnimationCurve> Ramp(float from, float to) {
    return std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, from, 1.0f, to));
}
} // namespace

TEST(Metronome, RestartGivesFullPulseAndBeatZeroInTheSameFrame) {
    engine::testing::Harness h(kFrame);
    // Moves off time 0, so that the restart has to shift the start of the beat and cannot pass by
    // chance.
    h.Step(37);
    (void)Metronome::GetBeatPhase01(Ch::InternalClock); // caches a value that the restart must drop
    Metronome::RestartTheBeat(120);
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), 1.0f);
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
    EXPECT_EQ(Metronome::SecondsBetweenBeats(), 0.5f);
}

// At 120 beats per minute a beat lasts 0.5 s, or 32 frames. With x the part of the beat that has
// passed, the pulse is (1 - x)^3: frame 8 is x = 0.25 and gives 0.75^3 = 0.421875. At frame 32 x
// wraps to 0 and the pulse is full again.
TEST(Metronome, PulseIsACubicDecayOverOneBeat) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    const std::vector<std::pair<int, float>> cases = {{8, 0.421875f}, {16, 0.125f}, {24, 0.015625f}, {32, 1.0f}};
    int frames = 0;
    for (auto [frame, expected] : cases) {
        // The cases hold absolute frames, so only the difference is stepped. Eight frames exceed
        // the two-frame cache window, so each read is computed anew.
        h.Step(frame - frames);
        frames = frame;
        EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), expected) << "frame " << frame;
    }
    EXPECT_EQ(Metronome::GetBeatCount(), 1);
}

// The first read, at frame 3, opens a window of 0.5 / 16 = 1/32 s, or two frames. A new speed
// factor does not drop the cached value; it shows at frame 5, when the window ends.
TEST(Metronome, ValueIsHeldForASixteenthOfABeatAndWithinAFrame) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    h.Step(3);
    const float first = Metronome::GetBeatPhase01(Ch::InternalClock);
    Metronome::SetSpeedFactor(2.0f);
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), first) << "same frame";
    h.Step(1); // 1/64 s later: still inside the 1/32 s (1/16 beat) window
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), first);
    h.Step(1); // at the expiry: recomputed, with the new speed factor
    // With factor 2 the elapsed time is doubled before the wrap and the exponent becomes 3 * 2 =
    // 6: d = 5/64 gives x = 0.15625 / 0.5 = 0.3125 and a value of 0.6875^6.
    const float d = 5 * kFrame;
    const float x = std::fmod(d * 2.0f, 0.5f) / 0.5f;
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), std::pow(1.0f - x, 6.0f));
}

// The factor shortens the pulse but not the beat. The count and SecondsBetweenBeats use unscaled
// time, so at d = 0.25 a second pulse starts while the count is still 0.
TEST(Metronome, SpeedFactorTwoPulsesTwicePerBeatWhileBeatsCountAsBefore) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    Metronome::SetSpeedFactor(2.0f);
    h.Step(8); // d = 0.125: half of a 0.25 s pulse
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), std::pow(0.5f, 6.0f));
    h.Step(8); // d = 0.25: a new pulse starts, still beat 0
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), 1.0f);
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
    EXPECT_EQ(Metronome::SecondsBetweenBeats(), 0.5f);
    h.Step(16); // d = 0.5
    EXPECT_EQ(Metronome::GetBeatCount(), 1);
    Metronome::ResetSpeedFactor();
    EXPECT_EQ(Metronome::SpeedFactor(), 1.0f);
}

// The argument replaces the global factor, which is set to 2 here to show that it has no effect.
// Factor 0.5 stretches the pulse over two beats and lowers the exponent to 3 * 0.5 = 1.5.
TEST(Metronome, TimescaledPulseUsesItsOwnFactorAndIsNeverCached) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    Metronome::SetSpeedFactor(2.0f);
    (void)Metronome::GetBeatPhase01(Ch::InternalClock);
    // One frame later the channel value read above would still be cached as 1.0, while this
    // function already gives the new phase.
    h.Step(1);
    const float d = kFrame;
    EXPECT_FLOAT_EQ(Metronome::GetTimescaledBeatPhase01(0.5f), std::pow(1.0f - std::fmod(d * 0.5f, 0.5f) / 0.5f, 1.5f));
    h.Step(31); // d = 0.5: half of the two-beat pulse
    EXPECT_FLOAT_EQ(Metronome::GetTimescaledBeatPhase01(0.5f), std::pow(0.5f, 1.5f));
}

// Several physics steps run within one frame. If the pulse followed physics time, their readings
// would differ from each other and from the frame's own; the test demands one value for the whole
// frame.
TEST(Metronome, PhysicsStepsSeeTheFrameStartValue) {
    struct Poller : engine::Behaviour {
        std::vector<std::pair<uint64_t, float>> Physics, Frame;
        void OnPhysicsStep() override {
            Physics.emplace_back(engine::Time::GetFrameCount(), Metronome::GetTimescaledBeatPhase01(1.0f));
        }
        void OnFrame() override {
            Frame.emplace_back(engine::Time::GetFrameCount(), Metronome::GetTimescaledBeatPhase01(1.0f));
        }
    };
    engine::testing::Harness h(0.05f); // two or three physics steps per frame
    auto& poller = engine::World::Current().CreateObject("poller").AddComponent<Poller>();
    h.Step(10);
    // Makes sure that physics ran more often than frames, since the comparison below would pass
    // with nothing to compare.
    ASSERT_GT(poller.Physics.size(), poller.Frame.size());
    for (auto [frame, value] : poller.Physics) {
        for (auto [f, v] : poller.Frame) {
            if (f == frame) {
                EXPECT_EQ(value, v) << "frame " << frame;
            }
        }
    }
}

// A curve is read at the elapsed time modulo its duration, divided by that duration. At d = 2.5 a
// 2 s curve is at 0.5 / 2 = 0.25, and a 1 s curve at 0.5, where the ramp to 4 gives 2.0. Results
// above 1 are passed on unchanged.
TEST(Metronome, CurveChannelsFollowTheirCurveUnclampedAndOthersThePulse) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    Metronome::RegisterCurve(Ch::KickVelocity, Ramp(0.0f, 1.0f), 2.0f);
    Metronome::RegisterCurve(Ch::BasslineFrequency, Ramp(0.0f, 4.0f), 1.0f);
    Metronome::RegisterCurve(Ch::InternalClock, Ramp(0.0f, 1.0f), 2.0f); // ignored
    h.Step(160); // d = 2.5
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::KickVelocity), 0.25f);
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::BasslineFrequency), 2.0f);
    // At d = 2.5 five beats have just ended, so the pulse is 1.0; the curve registered for this
    // channel would have given 0.25.
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), 1.0f);
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::TimpaniVelocity), 1.0f); // no curve: the pulse
}

// Neither registering nor unregistering drops a cached value. The reads at frames 8 and 10 each
// open a two-frame window, so the constant curve shows at frame 10 and still at 11, and the pulse
// returns at 12.
TEST(Metronome, RegistrationChangesApplyWhenTheCachedValueExpires) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    h.Step(8); // d = 0.125
    const float pulse = Metronome::GetBeatPhase01(Ch::TransitionCrash);
    EXPECT_FLOAT_EQ(pulse, 0.421875f);
    Metronome::RegisterCurve(Ch::TransitionCrash, Ramp(0.5f, 0.5f), 1.0f);
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::TransitionCrash), pulse);
    h.Step(2);
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::TransitionCrash), 0.5f);
    Metronome::UnregisterCurves();
    h.Step(1);
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::TransitionCrash), 0.5f) << "kept until expiry";
    h.Step(1); // d = 0.1875 = 3/8 beat
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::TransitionCrash), std::pow(0.625f, 3.0f));
}

// A duration of zero cannot serve as a divisor, so the curve must stay at its start instead of
// giving NaN.
TEST(Metronome, ZeroDurationCurveHoldsItsStartValue) {
    engine::testing::Harness h(kFrame);
    Metronome::RegisterCurve(Ch::KickFrequency, Ramp(0.75f, 1.0f), 0.0f);
    h.Step(5);
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::KickFrequency), 0.75f);
}

TEST(Metronome, PausedTimeFreezesThePhase) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    h.Step(8);
    const float before = Metronome::GetBeatPhase01(Ch::InternalClock);
    // The beat runs on scaled game time. The 40 frames that follow are longer than one beat, so a
    // clock on real time would have moved both the phase and the count.
    engine::Time::SetTimeScale(0.0f);
    h.Step(40);
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), before);
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
}

TEST(Metronome, StaticStoreResetRestoresTheInitialClock) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(90);
    Metronome::SetSpeedFactor(3.0f);
    Metronome::RegisterCurve(Ch::KickVelocity, Ramp(0.5f, 0.5f), 1.0f);
    h.Step(8);
    // Resets tempo, factor, start time and curves, but game time stays at 8 frames. Counted from 0
    // at 120 beats per minute that is a quarter beat, hence 0.421875 below.
    h.ClearGameState();
    EXPECT_EQ(Metronome::SpeedFactor(), 1.0f);
    EXPECT_EQ(Metronome::SecondsBetweenBeats(), 0.5f);
    // counts from game time 0 again, and the curve is gone
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(Ch::KickVelocity), 0.421875f);
}

// ---- masks ---------------------------------------------------------------------------------

namespace {
using PB = BeatMask::PatternBeats;
using PS = BeatMask::PatternSizes;

// Builds patterns from bit numbers, since not all bits have a named beat. The shift is unsigned so
// that bit 31 is well defined.
PB Bits(std::initializer_list<int> bits) {
    uint32_t v = 0;
    for (int b : bits) v |= 1u << b;
    return static_cast<PB>(v);
}

struct MaskCase {
    const char* Name;
    BeatMask Mask;
    std::vector<int> OnBeats; // every selected beat in 0..63
};
} // namespace

// A beat is selected when bit (beat mod cycle length) is set. In the 24-beat case beat 40 maps to
// bit 16 and is on; in the 12-beat case bit 12 is never reached. Named beats count from one, so
// Beat1 is bit 0.
TEST(BeatMask, SelectsBeatsOfEveryCycleLength) {
    const std::vector<MaskCase> cases = {
        {"4: Beat1+Beat3", BeatMask(PB::Beat1 | PB::Beat3, PS::FourBars),
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56,
          58, 60, 62}},
        {"8: Beat8", BeatMask(PB::Beat8, PS::EightBars), {7, 15, 23, 31, 39, 47, 55, 63}},
        {"12: bit 12 is outside the cycle", BeatMask(Bits({0, 12}), PS::TwelveBars), {0, 12, 24, 36, 48, 60}},
        {"16: Beat16", BeatMask(PB::Beat16, PS::SixteenBars), {15, 31, 47, 63}},
        {"24: unnamed bits 16..23", BeatMask(Bits({16, 23}), PS::TwentyFourBars), {16, 23, 40, 47}},
        {"32: bit 31", BeatMask(Bits({31}), PS::ThirtyTwoBars), {31, 63}},
        {"0: a 32-beat cycle", BeatMask(Bits({1, 31}), static_cast<PS>(0)), {1, 31, 33, 63}},
        {"plain construction", BeatMask(), {}},
        {"None", BeatMask::None(), {}},
    };
    engine::testing::Harness h(0.25f); // two frames per beat
    Metronome::RestartTheBeat(120);
    for (int beat = 0; beat < 64; ++beat) {
        for (int half = 0; half < 2; ++half) {
            // Guards the loop's own premise: if frames and beats drifted apart, the comparisons
            // below would test the wrong beat. The two passes per beat show that a mask holds for
            // the whole beat.
            ASSERT_EQ(Metronome::GetBeatCount(), beat);
            for (const MaskCase& c : cases) {
                const bool expected = std::find(c.OnBeats.begin(), c.OnBeats.end(), beat) != c.OnBeats.end();
                EXPECT_EQ(Metronome::GetIsOnBeat01(c.Mask), expected ? 1.0f : 0.0f) << c.Name << " beat " << beat;
            }
            h.Step(1);
        }
    }
}

// The masked phase is the pulse on selected beats and 0 elsewhere. Both reads fall a quarter into
// a beat, at d = 0.125 and 0.625, so the pulse is the same and only the mask makes the difference.
TEST(BeatMask, MaskedPhaseIsThePulseOnSelectedBeatsOnly) {
    engine::testing::Harness h(kFrame);
    Metronome::RestartTheBeat(120);
    const BeatMask odd(PB::Beat1 | PB::Beat3, PS::FourBars);
    const BeatMask all = BeatMask::All();
    // All sets the 32 bits of the pattern, so its cycle length does not change which beats it
    // selects.
    EXPECT_EQ(static_cast<int32_t>(all.Pattern), -1);
    EXPECT_EQ(all.Length, PS::FourBars);
    EXPECT_EQ(BeatMask::None().Length, PS::FourBars);
    h.Step(8); // beat 0, a quarter in
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(odd), 0.421875f);
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(all), 0.421875f);
    EXPECT_EQ(Metronome::GetBeatPhase01(BeatMask::None()), 0.0f);
    h.Step(32); // beat 1
    EXPECT_EQ(Metronome::GetBeatPhase01(odd), 0.0f);
    EXPECT_FLOAT_EQ(Metronome::GetBeatPhase01(all), 0.421875f);
}
