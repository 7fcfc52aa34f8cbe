/*
 * Builds small MIDI files in memory, hands them to MidiFile::Parse and checks the events, ticks,
 * seconds, tempo and error texts that come back. Expected times are worked out from division and
 * tempo, or come from a plain reference such as a tick-by-tick sum or a stable sort. ReadFile is
 * tried on real paths for the errors it gives. The last test turns the results of ParseNotes and
 * of the whole read into text, so that notes, final tempo or error compare as two strings.
 */
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/Harness.h"
#include "note_engine/MidiParser/MidiFile.h"
#include "tests/note_engine/MidiParser/MidiBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <algorithm>
#include <cstdio>

using namespace Tamberlo;
using midi_test::Bytes;
using midi_test::File;
using midi_test::Track;

namespace {

std::vector<MidiEvent> Notes(const MidiFile& f) { return f.NoteEventsInTimeOrder(); }

} // namespace

TEST(MidiFile, ReadsHeaderRunningStatusAndVelocityZeroAsNoteOff) {
    // 200 ticks needs a two-byte delta.
    Track t;
    // The second and third messages are written without their status byte, so the reader has to
    // reuse the 0x90 of the first. The third has velocity 0 and must come back as a note-off
    // although its status says note-on.
    t.On(0, 60, 90).Channel(200, 0x90, {62, 80}, /*running=*/true).Channel(0, 0x90, {60, 0}, true).Off(10, 62);
    const MidiFile f = MidiFile::Parse(File(0, 96, {t}));
    EXPECT_EQ(f.Format, 0);
    EXPECT_TRUE(f.DivisionIsTicksPerQuarterNote);
    EXPECT_EQ(f.TicksPerQuarterNote, 96);
    ASSERT_EQ(f.Tracks.size(), 1u);
    const auto& e = f.Tracks[0].Events;
    ASSERT_EQ(e.size(), 5u); // four notes and the end of track
    EXPECT_EQ(e[0].Kind, MidiEventKind::NoteOn);
    EXPECT_EQ(e[1].Kind, MidiEventKind::NoteOn);
    EXPECT_EQ(e[1].NoteNumber, 62);
    EXPECT_EQ(e[1].Velocity, 80);
    EXPECT_EQ(e[1].DeltaTicks, 200);
    EXPECT_EQ(e[2].Kind, MidiEventKind::NoteOff);
    EXPECT_EQ(e[2].NoteNumber, 60);
    EXPECT_EQ(e[2].Velocity, 0);
    EXPECT_EQ(e[3].Kind, MidiEventKind::NoteOff);
    // The deltas add up across the whole track: 0 + 200 + 0 + 10.
    EXPECT_EQ(e[3].AbsoluteTicks, 210);
    EXPECT_EQ(e[4].Kind, MidiEventKind::EndOfTrack);
    EXPECT_STREQ(MidiEventKindName(e[3].Kind), "NoteOff");
}

TEST(MidiFile, RunningStatusCarriesOverMetaAndSysExEvents) {
    Track t;
    // Each event after the first adds 10 ticks, so the notes fall on 0, 20, 40 and 60. The last
    // three come right after a meta, a SysEx and a tempo event and have no status byte of their
    // own; they can be read only if the 0x90 of the first note is still in force.
    t.On(0, 60).Meta(10, 0x01, "text").Channel(10, 0x90, {61, 70}, /*running=*/true).SysEx(10, {1, 0xF7})
        .Channel(10, 0x90, {60, 0}, true).Tempo(10, 600000).Channel(10, 0x90, {61, 0}, true);
    const MidiFile f = MidiFile::Parse(File(0, 96, {t}));
    const auto notes = Notes(f);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[1].Kind, MidiEventKind::NoteOn);
    EXPECT_EQ(notes[1].NoteNumber, 61);
    EXPECT_EQ(notes[1].Velocity, 70);
    EXPECT_EQ(notes[1].AbsoluteTicks, 20);
    EXPECT_EQ(notes[2].Kind, MidiEventKind::NoteOff);
    EXPECT_EQ(notes[2].AbsoluteTicks, 40);
    EXPECT_EQ(notes[3].NoteNumber, 61);
    EXPECT_EQ(notes[3].AbsoluteTicks, 60);
}

