#pragma once
// Standard MIDI File reader: header, track chunks (other chunks skipped), delta times, running
// status, meta and system-exclusive events, set-tempo, note-on/note-off (a note-on of velocity 0
// reads as a note-off).
//
// Timing: every event's delta adds to its track's tick count, whatever its kind. Format 0 and 1
// tracks run in parallel from tick 0 and share one tempo map (set-tempo events of any track
// apply from their tick on; 500000 us per quarter note before the first one). Format 2 tracks are
// independent sequences, each with its own tempo map, played one after the other. An SMPTE
// division counts ticks per second and ignores tempo.
#include "engine/core/PlainArray.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tamberlo {

enum class MidiEventKind : uint8_t {
    NoteOff,
    NoteOn,
    PolyphonicKeyPressure,
    ControlChange,
    ProgramChange,
    ChannelPressure,
    PitchBend,
    SetTempo,
    EndOfTrack,
    Meta, // any other meta event
    SysEx,
};

[[nodiscard]] const char* MidiEventKindName(MidiEventKind kind) noexcept;

// Small types where the format bounds the values: a real file holds many thousands of events.
struct MidiEvent {
    int64_t AbsoluteTicks = 0;  // ticks from the start of its track
    double TimeSeconds = 0.0;   // from the start of the file (see the timing rules above)
    int32_t DeltaTicks = 0;     // a delta has at most 28 bits
    int32_t MicrosecondsPerQuarterNote = 0; // set-tempo: 24 bits
    MidiEventKind Kind = MidiEventKind::Meta;
    int8_t Channel = 0;         // channel events: 0..15
    int16_t NoteNumber = 0;     // note events: 0..127
    int16_t Velocity = 0;       // note events: 0..127 (0 for a note-off)
    int16_t MetaType = -1;      // meta events: the type byte
};
static_assert(sizeof(MidiEvent) == 32, "the event lists of a large file were most of an import's memory");

struct MidiTrack {
    std::vector<MidiEvent> Events;
};

class MidiNotes;

class MidiFile {
public:
    static constexpr int64_t DEFAULT_TEMPO_MICROSECONDS = 500000;

    int Format = 0;
    bool DivisionIsTicksPerQuarterNote = true;
    int TicksPerQuarterNote = 0;   // when the division is ticks per quarter note
    double SmpteTicksPerSecond = 0; // when it is an SMPTE division
    std::vector<MidiTrack> Tracks;

    // Throws engine::FormatException naming what is wrong for bytes that are not a standard MIDI
    // file (or are cut short).
    [[nodiscard]] static MidiFile Parse(std::span<const uint8_t> bytes);
    // Throws engine::InvalidOperationException when the file cannot be read, and as Parse.
    [[nodiscard]] static MidiFile ReadFile(const std::string& path);
    // The note-on and note-off events alone, read without keeping the other events (a fraction
    // of the memory and time for a file's note list); faults as Parse.
    [[nodiscard]] static MidiNotes ParseNotes(std::span<const uint8_t> bytes);
    [[nodiscard]] static MidiNotes ReadNotes(const std::string& path);

    // Note-on and note-off events of every track in time order (ties keep track, then file order).
    [[nodiscard]] std::vector<MidiEvent> NoteEventsInTimeOrder() const;
    // The same order without copies: pointers into Tracks, valid while the file is unchanged.
    [[nodiscard]] std::vector<const MidiEvent*> NoteEventPointersInTimeOrder() const;

    // The tempo in effect after the last set-tempo event (in time order), or the default.
    [[nodiscard]] int64_t FinalTempoMicroseconds() const noexcept { return m_finalTempo; }

private:
    // ParseNotes with every note timed as it is read.
    [[nodiscard]] static MidiNotes ParseNotesTimed(std::span<const uint8_t> bytes);
    // ParseNotes into the packed notes' room of `result` when it has one (made for `bytes`, of
    // NoteRoom notes twice over), which may hold the bytes themselves in its second half: that
    // half is merged into only once every track is read.
    [[nodiscard]] static MidiNotes ParseNotesIn(std::span<const uint8_t> bytes, MidiNotes result);
    // Notes a file of `bytes` can hold: one for every three bytes, the least a note event takes.
    [[nodiscard]] static size_t NoteRoom(size_t bytes) noexcept { return bytes / 3 + 1; }
    void AssignTimes();
    int64_t m_finalTempo = DEFAULT_TEMPO_MICROSECONDS;
};

namespace detail {

struct TempoChange {
    int64_t Tick;
    int64_t Microseconds;
};

// Seconds at each tick under a tempo map (500000 us per quarter note until its first change).
class TempoMap {
public:
    TempoMap(std::vector<TempoChange> changes, int ticksPerQuarter);
    // Walking ticks in order, `cursor` (start it at 0) moves forward with them, so a walk costs
    // one pass over the map; a tick behind the cursor is found by bisection.
    [[nodiscard]] double Seconds(int64_t tick, size_t& cursor) const {
        if (cursor >= m_changes.size() || m_changes[cursor].Tick > tick) cursor = Find(tick);
        while (cursor + 1 < m_changes.size() && m_changes[cursor + 1].Tick <= tick) ++cursor;
        return m_startSeconds[cursor] + Span(m_changes[cursor], tick);
    }
    [[nodiscard]] int64_t FinalTempo() const { return m_changes.back().Microseconds; }
    // True when a later tick always has a later time, up to `lastTick`: no tempo of zero and no
    // tick so short that two of them round to one time.
    [[nodiscard]] bool TicksKeepTimeOrder(int64_t lastTick) const;

private:
    [[nodiscard]] size_t Find(int64_t tick) const;
    [[nodiscard]] double Span(const TempoChange& from, int64_t toTick) const {
        return static_cast<double>(toTick - from.Tick) * static_cast<double>(from.Microseconds) /
               (static_cast<double>(m_ticksPerQuarter) * 1000000.0);
    }
    int m_ticksPerQuarter;
    std::vector<TempoChange> m_changes;
    std::vector<double> m_startSeconds;
};

} // namespace detail

