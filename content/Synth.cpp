/*
 * Mixes struck notes into mono samples, one enveloped sine per note, and puts the result into an
 * audio clip. Synthesize works on a plain buffer, and SynthClip sizes its clip by that buffer.
 * Overlapping notes are summed without clamping, so their levels add up.
 */
#include "content/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrane::Content {

// Twelve keys double the frequency: key 81 gives 880, key 57 gives 220.
float KeyFrequency(int key) { return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f); }

std::vector<float> Synthesize(const std::vector<SynthNote>& notes, float seconds, bool loops) {
    // At least one frame, so zero seconds still yields a buffer and the modulo below has a
    // divisor.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * SYNTH_RATE)));
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    const float dt = 1.0f / SYNTH_RATE;
    for (const SynthNote& n : notes) {
        const int first = static_cast<int>(std::lround(n.Start * SYNTH_RATE));
        const int count = static_cast<int>(std::lround(n.Length * SYNTH_RATE));
        // A 0.04 s note fades over its last 0.02 s. A zero-length note has a count of 0, so the
        // division by release is not reached.
        const float release = std::min(RELEASE_SECONDS, n.Length * 0.5f);
        const double step = 2.0 * std::numbers::pi * n.Frequency / SYNTH_RATE;
        for (int k = 0; k < count; ++k) {
            const float t = static_cast<float>(k) * dt;
            // A raised-cosine rise, an exponential fall, and a raised-cosine close to zero.
            float env = t < ATTACK_SECONDS ? 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / ATTACK_SECONDS)
                                           : std::exp(-n.Decay * (t - ATTACK_SECONDS));
            const float left = n.Length - t;
            if (left < release) env *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::max(left, 0.0f) / release);
            int at = first + k;
            // In an 8 s loop the sample due at 8.1 s is added at 0.1 s.
            if (loops) at %= frames;
            else if (at >= frames) break;
            if (at < 0) continue;
            out[static_cast<size_t>(at)] += n.Level * env * static_cast<float>(std::sin(step * k));
        }
    }
    return out;
}

std::shared_ptr<engine::AudioClip> SynthClip(const std::string& name, const std::vector<SynthNote>& notes, float seconds,
                                             bool loops) {
    const std::vector<float> samples = Synthesize(notes, seconds, loops);
    auto clip = engine::AudioClip::Create(name, static_cast<int>(samples.size()), 1, SYNTH_RATE);
    clip->SetData(samples.data(), samples.size(), 0);
    return clip;
}

} // namespace Kestrane::Content