TEST(MidiFile, TimesUnderThousandsOfTempoChangesMatchTheirSums) {
    // Tempo changes on the tempo track at every 7 ticks, notes on two other tracks at every 5
    // and 11 ticks: each note's time is the sum of the spans before it.
    constexpr int CHANGES = 20000;
    Track tempo, a, b;
    // Change i falls on tick 7 * i, and the tempo climbs from 400000 to 496000 in steps of 1000
    // before it starts over, so neighbouring spans differ in length.
    for (int i = 0; i < CHANGES; ++i) tempo.Tempo(i == 0 ? 0 : 7, 400000 + (i % 97) * 1000);
    for (int i = 0; i < CHANGES; ++i) a.On(5, 40).Off(0, 40);
    for (int i = 0; i < CHANGES / 2; ++i) b.On(11, 50).Off(0, 50);
    const MidiFile f = MidiFile::Parse(File(1, 240, {tempo, a, b}));
    // Adds one tick at a time: tick t lies under change t / 7 and lasts tempo / (240 * 1e6)
    // seconds, so the span starting at tick 7 is the first at 401000. The min keeps the last tempo
    // for ticks beyond the last change.
    auto expected = [](int64_t tick) {
        double seconds = 0;
        for (int64_t t = 0; t < tick; ++t) {
            const int64_t change = std::min<int64_t>(t / 7, CHANGES - 1);
            seconds += (400000 + (change % 97) * 1000) / (240.0 * 1e6);
        }
        return seconds;
    };
    for (int trackIndex : {1, 2}) {
        const auto& events = f.Tracks[trackIndex].Events;
        // A check walks all ticks before its event, up to 110000 of them, so only a sample is
        // taken. The odd step lands on note-ons and note-offs in turn.
        for (size_t i = 0; i < events.size(); i += 997) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(events[i].TimeSeconds, expected(events[i].AbsoluteTicks), 1e-9);
        }
    }
    // Track a gives two events for each of CHANGES rounds and track b two for each of half as
    // many.
    EXPECT_EQ(Notes(f).size(), 3u * CHANGES);
    EXPECT_EQ(f.FinalTempoMicroseconds(), 400000 + ((CHANGES - 1) % 97) * 1000);
}

TEST(MidiFile, DeltasOfSkippedMetaSysExControlAndTempoEventsStillCount) {
    Track t;
    // The four events before the note add 240 ticks each, 960 together, and its own delta makes
    // 1440. Losing the delta of one of them would bring the note 0.25 s early.
    t.Meta(240, 0x03, "Lead").SysEx(240, {0x7E, 0x7F, 0xF7}).Channel(240, 0xB0, {7, 100}).Tempo(240, 500000)
        .On(480, 40);
    const MidiFile f = MidiFile::Parse(File(0, 480, {t}));
    const auto notes = Notes(f);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].AbsoluteTicks, 1440);
    EXPECT_DOUBLE_EQ(notes[0].TimeSeconds, 1.5); // 3 quarter notes at 120 bpm
    EXPECT_EQ(f.Tracks[0].Events[0].Kind, MidiEventKind::Meta);
    EXPECT_EQ(f.Tracks[0].Events[1].Kind, MidiEventKind::SysEx);
    EXPECT_EQ(f.Tracks[0].Events[2].Kind, MidiEventKind::ControlChange);
}

TEST(MidiFile, Format1TracksRunInParallelUnderTheTempoMapOfAllTracks) {
    // Tempo track: 120 bpm, then 60 bpm from tick 960.
    Track tempo;
    tempo.Tempo(0, 500000).Tempo(960, 1000000);
    Track a, b;
    a.On(480, 40).Off(480, 40);        // ticks 480 and 960
    b.On(0, 41).Off(1440, 41);         // ticks 0 and 1440
    const MidiFile f = MidiFile::Parse(File(1, 480, {tempo, a, b}));
    // In time order the events of b enclose those of a: 41 on, 40 on, 40 off, 41 off. Reading the
    // tracks one after the other would put 40 first.
    const auto notes = Notes(f);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].NoteNumber, 41);
    EXPECT_DOUBLE_EQ(notes[0].TimeSeconds, 0.0);
    EXPECT_DOUBLE_EQ(notes[1].TimeSeconds, 0.5);
    EXPECT_DOUBLE_EQ(notes[2].TimeSeconds, 1.0);
    EXPECT_EQ(notes[3].NoteNumber, 41);
    EXPECT_DOUBLE_EQ(notes[3].TimeSeconds, 2.0); // 1 s to tick 960, then 480 ticks at 60 bpm
    EXPECT_EQ(f.FinalTempoMicroseconds(), 1000000);
}

