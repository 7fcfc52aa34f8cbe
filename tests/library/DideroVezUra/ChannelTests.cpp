/*
 * Drives one MusicChannel through cross-fades on simulated time, then checks the reverb preset
 * holder and the generated sine tones. The fixture plays clips as a routine on an owner component,
 * and starting another clip stops that routine first, so a test can cut a fade at a chosen step.
 * The channel swaps two sources between the active and the spare role, and the tests read volume,
 * clip and sample position from both. Waits of 2.3 s recur because a whole fade takes 2.2 s.
 */
#include "library/Runtime/DideroVezUra/MusicChannel.h"
#include "library/Runtime/DideroVezUra/Reverbinator.h"
#include "library/Runtime/DideroVezUra/SampleAudioProvider.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quintaro::DideroVezUra;
using Mix = MoodConfig::MixModes;

namespace {
// 1/64 s frames, 6400 Hz clips: 100 samples per frame.
struct Owner : engine::Behaviour {};

struct ChannelFixture {
    // Declared first, because members are built in this order and the ones below create objects in
    // the world; it is also destroyed last.
    engine::testing::Harness h{1.0f / 64.0f};
    engine::GameObject& obj = engine::World::Current().CreateObject("director");
    Owner& owner = obj.AddComponent<Owner>();
    std::shared_ptr<MusicChannel> channel = MusicChannel::Create(obj, nullptr);
    engine::RoutineHandle fade;

    AudioClipPtr Clip(const char* name, int samples = 64000) { return engine::AudioClip::Create(name, samples, 1, 6400); }
    // Stops the running fade but does not call CleanupAfterCancelledFade, so after a cut both
    // sources still hold their clips. Tests of the cleanup call it themselves.
    void Play(const AudioClipPtr& clip, Mix mode = Mix::KeepInSync, float max = 1.0f) {
        owner.StopRoutine(fade);
        fade = owner.StartRoutine(channel->PlayClip(clip, mode, max));
    }
    engine::AudioSource& Active() { return *channel->ActiveSource(); }
    engine::AudioSource& Spare() { return *channel->SpareSource(); }
    // Sources of the layer that sound, whatever their role.
    int Sounding() {
        int n = 0;
        for (auto* s : obj.GetComponents<engine::AudioSource>()) n += s->IsPlayingClip() ? 1 : 0;
        return n;
    }
};
} // namespace

TEST(MusicChannel, CrossFadesInElevenStepsAndRetiresTheOldSource) {
    ChannelFixture f;
    auto a = f.Clip("a");
    f.Play(a);
    EXPECT_EQ(f.Active().GetClip(), a);
    EXPECT_EQ(f.Active().GetTimeSamples(), 0) << "from a source without a clip: sample 0";
    EXPECT_EQ(f.Active().GetVolume(), 0.0f);
    EXPECT_TRUE(f.Active().Loop);
    f.h.StepSeconds(1.02f); // five steps done
    EXPECT_NEAR(f.Active().GetVolume(), 0.5f, 1e-5f);
    f.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(f.Active().GetVolume(), 1.0f);
    EXPECT_TRUE(f.fade.IsRunning()) << "the last wait runs to 2.2 s";
    f.h.StepSeconds(0.25f);
    EXPECT_FALSE(f.fade.IsRunning());
    // The faded-out source is retired only after the last wait: it is disabled and its clip is
    // cleared.
    EXPECT_FALSE(f.Spare().GetEnabled());
    EXPECT_EQ(f.Spare().GetClip(), nullptr);

    auto b = f.Clip("b");
    f.Play(b);
    // Clip b started on the former spare source, so the roles have swapped and a is now the one
    // fading out.
    EXPECT_EQ(f.Spare().GetClip(), a);
    f.h.StepSeconds(1.02f);
    EXPECT_NEAR(f.Spare().GetVolume(), 0.5f, 1e-5f);
    EXPECT_NEAR(f.Active().GetVolume(), 0.5f, 1e-5f);
    f.h.StepSeconds(1.3f);
    EXPECT_EQ(f.Sounding(), 1);
    EXPECT_EQ(f.Active().GetClip(), b);
}

// KeepInSync carries the position over modulo the new clip's length: 850 in a 400-sample clip
// gives 850 - 2 * 400 = 50. StartOver ignores the old position; 350 would fit the new clip, so the
// 0 can only come from the mode.
TEST(MusicChannel, NewClipStartsAtTheOldPositionOrFromTheStart) {
    ChannelFixture f;
    f.Play(f.Clip("long", 1000));
    f.h.StepSeconds(2.3f);
    f.Active().SetTimeSamples(850);
    f.Play(f.Clip("short", 400), Mix::KeepInSync);
    EXPECT_EQ(f.Active().GetTimeSamples(), 50);
    f.h.StepSeconds(2.3f);
    f.Active().SetTimeSamples(350);
    f.Play(f.Clip("other", 400), Mix::StartOver);
    EXPECT_EQ(f.Active().GetTimeSamples(), 0);
}

