/*
 * Checks that MIDI bytes built in memory become a timed note list, and that such a list survives
 * being saved as JSON and loaded back. Most tests write a file below the asset root set by the
 * fixture, let a MidiParserSO parse it by name and compare the entries with a hand-computed table
 * of note, type, wait and running time. The importer tests switch the editor session on first,
 * then read back what ImportNoteListAsset saved. The last test works without the fixture and
 * compares text written with the help of a second thread against text made in one go.
 */
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "note_engine/MidiParser/MidiAssetImport.h"
#include "note_engine/MidiParser/MidiParserSO.h"
#include "tests/note_engine/MidiParser/MidiBytes.h"

#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

using namespace Tamberlo;
using midi_test::File;
using midi_test::Track;
using Quintaro::PlatformAware::BuildSafeEditorTools;

namespace {

// Members are built in the order they are declared, so the harness already exists when root asks
// for the data path.
class MidiParserTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::string root = engine::Application::PersistentDataPath() + "/assets";

    // Asset paths that begin with "Assets/" stand for this folder on disk, so it has to be set
    // before a test parses or imports.
    void SetUp() override { BuildSafeEditorTools::SetAssetRoot(root); }

    // The file goes to the folder in which ParseMidiFile looks up MidiFileName, so it must be
    // written before the parse. The asset comes back by value, which lets a test look at the list
    // as well as at the tempo and tick values. An exception from the parser passes through to the
    // test.
    MidiParserSO Import(const midi_test::Bytes& bytes, const std::string& name = "song.mid") {
        midi_test::WriteFile(root + "/__TamberloData/SourceMidi/" + name, bytes);
        MidiParserSO asset;
        asset.MidiFileName = name;
        asset.ParseMidiFile();
        return asset;
    }
};

// Both times are in seconds: delta is the wait since the entry listed before, elapsed the time
// since the start of the file.
struct Expected {
    AllNotes note;
    NoteInfoTypes type;
    float delta;
    float elapsed;
};

void ExpectNotes(const std::vector<NoteInfoWithTime>& notes, const std::vector<Expected>& expected) {
    // A fatal check leaves only this helper, so a list of the wrong length is not indexed past its
    // end, while the calling test still goes on with its other checks.
    ASSERT_EQ(notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].NoteValue.Value, expected[i].note);
        EXPECT_EQ(notes[i].NoteType, expected[i].type);
        EXPECT_FLOAT_EQ(notes[i].DeltaTimeSeconds, expected[i].delta);
        EXPECT_FLOAT_EQ(notes[i].ElapsedTimeSeconds, expected[i].elapsed);
    }
}

// Binary mode keeps line breaks as given and trunc drops the old content. The temporary stream
// closes at the end of the statement, so the text is on disk before the next line reads it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

constexpr auto On = NoteInfoTypes::NoteOn;
constexpr auto Off = NoteInfoTypes::NoteOff;

} // namespace

TEST_F(MidiParserTest, ChordGivesOneEntryPerNoteAtOneInstant) {
    Track t;
    t.On(480, 24).On(0, 28).On(0, 31).Off(480, 24).Off(0, 28).Off(0, 31);
    const MidiParserSO asset = Import(File(0, 480, {t}));
    EXPECT_TRUE(h.HasLog("Midi expected at Assets/__TamberloData/SourceMidi/song.mid"));
    // With no tempo event a quarter lasts 0.5 s, and 480 ticks are one quarter here. The first
    // note of the chord carries the whole wait and the others wait 0, so all three share one
    // elapsed time.
    ExpectNotes(asset.ParsedNotes, {{AllNotes::C1, On, 0.5f, 0.5f}, {AllNotes::E1, On, 0.0f, 0.5f},
                                    {AllNotes::G1, On, 0.0f, 0.5f}, {AllNotes::C1, Off, 0.5f, 1.0f},
                                    {AllNotes::E1, Off, 0.0f, 1.0f}, {AllNotes::G1, Off, 0.0f, 1.0f}});
    EXPECT_EQ(asset.TicksPerQuarterNote(), 480.0);
}

