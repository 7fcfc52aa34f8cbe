/*
 * An album maps mood keys to audio clips, reverb presets and MIDI curves. Look-ups use the first
 * pair with the wanted key, and clip pairs hold a cursor that walks their list in a loop.
 * AlbumConfigInstance publishes an album while it is switched on, registers the album's curves
 * with the Metronome and restarts the beat. Random, the Metronome and the published album are
 * shared state, so the tests set them up in order: album first, then switch-on, then the readings.
 */
#include "library/Runtime/DideroVezUra/AlbumConfigInstance.h"
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace Quintaro::DideroVezUra;
using Mains = MoodConfig::Mains;

namespace {
// The tests tell clips apart by name alone; the other arguments are the same for each clip.
AudioClipPtr C(const char* name) { return engine::AudioClip::Create(name, 100, 1, 6400); }

// A null clip is written as "-", so an empty slot stays visible in the sequence and is not
// mistaken for a skipped one. Each call moves the pair's cursor, so repeated draws continue where
// the last one stopped.
std::vector<std::string> Draw(AlbumConfigSO& album, Mains key, int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        AudioClipPtr clip = album.GetClipForMood(key);
        names.push_back(clip ? clip->GetName() : "-");
    }
    return names;
}
} // namespace

TEST(MoodConfig, PlainRecordIsSilentNeutralAndInSync) {
    const MoodConfig m;
    EXPECT_EQ(m.MainScore, Mains::Silent);
    EXPECT_EQ(m.Topper, MoodConfig::Toppers::Silent);
    EXPECT_EQ(m.Under, MoodConfig::Unders::Silent);
    EXPECT_EQ(m.RoomShape, MoodConfig::RoomShapes::Neutral);
    EXPECT_EQ(m.MixMode, MoodConfig::MixModes::KeepInSync);
    EXPECT_EQ(m.BeatMultiplier, 1.0f);
    // Just the sum of the three limits is checked, not each limit by itself.
    EXPECT_EQ(m.MainsMax + m.UndersMax + m.ToppersMax, 3.0f);
}

TEST(AlbumConfigSO, LookUpsCycleThroughTheFirstMatchingPair) {
    engine::testing::Harness h;
    AlbumConfigSO album;
    album.MainsConfig.emplace_back(Mains::Relaxed, std::vector<AudioClipPtr>{C("r1")});
    album.MainsConfig.emplace_back(Mains::Tense, std::vector<AudioClipPtr>{C("t1"), nullptr, C("t3")});
    album.MainsConfig.emplace_back(Mains::Relaxed, std::vector<AudioClipPtr>{C("ignored")});
    album.MainsConfig.emplace_back(Mains::QuizTime, std::vector<AudioClipPtr>{});
    EXPECT_EQ(Draw(album, Mains::Relaxed, 3), (std::vector<std::string>{"r1", "r1", "r1"}));
    // A null entry takes its turn like any other: slots 0, 1, 2 and then 0 again give t1, nothing,
    // t3, t1.
    EXPECT_EQ(Draw(album, Mains::Tense, 4), (std::vector<std::string>{"t1", "-", "t3", "t1"}));
    // A pair with an empty list and a key with no pair both give null, so callers have to expect a
    // null clip.
    EXPECT_EQ(Draw(album, Mains::QuizTime, 1), (std::vector<std::string>{"-"}));
    EXPECT_EQ(Draw(album, Mains::HighStakes, 1), (std::vector<std::string>{"-"}));
    EXPECT_EQ(album.GetClipForPacing(MoodConfig::Unders::Faster), nullptr);
    // With no entry for the shape the answer is Off, which is also what a newly created key gives
    // further down.
    EXPECT_EQ(album.GetReverbForRoomShape(MoodConfig::RoomShapes::WideOpen), engine::AudioReverbPreset::Off);
    album.RoomShapesConfig.push_back({MoodConfig::RoomShapes::WideOpen, engine::AudioReverbPreset::Mountains});
    EXPECT_EQ(album.GetReverbForRoomShape(MoodConfig::RoomShapes::WideOpen), engine::AudioReverbPreset::Mountains);
}

