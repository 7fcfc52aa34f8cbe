/*
 * Tests the music director as a whole: moods pick clips from an album for three layers, set the
 * room's reverb and the speed of the beat, and stingers lower the mix while they play. The
 * Director fixture builds album, mixer, reverb room and an inactive object, and Enable then
 * switches the table on with everything assigned. The tests use the static functions or game
 * events, step time, and look at clips, volumes and mixer snapshots. Fades take 2.2 s, so a wait
 * of 2.3 s leaves one source per layer.
 */
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/DideroVezUra/Reverbinator.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace Quintaro::DideroVezUra;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;
using Mains = MoodConfig::Mains;
using Unders = MoodConfig::Unders;
using Toppers = MoodConfig::Toppers;
using Stingers = MoodConfig::Stingers;

namespace {
// 1/64 s frames, 6400 Hz clips: 100 samples per frame.
AudioClipPtr C(const char* name, int samples = 64000) { return engine::AudioClip::Create(name, samples, 1, 6400); }

// Sets up a full music scene without enabling the table, so that a test can first change the album
// or call the static functions with no director present.
struct Director {
    engine::testing::Harness h{1.0f / 64.0f};
    std::shared_ptr<AlbumConfigSO> album = std::make_shared<AlbumConfigSO>();
    engine::AudioMixer mixer{"Music"};
    std::shared_ptr<engine::AudioMixerGroup> group = mixer.CreateGroup("Layers");
    std::shared_ptr<engine::AudioMixerSnapshot> full = mixer.CreateSnapshot("Full");
    std::shared_ptr<engine::AudioMixerSnapshot> ducked = mixer.CreateSnapshot("Ducked");
    engine::GameObject& room = engine::World::Current().CreateObject("room");
    engine::AudioReverbZone& zone = room.AddComponent<engine::AudioReverbZone>();
    engine::GameObject& obj = engine::World::Current().CreateObject("music");
    TurnTable* table = nullptr;

    Director() {
        room.AddComponent<Reverbinator>();
        // Only the ducked snapshot gets a level for the group; the tests expect 1.0 from the full
        // one.
        ducked->SetGroupLevel(*group, 0.25f);
        // The two lengths differ so that carrying a position over has to wrap: 850 in the first is
        // 50 in the second. The third entry has two clips, for the choice of variations.
        album->MainsConfig.emplace_back(Mains::FuryTiff, std::vector<AudioClipPtr>{C("tiff", 1000)});
        album->MainsConfig.emplace_back(Mains::FuryClash, std::vector<AudioClipPtr>{C("clash", 400)});
        album->MainsConfig.emplace_back(Mains::Tense, std::vector<AudioClipPtr>{C("tense1"), C("tense2")});
        album->UndersConfig.emplace_back(Unders::Faster, std::vector<AudioClipPtr>{C("faster")});
        album->UndersConfig.emplace_back(Unders::FireballLight, std::vector<AudioClipPtr>{C("light")});
        album->ToppersConfig.emplace_back(Toppers::SunDisk, std::vector<AudioClipPtr>{C("sun")});
        album->ToppersConfig.emplace_back(Toppers::MadCowMonster, std::vector<AudioClipPtr>{C("cow")});
        // Length sets how long the mix stays ducked: 9600 / 6400 = 1.5 s here and 3200 / 6400 =
        // 0.5 s for the other two. None of the layers has an entry for its Silent key, which
        // several tests rely on.
        album->StingersConfig.emplace_back(Stingers::Death, std::vector<AudioClipPtr>{C("death", 9600)}); // 1.5 s
        album->StingersConfig.emplace_back(Stingers::PowerUp, std::vector<AudioClipPtr>{C("power", 3200)});
        album->StingersConfig.emplace_back(Stingers::Victory, std::vector<AudioClipPtr>{C("victory", 3200)});
        album->RoomShapesConfig.push_back({MoodConfig::RoomShapes::Neutral, engine::AudioReverbPreset::Room});
        album->RoomShapesConfig.push_back({MoodConfig::RoomShapes::Claustrophobic, engine::AudioReverbPreset::Cave});
    }
    // The component is added while the object is inactive, because switching on builds the
    // channels and needs the album, mixer group and snapshots in place.
    TurnTable& Enable(bool withAlbum = true) {
        obj.SetActive(false);
        table = &obj.AddComponent<TurnTable>();
        if (withAlbum) table->SetAlbumConfigAsset(album);
        table->OutputAudioMixerGroup = group;
        table->FullSnapshot = full;
        table->DuckedSnapshot = ducked;
        obj.SetActive(true);
        return *table;
    }
    static MoodConfig Mood(Mains m, Unders u = Unders::Silent, Toppers t = Toppers::Silent,
                           MoodConfig::MixModes mix = MoodConfig::MixModes::KeepInSync) {
        // Fields not set here, such as room shape and beat multiplier, keep their defaults; tests
        // change them on the returned copy.
        MoodConfig c;
        c.MainScore = m;
        c.Under = u;
        c.Topper = t;
        c.MixMode = mix;
        return c;
    }
    // Gives "-" when the channel, its source or the clip is missing, so a failed check prints a
    // readable name and does not crash.
    static std::string ClipOf(const std::shared_ptr<MusicChannel>& ch) {
        auto* s = ch ? ch->ActiveSource() : nullptr;
        return s && s->GetClip() ? s->GetClip()->GetName() : "-";
    }
    // Returns -1 without a stinger source, which keeps "no source" apart from "nothing playing".
    int OneShots() { return table->StingersSource() ? table->StingersSource()->OneShotCount() : -1; }
};
} // namespace