TEST_F(MidiParserTest, RepeatsOfANoteAtOneInstantKeepOnlyTheFirst) {
    Track t;
    // Struck twice at once; then ended and struck again at one instant.
    t.On(0, 36).On(0, 36).Off(480, 36).On(0, 36).Off(480, 36);
    // Two of the five events are missing: the second strike at 0 s, and the strike at 0.5 s that
    // follows the end of the same note. A repeat is thus judged by note number and instant,
    // whatever its type, and the event that comes first in the file wins.
    ExpectNotes(Import(File(0, 480, {t})).ParsedNotes,
                {{AllNotes::C2, On, 0.0f, 0.0f}, {AllNotes::C2, Off, 0.5f, 0.5f}, {AllNotes::C2, Off, 0.5f, 1.0f}});
}

TEST_F(MidiParserTest, TracksPlayInParallelAndDeltasAddUpToElapsedTimes) {
    // Each track lasts 2 s; the second starts its note half a second in.
    Track a, b;
    // 1920 ticks are four quarters, or 2 s. The other track reaches the same end as 480 + 1440
    // ticks.
    a.On(0, 24).Off(1920, 24);
    b.Meta(0, 0x03, "Bass").On(480, 36).Off(1440, 36);
    const MidiParserSO asset = Import(File(1, 480, {a, b}));
    // The waits run across the merged list and not within one track. C1 ends four quarters after
    // it began in its own track, but its entry waits only 1.5 s, because C2 was listed at 0.5 s in
    // between.
    ExpectNotes(asset.ParsedNotes, {{AllNotes::C1, On, 0.0f, 0.0f}, {AllNotes::C2, On, 0.5f, 0.5f},
                                    {AllNotes::C1, Off, 1.5f, 2.0f}, {AllNotes::C2, Off, 0.0f, 2.0f}});
}

TEST_F(MidiParserTest, TempoAndSkippedEventsKeepTheirDeltas) {
    Track t;
    // The channel event and the tempo change yield no entry of their own, so their ticks are
    // carried over to the next listed note. Dropping them would move that note from 2 s to 1 s.
    t.Channel(480, 0xC0, {5}).Tempo(480, 1000000).On(480, 24).Off(480, 24);
    const MidiParserSO asset = Import(File(0, 480, {t}));
    // 0.5 s + 0.5 s at 120 bpm, then 1 s per quarter at 60 bpm.
    ExpectNotes(asset.ParsedNotes, {{AllNotes::C1, On, 2.0f, 2.0f}, {AllNotes::C1, Off, 1.0f, 3.0f}});
    // This is in microseconds per quarter, so one million means 60 quarters a minute.
    EXPECT_EQ(asset.TempoInMicroseconds(), 1000000);
}

TEST_F(MidiParserTest, UnnamedNotesWarnAndStayOutOfTheListWithoutShiftingTime) {
    Track t;
    // The last event stands at 480 + 0 + 480 + 480 ticks, which is 1.5 s. Note 60 has no name in
    // AllNotes and is left out; number 0 has one, InvalidDefault, so it is left out too but
    // without a warning.
    t.On(480, 60).On(0, 0).Off(480, 60).On(480, 47);
    const MidiParserSO asset = Import(File(0, 480, {t}));
    ExpectNotes(asset.ParsedNotes, {{AllNotes::B2, On, 1.5f, 1.5f}});
    EXPECT_EQ(h.CountLogs(engine::LogType::Warning), 4); // two per note 60 event; none for note 0
    EXPECT_TRUE(h.HasLog("Warning: The value '60' is not defined in AllNotes."));
    EXPECT_TRUE(h.HasLog("Weird note mapping happened! Input Enum #60 mapped to InvalidDefault (#0)"));
}

TEST_F(MidiParserTest, FileWithoutNotesGivesAnEmptyList) {
    Track t;
    // A track name and a tempo are valid content without a note, so the import has to end normally
    // instead of throwing.
    t.Meta(0, 0x03, "Empty").Tempo(0, 400000);
    EXPECT_TRUE(Import(File(0, 480, {t})).ParsedNotes.empty());
}

