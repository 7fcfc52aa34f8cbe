/*
 * Checks that a note list is played in game time: each entry is waited for and then sent to the
 * reactors of its note while an audio clip runs beside it. The fixture files one Listener under C1
 * and one under D1, and MakeRoller builds a roller that shares the fixture's list. A typical test
 * fills the list, makes the roller, steps the harness and compares the times heard. The roll
 * begins one frame after switch-on, which is why expected times count from the current time plus
 * kFrame.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "tests/note_engine/MidiParser/MidiBytes.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"
#include "note_engine/NoteReactors/AnimatorReactor.h"
#include "note_engine/PianoRoll/PianoRoller.h"

#include <gtest/gtest.h>

using namespace Tamberlo;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Notes what reached it, with the game time.
class Listener : public AbstractNoteReactor {
public:
    // Each pair holds the text of the event and the game time at which it arrived, so a test can
    // check order and timing from one list.
    std::shared_ptr<std::vector<std::pair<std::string, float>>> Heard = std::make_shared<std::vector<std::pair<std::string, float>>>();
    void HandleNoteBegan() override { Heard->emplace_back(TriggeringNote.ToString() + " on", engine::Time::GetTime()); }
    void HandleNoteEnded() override { Heard->emplace_back(TriggeringNote.ToString() + " off", engine::Time::GetTime()); }
};

NoteInfoWithTime Entry(AllNotes note, NoteInfoTypes type, float delta, float elapsed) {
    NoteInfoWithTime e;
    e.NoteValue.Value = note;
    e.NoteType = type;
    e.DeltaTimeSeconds = delta;
    e.ElapsedTimeSeconds = elapsed;
    return e;
}

constexpr auto On = NoteInfoTypes::NoteOn;
constexpr auto Off = NoteInfoTypes::NoteOff;

class PianoRollerTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Shared with the roller and not copied, so a change made while the roll is running is seen by
    // it.
    std::shared_ptr<MidiParserSO> notes = std::make_shared<MidiParserSO>();
    // 480000 samples at 48000 a second make 10 s, longer than a test here runs, so the clip does
    // not end by itself before the checks.
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Create("music", 48000 * 10, 1, 48000);
    Listener* c1 = nullptr;
    Listener* d1 = nullptr;

    void SetUp() override {
        auto& w = engine::World::Current();
        auto& a = w.CreateObject("c1");
        auto& b = w.CreateObject("d1");
        w.Build([&] {
            c1 = &a.AddComponent<Listener>();
            c1->TriggeringNote.Value = AllNotes::C1;
            d1 = &b.AddComponent<Listener>();
            d1->TriggeringNote.Value = AllNotes::D1;
        });
    }

    // Source and roller are added in one Build callback, so the roller has its settings and its
    // audio source by the time it is switched on. Without a clip there is no roll at all, which
    // some tests use to look at the waiting rule alone or at silence.
    PianoRoller& MakeRoller(bool loop, bool withClip = true) {
        auto& obj = engine::World::Current().CreateObject("roller");
        PianoRoller* roller = nullptr;
        engine::World::Current().Build([&] {
            auto& source = obj.AddComponent<engine::AudioSource>();
            source.PlayOnAwake = true;
            roller = &obj.AddComponent<PianoRoller>();
            roller->LoopEndlessly = loop;
            roller->ParsedMidi = notes;
            if (withClip) roller->AudioToPlay = clip;
        });
        return *roller;
    }
};

} // namespace

TEST_F(PianoRollerTest, NotesFireAtTheirElapsedTimesChordsInOneStep) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.5f, 0.5f), Entry(AllNotes::D1, On, 0.0f, 0.5f),
                          Entry(AllNotes::C1, Off, 0.5f, 1.0f)};
    const float t0 = engine::Time::GetTime();
    auto& roller = MakeRoller(false);
    auto* source = roller.GetComponent<engine::AudioSource>();
    EXPECT_FALSE(source->IsPlayingClip()); // stopped at switch-on, started one frame later
    h.Step(1);
    EXPECT_TRUE(source->IsPlayingClip());
    EXPECT_EQ(source->GetClip(), clip);
    const float start = t0 + kFrame;
    h.StepSeconds(1.2f);
    ASSERT_EQ(c1->Heard->size(), 2u);
    ASSERT_EQ(d1->Heard->size(), 1u);
    // The first note waits its own delta instead of firing at the start.
    EXPECT_NEAR((*c1->Heard)[0].second - start, 0.5f, kFrame + 1e-4f);
    // Exact equality is meant: an entry with a wait of 0 fires in the same step as the one before
    // it, so both read the same clock.
    EXPECT_EQ((*d1->Heard)[0].second, (*c1->Heard)[0].second);
    // A note can fire only when a frame is stepped, so it may come up to one frame late; the small
    // extra term covers rounding.
    EXPECT_NEAR((*c1->Heard)[1].second - start, 1.0f, kFrame + 1e-4f);
    EXPECT_EQ((*c1->Heard)[1].first, "C1 24 off");
    h.StepSeconds(1.0f);
    EXPECT_EQ(c1->Heard->size(), 2u); // no loop
}

TEST_F(PianoRollerTest, AnAnimatorReactorWithoutAnimatorSaysSoOnceAndTheRollPlaysOn) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.25f, 0.25f), Entry(AllNotes::D1, On, 0.0f, 0.25f),
                          Entry(AllNotes::C1, Off, 0.25f, 0.5f), Entry(AllNotes::D1, Off, 0.0f, 0.5f)};
    engine::World& w = engine::World::Current();
    engine::GameObject& drum = w.CreateObject("Drum Without Animator");
    w.Build([&] { drum.AddComponent<AnimatorReactor>().TriggeringNote.Value = AllNotes::C1; });
    // Without this, c1 would be called before the drum's reactor, and the test would not show that
    // the walk goes on after it.
    c1->SetEnabled(false);  // files it again, behind the reactor without an animator
    c1->SetEnabled(true);
    MakeRoller(true);
    // The 0.1 s beyond four passes is less than the first wait of 0.25 s, so no note of a fifth
    // pass is counted.
    h.StepSeconds(2.1f);  // four passes of 0.5 s

    // Four passes with one on and one off each make eight.
    EXPECT_EQ(c1->Heard->size(), 8u) << "the note's other reactors still react";
    EXPECT_EQ(d1->Heard->size(), 8u) << "the roll goes on";
    int said = 0;
    for (const auto& line : h.Logs()) {
        if (line.Text.find("AnimatorReactor") != std::string::npos && line.Text.find("Drum Without Animator") != std::string::npos) ++said;
    }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

TEST_F(PianoRollerTest, DriftBeyondFiftyMillisecondsCorrectsTheNextWait) {
    PianoRoller& roller = MakeRoller(false, /*withClip=*/false); // no roll: only the wait rule
    h.Step(1);
    // The rule compares the time at which the plain wait would end with the entry's elapsed time.
    // At clock 0 a wait of 0.5 s ends at 0.5: against 0.46 it is 0.04 s late and stays as it is,
    // against 0.4 it is 0.1 s late and shrinks to 0.325 s, and against 0.6 it is 0.1 s early and
    // grows to 0.6 s.
    const struct {
        const char* name;
        float delta;
        float elapsed; // with the clock at 0 s into the pass
        float wait;
    } cases[] = {
        {"on schedule", 0.5f, 0.5f, 0.5f},
        {"within the window late", 0.5f, 0.46f, 0.5f},
        {"late", 0.5f, 0.4f, 0.5f * 0.65f},
        {"early", 0.5f, 0.6f, 0.5f * 1.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Adding the clock to the elapsed time cancels the frame already stepped, so each case
        // behaves as if the pass had just begun.
        const float now = roller.RealTimeElapsed();
        EXPECT_FLOAT_EQ(roller.CorrectedWait(Entry(AllNotes::C1, On, c.delta, c.elapsed + now)), c.wait);
    }
}

