#include "note_engine/MidiParser/MidiFile.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamberlo {

const char* MidiEventKindName(MidiEventKind kind) noexcept {
    switch (kind) {
    case MidiEventKind::NoteOff: return "NoteOff";
    case MidiEventKind::NoteOn: return "NoteOn";
    case MidiEventKind::PolyphonicKeyPressure: return "PolyphonicKeyPressure";
    case MidiEventKind::ControlChange: return "ControlChange";
    case MidiEventKind::ProgramChange: return "ProgramChange";
    case MidiEventKind::ChannelPressure: return "ChannelPressure";
    case MidiEventKind::PitchBend: return "PitchBend";
    case MidiEventKind::SetTempo: return "SetTempo";
    case MidiEventKind::EndOfTrack: return "EndOfTrack";
    case MidiEventKind::Meta: return "Meta";
    case MidiEventKind::SysEx: return "SysEx";
    }
    return "Unknown";
}

namespace {

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, std::string_view where) : m_bytes(bytes), m_where(where) {}

    [[nodiscard]] bool AtEnd() const noexcept { return m_pos >= m_bytes.size(); }
    [[nodiscard]] size_t Remaining() const noexcept { return m_bytes.size() - m_pos; }
    [[nodiscard]] size_t Position() const noexcept { return m_pos; }

    uint8_t Byte() {
        Need(1);
        return m_bytes[m_pos++];
    }
    uint8_t Peek() {
        Need(1);
        return m_bytes[m_pos];
    }
    uint32_t Big(int count) {
        Need(static_cast<size_t>(count));
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | m_bytes[m_pos++];
        return value;
    }
    // Variable-length quantity: at most four bytes, seven bits each.
    uint32_t Vlq() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = Byte();
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return value;
        }
        Fail("variable-length number longer than four bytes");
    }
    std::span<const uint8_t> Take(size_t count) {
        Need(count);
        auto part = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return part;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw engine::FormatException("Not a valid MIDI file (" + std::string(m_where) + " at byte " +
                                      std::to_string(m_pos) + "): " + what);
    }

private:
    void Need(size_t count) const {
        if (Remaining() < count) Fail("data ends early");
    }
    std::span<const uint8_t> m_bytes;
    std::string_view m_where;
    size_t m_pos = 0;
};

