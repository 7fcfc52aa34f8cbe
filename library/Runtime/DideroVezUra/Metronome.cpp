/*
 * Computes beat values on demand from the time since the last restart, so nothing has to tick
 * between polls. All static methods share one per-world state: start time, tempo, speed factor and
 * a slot per polled or registered channel. A channel poll returns the slot's cached value while it
 * is fresh, and otherwise evaluates the registered curve or the clock pulse and stores the result.
 */
#include "library/Runtime/DideroVezUra/Metronome.h"

#include "engine/core/Time.h"
#include "engine/core/WorldContext.h"

#include <array>
#include <cmath>
#include <vector>

namespace Quintaro::DideroVezUra {

namespace {

// Per-channel slot: the cached value, its expiry and the curve it follows. A flat table keeps a
// cached poll to a short scan instead of map look-ups; unknown channel values get slots too.
struct ChannelSlot {
    Metronome::ChannelIds Channel{};
    bool HasInfo = false;
    Metronome::BeatInfo Info;
    bool HasExpiry = false;
    float ValidUntil = 0.0f;
    bool HasCurve = false;
    Metronome::CurveRegistration Registration;
};

struct MetronomeState {
    float StartTime = 0.0f;
    int BeatsPerMinute = Metronome::DEFAULT_BPM;
    float SpeedFactor = 1.0f;
    std::vector<ChannelSlot> Slots;

    // Finds the channel's slot or appends a default one. Appending can reallocate the vector, so a
    // returned reference must not be used after a call that may add another slot.
    ChannelSlot& Slot(Metronome::ChannelIds channel) {
        for (ChannelSlot& slot : Slots) {
            if (slot.Channel == channel) return slot;
        }
        ChannelSlot& slot = Slots.emplace_back();
        slot.Channel = channel;
        return slot;
    }
};

MetronomeState& State() { return engine::WorldState<MetronomeState>(); }

float Now() { return engine::Time::GetTime(); }

float Spb(const MetronomeState& s) { return Metronome::SECONDS_IN_MINUTE / static_cast<float>(s.BeatsPerMinute); }

// Falls from 1 at the start of a cycle towards 0 at its end; factor both shortens the cycle and
// steepens the fall. With spb 0.5 and factor 1, elapsed 0.25 gives x = 0.5 and a result of 0.125.
float Pulse(float elapsed, float factor, float spb) {
    const float x = std::fmod(elapsed * factor, spb) / spb;
    return std::pow(1.0f - x, 3.0f * factor);
}

} // namespace

float Metronome::GetBeatPhase01(ChannelIds channel) {
    MetronomeState& s = State();
    const float t = Now();
    ChannelSlot& slot = s.Slot(channel);
    if (slot.HasExpiry && t < slot.ValidUntil) return slot.Info.Phase;

    slot.HasInfo = true;
    const float spb = Spb(s);
    const float d = t - s.StartTime;
    float value;
    // A registration holding a null curve yields 0 here, not the clock pulse. Otherwise the
    // position wraps: 5 s into a 4 s duration evaluates the curve at 0.25.
    if (channel != ChannelIds::InternalClock && slot.HasCurve) {
        const CurveRegistration& reg = slot.Registration;
        const float duration = reg.DurationSeconds;
        const float at = duration > 0.0f ? std::fmod(d, duration) / duration : 0.0f;
        value = reg.Curve ? reg.Curve->Evaluate(at) : 0.0f;
    } else {
        value = Pulse(d, s.SpeedFactor, spb);
    }
    slot.Info.Phase = value;
    slot.HasExpiry = true;
    // At 120 beats per minute the value is reused for 0.03125 s. Changing the speed factor or the
    // curves does not clear this expiry, so the old value may still be returned until then.
    slot.ValidUntil = t + spb * 0.0625f;
    return value;
}

float Metronome::GetBeatPhase01(const BeatMask& mask) {
    return GetBeatPhase01(ChannelIds::InternalClock) * GetIsOnBeat01(mask);
}

float Metronome::GetIsOnBeat01(const BeatMask& mask) { return mask.Selects(GetBeatCount()) ? 1.0f : 0.0f; }

float Metronome::GetTimescaledBeatPhase01(float timeScale) {
    const MetronomeState& s = State();
    return Pulse(Now() - s.StartTime, timeScale, Spb(s));
}

int Metronome::GetBeatCount() {
    const MetronomeState& s = State();
    // At 120 beats per minute, 1.3 s after the restart is 2.6 beats and counts as 2.
    return static_cast<int>(std::floor((Now() - s.StartTime) / Spb(s)));
}

float Metronome::SecondsBetweenBeats() { return Spb(State()); }

void Metronome::RestartTheBeat(int bpm) {
    MetronomeState& s = State();
    s.StartTime = Now();
    s.BeatsPerMinute = bpm;
    // Without this, a poll right after the restart could return a value from the old beat. Curves
    // and the speed factor survive a restart.
    for (ChannelSlot& slot : s.Slots) slot.HasExpiry = false;
}

void Metronome::RegisterCurve(ChannelIds channel, std::shared_ptr<const engine::AnimationCurve> curve,
                              float durationSeconds) {
    if (channel == ChannelIds::InternalClock) return;
    ChannelSlot& slot = State().Slot(channel);
    slot.HasCurve = true;
    slot.Registration.Curve = std::move(curve);
    slot.Registration.DurationSeconds = durationSeconds;
}

void Metronome::UnregisterCurves() {
    for (ChannelSlot& slot : State().Slots) {
        slot.HasCurve = false;
        slot.Registration = CurveRegistration{};
    }
}

float Metronome::SpeedFactor() { return State().SpeedFactor; }
void Metronome::SetSpeedFactor(float factor) { State().SpeedFactor = factor; }
void Metronome::ResetSpeedFactor() { State().SpeedFactor = 1.0f; }

} // namespace Quintaro::DideroVezUra
