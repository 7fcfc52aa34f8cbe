#pragma once
// The beat clock: a static time base that every music-synchronised consumer polls (each world has
// its own). Values are computed on demand from the frame-start scaled time (engine::Time::GetTime(),
// the same inside physics steps) and each channel's value is reused for a sixteenth of a beat.
#include "engine/core/EnumNames.h"
#include "engine/math/AnimationCurve.h"
#include "library/Runtime/DideroVezUra/BeatMask.h"

#include <cstdint>
#include <memory>

namespace Quintaro::DideroVezUra {

class Metronome {
public:
    Metronome() = delete; // static only

    enum class ChannelIds : int32_t {
        InternalClock = 0,
        KickVelocity = 11,
        KickFrequency = 12,
        BasslineVelocity = 13,
        BasslineFrequency = 14,
        TransitionCrash = 20,
        TimpaniVelocity = 1005,
        TimpaniFrequency = 1006,
    };

    // The last computed value of one channel.
    class BeatInfo {
    public:
        float Phase = 0.0f;
    };

    // The curve a channel follows. The curve is shared with the asset that owns it, not copied.
    class CurveRegistration {
    public:
        std::shared_ptr<const engine::AnimationCurve> Curve;
        float DurationSeconds = 1.0f; // seconds per pass over the curve's 0..1 axis
    };

    static constexpr int DEFAULT_BPM = 120;
    static constexpr float BEAT_QUANTIZE_FACTOR = 16.0f;
    static constexpr float SECONDS_IN_MINUTE = 60.0f;
    static constexpr ChannelIds DEFAULT_CHANNEL = ChannelIds::InternalClock;

    // The channel's value: the clock pulse in (0, 1] for InternalClock and for curve channels
    // without a curve; a registered curve's value (unclamped) otherwise. Cached for 1/16 beat.
    [[nodiscard]] static float GetBeatPhase01(ChannelIds channel);
    // The InternalClock value on beats the mask selects, else 0.
    [[nodiscard]] static float GetBeatPhase01(const BeatMask& mask);
    // 1 on beats the mask selects, else 0. Ignores the speed factor.
    [[nodiscard]] static float GetIsOnBeat01(const BeatMask& mask);
    // The clock pulse with timeScale in place of the speed factor; never cached.
    [[nodiscard]] static float GetTimescaledBeatPhase01(float timeScale);
    // Whole beats since the last restart. Ignores the speed factor.
    [[nodiscard]] static int GetBeatCount();
    // Seconds per beat (0.5 at 120 beats per minute). Ignores the speed factor.
    [[nodiscard]] static float SecondsBetweenBeats();

    // The clock starts again now at bpm; every channel recomputes at its next poll.
    static void RestartTheBeat(int bpm);
    // The channel follows the curve from its next recomputation; nothing for InternalClock.
    // A duration <= 0 holds the curve's value at 0.
    static void RegisterCurve(ChannelIds channel, std::shared_ptr<const engine::AnimationCurve> curve,
                              float durationSeconds);
    static void UnregisterCurves();

    [[nodiscard]] static float SpeedFactor();
    static void SetSpeedFactor(float factor);
    static void ResetSpeedFactor();
};

} // namespace Quintaro::DideroVezUra

ENGINE_ENUM_NAMES(Quintaro::DideroVezUra::Metronome::ChannelIds, "ChannelIds",
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::InternalClock, "InternalClock"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::KickVelocity, "KickVelocity"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::KickFrequency, "KickFrequency"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::BasslineVelocity, "BasslineVelocity"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::BasslineFrequency, "BasslineFrequency"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::TransitionCrash, "TransitionCrash"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::TimpaniVelocity, "TimpaniVelocity"},
                  {Quintaro::DideroVezUra::Metronome::ChannelIds::TimpaniFrequency, "TimpaniFrequency"})