// Reads a track's events into `out`: `out.Next()` gives the event to fill, `out.Filled(event)`
// takes it once it is read (the end of track too).
template <class Out>
void ReadTrack(std::span<const uint8_t> data, int index, Out& out) {
    const std::string where = "track " + std::to_string(index);
    Reader in(data, where);
    int64_t ticks = 0;
    int runningStatus = -1;
    while (!in.AtEnd()) {
        MidiEvent& event = out.Next();
        event.DeltaTicks = static_cast<int32_t>(in.Vlq());
        ticks += event.DeltaTicks;
        event.AbsoluteTicks = ticks;

        int status = in.Peek();
        if (status & 0x80) {
            in.Byte();
        } else if (runningStatus >= 0) {
            status = runningStatus; // running status: this byte is the first data byte
        } else {
            in.Fail("data byte without a status");
        }

        // Meta and system-exclusive events leave the running status as it was: the standard
        // cancels it there, but files that rely on it exist and common readers accept them.
        if (status == 0xFF) {
            event.MetaType = static_cast<int16_t>(in.Byte());
            const uint32_t length = in.Vlq();
            auto payload = in.Take(length);
            if (event.MetaType == 0x51) {
                if (length != 3) in.Fail("set-tempo event of length " + std::to_string(length));
                event.Kind = MidiEventKind::SetTempo;
                event.MicrosecondsPerQuarterNote = (int32_t{payload[0]} << 16) | (payload[1] << 8) | payload[2];
            } else if (event.MetaType == 0x2F) {
                event.Kind = MidiEventKind::EndOfTrack;
                out.Filled(event);
                break; // anything after the end of track is not part of it
            } else {
                event.Kind = MidiEventKind::Meta;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            event.Kind = MidiEventKind::SysEx;
            (void)in.Take(in.Vlq());
        } else if (status >= 0xF0) {
            in.Fail("unexpected status byte " + std::to_string(status));
        } else {
            runningStatus = status;
            event.Channel = static_cast<int8_t>(status & 0x0F);
            auto data7 = [&] {
                const uint8_t b = in.Byte();
                if (b & 0x80) in.Fail("status byte where a data byte belongs");
                return int16_t{b};
            };
            switch (status & 0xF0) {
            case 0x80:
                event.Kind = MidiEventKind::NoteOff;
                event.NoteNumber = data7();
                (void)data7(); // release velocity
                event.Velocity = 0;
                break;
            case 0x90:
                event.NoteNumber = data7();
                event.Velocity = data7();
                event.Kind = event.Velocity == 0 ? MidiEventKind::NoteOff : MidiEventKind::NoteOn;
                break;
            case 0xA0: event.Kind = MidiEventKind::PolyphonicKeyPressure; data7(); data7(); break;
            case 0xB0: event.Kind = MidiEventKind::ControlChange; data7(); data7(); break;
            case 0xC0: event.Kind = MidiEventKind::ProgramChange; data7(); break;
            case 0xD0: event.Kind = MidiEventKind::ChannelPressure; data7(); break;
            default: event.Kind = MidiEventKind::PitchBend; data7(); data7(); break;
            }
        }
        out.Filled(event);
    }
}

// Every event, into the track's list.
struct AllEvents {
    MidiTrack& track;
    // Filled in place: a copy of each event into the list was a good part of the read.
    MidiEvent& Next() { return track.Events.emplace_back(); }
    void Filled(const MidiEvent&) noexcept {}
};

MidiTrack ParseTrack(std::span<const uint8_t> data, int index) {
    MidiTrack track;
    // An event takes three bytes or more but for rare ones (a program change under running
    // status): growing the list step by step cost more than this.
    track.Events.reserve(data.size() / 3 + 1);
    AllEvents out{track};
    ReadTrack(data, index, out);
    return track;
}

using detail::TempoChange;
using detail::TempoMap;

std::vector<TempoChange> TempoChangesOf(const MidiTrack& track) {
    std::vector<TempoChange> changes;
    for (const MidiEvent& e : track.Events) {
        if (e.Kind == MidiEventKind::SetTempo) changes.push_back({e.AbsoluteTicks, e.MicrosecondsPerQuarterNote});
    }
    return changes;
}

// Reads the header into `file`, then hands the track chunks in file order to
// `track(data, index)`; a fault of the chunks is found after the tracks before it were read.
template <class Track>
void ReadChunks(std::span<const uint8_t> bytes, MidiFile& file, Track&& track) {
    Reader in(bytes, "header");
    if (bytes.size() < 4 || std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != "MThd") {
        in.Fail("no MThd header");
    }
    in.Take(4);
    const uint32_t headerLength = in.Big(4);
    if (headerLength < 6) in.Fail("header shorter than six bytes");
    auto header = in.Take(headerLength);
    file.Format = (header[0] << 8) | header[1];
    const int trackCount = (header[2] << 8) | header[3];
    const int division = (header[4] << 8) | header[5];
    if (file.Format > 2) in.Fail("unknown format " + std::to_string(file.Format));
    if (division & 0x8000) {
        const int fps = -static_cast<int8_t>(static_cast<uint8_t>(division >> 8));
        const int ticksPerFrame = division & 0xFF;
        if (fps <= 0 || ticksPerFrame == 0) in.Fail("bad SMPTE division");
        file.DivisionIsTicksPerQuarterNote = false;
        file.SmpteTicksPerSecond = (fps == 29 ? 29.97 : static_cast<double>(fps)) * ticksPerFrame;
    } else {
        if (division == 0) in.Fail("zero ticks per quarter note");
        file.TicksPerQuarterNote = division;
    }

    int tracks = 0;
    while (tracks < trackCount) {
        if (in.AtEnd()) in.Fail("header names " + std::to_string(trackCount) + " tracks, file holds " +
                                std::to_string(tracks));
        auto id = in.Take(4);
        const uint32_t length = in.Big(4);
        if (in.Remaining() < length) {
            // A file cut short inside a track: name the track, not the header.
            throw engine::FormatException("Not a valid MIDI file (track " + std::to_string(tracks) +
                                          " at byte " + std::to_string(in.Position()) + "): the file ends inside the track (" +
                                          std::to_string(length) + " bytes declared, " + std::to_string(in.Remaining()) +
                                          " left)");
        }
        auto data = in.Take(length);
        // Chunks of other kinds are allowed by the format and carry nothing for us.
        if (std::string_view(reinterpret_cast<const char*>(id.data()), 4) != "MTrk") continue;
        track(data, tracks++);
    }
}

} // namespace