TEST(MidiFile, TempoChangeInALaterTrackAppliesToEarlierTracksFromItsTick) {
    Track a, b;
    a.On(960, 40);                // tick 960
    b.Tempo(480, 250000);         // 240 bpm from tick 480
    const MidiFile f = MidiFile::Parse(File(1, 480, {a, b}));
    // The note lies in the first track and the tempo in the second: 480 ticks at the default tempo
    // take 0.5 s and the next 480 at 250000 take 0.25 s. Times worked out before the second track
    // is known would give 1.0.
    EXPECT_DOUBLE_EQ(Notes(f)[0].TimeSeconds, 0.75);
}

TEST(MidiFile, DefaultTempoIsOneHundredTwentyBeatsPerMinute) {
    Track t;
    t.On(480, 40);
    const MidiFile f = MidiFile::Parse(File(0, 480, {t}));
    // 480 ticks are one quarter note here, and no tempo event is present, so 500000 microseconds
    // apply.
    EXPECT_DOUBLE_EQ(Notes(f)[0].TimeSeconds, 0.5);
    EXPECT_EQ(f.FinalTempoMicroseconds(), 500000);
}

TEST(MidiFile, Format2TracksPlayOneAfterTheOtherWithTheirOwnTempo) {
    Track a, b;
    a.Tempo(0, 1000000).On(0, 40).Off(480, 40); // 1 s long
    b.On(480, 41);                               // default tempo: 0.5 s into the second
    const MidiFile f = MidiFile::Parse(File(2, 480, {a, b}));
    const auto notes = Notes(f);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_DOUBLE_EQ(notes[1].TimeSeconds, 1.0);
    // The second track starts where the first ends, at 1.0 s, and adds 480 ticks at the default
    // tempo. If the tempo of the first track carried over, this would be 2.0; if the tracks ran in
    // parallel, the note would come at 0.5.
    EXPECT_DOUBLE_EQ(notes[2].TimeSeconds, 1.5);
}

TEST(MidiFile, SmpteDivisionCountsTicksPerSecondAndIgnoresTempo) {
    Track t;
    t.Tempo(0, 1000000).On(500, 40);
    // The high byte is the negative frame rate, 0xE7, whose top bit marks the word as SMPTE. 25 *
    // 40 makes 1000 ticks a second, so tick 500 is 0.5 s whatever the tempo event says.
    const int division = (static_cast<uint8_t>(-25) << 8) | 40; // 25 fps, 40 ticks per frame
    const MidiFile f = MidiFile::Parse(File(0, division, {t}));
    EXPECT_FALSE(f.DivisionIsTicksPerQuarterNote);
    EXPECT_DOUBLE_EQ(Notes(f)[0].TimeSeconds, 0.5);
}

TEST(MidiFile, SkipsUnknownChunksAndBytesAfterEndOfTrack) {
    // With no tracks this is the bare 14-byte header; byte 11 is the low byte of its track count.
    Bytes bytes = File(0, 480, {});
    bytes[11] = 1; // one track
    // A chunk of unknown type with a declared length of 2, standing between the header and the
    // track: the reader has to step over it by that length, and it must not count as the one track
    // named.
    bytes.insert(bytes.end(), {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xAA, 0xBB});
    Track t;
    // The chunk length covers these two extra bytes, so they are inside the track but behind its
    // end event. File adds no second end, because End has already been called.
    t.On(0, 40).End().Raw({0x00, 0x90}); // garbage after the end is not read
    Bytes track = File(0, 480, {t});
    // Skips the 14 header bytes of the second file, so that only its track chunk is appended.
    bytes.insert(bytes.end(), track.begin() + 14, track.end());
    const MidiFile f = MidiFile::Parse(bytes);
    ASSERT_EQ(f.Tracks.size(), 1u);
    EXPECT_EQ(Notes(f).size(), 1u);
}