TEST_F(MidiParserTest, BlankFileNameDoesNothing) {
    for (const char* name : {"", "  \t"}) {
        MidiParserSO asset;
        asset.MidiFileName = name;
        // The placeholder entry shows that a blank name returns before the list is cleared;
        // whitespace alone counts as blank.
        asset.ParsedNotes.push_back(NoteInfoWithTime{});
        asset.ParseMidiFile();
        EXPECT_EQ(asset.ParsedNotes.size(), 1u);
    }
    // Not even the message with the expected path is logged, so the return comes ahead of that as
    // well.
    EXPECT_TRUE(h.Logs().empty());
}

TEST_F(MidiParserTest, UnreadableFileFailsAfterClearingTheList) {
    MidiParserSO asset;
    asset.MidiFileName = "missing.mid";
    // In contrast to a blank name, a name that is given clears the list before the file is read.
    // After a failure the asset is therefore empty and does not hold the notes of an earlier
    // import.
    asset.ParsedNotes.push_back(NoteInfoWithTime{});
    EXPECT_THROW(asset.ParseMidiFile(), engine::InvalidOperationException);
    EXPECT_TRUE(asset.ParsedNotes.empty());
}

TEST_F(MidiParserTest, FileNameCannotLeaveTheAssetFolder) {
    MidiParserSO asset;
    // Counted from the SourceMidi folder, the three steps up pass __TamberloData and the asset
    // root and end in the data folder above it.
    asset.MidiFileName = "../../../outside.mid";
    // The exception type differs from that of a missing file, so a caller can tell a refused name
    // from a failed read.
    EXPECT_THROW(asset.ParseMidiFile(), engine::ArgumentException);
}

TEST_F(MidiParserTest, VerboseAndEventLoggingDescribeTheImport) {
    Track t;
    t.On(480, 24).Off(240, 24);
    midi_test::WriteFile(root + "/__TamberloData/SourceMidi/v.mid", File(0, 480, {t}));
    MidiParserSO asset;
    asset.MidiFileName = "v.mid";
    asset.VerboseLogging = true;
    asset.LogMIDIEventTypes = true;
    asset.ParseMidiFile();
    EXPECT_TRUE(h.HasLog("MidiEvent NoteOn"));
    EXPECT_TRUE(h.HasLog("MidiEvent EndOfTrack"));
    EXPECT_TRUE(h.HasLog("MIDI note number 24"));
    EXPECT_TRUE(h.HasLog("Elapsed 0.5 (wait 0.5) then C1 NoteOn"));
    // 240 ticks are half a quarter, 0.25 s, added to the 0.5 s at which the note began.
    EXPECT_TRUE(h.HasLog("Elapsed 0.75 (wait 0.25) then C1 NoteOff"));
}

TEST_F(MidiParserTest, NoteCountsMostFrequentFirstTiesInOrderOfAppearance) {
    MidiParserSO asset;
    for (AllNotes n : {AllNotes::D1, AllNotes::E1, AllNotes::E1, AllNotes::C1, AllNotes::D1, AllNotes::E1}) {
        NoteInfoWithTime note;
        // Type and times keep their defaults, since the counts depend on the note alone.
        note.NoteValue.Value = n;
        asset.ParsedNotes.push_back(note);
    }
    NoteInfoWithTime single;
    single.NoteValue.Value = AllNotes::C2;
    // C2 is put in front of the others. It and C1 both occur once, so the expected output has C2
    // first by appearance, although C1 has the lower number.
    asset.ParsedNotes.insert(asset.ParsedNotes.begin(), single);
    asset.OutputNoteCounts();
    std::vector<std::string> lines;
    for (const auto& entry : h.Logs()) lines.push_back(entry.Text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Note E1: 3 times", "Note D1: 2 times", "Note C2: 1 times",
                                               "Note C1: 1 times"}));
}