TEST(AlbumConfigSO, ShuffleDrawsFromTheSharedGeneratorAndRewindsTheCursor) {
    engine::testing::Harness h;
    MainsPair one(Mains::Relaxed, {C("a")});
    (void)one.GetNext();
    one.Shuffle(); // under two entries: nothing, not even the cursor
    EXPECT_EQ(one.currentIndex, 0);
    MainsPair two(Mains::Tense, {C("a"), C("b")});
    (void)two.GetNext();
    // j = Range(0, 2): the bottom of the range swaps entries 1 and 0, the top leaves them.
    engine::Random::SetSource([] { return 0u; });
    // The lowest draw turns {a, b} into {b, a}. The cursor had moved on by one GetNext and goes
    // back to 0, so the new order is handed out from its start.
    two.Shuffle();
    EXPECT_EQ(two.value[0]->GetName(), "b");
    EXPECT_EQ(two.currentIndex, 0);
    engine::Random::SetSource([] { return 0xFFFFFFFFu; });
    two.Shuffle();
    // The highest draw swaps an entry with itself, so b from the previous shuffle stays in front.
    EXPECT_EQ(two.value[0]->GetName(), "b");
    engine::Random::ResetSource();

    // A seeded generator gives a permutation that is then handed out in full, then again.
    AlbumConfigSO album;
    album.MainsConfig.emplace_back(Mains::Tense, std::vector<AudioClipPtr>{C("x"), C("y"), C("z")});
    // The real generator is back in use here, so the test checks properties that hold for any
    // order and not one particular order.
    album.ShuffleAllClips();
    std::vector<std::string> first = Draw(album, Mains::Tense, 3);
    // The second round matches the first, so reaching the end of the list wraps the cursor without
    // shuffling again.
    EXPECT_EQ(Draw(album, Mains::Tense, 3), first);
    // Sorting changes first in place, so it has to come after the comparison of the two rounds.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"x", "y", "z"}));
}

TEST(AlbumConfigSO, CreateMissingKeysFillsEveryKeyOnceAndLogsIt) {
    engine::testing::Harness h;
    AlbumConfigSO album;
    album.MainsConfig.emplace_back(Mains::Tense, std::vector<AudioClipPtr>{C("t")});
    album.MainsConfig.emplace_back(Mains::Tense, std::vector<AudioClipPtr>{C("dup")});
    album.CreateMissingKeys();
    EXPECT_EQ(album.MainsConfig.size(), 21u); // 20 keys plus the kept duplicate
    // New pairs are appended behind the existing ones, so index 2 is the first one created. The
    // duplicate Tense pairs are left in place.
    EXPECT_EQ(album.MainsConfig[2].key, Mains::Silent);
    EXPECT_EQ(album.MainsConfig.back().key, Mains::StairCase); // ascending, Tense already there
    EXPECT_EQ(album.UndersConfig.size(), 11u);
    EXPECT_EQ(album.ToppersConfig.size(), 3u);
    EXPECT_EQ(album.StingersConfig.size(), 5u);
    EXPECT_EQ(album.RoomShapesConfig.size(), 3u);
    ASSERT_EQ(album.MidiCurvesConfig.size(), 8u);
    EXPECT_EQ(album.MidiCurvesConfig[0].key, Metronome::ChannelIds::InternalClock);
    EXPECT_EQ(album.MidiCurvesConfig[0].durationSeconds, 1.0f);
    EXPECT_TRUE(h.HasLog("Was missing key FallingHero so created it"));
    EXPECT_TRUE(h.HasLog("Was missing key TimpaniFrequency so created it"));
    EXPECT_FALSE(h.HasLog("Was missing key Tense so created it"));
    // A created key has no clips yet, so looking it up still gives null.
    EXPECT_EQ(album.GetClipForStinger(MoodConfig::Stingers::Death), nullptr);
    EXPECT_EQ(album.GetReverbForRoomShape(MoodConfig::RoomShapes::Claustrophobic), engine::AudioReverbPreset::Off);

    // With the earlier messages gone, an empty log proves that the second call found nothing
    // missing and created nothing.
    h.ClearLogs();
    album.CreateMissingKeys();
    EXPECT_TRUE(h.Logs().empty());
    EXPECT_EQ(album.MainsConfig.size(), 21u);
}

namespace {
// Constant curves give the same value at any beat time, so a reading tells which curve is in use
// and not when it was read.
struct CurveAsset : MidiCurveSOBase {
    CurveAsset(float amp, float freq) {
        AmplitudeCurve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0, 1, amp));
        FrequencyCurve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0, 1, freq));
    }
};
// The defaults suit the plain case of amplitude over one second; the Timpani pair below overrides
// both.
MidiCurvesPair CurvePair(Metronome::ChannelIds ch, std::shared_ptr<MidiCurveSOBase> asset,
                         MidiCurvesPair::UsableCurves use = MidiCurvesPair::UsableCurves::Velocity, float duration = 1) {
    MidiCurvesPair p;
    p.key = ch;
    p.value = std::move(asset);
    p.curveToUse = use;
    p.durationSeconds = duration;
    return p;
}
} // namespace