TEST(MidiFile, MalformedFilesFailWithAFormatError) {
    Track ok;
    ok.On(0, 40);
    const Bytes good = File(0, 480, {ok});
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    Bytes missingTrack = good;
    missingTrack[11] = 2;
    // The track body is 8 bytes, four for the note and four for the end event, and starts at byte
    // 22, after 14 bytes of file header and 8 of chunk header. Cutting 3 leaves the 5 that the
    // message below names.
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes zeroDivision = good;
    zeroDivision[12] = zeroDivision[13] = 0;
    Track noStatus;
    // After the zero delta comes 0x40, which has no top bit and so is a data byte, with no earlier
    // status to reuse.
    noStatus.Raw({0x00, 0x40, 0x40});
    Track longVlq;
    // Four bytes in a row say that another follows, which makes the delta five bytes long.
    longVlq.Raw({0x81, 0x81, 0x81, 0x81, 0x00});
    Track badTempo;
    badTempo.Raw({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1});
    Track statusInData;
    // The second data byte of the note-on has its top bit set.
    statusInData.Raw({0x00, 0x90, 0x40, 0x90});
    Track noStatusAfterMeta;
    // A meta event must not itself become the running status, so the data byte after it still has
    // none.
    noStatusAfterMeta.Meta(0, 0x03, "name").Raw({0x00, 0x40, 0x40});
    Track systemStatus;
    // A running status is in force here, yet 0xF2 (242) is neither a channel message nor a meta or
    // SysEx event and has to be refused.
    systemStatus.On(0, 40).Raw({0x00, 0xF2, 0x00, 0x00});
    const Case cases[] = {
        {"not a MIDI file", Bytes{'R', 'I', 'F', 'F', 0, 0}, "no MThd header"},
        {"fewer tracks than the header names", missingTrack, "header names 2 tracks"},
        {"file cut inside the last track", truncated, "(track 0 at byte 22): the file ends inside the track (8 bytes declared, 5 left)"},
        {"zero division", zeroDivision, "zero ticks per quarter note"},
        {"data byte without a status", File(0, 480, {noStatus}), "data byte without a status"},
        {"five-byte delta", File(0, 480, {longVlq}), "longer than four bytes"},
        {"set-tempo of two bytes", File(0, 480, {badTempo}), "set-tempo event of length 2"},
        {"status byte inside a message", File(0, 480, {statusInData}), "status byte where a data byte belongs"},
        {"data byte after a meta event with no status before", File(0, 480, {noStatusAfterMeta}),
         "data byte without a status"},
        {"system common message in a track", File(0, 480, {systemStatus}), "unexpected status byte 242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)MidiFile::Parse(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const engine::FormatException& e) {
            // Looks for a part of the text, so the position and wording around it may vary; the
            // truncated case alone pins its track and byte.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(MidiFile, ErrorsOfAFileNameIt) {
    engine::testing::Harness h;
    const std::string folder = engine::Application::PersistentDataPath();
    struct Case {
        std::string path;
        std::string message;
    };
    // This also creates the parent folder, which the stream on the next line would not do by
    // itself.
    std::filesystem::create_directories(folder + "/folder.mid");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // ReadFile opens it.
    std::ofstream(folder + "/text.mid") << "not MIDI at all";
    const Case cases[] = {
        {folder + "/none.mid", "Could not read MIDI file: " + folder + "/none.mid (No such file or directory)"},
        {folder + "/folder.mid", "Could not read MIDI file: " + folder + "/folder.mid (it is a folder)"},
        {folder + "/text.mid", folder + "/text.mid: Not a valid MIDI file (header at byte 0): no MThd header"},
    };
    for (const auto& c : cases) {
        try {
            (void)MidiFile::ReadFile(c.path);
            ADD_FAILURE() << "no error";
        } catch (const engine::Exception& e) {
            // Compares the whole text, not a part, so the path and the reason are both pinned.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(MidiFile, CorruptedBytesGiveAResultOrAFormatErrorNeverACrash) {
    Track a, b;
    a.Tempo(0, 600000).Meta(0, 0x03, "x").On(10, 40).Channel(200, 0x90, {41, 0}, true).SysEx(5, {1, 2, 0xF7});
    b.Channel(0, 0xB0, {1, 2}).On(0, 50).Off(300, 50);
    const Bytes good = File(1, 96, {a, b});
    for (size_t i = 0; i < good.size(); ++i) {
        // The lowest and highest data byte, then the lowest and highest byte with the top bit set.
        // Put at each position in turn, they disturb lengths, deltas, statuses and chunk names
        // alike.
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}}) {
            Bytes bytes = good;
            bytes[i] = value;
            // Nothing is expected of the result. The test fails when an exception of another type
            // escapes or the process dies.
            try {
                (void)MidiFile::Parse(bytes);
            } catch (const engine::FormatException&) {
            }
        }
    }
}

TEST(MidiFile, NotesOfManyTracksComeInTimeOrderTiesByTrackThenFileOrder) {
    // Odd and even track counts (the merge pairs tracks up), an empty track, a track of one
    // note, chords and many equal times across tracks.
    for (int trackCount : {1, 2, 5, 8}) {
        SCOPED_TRACE(trackCount);
        std::vector<Track> tracks(static_cast<size_t>(trackCount));
        for (int t = 0; t < trackCount; ++t) {
            Track& track = tracks[static_cast<size_t>(t)];
            if (t == 1) continue; // empty
            const int notes = t == 2 ? 1 : 30 + 7 * t;
            for (int i = 0; i < notes; ++i) {
                // Deltas are 0, 120 or 240, so ticks repeat within and between tracks: the first
                // five note-ons of track 0 fall on 0, 120, 360, 360 and 360.
                const int delta = (i * (t + 3)) % 4 == 0 ? 0 : 120 * ((i + t) % 3);
                track.On(delta, 24 + (i + t) % 24).Off(0, 24 + (i + t * 5) % 24);
            }
        }
        const MidiFile f = MidiFile::Parse(File(1, 480, tracks));
        // What a stable sort by time of every track's notes, one track after the other, gives.
        std::vector<const MidiEvent*> expected;
        for (const MidiTrack& track : f.Tracks) {
            for (const MidiEvent& e : track.Events) {
                if (e.Kind == MidiEventKind::NoteOn || e.Kind == MidiEventKind::NoteOff) expected.push_back(&e);
            }
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const MidiEvent* a, const MidiEvent* b) { return a->TimeSeconds < b->TimeSeconds; });
        // Both sides hold pointers into f.Tracks, so this demands the very same events in the same
        // order; two different events with equal values would not pass for each other.
        EXPECT_EQ(f.NoteEventPointersInTimeOrder(), expected);
        const auto copies = Notes(f);
        ASSERT_EQ(copies.size(), expected.size());
        for (size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i].AbsoluteTicks, expected[i]->AbsoluteTicks) << i;
    }
}