// The static functions must do nothing, without failing, both with no table and with a table that
// has no album. A refused mood does not use up the first play, which would otherwise cost the next
// accepted mood its beat restart.
TEST(TurnTable, DoesNothingWithoutADirectorOrAnAlbum) {
    Director d;
    EXPECT_FALSE(TurnTable::PutARecordOn(Director::Mood(Mains::Tense)));
    TurnTable::PlayStinger(Stingers::Death); // nothing, no failure
    TurnTable::SetMainsVolume(0.5f);
    d.Enable(false);
    EXPECT_EQ(TurnTable::_instance(), d.table);
    EXPECT_FALSE(TurnTable::IsReady());
    EXPECT_FALSE(TurnTable::PutARecordOn(Director::Mood(Mains::Tense)));
    EXPECT_TRUE(TurnTable::IsFirstPlay());
}

TEST(TurnTable, FirstMoodRestartsTheBeatAndStartsEveryLayerAtSampleZero) {
    Director d;
    // Game time has to be past 0, or the beat would stand at zero even without a restart.
    d.h.Step(45);
    auto& table = d.Enable();
    EXPECT_TRUE(TurnTable::IsReady());
    // Three layers with two sources each for cross-fading, plus one source for stingers.
    EXPECT_EQ(d.obj.GetComponents<engine::AudioSource>().size(), 7u);
    MoodConfig mood = Director::Mood(Mains::FuryTiff, Unders::Faster, Toppers::SunDisk);
    mood.RoomShape = MoodConfig::RoomShapes::Claustrophobic;
    mood.BeatMultiplier = 2.0f;
    ASSERT_TRUE(TurnTable::PutARecordOn(mood));
    EXPECT_FALSE(TurnTable::IsFirstPlay());
    EXPECT_EQ(Metronome::GetBeatPhase01(Metronome::ChannelIds::InternalClock), 1.0f);
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
    EXPECT_EQ(TurnTable::BeatMultiplier(), 2.0f);
    EXPECT_EQ(d.zone.ReverbPreset, engine::AudioReverbPreset::Cave);
    EXPECT_EQ(TurnTable::CurrentRoomShape(), MoodConfig::RoomShapes::Claustrophobic);
    EXPECT_EQ(TurnTable::CurrentMain(), Mains::FuryTiff);
    EXPECT_EQ(Director::ClipOf(table.MainsChannel()), "tiff");
    EXPECT_EQ(Director::ClipOf(table.PacingsChannel()), "faster");
    EXPECT_EQ(Director::ClipOf(table.ThemesChannel()), "sun");
    for (const auto* ch : {&table.MainsChannel(), &table.PacingsChannel(), &table.ThemesChannel()}) {
        EXPECT_EQ((*ch)->ActiveSource()->GetTimeSamples(), 0);
        EXPECT_TRUE((*ch)->ActiveSource()->IsPlayingClip());
        EXPECT_EQ((*ch)->ActiveSource()->OutputAudioMixerGroup, d.group);
    }
    // The stinger source stays out of the layer group, so lowering that group does not lower the
    // stinger that caused it.
    EXPECT_EQ(table.StingersSource()->OutputAudioMixerGroup, nullptr);
    d.h.StepSeconds(2.3f);
    EXPECT_FLOAT_EQ(table.MainsChannel()->ActiveSource()->GetVolume(), 1.0f);

    // The next mood does not restart the beat.
    d.h.Step(40);
    TurnTable::PutARecordOn(Director::Mood(Mains::Tense));
    EXPECT_GT(Metronome::GetBeatCount(), 0);
}