TEST_F(PianoRollerTest, LateRollShortensItsWaitAndCatchesUp) {
    // The second entry claims an elapsed time the roll is already 0.3 s past.
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.5f, 0.5f), Entry(AllNotes::D1, On, 0.4f, 0.6f)};
    const float start = engine::Time::GetTime() + kFrame;
    MakeRoller(false);
    h.StepSeconds(1.5f);
    ASSERT_EQ(d1->Heard->size(), 1u);
    // After the first note at 0.5 s, a full wait of 0.4 s would end at 0.9 s, well past the
    // claimed 0.6 s. Shortened to 0.26 s it ends near 0.76 s. Two waits can each overrun by a
    // frame, hence the two frames allowed.
    EXPECT_NEAR((*d1->Heard)[0].second - start, 0.5f + 0.4f * 0.65f, 2 * kFrame);
}

TEST_F(PianoRollerTest, LoopingStartsTheNextPassAfterTheLastEntry) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.25f, 0.25f), Entry(AllNotes::C1, Off, 0.25f, 0.5f)};
    const float start = engine::Time::GetTime() + kFrame;
    MakeRoller(true);
    // The four events fall at 0.25, 0.5, 0.75 and 1.0 s; the next would be due at 1.25 s, after
    // the stepping has ended.
    h.StepSeconds(1.1f);
    ASSERT_EQ(c1->Heard->size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR((*c1->Heard)[i].second - start, 0.25f * (i + 1), 2 * kFrame) << i;
}

TEST_F(PianoRollerTest, LoopOverAListWithoutWaitsYieldsEveryFrame) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.0f, 0.0f)};
    MakeRoller(true);
    h.Step(1);
    // The count after the first frame is only a starting point; what matters is that it then grows
    // by exactly one a frame.
    const size_t first = c1->Heard->size();
    h.Step(10);
    EXPECT_EQ(c1->Heard->size(), first + 10); // one pass per frame
    // Clearing the shared list in mid-roll leaves passes with no entry and no wait. A pass that
    // did not yield would keep the next step from returning.
    notes->ParsedNotes.clear();
    h.Step(5); // an empty list loops without hanging
}

