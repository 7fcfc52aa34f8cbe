// Plays a generated tone through the OpenAL Soft device into its file-writing output and checks
// the written sound.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace engine;

namespace {
// Power of one frequency in a block (Goertzel filter).
double Goertzel(const std::vector<float>& x, double freq, double rate) {
    const double w = 2.0 * M_PI * freq / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : x) {
        const double s = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}
} // namespace

TEST(OpenALOutput, AGeneratedToneReachesTheWrittenOutput) {
    engine::testing::Harness h(0.02f);
    const std::string wav = h.DataFolder() + "/out.wav";
    const std::string conf = h.DataFolder() + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = mono\n[wave]\nfile = " << wav << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    auto& system = World::Current().GetSystem<AudioSystem>();
    ASSERT_TRUE(system.SetBackend(AudioBackendKind::OpenAL));
    World::Current().CreateObject("room").AddComponent<AudioReverbZone>().ReverbPreset = AudioReverbPreset::Off;

    constexpr int rate = 44100;
    constexpr float tone = 660.0f;
    auto clip = AudioClip::Create("tone", rate, 1, rate);
    std::vector<float> samples(rate);
    for (int i = 0; i < rate; ++i) samples[i] = 0.5f * std::sin(6.2831855f * tone * i / rate);
    clip->SetData(samples.data(), samples.size(), 0);
    auto& src = World::Current().CreateObject("speaker").AddComponent<AudioSource>();
    src.PlayOnAwake = false;
    src.Loop = true;
    src.SetClip(clip);
    src.Play();
    h.Step(1); // pushes the source to the device
    std::this_thread::sleep_for(std::chrono::milliseconds(600)); // the wave writer mixes in real time
    h.Step(1);
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_GT(src.GetTimeSamples(), 0) << "position read back from the device";
    // A command given between frames is not overwritten by the device's older state.
    src.Stop();
    h.Step(1); // the device has stopped it
    src.Play();
    h.Step(1);
    EXPECT_TRUE(src.IsPlaying());
    // The reverb presets reach the device's EFX reverb.
    World::Current().FindObject("room")->GetComponent<AudioReverbZone>()->ReverbPreset = AudioReverbPreset::Cave;
    h.Step(1);
    EXPECT_FALSE(h.HasLog("The reverb preset could not be applied."));
    ASSERT_TRUE(system.SetBackend(AudioBackendKind::Headless)); // closes the device and the file

    SF_INFO info{};
    SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<float> all(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    ASSERT_GT(info.frames, info.samplerate / 4);
    std::vector<float> mono;
    for (sf_count_t i = 0; i < info.frames; ++i) mono.push_back(all[static_cast<size_t>(i) * info.channels]);
    // Skip the silence before the play command reached the mixer.
    size_t first = 0;
    while (first < mono.size() && std::fabs(mono[first]) < 0.05f) ++first;
    ASSERT_LT(first + info.samplerate / 5, mono.size()) << "no tone in the output";
    std::vector<float> block(mono.begin() + first, mono.begin() + first + info.samplerate / 5);

    int crossings = 0;
    for (size_t i = 1; i < block.size(); ++i) crossings += (block[i - 1] < 0) != (block[i] < 0);
    const double measured = crossings / 2.0 / (double(block.size()) / info.samplerate);
    EXPECT_NEAR(measured, tone, 15.0);
    const double at = Goertzel(block, tone, info.samplerate);
    EXPECT_GT(at, 100.0 * Goertzel(block, tone * 1.5, info.samplerate));
    EXPECT_GT(at, 100.0 * Goertzel(block, tone / 2, info.samplerate));
}