detail::TempoMap::TempoMap(std::vector<TempoChange> changes, int ticksPerQuarter) : m_ticksPerQuarter(ticksPerQuarter) {
    // The changes come track by track, mostly in order already (a song's tempo track alone).
    const auto earlier = [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; };
    if (!std::is_sorted(changes.begin(), changes.end(), earlier)) std::stable_sort(changes.begin(), changes.end(), earlier);
    m_changes.reserve(changes.size() + 1);
    m_startSeconds.reserve(changes.size() + 1);
    m_changes.push_back({0, MidiFile::DEFAULT_TEMPO_MICROSECONDS});
    for (const TempoChange& change : changes) {
        // Two changes at one tick: the later one in file order holds.
        if (change.Tick == m_changes.back().Tick) m_changes.back().Microseconds = change.Microseconds;
        else m_changes.push_back(change);
    }
    m_startSeconds.push_back(0.0);
    for (size_t i = 1; i < m_changes.size(); ++i) {
        m_startSeconds.push_back(m_startSeconds.back() + Span(m_changes[i - 1], m_changes[i].Tick));
    }
}

size_t detail::TempoMap::Find(int64_t tick) const {
    auto after = std::upper_bound(m_changes.begin(), m_changes.end(), tick,
                                  [](int64_t t, const TempoChange& c) { return t < c.Tick; });
    return static_cast<size_t>(after - m_changes.begin()) - 1; // the first change is at tick 0
}

bool detail::TempoMap::TicksKeepTimeOrder(int64_t lastTick) const {
    // A tick's time is exact to within about two units in the last place of the largest time:
    // with every tick longer than eight such units, a later tick is always a later time.
    int64_t shortest = std::numeric_limits<int64_t>::max();
    for (const TempoChange& change : m_changes) {
        if (change.Tick <= lastTick) shortest = std::min(shortest, change.Microseconds);
    }
    if (shortest <= 0) return false;
    size_t cursor = 0;
    const double last = Seconds(std::max<int64_t>(lastTick, 0), cursor);
    if (!std::isfinite(last)) return false;
    const double unit = std::nextafter(last, std::numeric_limits<double>::infinity()) - last;
    const double tick = static_cast<double>(shortest) / (static_cast<double>(m_ticksPerQuarter) * 1000000.0);
    return tick > 8.0 * unit;
}

MidiFile MidiFile::Parse(std::span<const uint8_t> bytes) {
    MidiFile file;
    ReadChunks(bytes, file, [&](std::span<const uint8_t> data, int index) { file.Tracks.push_back(ParseTrack(data, index)); });
    file.AssignTimes();
    return file;
}