TEST_F(MidiParserTest, ToolImportSavesTheListAsJsonThatLoadsBack) {
    BuildSafeEditorTools::SetEditorSession(true);
    Track t;
    t.On(0, 24).Off(480, 24);
    midi_test::WriteFile(root + "/__TamberloData/SourceMidi/kick.mid", File(0, 480, {t}));
    // No AssetName is given, so the saved asset takes the name of the MIDI file with its extension
    // replaced: kick.mid becomes kick.json.
    const std::string path = ImportNoteListAsset({.MidiFileName = "kick.mid"});
    EXPECT_EQ(path, "Assets/__TamberloData/NoteLists/kick.json");
    const MidiParserSO loaded = LoadMidiParserSO(BuildSafeEditorTools::AssetFilePath(path));
    EXPECT_EQ(loaded.MidiFileName, "kick.mid");
    ExpectNotes(loaded.ParsedNotes, {{AllNotes::C1, On, 0.0f, 0.0f}, {AllNotes::C1, Off, 0.5f, 0.5f}});

    // An asset name that climbs out of the folder is refused, although the MIDI file itself is
    // fine. A blank MIDI name is an error here, whereas ParseMidiFile quietly ignores it.
    EXPECT_THROW(ImportNoteListAsset({.MidiFileName = "kick.mid", .AssetName = "../../x"}), engine::ArgumentException);
    EXPECT_THROW(ImportNoteListAsset({.MidiFileName = " "}), engine::ArgumentException);
}

TEST_F(MidiParserTest, ToolImportNeedsTheEditorSession) {
    EXPECT_THROW(ImportNoteListAsset({.MidiFileName = "kick.mid"}), engine::InvalidOperationException);
}

TEST_F(MidiParserTest, ImportOverAnAssetKeepsItsSettingsAndRefusesADamagedOne) {
    BuildSafeEditorTools::SetEditorSession(true);
    Track t;
    t.On(0, 24).Off(480, 24);
    midi_test::WriteFile(root + "/__TamberloData/SourceMidi/kick.mid", File(0, 480, {t}));
    const std::string file = BuildSafeEditorTools::AssetFilePath("Assets/__TamberloData/NoteLists/kick.json");
    ImportNoteListAsset({.MidiFileName = "kick.mid"});
    // The importer's own output is the base from which most cases are cut, and at the end it is
    // also the expected result.
    const std::string written = *engine::Files::ReadAllText(file);
    // Works on a fresh copy and changes the first match only. The text in from must occur in the
    // asset: otherwise find returns npos and std::string::replace throws out_of_range, which shows
    // at once that the layout has changed.
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = written;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The settings load answers what the full load answers, or fails as it fails, whatever the
    // layout: the importer's own text, other spacing and members, notes by number, damage.
    const std::string cases[] = {
        replace("\"VerboseLogging\": false", "\"VerboseLogging\": true"),
        replace("\"LogMIDIEventTypes\": false", "\"LogMIDIEventTypes\": true"),
        replace("\"m_ticksPerQuarterNote\": 480.0", "\"m_ticksPerQuarterNote\": 96"),
        R"({"ParsedNotes":[{"NoteValue":25,"NoteType":"NoteOff","DeltaTimeSeconds":1,"ElapsedTimeSeconds":2,"x":[1]}],
            "VerboseLogging":true,"Other":{"ParsedNotes":5},"MidiFileName":"a\"b.mid","m_tempoInMicroseconds":400000})",
        R"({"ParsedNotes":[], "LogMIDIEventTypes": true})",
        replace("\"NoteValue\": \"C1\"", "\"NoteValue\": \"H9\""),
        replace("\"NoteType\": \"NoteOn\"", "\"NoteType\": \"On\""),
        replace("\"NoteValue\": \"C1\"", "\"NoteValue\": 23"),
        replace("\"DeltaTimeSeconds\": 0.0,", ""),
        replace("\"DeltaTimeSeconds\": 0.0", "\"DeltaTimeSeconds\": \"soon\""),
        replace("\"MidiFileName\": \"kick.mid\"", "\"MidiFileName\": 7"),
        replace("\"ParsedNotes\": [", "\"ParsedNotes\": [3,"),
        written.substr(0, written.size() - 1),
        "[" + written + "]",
    };
    // Every text goes through both loaders, and the settings loader must agree with the full one
    // in values and in failure message.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        WriteText(file, text);
        std::string fullError, settingsError;
        // Both assets are declared outside the try blocks. A load that throws assigns nothing, so
        // they keep their defaults and the comparisons below hold for damaged texts too.
        MidiParserSO full, settings;
        try {
            full = LoadMidiParserSO(file);
        } catch (const std::exception& e) {
            fullError = e.what();
        }
        try {
            settings = LoadMidiParserSOSettings(file);
        } catch (const std::exception& e) {
            settingsError = e.what();
        }
        // An empty message stands for a load that succeeded, so this one line covers both
        // outcomes: two successes, or two failures with the same words.
        EXPECT_EQ(settingsError, fullError);
        EXPECT_TRUE(settings.ParsedNotes.empty());
        EXPECT_EQ(settings.MidiFileName, full.MidiFileName);
        EXPECT_EQ(settings.VerboseLogging, full.VerboseLogging);
        EXPECT_EQ(settings.LogMIDIEventTypes, full.LogMIDIEventTypes);
        EXPECT_EQ(settings.TempoInMicroseconds(), full.TempoInMicroseconds());
        EXPECT_EQ(settings.TicksPerQuarterNote(), full.TicksPerQuarterNote());
        // A damaged asset is not written over.
        if (!fullError.empty()) {
            // The importer must read the settings of the existing asset before it writes, so
            // damage there stops the import even though kick.mid itself is valid.
            EXPECT_ANY_THROW(ImportNoteListAsset({.MidiFileName = "kick.mid"}));
            EXPECT_EQ(*engine::Files::ReadAllText(file), text);
        }
    }
    // Settings kept, list made anew.
    WriteText(file, replace("\"VerboseLogging\": false", "\"VerboseLogging\": true"));
    ImportNoteListAsset({.MidiFileName = "kick.mid"});
    // The same MIDI file gives the same list, so the whole text equals the first import except for
    // the one setting changed by hand.
    EXPECT_EQ(*engine::Files::ReadAllText(file), replace("\"VerboseLogging\": false", "\"VerboseLogging\": true"));
}