namespace {

// Times exactly, so that a note read at another time shows.
std::string Exact(double seconds) {
    // Seventeen significant digits tell any two different doubles apart, so equal text means an
    // equal time.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", seconds);
    return text;
}

// What the notes-only read gives, or its error; and the same of the whole read.
std::string NotesAloneOf(const Bytes& bytes) {
    // An error becomes the returned text, so one string comparison covers files that read well and
    // files that fail.
    try {
        const MidiNotes notes = MidiFile::ParseNotes(bytes);
        std::string text = std::to_string(notes.FinalTempoMicroseconds) + "\n";
        notes.InTimeOrder([&](const MidiNote& n) {
            text += Exact(n.TimeSeconds) + (n.On ? " on " : " off ") + std::to_string(n.NoteNumber) + "\n";
        });
        return text;
    } catch (const engine::FormatException& e) {
        return e.what();
    }
}
// Has to lay out its text just as NotesAloneOf does, tempo line first and then one line per note,
// since the two are compared as strings.
std::string NotesOfWholeRead(const Bytes& bytes) {
    try {
        const MidiFile file = MidiFile::Parse(bytes);
        std::string text = std::to_string(file.FinalTempoMicroseconds()) + "\n";
        for (const MidiEvent& e : file.NoteEventsInTimeOrder()) {
            text += Exact(e.TimeSeconds) + (e.Kind == MidiEventKind::NoteOn ? " on " : " off ") +
                    std::to_string(e.NoteNumber) + "\n";
        }
        return text;
    } catch (const engine::FormatException& e) {
        return e.what();
    }
}

} // namespace