// The same mood again takes another clip only where the album offers one. Tense has two, so the
// main layer cross-fades; the under layer gets the clip it is already playing, and its source,
// position and volume must not change.
TEST(TurnTable, SameMoodTwiceTakesTheNextVariationAndLeavesSingleClipsAlone) {
    Director d;
    auto& table = d.Enable();
    const MoodConfig mood = Director::Mood(Mains::Tense, Unders::Faster);
    TurnTable::PutARecordOn(mood);
    const std::string first = Director::ClipOf(table.MainsChannel());
    d.h.StepSeconds(2.3f);
    engine::AudioSource* under = table.PacingsChannel()->ActiveSource();
    const int underPosition = under->GetTimeSamples();
    TurnTable::PutARecordOn(mood);
    EXPECT_NE(Director::ClipOf(table.MainsChannel()), first);
    EXPECT_EQ(table.PacingsChannel()->ActiveSource(), under);
    EXPECT_EQ(under->GetTimeSamples(), underPosition);
    EXPECT_FLOAT_EQ(under->GetVolume(), 1.0f);
}

// Covers the mix modes through the director. Changing only the mains keeps the position, 850 - 2 *
// 400 = 50. A StartOver mood goes to 0, where syncing would have given 300.
TEST(TurnTable, MoodsStartInSyncOrFromTheStart) {
    Director d;
    auto& table = d.Enable();
    TurnTable::PutARecordOn(Director::Mood(Mains::FuryTiff));
    d.h.StepSeconds(2.3f);
    table.MainsChannel()->ActiveSource()->SetTimeSamples(850);
    TurnTable::ChangeMainsOnly(Mains::FuryClash);
    EXPECT_EQ(table.MainsChannel()->ActiveSource()->GetTimeSamples(), 50);
    EXPECT_EQ(TurnTable::CurrentMain(), Mains::FuryClash);
    d.h.StepSeconds(2.3f);
    table.MainsChannel()->ActiveSource()->SetTimeSamples(300);
    TurnTable::PutARecordOn(Director::Mood(Mains::FuryTiff, Unders::Silent, Toppers::Silent, MoodConfig::MixModes::StartOver));
    EXPECT_EQ(Director::ClipOf(table.MainsChannel()), "tiff");
    EXPECT_EQ(table.MainsChannel()->ActiveSource()->GetTimeSamples(), 0);
}

TEST(TurnTable, MainScoreChangesPlayTheFirstMatchingTransitionStinger) {
    Director d;
    // Two rules for the same pair of scores: the search stops at the first match, so the order of
    // the list decides and only one stinger plays.
    d.album->TransitionStingers.push_back({Mains::FuryTiff, Mains::FuryClash, Stingers::Victory});
    d.album->TransitionStingers.push_back({Mains::FuryTiff, Mains::FuryClash, Stingers::Death});
    d.Enable();
    // The first mood also changes the main score, from Silent, but no rule covers that pair.
    TurnTable::PutARecordOn(Director::Mood(Mains::FuryTiff));
    EXPECT_EQ(d.OneShots(), 0);
    TurnTable::PutARecordOn(Director::Mood(Mains::FuryTiff));
    EXPECT_EQ(d.OneShots(), 0) << "same main score: no stinger";
    TurnTable::ChangeMainsOnly(Mains::FuryClash);
    ASSERT_EQ(d.OneShots(), 1);
    EXPECT_EQ(d.table->StingersSource()->OneShots()[0].Clip->GetName(), "victory");
}

TEST(TurnTable, LayerVolumeCutsTheFadeAndStopsTheOldClip) {
    Director d;
    auto& table = d.Enable();
    TurnTable::PutARecordOn(Director::Mood(Mains::Silent, Unders::Silent, Toppers::SunDisk));
    d.h.StepSeconds(2.3f);
    TurnTable::ChangeToppersOnly(Toppers::MadCowMonster);
    // Setting a layer's volume cuts its fade. Five frames are about 0.08 s, less than one fade
    // step, so the new clip would still be at 0 if the fade went on; instead it has the requested
    // volume and the old clip is stopped.
    for (int i = 0; i < 5; ++i) {
        TurnTable::SetToppersVolume(0.3f); // an actor sets it every frame
        d.h.Step(1);
    }
    EXPECT_EQ(Director::ClipOf(table.ThemesChannel()), "cow");
    EXPECT_FLOAT_EQ(table.ThemesChannel()->ActiveSource()->GetVolume(), 0.3f);
    EXPECT_FALSE(table.ThemesChannel()->SpareSource()->IsPlayingClip());
    // These layers have never had a clip, and setting their volume must be harmless.
    TurnTable::SetUndersVolume(0.5f);
    TurnTable::SetMainsVolume(0.5f);
}

