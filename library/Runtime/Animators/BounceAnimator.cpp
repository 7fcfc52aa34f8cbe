/*
 * Turns a clock reading into an offset: GetTime picks the clock, GetCycle applies phase, factor,
 * sine and curve, and GetAnimatedValue scales by Amount around the captured value.
 */
#include "library/Runtime/Animators/BounceAnimator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Quintaro::Animators {

using DideroVezUra::Metronome;

void BounceAnimator::OnSwitchedOn() {
    m_enableTime = engine::Time::GetTime();
    // Overwrites the configured TimePhase01.
    if (RandomizePhase) TimePhase01 = engine::Random::Value();
}

float BounceAnimator::GetTime() const {
    if (UseMetronome) {
        if (MetronomeChannel != Metronome::ChannelIds::InternalClock) return Metronome::GetBeatPhase01(MetronomeChannel);
        // Only the internal clock is selected by beat mask; other channels ignore
        // InternalClockBeatMask.
        return Metronome::GetBeatPhase01(InternalClockBeatMask);
    }
    const float t = engine::Time::GetTime();
    return UseEnableTime ? t - m_enableTime : t;
}

float BounceAnimator::GetCycle() const {
    // No factor of 2 pi: with TimeFactor 1 one swing on the game clock takes 2 pi seconds.
    return WeightCurve.Evaluate(0.5f * std::sin((GetTime() + TimePhase01) * TimeFactor));
}

// The sine is halved, so with the default straight curve an Amount of 2 moves at most 1 either
// way.
engine::Vector3 BounceAnimator::GetAnimatedValue() const { return m_original + Amount * GetCycle(); }

} // namespace Quintaro::Animators