TEST(MidiFile, NotesAloneReadAsTheWholeFileReadsThem) {
    // Every way of timing a file, ties across tracks (equal ticks, and distinct ticks made equal
    // by a tempo of zero), then every one-byte corruption of a file of two tracks: the same notes
    // in the same order, or the same error.
    std::vector<Track> many(6);
    for (int t = 0; t < 6; ++t) {
        if (t == 1) continue; // empty
        for (int i = 0; i < 25 + 5 * t; ++i) {
            many[static_cast<size_t>(t)].On((i * (t + 3)) % 4 == 0 ? 0 : 60 * ((i + t) % 3), 24 + (i + t) % 24).Off(0, 30 + i % 9);
        }
    }
    Track tempo, a, b, stall, smpte;
    tempo.Tempo(0, 400000).Tempo(960, 750000);
    a.On(0, 40).Off(480, 40).On(500, 41).Off(1000, 41);
    // In a format 1 file with the tempo track, this change holds from tick 700 until that track
    // sets 750000 at tick 960; in format 2 it times this track alone.
    b.Tempo(700, 250000).On(0, 42).On(480, 43).Off(960, 42);
    // The notes stand on ticks 100, 110 and 120, but no time passes between 100 and 120, so all
    // three share one time and their order has to come from the tie rule.
    stall.Tempo(100, 0).On(0, 50).On(10, 51).Tempo(10, 500000).On(0, 52); // a tempo of zero: equal times
    smpte.Tempo(0, 1000000).On(500, 40).Off(20, 40);
    Track far; // ticks past 32 bits
    // The delta is the largest that PutVlq can write. The sixteenth note-on falls on tick 2^32 - 1
    // and its note-off on 2^32, so a 32-bit tick would wrap there.
    for (int i = 0; i < 20; ++i) far.On(0x0FFFFFFF, 40 + i % 3).Off(1, 40 + i % 3);
    Track edge; // ticks up to and past the 24 bits a waiting note keeps of its tick
    // The events fall on 0xFFFFFE, twice on 0xFFFFFF and twice on 0x1000000, the first tick that
    // needs a 25th bit.
    edge.On(0xFFFFFE, 44).Off(1, 44).On(0, 45).Off(1, 45).On(0, 46);
    const int smpteDivision = (static_cast<uint8_t>(-25) << 8) | 40;
    const std::vector<Bytes> files = {
        File(0, 96, {a}),          File(1, 480, many),         File(1, 480, {tempo, a, b}), File(1, 96, {stall, a}),
        File(2, 480, {tempo, a, b}), File(0, smpteDivision, {smpte}), File(1, smpteDivision, {smpte, a}), File(1, 480, {}),
        File(1, 96, {far, a}),      File(1, 96, {edge, a}),     File(0, 96, {edge}),
    };
    // Two faults, a bad track before a file cut short: the first is told, whatever the timing.
    Track noStatus;
    noStatus.Raw({0x00, 0x40, 0x40});
    std::vector<Bytes> faulty;
    for (const int format : {0, 1, 2}) {
        for (const int division : {96, smpteDivision}) {
            Bytes bytes = File(format, division, {noStatus, a});
            // Cuts into the end of the second track and leaves the fault of the first one whole.
            bytes.resize(bytes.size() - 3);
            faulty.push_back(bytes);
        }
    }
    for (size_t f = 0; f < files.size() + faulty.size(); ++f) {
        SCOPED_TRACE(f);
        const Bytes& bytes = f < files.size() ? files[f] : faulty[f - files.size()];
        EXPECT_EQ(NotesAloneOf(bytes), NotesOfWholeRead(bytes));
    }
    // The comparison above would also hold if both reads reported the cut-off end, so the message
    // of the first fault is checked by itself.
    for (const Bytes& bytes : faulty) EXPECT_NE(NotesOfWholeRead(bytes).find("data byte without a status"), std::string::npos);
    // The same bytes in format 1 and format 2, so that damage is met both with tracks in parallel
    // and with tracks in sequence.
    for (const Bytes& good : {File(1, 96, {tempo, a, b}), File(2, 96, {tempo, a, b})}) {
        for (size_t i = 0; i < good.size(); ++i) {
            for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}}) {
                Bytes bytes = good;
                bytes[i] = value;
                // ASSERT rather than EXPECT, so the test stops at the first difference instead of
                // repeating it for thousands of variants.
                ASSERT_EQ(NotesAloneOf(bytes), NotesOfWholeRead(bytes)) << "byte " << i << " set to " << int{value};
            }
        }
    }
}