// The wipe event puts on a mood with Silent in every layer. A layer goes quiet only by fading to a
// clip listed under its Silent key; without one it keeps playing.
TEST(TurnTable, WipeFadesToTheSilentMoodWhereTheAlbumHasSilentClips) {
    Director d;
    auto& table = d.Enable();
    MoodConfig mood = Director::Mood(Mains::FuryTiff, Unders::Faster, Toppers::SunDisk);
    mood.BeatMultiplier = 2.0f;
    mood.RoomShape = MoodConfig::RoomShapes::Claustrophobic;
    TurnTable::PutARecordOn(mood);
    d.h.StepSeconds(2.3f);

    // No clips for the Silent keys: the music goes on; room and speed factor still reset.
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    EXPECT_EQ(Director::ClipOf(table.MainsChannel()), "tiff");
    EXPECT_EQ(d.zone.ReverbPreset, engine::AudioReverbPreset::Room);
    EXPECT_EQ(TurnTable::BeatMultiplier(), 1.0f);
    // The current main is the score last asked for, not the one heard: the layer above still plays
    // its old clip.
    EXPECT_EQ(TurnTable::CurrentMain(), Mains::Silent);

    // The table shares this album object and looks clips up when a mood is put on, so entries
    // added now count for the next wipe.
    d.album->MainsConfig.emplace_back(Mains::Silent, std::vector<AudioClipPtr>{C("hush")});
    d.album->UndersConfig.emplace_back(Unders::Silent, std::vector<AudioClipPtr>{C("hush-u")});
    d.album->ToppersConfig.emplace_back(Toppers::Silent, std::vector<AudioClipPtr>{C("hush-t")});
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    d.h.StepSeconds(2.3f);
    EXPECT_EQ(Director::ClipOf(table.MainsChannel()), "hush");
    EXPECT_EQ(Director::ClipOf(table.PacingsChannel()), "hush-u");
    EXPECT_EQ(Director::ClipOf(table.ThemesChannel()), "hush-t");
    int sounding = 0;
    for (auto* s : d.obj.GetComponents<engine::AudioSource>()) sounding += s->IsPlayingClip() ? 1 : 0;
    // One source per layer: the old clips have stopped, and the stinger source is idle.
    EXPECT_EQ(sounding, 3);
}

TEST(TurnTable, StingersDuckTheMixAndTheEarliestRestoreWins) {
    Director d;
    d.Enable();
    // The event is handled at once, so the stinger and the snapshot can be checked before time
    // moves.
    EventBinder::Trigger(HeroEventTypes::Died); // death clip is 1.5 s long
    EXPECT_EQ(d.OneShots(), 1);
    EXPECT_EQ(d.mixer.CurrentSnapshot(), d.ducked);
    d.h.Step(2); // 1/32 s into the 0.05 s move
    // The level moves in a straight line from 1 to 0.25 in 0.05 s. After 0.03125 s that is 0.625
    // of the way: 1 - 0.75 * 0.625 = 0.53125.
    EXPECT_NEAR(d.group->GetLevel(), 1.0f - 0.75f * (0.03125f / 0.05f), 1e-4f);
    d.h.Step(2);
    EXPECT_FLOAT_EQ(d.group->GetLevel(), 0.25f);
    EXPECT_FLOAT_EQ(d.table->StingersSource()->EffectiveVolume(), 1.0f) << "stingers are not ducked";

    // Each stinger schedules its own restore after its own length, and a later one does not cancel
    // or extend an earlier one. The 0.5 s clip therefore brings the mix back while the 1.5 s clip
    // still plays.
    EventBinder::Trigger(HeroEventTypes::GainedLifePoints); // 0.5 s: its restore comes first
    EXPECT_EQ(d.OneShots(), 2);
    d.h.StepSeconds(0.5f);
    EXPECT_EQ(d.mixer.CurrentSnapshot(), d.full);
    d.h.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(d.group->GetLevel(), 1.0f);
    EXPECT_EQ(d.OneShots(), 1) << "the death stinger still sounds";

    // A key without a clip must not lower the mix either, since no stinger length would exist to
    // time the restore.
    TurnTable::PlayStinger(Stingers::Silent); // no clip: nothing, no duck
    EXPECT_EQ(d.mixer.CurrentSnapshot(), d.full);
}

