/*
 * Checks the small value types a note list is made of: numbers and names of notes, their one-line
 * texts, the JSON form and the record of notes seen. LogicNoteValue holds the note, NoteInfo pairs
 * it with a type, and NoteInfoWithTime adds the two times and is what the JSON conversion works
 * on. A bad number shows up as warnings when it is set directly, but as an exception when it comes
 * from JSON.
 */
#include "engine/core/Exceptions.h"
#include "engine/testing/Harness.h"
#include "note_engine/NoteEvents/NoteInfo.h"
#include "note_engine/NoteEvents/NotesSeenDictionary.h"
#include "note_engine/NoteValues/LogicNoteValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Tamberlo;

TEST(NoteValue, NamesAndNumbersOfTheNotes) {
    // 0 and 901 count as named although they lie outside the run from 24 to 47, so a plain range
    // check could not replace the lookup.
    const struct {
        int number;
        const char* text;
    } cases[] = {{24, "C1 24"}, {25, "CSharp1 25"}, {35, "B1 35"}, {36, "C2 36"}, {46, "ASharp2 46"},
                 {47, "B2 47"}, {0, "InvalidDefault 0"}, {901, "BEAT_ONE 901"}};
    engine::testing::Harness h;
    for (const auto& c : cases) {
        LogicNoteValue v;
        v.SetFromInt(c.number);
        EXPECT_EQ(v.AsInt(), c.number);
        EXPECT_EQ(v.ToString(), c.text);
    }
    EXPECT_EQ(h.CountLogs(engine::LogType::Warning), 0);
}

TEST(NoteValue, UnnamedNumberIsStoredAsZeroWithTwoWarnings) {
    engine::testing::Harness h;
    // 23 and 48 sit directly below and above the named run, so a bound that is off by one is
    // caught.
    for (int number : {1, 23, 48, 127}) {
        h.ClearLogs();
        // Starting from C1 makes the fall back to InvalidDefault visible, as a value left
        // untouched would still be C1.
        LogicNoteValue v(AllNotes::C1);
        v.SetFromInt(number);
        EXPECT_EQ(v.Value, AllNotes::InvalidDefault);
        ASSERT_EQ(h.Logs().size(), 2u);
        EXPECT_EQ(h.Logs()[0].Text, "Warning: The value '" + std::to_string(number) + "' is not defined in AllNotes.");
        EXPECT_EQ(h.Logs()[1].Text,
                  "Weird note mapping happened! Input Enum #" + std::to_string(number) + " mapped to InvalidDefault (#0)");
    }
}

TEST(NoteValue, ConvertToKeepsTheNumber) {
    enum class Other : int { A = 24 };
    LogicNoteValue v(AllNotes::D1);
    // D1 is 26, for which Other has no name. The enum has a fixed underlying type, so it can hold
    // the number all the same.
    EXPECT_EQ(static_cast<int>(v.ConvertTo<Other>()), 26);
}

TEST(NoteInfo, TextsValidityAndMarkInvalid) {
    engine::testing::Harness h;
    NoteInfoWithTime note;
    EXPECT_FALSE(note.IsValid());
    note.NoteValue.Value = AllNotes::C1;
    note.NoteType = NoteInfoTypes::NoteOn;
    note.DeltaTimeSeconds = 0.25f;
    note.ElapsedTimeSeconds = 1.5f;
    EXPECT_TRUE(note.IsValid());
    // The qualified call runs the NoteInfo version on purpose; the call through the base reference
    // below reaches the override with the times.
    EXPECT_EQ(note.NoteInfo::ToString(), "C1 NoteOn");
    const NoteInfo& base = note;
    EXPECT_EQ(base.ToString(), "Elapsed 1.5 (wait 0.25) then C1 NoteOn");
    note.MarkInvalid();
    EXPECT_FALSE(note.IsValid());
    EXPECT_EQ(h.CountLogs(engine::LogType::Warning), 0);
}

TEST(NoteInfo, JsonRoundTripAndBadEntries) {
    NoteInfoWithTime note;
    note.NoteValue.Value = AllNotes::FSharp2;
    note.NoteType = NoteInfoTypes::NoteOff;
    note.DeltaTimeSeconds = 0.5f;
    note.ElapsedTimeSeconds = 2.0f;
    const nlohmann::json j = note;
    EXPECT_EQ(j.at("NoteValue"), "FSharp2");
    const auto back = j.get<NoteInfoWithTime>();
    EXPECT_EQ(back.NoteValue.Value, AllNotes::FSharp2);
    EXPECT_EQ(back.NoteType, NoteInfoTypes::NoteOff);
    EXPECT_FLOAT_EQ(back.ElapsedTimeSeconds, 2.0f);

    // A note is written by name, but reading accepts its number as well.
    auto byNumber = nlohmann::json::parse(R"({"NoteValue":24,"NoteType":"NoteOn","DeltaTimeSeconds":0,"ElapsedTimeSeconds":0})");
    EXPECT_EQ(byNumber.get<NoteInfoWithTime>().NoteValue.Value, AllNotes::C1);
    // An unknown name, a number without a name and an unknown type. None of them falls back to
    // InvalidDefault, as SetFromInt would do for 60.
    for (const char* bad : {R"({"NoteValue":"H9","NoteType":"NoteOn","DeltaTimeSeconds":0,"ElapsedTimeSeconds":0})",
                            R"({"NoteValue":60,"NoteType":"NoteOn","DeltaTimeSeconds":0,"ElapsedTimeSeconds":0})",
                            R"({"NoteValue":"C1","NoteType":"Loud","DeltaTimeSeconds":0,"ElapsedTimeSeconds":0})"}) {
        EXPECT_THROW((void)nlohmann::json::parse(bad).get<NoteInfoWithTime>(), engine::FormatException) << bad;
    }
}

TEST(NotesSeenDictionary, RemembersNumbersSeen) {
    NotesSeenDictionary seen;
    const LogicNoteValue c1(AllNotes::C1);
    EXPECT_FALSE(seen.NoteAlreadySeen(c1));
    seen.MarkNoteSeen(c1);
    EXPECT_TRUE(seen.NoteAlreadySeen(c1));
    EXPECT_FALSE(seen.NoteAlreadySeen(LogicNoteValue(AllNotes::D1)));
}