// Playing the clip that is already active starts no fade and ignores StartOver. It stores the new
// maximum but leaves the source's volume alone until the next volume call, which sets fraction
// times maximum: 0.5 * 0.8 = 0.4.
TEST(MusicChannel, SameClipOnlyChangesTheMaximumAndVolumeIsAFractionOfIt) {
    ChannelFixture f;
    auto a = f.Clip("a");
    f.Play(a);
    f.h.StepSeconds(2.3f);
    engine::AudioSource* active = &f.Active();
    const int position = active->GetTimeSamples();
    f.Play(a, Mix::StartOver, 0.8f);
    EXPECT_FALSE(f.fade.IsRunning());
    EXPECT_EQ(&f.Active(), active);
    EXPECT_EQ(active->GetTimeSamples(), position);
    EXPECT_FLOAT_EQ(active->GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(f.channel->MaxVolume(), 0.8f);
    f.channel->SetVolumeImmediately(0.5f);
    EXPECT_FLOAT_EQ(active->GetVolume(), 0.4f);
    // No clip also just stores the maximum, so the same fraction now gives 0.5 * 1.0.
    f.Play(nullptr, Mix::KeepInSync, 1.0f);
    f.channel->SetVolumeImmediately(0.5f);
    EXPECT_FLOAT_EQ(active->GetVolume(), 0.5f);
}

TEST(MusicChannel, CutFadeWithCleanupKeepsTheReachedVolume) {
    ChannelFixture f;
    f.Play(f.Clip("a"));
    f.h.StepSeconds(2.3f);
    f.Play(f.Clip("b"));
    f.h.StepSeconds(1.02f);
    f.owner.StopRoutine(f.fade);
    // The cleanup stops the outgoing clip and leaves the incoming one at 0.5, the volume of the
    // last step that ran; it does not jump to full.
    f.channel->CleanupAfterCancelledFade();
    EXPECT_NEAR(f.Active().GetVolume(), 0.5f, 1e-5f);
    EXPECT_FALSE(f.Spare().IsPlayingClip());
    EXPECT_EQ(f.Sounding(), 1);
}

// With both sources in use, the third clip takes the older one. Clip a is dropped at once, and b,
// until now fading in, becomes the clip that fades out. The position is taken from b, the active
// source before the swap.
TEST(MusicChannel, CutFadeFollowedByANewClipTakesOverTheOlderSource) {
    ChannelFixture f;
    auto a = f.Clip("a");
    auto b = f.Clip("b");
    auto c = f.Clip("c");
    f.Play(a);
    f.h.StepSeconds(2.3f);
    f.Play(b);
    f.h.StepSeconds(1.02f);
    engine::AudioSource* playedA = &f.Spare();
    const int positionOfB = f.Active().GetTimeSamples();
    f.Play(c, Mix::KeepInSync);
    EXPECT_EQ(&f.Active(), playedA);
    EXPECT_EQ(f.Active().GetClip(), c);
    EXPECT_EQ(f.Active().GetTimeSamples(), positionOfB);
    EXPECT_EQ(f.Spare().GetClip(), b);
    // One step further, b has lost a tenth of the volume it started from: 0.5 * 0.9 = 0.45. A
    // fade-out that assumed full volume would jump up to 0.9.
    f.h.StepSeconds(0.21f);
    EXPECT_NEAR(f.Spare().GetVolume(), 0.45f, 1e-5f) << "b fades out from the volume it had reached";
    f.h.StepSeconds(2.1f);
    EXPECT_EQ(f.Sounding(), 1);
}

// A layer never keeps two clips looping together: a cut fade followed by the clip that was
// fading in, or by no clip, is completed to one source at full volume.
TEST(MusicChannel, CutFadeFollowedBySameOrNoClipEndsWithOneSourceAtFullVolume) {
    // A new fixture per pass gives the second case a fresh channel and clock.
    for (bool sameClip : {true, false}) {
        SCOPED_TRACE(sameClip ? "same clip" : "no clip");
        ChannelFixture f;
        auto a = f.Clip("a");
        auto b = f.Clip("b");
        f.Play(a);
        f.h.StepSeconds(2.3f);
        f.Play(b);
        f.h.StepSeconds(1.02f);
        f.Play(sameClip ? b : nullptr);
        EXPECT_EQ(f.Active().GetClip(), b);
        EXPECT_EQ(f.Sounding(), 2) << "still fading";
        f.h.StepSeconds(2.3f);
        EXPECT_EQ(f.Sounding(), 1);
        EXPECT_EQ(f.Active().GetClip(), b);
        EXPECT_FLOAT_EQ(f.Active().GetVolume(), 1.0f);
        EXPECT_FALSE(f.Spare().GetEnabled());
    }
}

// Destroying the channel does not stop the routine. It is waiting between steps at that moment, so
// it still counts as running; when it wakes it must notice that the sources are gone and end
// without an exception, long before the 2.2 s are over.
TEST(MusicChannel, FadeEndsSafelyWhenItsSourcesAndChannelAreGone) {
    ChannelFixture f;
    f.Play(f.Clip("a"));
    f.h.StepSeconds(2.3f);
    f.Play(f.Clip("b"));
    f.h.StepSeconds(0.5f);
    f.channel = f.channel->DestroyAndReturnNull(); // the owner drops the channel mid-fade
    EXPECT_EQ(f.channel, nullptr);
    EXPECT_TRUE(f.fade.IsRunning());
    f.h.StepSeconds(0.5f);
    EXPECT_FALSE(f.fade.IsRunning());
    EXPECT_TRUE(f.obj.GetComponents<engine::AudioSource>().empty());
    EXPECT_EQ(f.h.CountLogs(engine::LogType::Exception), 0);
}

TEST(Reverbinator, AppliesPresetsToItsZoneAndReportsWhenItCannot) {
    engine::testing::Harness h;
    EXPECT_FALSE(Reverbinator::ApplyPreset(engine::AudioReverbPreset::Cave));
    auto& room = engine::World::Current().CreateObject("room");
    auto& zone = room.AddComponent<engine::AudioReverbZone>();
    // Switched off beforehand, so that the check below proves ApplyPreset enables the zone as well
    // as setting the preset.
    zone.SetEnabled(false);
    auto& holder = room.AddComponent<Reverbinator>();
    EXPECT_EQ(Reverbinator::_instance(), &holder);
    EXPECT_EQ(holder.ReverbZone(), &zone);
    EXPECT_TRUE(Reverbinator::ApplyPreset(engine::AudioReverbPreset::Cave));
    EXPECT_TRUE(zone.GetEnabled());
    EXPECT_EQ(zone.ReverbPreset, engine::AudioReverbPreset::Cave);
    // Disabling the holder clears both the static instance and its zone, so later calls cannot
    // reach a zone through it.
    holder.SetEnabled(false);
    EXPECT_EQ(Reverbinator::_instance(), nullptr);
    EXPECT_EQ(holder.ReverbZone(), nullptr);

    // A holder on an object without a zone makes the call fail with a log entry, and the earlier
    // room keeps its preset.
    engine::World::Current().CreateObject("bare").AddComponent<Reverbinator>();
    EXPECT_FALSE(Reverbinator::ApplyPreset(engine::AudioReverbPreset::Plain));
    EXPECT_TRUE(h.HasLogContaining("has no AudioReverbZone"));
    EXPECT_EQ(zone.ReverbPreset, engine::AudioReverbPreset::Cave);
}

TEST(SampleAudioProvider, MakesNumberedOneSecondSineTones) {
    engine::testing::Harness h;
    auto intro = SampleAudioProvider::CreateQuindarIntro();
    auto outro = SampleAudioProvider::CreateQuindarOutro();
    EXPECT_EQ(intro->GetName(), "Generated AudioClip #0");
    EXPECT_EQ(outro->GetName(), "Generated AudioClip #1");
    EXPECT_EQ(intro->Samples(), 44100);
    EXPECT_EQ(intro->Frequency(), 44100);
    EXPECT_EQ(intro->Channels(), 1);
    EXPECT_EQ(intro->Data()[0], 0.0f);
    EXPECT_EQ(outro->Data()[0], 0.0f);
    // Sample i is sin(2 * pi * f * i / rate), here with f = 2525 Hz and i = 1.
    EXPECT_FLOAT_EQ(intro->Data()[1], std::sin(6.2831855f * 2525.0f / 44100.0f));
    int crossings = 0;
    // Counts sign changes, with zero taken as positive. A sine crosses twice per cycle, so one
    // second at 2475 Hz gives about 4950 crossings; the tolerance covers the cycles cut at the
    // ends.
    for (size_t i = 1; i < outro->Data().size(); ++i) crossings += (outro->Data()[i - 1] < 0) != (outro->Data()[i] < 0);
    EXPECT_NEAR(crossings / 2.0, 2475.0, 2.0);
}
