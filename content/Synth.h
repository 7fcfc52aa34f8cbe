#pragma once
// The content's little synthesizer: struck sine notes, each rising from silence over a few
// milliseconds and decaying into whatever comes next, summed into one mono clip. Every note
// starts at phase zero and ends at zero, so nothing steps between neighbouring samples.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Kestrane::Content {

inline constexpr int SYNTH_RATE = 22050;
inline constexpr float ATTACK_SECONDS = 0.005f;
inline constexpr float RELEASE_SECONDS = 0.03f; // the last stretch of a note fades to zero

struct SynthNote {
    float Start = 0.0f;   // seconds
    float Length = 0.5f;  // seconds, release included
    float Frequency = 440.0f;
    float Level = 1.0f;   // peak, reached at the end of the attack
    float Decay = 4.0f;   // per second, after the attack
};

// The frequency of MIDI key `key` (69 is A 440).
[[nodiscard]] float KeyFrequency(int key);

// `seconds` of the notes at SYNTH_RATE. A looping clip folds what rings past its end back onto
// its start, so the loop joins without a seam.
[[nodiscard]] std::vector<float> Synthesize(const std::vector<SynthNote>& notes, float seconds, bool loops);
[[nodiscard]] std::shared_ptr<engine::AudioClip> SynthClip(const std::string& name, const std::vector<SynthNote>& notes,
                                                           float seconds, bool loops);

} // namespace Kestrane::Content
