#pragma once
// Base of the bounce family: one value of the object swings around the value it had at
// switch-on, by a sine of the game clock or of a beat-clock channel, mapped through a weight
// curve. GetCycle() is also read by others as a ready-made oscillator. Subclasses capture and
// restore their value in OnSwitchedOn / OnSwitchedOff and write it in OnFrame.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "library/Runtime/DideroVezUra/BeatMask.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

namespace Quintaro::Animators {

class BounceAnimator : public engine::Behaviour {
public:
    bool UseMetronome = false;      // take the time from the beat clock instead of the game clock
    float TimeFactor = 1.0f;        // radians of the sine per unit of time
    float TimePhase01 = 0.0f;       // added to the time before TimeFactor
    bool RandomizePhase = false;    // draw a new TimePhase01 at each switch-on
    engine::AnimationCurve WeightCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    engine::Vector3 Amount = engine::Vector3::Zero();  // amplitude per axis
    bool UseEnableTime = false;     // on the game clock, count time from the last switch-on
    DideroVezUra::Metronome::ChannelIds MetronomeChannel = DideroVezUra::Metronome::ChannelIds::InternalClock;
    DideroVezUra::BeatMask InternalClockBeatMask = DideroVezUra::BeatMask::All();

    // Base step of every subclass's switch-on: restart the enable clock, maybe draw a phase.
    void OnSwitchedOn() override;

    // WeightCurve at 0.5 sin((GetTime + TimePhase01) TimeFactor); the clock is read afresh.
    [[nodiscard]] float GetCycle() const;
    // Seconds of the game clock, or a beat-clock phase in 0..1.
    [[nodiscard]] float GetTime() const;
    // The captured value plus Amount times one cycle value for all three axes.
    [[nodiscard]] engine::Vector3 GetAnimatedValue() const;

    [[nodiscard]] const engine::Vector3& Original() const noexcept { return m_original; }

protected:
    BounceAnimator() = default;
    BounceAnimator(const BounceAnimator&) = default;

    engine::Vector3 m_original = engine::Vector3::Zero();  // value captured at switch-on
    float m_enableTime = 0.0f;                              // game time of the last switch-on, seconds
};

} // namespace Quintaro::Animators
