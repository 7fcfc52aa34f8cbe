/*
 * Fills a buffer with one sine tone, wraps it in a mono clip and numbers the clip from a counter
 * held in the engine's world state.
 */
#include "library/Runtime/DideroVezUra/SampleAudioProvider.h"

#include "engine/core/WorldContext.h"

#include <cmath>
#include <string>
#include <vector>

namespace Quintaro::DideroVezUra {

namespace {
struct ClipsState {
    int Created = 0;
};

int& ClipsMade() { return engine::WorldState<ClipsState>().Created; }
} // namespace

std::shared_ptr<engine::AudioClip> SampleAudioProvider::CreateToneClip(float toneFrequency) {
    std::vector<float> samples(SAMPLE_COUNT);
    for (int i = 0; i < SAMPLE_COUNT; ++i) {
        // The factor 6.2831855 is two pi, so sample i holds sin(2 pi f t) at t = i / 44100 s; at
        // 2525 Hz one cycle spans about 17.5 samples.
        samples[i] = std::sin((static_cast<float>(i) * 6.2831855f) * toneFrequency / 44100.0f);
    }
    // Post-increment: the first clip is #0, after which ClipsCreated reports 1.
    const std::string name = "Generated AudioClip #" + std::to_string(ClipsMade()++);
    auto clip = engine::AudioClip::Create(name, SAMPLE_COUNT, 1, SAMPLE_RATE, false);
    clip->SetData(samples.data(), samples.size(), 0);
    return clip;
}

std::shared_ptr<engine::AudioClip> SampleAudioProvider::CreateQuindarIntro() { return CreateToneClip(QUINDAR_INTRO_FREQ); }
std::shared_ptr<engine::AudioClip> SampleAudioProvider::CreateQuindarOutro() { return CreateToneClip(QUINDAR_OUTRO_FREQ); }
int SampleAudioProvider::ClipsCreated() { return ClipsMade(); }

} // namespace Quintaro::DideroVezUra