TEST(AlbumConfigInstance, RegistersTheAlbumsCurvesAndRestartsTheBeat) {
    using Ch = Metronome::ChannelIds;
    // A frame of 1/64 s is exact in binary, so the clock gathers no rounding.
    engine::testing::Harness h(1.0f / 64.0f);
    auto album = std::make_shared<AlbumConfigSO>();
    auto kick = std::make_shared<CurveAsset>(0.25f, 0.75f);
    // InternalClock is given a real asset on purpose: the log still reports no curve for it, and
    // the channel keeps the clock's own pulse.
    album->MidiCurvesConfig.push_back(CurvePair(Ch::InternalClock, kick));
    album->MidiCurvesConfig.push_back(CurvePair(Ch::KickVelocity, kick));
    album->MidiCurvesConfig.push_back(CurvePair(Ch::BasslineVelocity, nullptr));
    // two pairs for one channel: both read the first pair's asset, the later registration wins
    album->MidiCurvesConfig.push_back(CurvePair(Ch::TimpaniVelocity, kick));
    album->MidiCurvesConfig.push_back(
        CurvePair(Ch::TimpaniVelocity, std::make_shared<CurveAsset>(9, 9), MidiCurvesPair::UsableCurves::Frequency, 3));
    // Letting the clock run first means the beat has moved on before the restart at switch-on.
    h.Step(10);
    auto& obj = engine::World::Current().CreateObject("album");
    // The curves are registered at switch-on, so the album must be assigned while the object is
    // off.
    obj.SetActive(false);
    auto& publisher = obj.AddComponent<AlbumConfigInstance>();
    publisher.AlbumConfig = album;
    obj.SetActive(true);

    EXPECT_TRUE(AlbumConfigInstance::IsReady());
    EXPECT_EQ(AlbumConfigInstance::GetConfig().get(), album.get());
    EXPECT_TRUE(h.HasLog("No non-default curve found for InternalClock using Velocity."));
    EXPECT_TRUE(h.HasLog("No non-default curve found for BasslineVelocity using Velocity."));
    EXPECT_TRUE(h.HasLog("Found and registered curve for KickVelocity using Velocity."));
    EXPECT_TRUE(h.HasLog("Found and registered curve for TimpaniVelocity using Frequency."));
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
    // Right after the restart the plain pulse is at its peak of 1. BasslineVelocity, whose pair
    // has no asset, gives the same.
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::InternalClock), 1.0f);
    // Velocity reads the amplitude curve, 0.25 here, while Frequency reads the frequency curve,
    // 0.75.
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::KickVelocity), 0.25f);
    // The second Timpani pair asks for Frequency, but its asset is looked up by channel and so
    // comes from the first pair. That gives 0.75 and not the 9 of its own asset.
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::TimpaniVelocity), 0.75f);
    EXPECT_EQ(Metronome::GetBeatPhase01(Ch::BasslineVelocity), 1.0f);
    // A channel without a pair gets the shared default curve, which is flat at 0. Getting that
    // curve back is how a missing one can be recognised.
    EXPECT_EQ(AlbumConfigInstance::GetCurvesForChannel(Ch::KickFrequency, MidiCurvesPair::UsableCurves::Velocity),
              AlbumConfigInstance::DEFAULT_CURVE());
    EXPECT_EQ(AlbumConfigInstance::DEFAULT_CURVE()->Evaluate(0.7f), 0.0f);

    obj.SetActive(false);
    EXPECT_FALSE(AlbumConfigInstance::IsReady());
    // Four frames move the pulse off its peak. The registered curve would still give a constant
    // 0.25, so another value shows that it was removed.
    h.Step(4);
    EXPECT_NE(Metronome::GetBeatPhase01(Ch::KickVelocity), 0.25f) << "back on the clock pulse";
}

TEST(AlbumConfigInstance, WithoutAnAlbumItStillRestartsTheBeat) {
    engine::testing::Harness h(1.0f / 64.0f);
    h.Step(40);
    // The object is active when the component is added, so it is switched on at once with no album
    // assigned.
    engine::World::Current().CreateObject("album").AddComponent<AlbumConfigInstance>();
    EXPECT_FALSE(AlbumConfigInstance::IsReady());
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
}