// Brackets the restore around the clip's 1.5 s: still ducked at 1.45 s, full chosen by 1.55 s with
// the level still moving, and the move finished by 1.66 s.
TEST(TurnTable, RestoreStartsAfterTheStingersLength) {
    Director d;
    d.Enable();
    TurnTable::PlayStinger(Stingers::Death);
    d.h.StepSeconds(1.45f);
    EXPECT_EQ(d.mixer.CurrentSnapshot(), d.ducked);
    d.h.StepSeconds(0.1f);
    EXPECT_EQ(d.mixer.CurrentSnapshot(), d.full);
    EXPECT_TRUE(d.mixer.IsTransitioning());
    d.h.StepSeconds(0.11f);
    EXPECT_FALSE(d.mixer.IsTransitioning());
}

// Switches the table off in the middle of three cross-fades and a pending restore. Its sources,
// channels and event handlers go at once, while routines already started run on and have to cope
// with the missing sources.
TEST(TurnTable, SwitchingOffUnbindsResetsAndLetsRunningFadesEndSafely) {
    Director d;
    d.Enable();
    TurnTable::PutARecordOn(Director::Mood(Mains::FuryTiff, Unders::Faster, Toppers::SunDisk));
    MoodConfig fast = Director::Mood(Mains::Tense, Unders::FireballLight, Toppers::MadCowMonster);
    fast.BeatMultiplier = 2.0f;
    d.h.StepSeconds(2.3f);
    TurnTable::PutARecordOn(fast);
    TurnTable::PlayStinger(Stingers::Death);
    d.h.StepSeconds(0.5f); // fades and the restore are under way
    d.table->SetEnabled(false);
    EXPECT_FALSE(TurnTable::IsReady());
    EXPECT_EQ(TurnTable::_instance(), nullptr);
    // The speed factor belongs to the static beat clock, so the table has to put it back or it
    // would outlast the music.
    EXPECT_EQ(TurnTable::BeatMultiplier(), 1.0f);
    EXPECT_EQ(d.table->MainsChannel(), nullptr);
    EXPECT_EQ(d.table->StingersSource(), nullptr);
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::Died), 0);
    EXPECT_EQ(TurnTable::CurrentMain(), Mains::Tense) << "kept after the director is gone";
    // Together with the 0.5 s before the switch-off this passes both the 1.5 s of the stinger and
    // the 2.2 s of the fades, so none of the routines is left waiting.
    d.h.StepSeconds(2.0f);
    EXPECT_TRUE(d.obj.GetComponents<engine::AudioSource>().empty());
    EXPECT_EQ(d.h.CountLogs(engine::LogType::Exception), 0);
    // If the restore had ended with the table, the mixer would stay ducked with nothing left to
    // raise it.
    EXPECT_EQ(d.mixer.CurrentSnapshot(), d.full) << "the pending restore still ran";
    EventBinder::Trigger(HeroEventTypes::Died); // nobody listens

    // Enabled again: fresh sources, the first mood restarts the beat.
    d.h.Step(30);
    d.table->SetEnabled(true);
    // Enabling sets the first-play flag again, although the current main was kept. The next mood
    // therefore restarts the beat and begins at sample 0.
    EXPECT_TRUE(TurnTable::IsFirstPlay());
    TurnTable::PutARecordOn(Director::Mood(Mains::FuryClash));
    EXPECT_EQ(Metronome::GetBeatCount(), 0);
    EXPECT_EQ(d.table->MainsChannel()->ActiveSource()->GetTimeSamples(), 0);
}

// Enable is not used here, because the flag and the test mood have to be set before the object
// becomes active; the mood is put on during that switch, without a call from the test.
TEST(TurnTable, PlayOnEnablePutsTheTestMoodOn) {
    Director d;
    d.obj.SetActive(false);
    auto& table = d.obj.AddComponent<TurnTable>();
    table.SetAlbumConfigAsset(d.album);
    table.PlayOnEnable = true;
    table.testConfig = Director::Mood(Mains::FuryClash);
    d.obj.SetActive(true);
    EXPECT_EQ(Director::ClipOf(table.MainsChannel()), "clash");
}