namespace {

// The note and tempo events of the tracks, the notes of all tracks into one list. A note's time
// holds the bits of its tick count until the tempo map is known.
struct NoteEvents {
    MidiNote* notes;
    size_t count;
    size_t capacity;
    std::vector<TempoChange>& tempo;
    MidiEvent event;
    MidiEvent& Next() noexcept { return event; }
    void Filled(const MidiEvent& e) {
        if (e.Kind == MidiEventKind::NoteOn || e.Kind == MidiEventKind::NoteOff) {
            // Room for one note in every three bytes of the file, the least a note event takes.
            if (count == capacity) throw std::length_error("more notes than the file has room for");
            notes[count++] = {std::bit_cast<double>(e.AbsoluteTicks), e.NoteNumber, e.Kind == MidiEventKind::NoteOn};
        } else if (e.Kind == MidiEventKind::SetTempo) {
            tempo.push_back({e.AbsoluteTicks, e.MicrosecondsPerQuarterNote});
        }
    }
};

// Merges the tracks' runs of notes, [bounds[t], bounds[t + 1]) of two buffers of the same
// layout (all in the first at the start), until at most two are left: what a stable sort by time
// of the runs one after the other gives. Two neighbours are merged at a time, the pair of the
// fewest notes first, so that the short tracks of a song are not carried through every round.
struct RunAt {
    size_t start;
    size_t count;
    int buffer;
};

// Notes ordered by their time, or packed ones by their tick.
inline double KeyOf(const MidiNote& note) { return note.TimeSeconds; }
inline uint32_t KeyOf(const MidiNotes::Packed& note) { return note.Ticks(); }

template <class Note>
std::vector<RunAt> MergeRunsDownToTwo(Note* const buffers[2], const std::vector<size_t>& bounds) {
    std::vector<RunAt> runs;
    for (size_t t = 0; t + 1 < bounds.size(); ++t) {
        if (bounds[t + 1] > bounds[t]) runs.push_back({bounds[t], bounds[t + 1] - bounds[t], 0});
    }
    while (runs.size() > 2) {
        size_t i = 0;
        for (size_t j = 1; j + 1 < runs.size(); ++j) {
            if (runs[j].count + runs[j + 1].count < runs[i].count + runs[i + 1].count) i = j;
        }
        const RunAt& first = runs[i];
        const RunAt& second = runs[i + 1];
        // Into the second's buffer when the first is in the other one: the merged notes never
        // reach the second's notes not yet read, which lie after them.
        const int into = first.buffer == second.buffer ? 1 - first.buffer : second.buffer;
        const Note* a = buffers[first.buffer] + first.start;
        const Note* const aEnd = a + first.count;
        const Note* b = buffers[second.buffer] + second.start;
        const Note* const bEnd = b + second.count;
        Note* out = buffers[into] + first.start;
        // Without a branch on the comparison, which real music makes unpredictable.
        while (a != aEnd && b != bEnd) {
            const bool fromB = KeyOf(*b) < KeyOf(*a);
            *out++ = *(fromB ? b : a);
            a += !fromB;
            b += fromB;
        }
        out = std::copy(a, aEnd, out);
        if (out != b) std::copy(b, bEnd, out);
        runs[i] = {first.start, first.count + second.count, into};
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return runs;
}

// The note and tempo events of the tracks, packed: the notes of all tracks into one list, and
// whether a tick was too large to pack.
struct PackedEvents {
    MidiNotes::Packed* notes;
    size_t count;
    size_t capacity;
    std::vector<TempoChange>& tempo;
    int64_t lastTick = 0;
    bool tooLarge = false;
    MidiEvent event;
    MidiEvent& Next() noexcept { return event; }
    void Filled(const MidiEvent& e) {
        if (e.Kind == MidiEventKind::NoteOn || e.Kind == MidiEventKind::NoteOff) {
            if (count == capacity) throw std::length_error("more notes than the file has room for");
            if (e.AbsoluteTicks > MidiNotes::Packed::MAX_TICKS) tooLarge = true;
            lastTick = std::max(lastTick, e.AbsoluteTicks);
            notes[count++] = MidiNotes::Packed::Of(e.AbsoluteTicks, e.NoteNumber, e.Kind == MidiEventKind::NoteOn);
        } else if (e.Kind == MidiEventKind::SetTempo) {
            tempo.push_back({e.AbsoluteTicks, e.MicrosecondsPerQuarterNote});
        }
    }
};

} // namespace

MidiNotes MidiFile::ParseNotes(std::span<const uint8_t> bytes) { return ParseNotesIn(bytes, MidiNotes()); }

MidiNotes MidiFile::ParseNotesIn(std::span<const uint8_t> bytes, MidiNotes result) {
    // One tempo map for all tracks, and ticks that keep time order: the notes wait as packed
    // ticks, merged by tick, and are timed on the way out. Any other file is read with its notes
    // timed at once.
    MidiFile head;
    std::vector<TempoChange> tempo;
    // Room for a change in every seven bytes, the least a tempo event takes: a list grown step by
    // step through a song of tens of thousands of changes touched three times its memory.
    tempo.reserve(bytes.size() / 7 + 1);
    const size_t room = NoteRoom(bytes.size());
    if (result.m_packedStorage.capacity() < 2 * room) result.m_packedStorage = engine::PlainArray<MidiNotes::Packed>(2 * room);
    result.m_packedStorage.resize(2 * room);
    MidiNotes::Packed* const notes = result.m_packedStorage.data();
    std::vector<size_t> bounds{0}; // [bounds[t], bounds[t + 1]) is track t's
    PackedEvents out{notes, 0, room, tempo};
    bool packable = true;
    try {
        ReadChunks(bytes, head, [&](std::span<const uint8_t> data, int index) {
            packable = packable && head.Format != 2 && head.DivisionIsTicksPerQuarterNote;
            if (!packable) return; // read below, timed
            ReadTrack(data, index, out);
            bounds.push_back(out.count);
        });
    } catch (const engine::FormatException&) {
        // A fault of the chunks after tracks left unread: the timed read finds the first one.
        if (packable) throw;
    }
    if (!packable || out.tooLarge) return ParseNotesTimed(bytes);
    auto map = std::make_unique<TempoMap>(std::move(tempo), head.TicksPerQuarterNote);
    if (!map->TicksKeepTimeOrder(out.lastTick)) return ParseNotesTimed(bytes);
    result.DivisionIsTicksPerQuarterNote = head.DivisionIsTicksPerQuarterNote;
    result.TicksPerQuarterNote = head.TicksPerQuarterNote;
    result.FinalTempoMicroseconds = map->FinalTempo();
    for (size_t i = 0; i < out.count; ++i) ++result.m_countOf[static_cast<size_t>(notes[i].NoteNumber())];
    MidiNotes::Packed* const buffers[2] = {notes, notes + room};
    const std::vector<RunAt> runs = MergeRunsDownToTwo(buffers, bounds);
    for (size_t r = 0; r < runs.size(); ++r) result.m_packedRuns[r] = {buffers[runs[r].buffer] + runs[r].start, runs[r].count};
    result.m_tempo = std::move(map);
    return result;
}

MidiNotes MidiFile::ParseNotesTimed(std::span<const uint8_t> bytes) {
    MidiNotes result;
    MidiFile head;
    std::vector<TempoChange> tempo;
    tempo.reserve(bytes.size() / 7 + 1);
    const size_t room = NoteRoom(bytes.size());
    result.m_storage = engine::PlainArray<MidiNote>(2 * room);
    result.m_storage.resize(2 * room);
    MidiNote* const notes = result.m_storage.data();
    std::vector<size_t> bounds{0}; // [bounds[t], bounds[t + 1]) is track t's
    NoteEvents out{notes, 0, room, tempo, {}};
    // Formats timed otherwise than by one tempo map for all tracks are read in full.
    bool whole = false;
    try {
        ReadChunks(bytes, head, [&](std::span<const uint8_t> data, int index) {
            whole = head.Format == 2 || !head.DivisionIsTicksPerQuarterNote;
            if (whole) return; // read below, in full
            ReadTrack(data, index, out);
            bounds.push_back(out.count);
        });
    } catch (const engine::FormatException&) {
        // A fault of the chunks after tracks left unread: the full read finds the first one.
        if (!whole) throw;
    }
    result.DivisionIsTicksPerQuarterNote = head.DivisionIsTicksPerQuarterNote;
    result.TicksPerQuarterNote = head.TicksPerQuarterNote;
    if (whole) {
        const MidiFile file = Parse(bytes);
        result.FinalTempoMicroseconds = file.FinalTempoMicroseconds();
        out.count = 0;
        bounds.assign(1, 0);
        for (const MidiTrack& track : file.Tracks) {
            for (const MidiEvent& e : track.Events) {
                if (e.Kind == MidiEventKind::NoteOn || e.Kind == MidiEventKind::NoteOff) {
                    if (out.count == room) throw std::length_error("more notes than the file has room for");
                    notes[out.count++] = {e.TimeSeconds, e.NoteNumber, e.Kind == MidiEventKind::NoteOn};
                }
            }
            bounds.push_back(out.count);
        }
    } else {
        const TempoMap map(std::move(tempo), head.TicksPerQuarterNote);
        result.FinalTempoMicroseconds = map.FinalTempo();
        for (size_t t = 0; t + 1 < bounds.size(); ++t) {
            size_t cursor = 0;
            for (size_t i = bounds[t]; i < bounds[t + 1]; ++i) {
                notes[i].TimeSeconds = map.Seconds(std::bit_cast<int64_t>(notes[i].TimeSeconds), cursor);
            }
        }
    }
    for (size_t i = 0; i < out.count; ++i) ++result.m_countOf[static_cast<size_t>(notes[i].NoteNumber) & 127];
    MidiNote* const buffers[2] = {notes, notes + room};
    const std::vector<RunAt> runs = MergeRunsDownToTwo(buffers, bounds);
    for (size_t r = 0; r < runs.size(); ++r) result.m_runs[r] = {buffers[runs[r].buffer] + runs[r].start, runs[r].count};
    return result;
}

void MidiFile::AssignTimes() {
    if (!DivisionIsTicksPerQuarterNote) {
        double offset = 0.0;
        for (MidiTrack& track : Tracks) {
            double end = offset;
            for (MidiEvent& e : track.Events) end = e.TimeSeconds = offset + e.AbsoluteTicks / SmpteTicksPerSecond;
            if (Format == 2) offset = end;
        }
        return;
    }
    if (Format == 2) {
        double offset = 0.0;
        for (MidiTrack& track : Tracks) {
            std::vector<TempoChange> own = TempoChangesOf(track);
            const bool hasTempo = !own.empty();
            TempoMap map(std::move(own), TicksPerQuarterNote);
            double end = offset;
            size_t cursor = 0;
            for (MidiEvent& e : track.Events) end = e.TimeSeconds = offset + map.Seconds(e.AbsoluteTicks, cursor);
            offset = end;
            if (hasTempo) m_finalTempo = map.FinalTempo();
        }
        return;
    }
    std::vector<TempoChange> changes;
    for (const MidiTrack& track : Tracks) {
        auto own = TempoChangesOf(track);
        changes.insert(changes.end(), own.begin(), own.end());
    }
    TempoMap map(changes, TicksPerQuarterNote);
    m_finalTempo = map.FinalTempo();
    for (MidiTrack& track : Tracks) {
        size_t cursor = 0;
        for (MidiEvent& e : track.Events) e.TimeSeconds = map.Seconds(e.AbsoluteTicks, cursor);
    }
}

std::vector<MidiEvent> MidiFile::NoteEventsInTimeOrder() const {
    std::vector<MidiEvent> notes;
    const std::vector<const MidiEvent*> order = NoteEventPointersInTimeOrder();
    notes.reserve(order.size());
    for (const MidiEvent* e : order) notes.push_back(*e);
    return notes;
}

std::vector<const MidiEvent*> MidiFile::NoteEventPointersInTimeOrder() const {
    size_t events = 0;
    for (const MidiTrack& track : Tracks) events += track.Events.size();
    std::vector<const MidiEvent*> notes;
    notes.reserve(events);
    // Each track's notes, one range after the other: [bounds[i], bounds[i + 1]) is track i's.
    std::vector<size_t> bounds{0};
    bounds.reserve(Tracks.size() + 1);
    for (const MidiTrack& track : Tracks) {
        for (const MidiEvent& e : track.Events) {
            if (e.Kind == MidiEventKind::NoteOn || e.Kind == MidiEventKind::NoteOff) notes.push_back(&e);
        }
        bounds.push_back(notes.size());
    }
    // Each range is in time order already. Merged in pairs, the lower tracks always on the left,
    // ties keep track order, then file order (what a stable sort of the tracks one after the
    // other gives), in a few passes of plain merges: a heap of the tracks' heads cost more.
    const auto earlier = [](const MidiEvent* a, const MidiEvent* b) { return a->TimeSeconds < b->TimeSeconds; };
    std::vector<const MidiEvent*> merged(notes.size());
    while (bounds.size() > 2) {
        std::vector<size_t> next{0};
        for (size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const auto from = notes.begin();
            const auto to = merged.begin() + static_cast<std::ptrdiff_t>(bounds[r]);
            if (r + 2 < bounds.size()) {
                std::merge(from + static_cast<std::ptrdiff_t>(bounds[r]), from + static_cast<std::ptrdiff_t>(bounds[r + 1]),
                           from + static_cast<std::ptrdiff_t>(bounds[r + 1]), from + static_cast<std::ptrdiff_t>(bounds[r + 2]), to,
                           earlier);
                next.push_back(bounds[r + 2]);
            } else {
                std::copy(from + static_cast<std::ptrdiff_t>(bounds[r]), from + static_cast<std::ptrdiff_t>(bounds[r + 1]), to);
                next.push_back(bounds[r + 1]);
            }
        }
        notes.swap(merged);
        bounds.swap(next);
    }
    return notes;
}

namespace {

// Reads all of the file at `path` into the room `into(size)` gives for its size; answers what
// was read.
template <class Room>
std::span<const uint8_t> ReadAll(const std::string& path, Room&& into) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw engine::InvalidOperationException("Could not read MIDI file: " + path + " (it is a folder)");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw engine::InvalidOperationException("Could not read MIDI file: " + path + " (" + std::strerror(errno) + ")");
    }
    // In reads of the file's size: byte by byte took a fifth of an import, and a file stream's
    // set-up more than the read.
    std::span<uint8_t> bytes;
    bool ok = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size >= 0) {
        try {
            bytes = {into(static_cast<size_t>(st.st_size)), static_cast<size_t>(st.st_size)};
            size_t done = 0;
            ok = true;
            while (done < bytes.size()) {
                const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    ok = false; // an error, or a file that shrank meanwhile
                    break;
                }
                done += static_cast<size_t>(n);
            }
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    ::close(fd);
    if (!ok) throw engine::InvalidOperationException("Could not read MIDI file: " + path);
    return bytes;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    (void)ReadAll(path, [&](size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    return bytes;
}

} // namespace

MidiFile MidiFile::ReadFile(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    try {
        return Parse(bytes);
    } catch (const engine::FormatException& e) {
        throw engine::FormatException(path + ": " + e.what());
    }
}

MidiNotes MidiFile::ReadNotes(const std::string& path) {
    // The file is read into the second half of the packed notes' room, which is merged into only
    // once every track is read: the pages of memory it touches are touched once for both.
    MidiNotes room;
    const std::span<const uint8_t> bytes = ReadAll(path, [&](size_t size) {
        const size_t notes = NoteRoom(size);
        static_assert(sizeof(MidiNotes::Packed) >= 3, "a file's bytes fit in the second half of its room");
        room.m_packedStorage = engine::PlainArray<MidiNotes::Packed>(2 * notes);
        return reinterpret_cast<uint8_t*>(room.m_packedStorage.data() + notes);
    });
    try {
        return ParseNotesIn(bytes, std::move(room));
    } catch (const engine::FormatException& e) {
        throw engine::FormatException(path + ": " + e.what());
    }
}

} // namespace Tamberlo
