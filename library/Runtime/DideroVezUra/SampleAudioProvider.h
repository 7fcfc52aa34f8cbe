#pragma once
// Generates one-second full-scale sine-tone clips (two fixed tones for the intro and outro).
#include "engine/audio/AudioClip.h"

#include <memory>

namespace Quintaro::DideroVezUra {

class SampleAudioProvider {
public:
    SampleAudioProvider() = delete;

    static constexpr int SAMPLE_COUNT = 44100;
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr float QUINDAR_INTRO_FREQ = 2525.0f; // Hz
    static constexpr float QUINDAR_OUTRO_FREQ = 2475.0f; // Hz
    [[nodiscard]] static constexpr int sampleDuration() { return 1; } // seconds per clip

    // "Generated AudioClip #n", n counting the clips made so far from 0.
    [[nodiscard]] static std::shared_ptr<engine::AudioClip> CreateToneClip(float toneFrequency);
    [[nodiscard]] static std::shared_ptr<engine::AudioClip> CreateQuindarIntro();
    [[nodiscard]] static std::shared_ptr<engine::AudioClip> CreateQuindarOutro();
    [[nodiscard]] static int ClipsCreated();
};

} // namespace Quintaro::DideroVezUra
