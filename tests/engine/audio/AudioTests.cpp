/*
 * Tests clips, sources, mixer snapshots and reverb zones without depending on a sound device: the
 * source test confirms that the harness runs the headless backend, and playback positions move
 * with the frame clock. Sources and zones are components in the current world, which the audio
 * system finds and tracks, while clips are shared objects handed to sources. Frame length and
 * sample rate are chosen together, so expected positions and levels follow from counting steps.
 * Clip loading is the exception, as it writes real files and reads them back.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {
// 1/64 s frames and 6400 Hz clips: exactly 100 samples per frame.
constexpr float kFrame = 1.0f / 64.0f;
std::shared_ptr<AudioClip> Clip(int samples, int frequency = 6400, const char* name = "clip") {
    return AudioClip::Create(name, samples, 1, frequency);
}

// Uses the current world, so a test creates its Harness first. Play-on-awake is turned off so that
// playback begins when the test asks for it.
AudioSource& NewSource(const char* name = "src") {
    auto& s = World::Current().CreateObject(name).AddComponent<AudioSource>();
    s.PlayOnAwake = false;
    return s;
}
} // namespace

TEST(AudioClip, HoldsSamplesAndRejectsBadShapes) {
    auto clip = AudioClip::Create("tone", 4, 2, 8000);
    EXPECT_EQ(clip->Samples(), 4);
    EXPECT_EQ(clip->Channels(), 2);
    // Samples are counted per channel: 4 / 8000 = 0.0005 s, even though the clip holds eight
    // floats.
    EXPECT_FLOAT_EQ(clip->Length(), 0.0005f);
    const float data[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_TRUE(clip->SetData(data, 10, 1)); // from frame 1; the last two wrap to the start
    float out[8];
    ASSERT_TRUE(clip->GetData(out, 8, 0));
    // Frames 1 to 3 take the values 1 to 6 and frame 0 takes 7 and 8. The clip is then full, so 9
    // and 10 are dropped rather than written over frame 1.
    EXPECT_EQ(std::vector<float>(out, out + 8), (std::vector<float>{7, 8, 1, 2, 3, 4, 5, 6}));
    // Frames run from 0 to 3, so an offset of 4 is out of range and is reported by the return
    // value, not by an exception.
    EXPECT_FALSE(clip->SetData(data, 2, 4));
    EXPECT_THROW((void)AudioClip::Create("x", 0, 1, 8000), ArgumentException);
    EXPECT_THROW((void)AudioClip::Create("x", 1, 0, 8000), ArgumentException);
    EXPECT_THROW((void)AudioClip::Create("x", 1, 1, 0), ArgumentException);
}

TEST(AudioClip, LoadsWavOggAndFlacFiles) {
    engine::testing::Harness h;
    struct Case {
        const char* Ext;
        int Format;
        float Tolerance;
    };
    // The tolerance follows the encoding: float WAV keeps the values, 16-bit FLAC rounds them to
    // steps of 1/32768, and Vorbis is lossy.
    const Case cases[] = {{"wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1e-6f},
                          {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1e-3f},
                          {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.1f}};
    std::vector<float> tone(2 * 8000);
    for (size_t i = 0; i < 8000; ++i) {
        tone[2 * i] = 0.5f * std::sin(6.2831855f * 440.0f * i / 8000.0f);
        // The right channel is the left one inverted, so swapped or mixed channels would give a
        // large error.
        tone[2 * i + 1] = -tone[2 * i];
    }
    for (const Case& c : cases) {
        const std::string path = h.DataFolder() + "/tone." + c.Ext;
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 2;
        info.format = c.Format;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr) << c.Ext << ": " << sf_strerror(nullptr);
        // This call counts frames, not floats: 8000 frames of two channels use all 16000 values.
        sf_writef_float(f, tone.data(), 8000);
        // The file must be closed before it is loaded, so that its data and header are completely
        // written.
        sf_close(f);

        auto clip = AudioClip::LoadFromFile(path);
        EXPECT_EQ(clip->GetName(), "tone") << c.Ext;
        EXPECT_EQ(clip->Channels(), 2) << c.Ext;
        EXPECT_EQ(clip->Frequency(), 8000) << c.Ext;
        EXPECT_EQ(clip->Samples(), 8000) << c.Ext;
        double err = 0;
        // The index runs over interleaved floats, so this compares frames 500 to 3499 and leaves
        // out the start and the later part of the tone.
        for (size_t i = 1000; i < 7000; ++i) err = std::max(err, double(std::fabs(clip->Data()[i] - tone[i])));
        EXPECT_LT(err, c.Tolerance) << c.Ext;
    }
    try {
        (void)AudioClip::LoadFromFile(h.DataFolder() + "/missing.wav");
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        // The message has to name the file, so that a failed load can be traced.
        EXPECT_NE(std::string(e.what()).find("missing.wav"), std::string::npos);
    }
}

TEST(AudioSource, PositionAdvancesOnTheFrameClockFromWhereItWasSet) {
    engine::testing::Harness h(kFrame);
    auto& src = NewSource();
    EXPECT_EQ(World::Current().GetSystem<AudioSystem>().GetBackendKind(), AudioBackendKind::Headless);
    src.SetClip(Clip(6400)); // 1 s
    src.SetTimeSamples(250);
    src.Play();
    EXPECT_EQ(src.GetTimeSamples(), 250);
    h.Step(3);
    // Play keeps the position set beforehand: 250 + 3 * 100 = 550. Stop, below, rewinds to 0.
    EXPECT_EQ(src.GetTimeSamples(), 550);
    EXPECT_TRUE(src.IsPlaying());
    src.Stop();
    EXPECT_EQ(src.GetTimeSamples(), 0);
    EXPECT_FALSE(src.IsPlaying());
}

TEST(AudioSource, LoopingWrapsAndOneTimePlayEnds) {
    engine::testing::Harness h(kFrame);
    auto& looping = NewSource("loop");
    looping.Loop = true;
    looping.SetClip(Clip(640)); // 0.1 s
    looping.Play();
    auto& once = NewSource("once");
    once.SetClip(Clip(640));
    once.Play();
    // 13 frames are 1300 samples, which is two full passes of 640 and 20 samples into the third.
    // The source that plays once ended in the seventh frame and is back at 0.
    h.Step(13);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_EQ(looping.GetTimeSamples(), 1300 - 2 * 640);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.GetTimeSamples(), 0);
}

TEST(AudioSource, OneShotsOverlapAndLeaveTheClipAlone) {
    engine::testing::Harness h(kFrame);
    auto& src = NewSource();
    auto clip = Clip(5000);
    src.SetClip(clip);
    src.PlayOneShot(Clip(320));
    h.Step(2);
    src.PlayOneShot(Clip(320));
    EXPECT_EQ(src.OneShotCount(), 2);
    // IsPlaying counts one-shots too, while IsPlayingClip looks at the assigned clip, which was
    // never started.
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_FALSE(src.IsPlayingClip());
    h.Step(3); // the first (3.2 frames long) has ended, the second not
    EXPECT_EQ(src.OneShotCount(), 1);
    // The second one-shot has now had five frames, more than its 3.2.
    h.Step(2);
    EXPECT_EQ(src.OneShotCount(), 0);
    EXPECT_EQ(src.GetClip(), clip);
}

TEST(AudioSource, SwitchedOffSourceStopsAndRefusesToPlay) {
    engine::testing::Harness h(kFrame);
    auto& src = NewSource();
    src.SetClip(Clip(1000));
    src.Play();
    // The clip lasts ten frames, so after two of them it can have stopped only because the source
    // was switched off.
    h.Step(2);
    src.SetEnabled(false);
    EXPECT_FALSE(src.IsPlaying());
    src.Play();
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_TRUE(h.HasLog("Can not play a disabled audio source"));
    // play-on-awake starts it when switched on again
    src.PlayOnAwake = true;
    src.SetEnabled(true);
    EXPECT_TRUE(src.IsPlaying());
}

TEST(AudioSource, SourcesComeAndGoAtRunTime) {
    engine::testing::Harness h(kFrame);
    auto& system = World::Current().GetSystem<AudioSystem>();
    auto& obj = World::Current().CreateObject("holder");
    auto& a = obj.AddComponent<AudioSource>();
    a.SetClip(Clip(1000));
    a.Loop = true;
    a.Play();
    auto& b = obj.AddComponent<AudioSource>();
    EXPECT_EQ(system.Sources().size(), 2u);
    // Removes one component and leaves its sibling on the same object; the count is checked after
    // stepping, once the destruction has been carried out.
    World::Current().Destroy(b);
    h.Step(2);
    EXPECT_EQ(system.Sources().size(), 1u);
    World::Current().Destroy(obj);
    h.Step(2);
    EXPECT_TRUE(system.Sources().empty());
}

TEST(AudioMixer, SnapshotTransitionsBlendOverTheirTime) {
    engine::testing::Harness h(kFrame);
    AudioMixer mixer("Music");
    auto group = mixer.CreateGroup("Layers");
    auto full = mixer.CreateSnapshot("Full");
    auto ducked = mixer.CreateSnapshot("Ducked");
    ducked->SetGroupLevel(*group, 0.2f);
    // The first snapshot created is the current one, and a group that it sets no level for stays
    // at 1.
    EXPECT_EQ(mixer.CurrentSnapshot(), full);
    EXPECT_FLOAT_EQ(group->GetLevel(), 1.0f);

    auto& src = NewSource();
    src.OutputAudioMixerGroup = group;
    src.SetVolume(0.5f);

    ducked->TransitionTo(0.125f);
    // The target counts as current as soon as the transition starts, not when it ends.
    EXPECT_EQ(mixer.CurrentSnapshot(), ducked);
    h.Step(4);
    // Four of eight frames is half of the way from 1 to 0.2, which is 0.6. The source's own 0.5 is
    // multiplied by it, giving 0.3.
    EXPECT_NEAR(group->GetLevel(), 0.6f, 1e-5f);
    EXPECT_NEAR(src.EffectiveVolume(), 0.3f, 1e-5f);
    EXPECT_TRUE(mixer.IsTransitioning());
    h.Step(4);
    EXPECT_NEAR(group->GetLevel(), 0.2f, 1e-5f);
    EXPECT_FALSE(mixer.IsTransitioning());
    // a transition started halfway blends on from where the level stands
    full->TransitionTo(0.25f);
    // Eight of sixteen frames take the level from 0.2 halfway back to 1, which is 0.6 again.
    h.Step(8);
    EXPECT_NEAR(group->GetLevel(), 0.6f, 1e-5f);
    // A zero-length transition applies at once, without a step, and replaces the one still in
    // progress.
    ducked->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(group->GetLevel(), 0.2f);
}

TEST(AudioReverbZone, TheLatestEnabledZoneSetsThePreset) {
    engine::testing::Harness h;
    auto& system = World::Current().GetSystem<AudioSystem>();
    EXPECT_EQ(system.ActiveReverbPreset(), AudioReverbPreset::Off);
    EXPECT_EQ(EnumValues<AudioReverbPreset>().front(), AudioReverbPreset::Off);
    auto& a = World::Current().CreateObject("a").AddComponent<AudioReverbZone>();
    a.ReverbPreset = AudioReverbPreset::Cave;
    auto& b = World::Current().CreateObject("b").AddComponent<AudioReverbZone>();
    b.ReverbPreset = AudioReverbPreset::Plain;
    EXPECT_EQ(system.ActiveReverbPreset(), AudioReverbPreset::Plain);
    b.SetEnabled(false);
    // Disabling the later zone hands control back to the earlier one that is still enabled.
    EXPECT_EQ(system.ActiveReverbPreset(), AudioReverbPreset::Cave);
    // Immediate destruction needs no step, so the preset must already be Off on the next line.
    World::Current().DestroyImmediate(a.GetGameObject());
    EXPECT_EQ(system.ActiveReverbPreset(), AudioReverbPreset::Off);
}