TEST_F(PianoRollerTest, SwitchingOffStopsAndSwitchingOnRestartsFromTheFirstNote) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.25f, 0.25f), Entry(AllNotes::D1, On, 0.5f, 0.75f)};
    auto& roller = MakeRoller(false);
    // At 0.4 s C1 has fired at 0.25 s, while D1 is not due until 0.75 s.
    h.StepSeconds(0.4f);
    EXPECT_EQ(c1->Heard->size(), 1u);
    roller.SetEnabled(false);
    EXPECT_FALSE(roller.GetComponent<engine::AudioSource>()->IsPlayingClip());
    h.StepSeconds(1.0f);
    // More than enough time has gone by for D1, so the pending wait was dropped at switch-off and
    // did not run on in the background.
    EXPECT_TRUE(d1->Heard->empty());
    roller.SetEnabled(true);
    h.StepSeconds(0.4f);
    // A second C1 proves the restart; a roll that resumed where it stopped would go on with D1
    // instead.
    EXPECT_EQ(c1->Heard->size(), 2u);
    EXPECT_TRUE(roller.GetComponent<engine::AudioSource>()->IsPlayingClip());
}

TEST_F(PianoRollerTest, NothingPlaysOrIsReportedWithoutAClip) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.1f, 0.1f)};
    auto& roller = MakeRoller(false, /*withClip=*/false);
    h.StepSeconds(0.5f);
    // The list has a note due at 0.1 s, so the missing clip holds back the notes as well as the
    // sound.
    EXPECT_TRUE(c1->Heard->empty());
    EXPECT_FALSE(roller.GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_TRUE(h.Logs().empty());
}

TEST_F(PianoRollerTest, TimeScaleZeroPausesTheRoll) {
    notes->ParsedNotes = {Entry(AllNotes::C1, On, 0.25f, 0.25f)};
    MakeRoller(false);
    h.Step(1);
    // One frame has been stepped before this, so the roll is already waiting for its first note
    // when the clock stops.
    engine::Time::SetTimeScale(0.0f);
    h.StepSeconds(1.0f);
    EXPECT_TRUE(c1->Heard->empty());
    engine::Time::SetTimeScale(1.0f);
    // The wait continues from where it stood, and 0.4 s is enough for the 0.25 s it needs.
    h.StepSeconds(0.4f);
    EXPECT_EQ(c1->Heard->size(), 1u);
}

TEST_F(PianoRollerTest, MissingAudioSourceIsReported) {
    auto& obj = engine::World::Current().CreateObject("bare");
    // Added outside Build, so the component is switched on at once and the message is there
    // without a frame being stepped.
    obj.AddComponent<PianoRoller>();
    EXPECT_TRUE(h.HasLogContaining("PianoRoller requires an AudioSource component."));
}

TEST_F(PianoRollerTest, ImportedTwoTrackFilePlaysEachNoteAtItsTimeInTheFile) {
    // Two parallel tracks at 120 bpm: C1 at 0.5 s and 1.5 s, D1 at 1.0 s.
    engine::testing::Harness& harness = h;
    const std::string root = engine::Application::PersistentDataPath() + "/assets";
    Quintaro::PlatformAware::BuildSafeEditorTools::SetAssetRoot(root);
    midi_test::Track a, b;
    // The deltas are ticks at 480 to a quarter. In the first track they add up to 480, 720, 1440
    // and 1680, which at 0.5 s a quarter gives 0.5, 0.75, 1.5 and 1.75 s.
    a.On(480, 24).Off(240, 24).On(720, 24).Off(240, 24);
    // 960 and 1200 ticks put D1 at 1.0 and 1.25 s, between the two C1 notes, so the tracks have to
    // be merged by time and not played one after the other.
    b.On(960, 26).Off(240, 26);
    midi_test::WriteFile(root + "/__TamberloData/SourceMidi/duet.mid", midi_test::File(1, 480, {a, b}));
    notes->MidiFileName = "duet.mid";
    // Parsing fills the list the roller will share, so it comes before MakeRoller.
    notes->ParseMidiFile();
    ASSERT_EQ(notes->ParsedNotes.size(), 6u);

    const float start = engine::Time::GetTime() + kFrame;
    MakeRoller(false);
    harness.StepSeconds(2.0f);
    ASSERT_EQ(c1->Heard->size(), 4u);
    ASSERT_EQ(d1->Heard->size(), 2u);
    const float expectedC1[] = {0.5f, 0.75f, 1.5f, 1.75f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR((*c1->Heard)[i].second - start, expectedC1[i], 2 * kFrame) << i;
    EXPECT_NEAR((*d1->Heard)[0].second - start, 1.0f, 2 * kFrame);
    EXPECT_NEAR((*d1->Heard)[1].second - start, 1.25f, 2 * kFrame);
}