TEST(MidiParserText, ElapsedTimesMadeOnAnotherThreadGiveTheSameText) {
    // Long numbers (what makes a list's times worth making aside) and short ones, the maker
    // started before, with and after the writer: the text is the list's own every time.
    engine::testing::Harness h;
    MidiParserSO asset;
    asset.MidiFileName = "long.mid";
    for (int i = 0; i < 9000; ++i) {
        NoteInfoWithTime note;
        note.NoteType = i % 2 == 0 ? NoteInfoTypes::NoteOn : NoteInfoTypes::NoteOff;
        // The remainder runs from 0 to 23, which keeps the numbers within 24 to 47, where every
        // note has a name.
        note.NoteValue.Value = static_cast<AllNotes>(24 + i % 24);
        // Multiples of 0.25 print with few digits, while most products with 0.1f need many, so the
        // list mixes short and long texts.
        note.ElapsedTimeSeconds = i % 3 == 0 ? static_cast<float>(i) * 0.25f : static_cast<float>(i) * 0.1f;
        note.DeltaTimeSeconds = 0.1f;
        asset.ParsedNotes.push_back(note);
    }
    // Without this check a change to the threshold could leave the list too small to qualify, and
    // the rounds below would no longer cover the case they are for.
    ASSERT_TRUE(MidiParserSO::ElapsedTexts::WorthMakingAside(asset.ParsedNotes));
    const std::string expected = asset.AssetJsonText();
    const std::string file = engine::Application::PersistentDataPath() + "/list.json";
    for (int start : {0, 1, 2}) {
        SCOPED_TRACE(start);
        // Each round gets a new helper, because texts made in one round would leave nothing to
        // share in the next.
        MidiParserSO::ElapsedTexts elapsed(asset.ParsedNotes);
        std::thread maker;
        if (start == 0) maker = std::thread([&] { elapsed.Make(); });
        std::string error;
        ASSERT_TRUE(engine::Files::WriteTextAtomic(
            file,
            [&](engine::TextSink& sink) {
                // Starting the thread inside the write callback lets the making and the writing
                // overlap.
                if (start == 1) maker = std::thread([&] { elapsed.Make(); });
                asset.WriteAssetJson(sink, &elapsed);
            },
            error))
            << error;
        if (start == 2) elapsed.Make(); // after the writer: nothing left to make
        // The thread holds elapsed by reference, so it is joined before that object goes out of
        // scope. Round 2 starts no thread, hence the test for joinable.
        if (maker.joinable()) maker.join();
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
    }
}