// A note-on or note-off of a file: when (seconds from the start of the file) and which.
struct MidiNote {
    double TimeSeconds = 0.0;
    int16_t NoteNumber = 0; // 0..127
    bool On = false;        // a note-on of velocity 0 is a note-off
};

// A file's notes (MidiFile::ParseNotes), in time order.
class MidiNotes {
public:
    bool DivisionIsTicksPerQuarterNote = true;
    int TicksPerQuarterNote = 0;
    int64_t FinalTempoMicroseconds = MidiFile::DEFAULT_TEMPO_MICROSECONDS;

    [[nodiscard]] size_t Count() const noexcept {
        return m_runs[0].count + m_runs[1].count + m_packedRuns[0].count + m_packedRuns[1].count;
    }
    // How many of the notes have the number `number` (0..127).
    [[nodiscard]] size_t CountOf(int number) const noexcept {
        return number >= 0 && number < 128 ? m_countOf[static_cast<size_t>(number)] : 0;
    }

    // Calls `visit(note)` for every note in the order of MidiFile::NoteEventPointersInTimeOrder:
    // time, then track, then file order.
    template <class Visit>
    void InTimeOrder(Visit&& visit) const;

    // (What a note takes while it waits, for a file whose ticks keep time order: its tick, its
    // number and whether it is a note-on in 32 bits, timed on the way out. A quarter of a timed
    // note: a song's notes are a megabyte and more as timed ones, and here the first touch of
    // each 4 KB page of memory cost microseconds.)
    struct Packed {
        static constexpr int64_t MAX_TICKS = (int64_t{1} << 24) - 1;
        uint32_t Bits; // tick << 8 | number << 1 | on
        [[nodiscard]] static Packed Of(int64_t ticks, int number, bool on) noexcept {
            return {static_cast<uint32_t>(ticks) << 8 | static_cast<uint32_t>(number & 127) << 1 | (on ? 1u : 0u)};
        }
        [[nodiscard]] uint32_t Ticks() const noexcept { return Bits >> 8; }
        [[nodiscard]] int16_t NoteNumber() const noexcept { return static_cast<int16_t>((Bits >> 1) & 127); }
        [[nodiscard]] bool On() const noexcept { return (Bits & 1) != 0; }
    };

private:
    friend class MidiFile;
    // The notes and as much room again to merge them into, in one piece: timed notes, or packed
    // ones timed by m_tempo on the way out.
    engine::PlainArray<MidiNote> m_storage;
    engine::PlainArray<Packed> m_packedStorage;
    std::unique_ptr<detail::TempoMap> m_tempo; // set for packed notes
    // At most two runs in time order left of the tracks' (the first the earlier at a tie).
    template <class T>
    struct Run {
        const T* start = nullptr;
        size_t count = 0;
    };
    Run<MidiNote> m_runs[2];
    Run<Packed> m_packedRuns[2];
    std::array<uint32_t, 128> m_countOf{};
};

template <class Visit>
void MidiNotes::InTimeOrder(Visit&& visit) const {
    // The read left at most two runs (ParseNotes merges the others); the last merge is made here,
    // on the way out, the earlier run first at a tie, without a branch on the comparison, which
    // real music makes unpredictable.
    if (m_tempo) {
        const Packed* a = m_packedRuns[0].start;
        const Packed* const aEnd = a + m_packedRuns[0].count;
        const Packed* b = m_packedRuns[1].start;
        const Packed* const bEnd = b + m_packedRuns[1].count;
        size_t cursor = 0; // the notes come in tick order
        const auto timed = [&](const Packed& p) { return MidiNote{m_tempo->Seconds(p.Ticks(), cursor), p.NoteNumber(), p.On()}; };
        while (a != aEnd && b != bEnd) {
            const bool fromB = b->Ticks() < a->Ticks();
            const Packed& next = *(fromB ? b : a);
            a += !fromB;
            b += fromB;
            visit(timed(next));
        }
        for (; a != aEnd; ++a) visit(timed(*a));
        for (; b != bEnd; ++b) visit(timed(*b));
        return;
    }
    const MidiNote* a = m_runs[0].start;
    const MidiNote* const aEnd = a + m_runs[0].count;
    const MidiNote* b = m_runs[1].start;
    const MidiNote* const bEnd = b + m_runs[1].count;
    while (a != aEnd && b != bEnd) {
        const bool fromB = b->TimeSeconds < a->TimeSeconds;
        const MidiNote& next = *(fromB ? b : a);
        a += !fromB;
        b += fromB;
        visit(next);
    }
    for (; a != aEnd; ++a) visit(*a);
    for (; b != bEnd; ++b) visit(*b);
}

} // namespace Tamberlo
