#include "note_engine/MidiParser/MidiParserSO.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "note_engine/MidiParser/MidiFile.h"
#include "note_engine/MidiParser/WorkAside.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <cmath>
#include <string_view>
#include <exception>
#include <map>
#include <optional>
#include <thread>
#include <type_traits>

namespace Tamberlo {

void MidiParserSO::ParseMidiFile() {
    if (IsBlankMidiFileName(MidiFileName)) return;
    engine::Log::Info("Midi expected at " + FullPathToSourceMidi());
    BeginMidiEventParse();
}

void MidiParserSO::ParseMidiFileDeferringWarnings(std::vector<uint8_t>& undefinedNotes,
                                                   const std::function<void(size_t namedNotes)>& notesRead, bool packed) {
    struct Deferral {
        std::vector<uint8_t>*& target;
        const std::function<void(size_t)>*& heard;
        bool& packing;
        ~Deferral() {
            target = nullptr;
            heard = nullptr;
            packing = false;
        }
    } deferral{m_undefinedNotes, m_notesRead, m_packNotes};
    m_undefinedNotes = VerboseLogging ? nullptr : &undefinedNotes;
    m_notesRead = notesRead ? &notesRead : nullptr;
    m_packNotes = packed && !VerboseLogging;
    ParseMidiFile();
}

void MidiParserSO::LogUndefinedNotes(const std::vector<uint8_t>& numbers) {
    engine::Log::Lines lines(engine::LogType::Warning);
    for (const int number : numbers) LogicNoteValue::LogUndefined(number, lines);
}

void MidiParserSO::BeginMidiEventParse() {
    ParsedNotes.clear();
    PackedNotes.clear();
    m_elapsedTimeSeconds = 0.0f;
    m_instantSeconds = 0.0;
    m_lastEntrySeconds = 0.0;

    const std::string path = SourceMidiFilePath(MidiFileName);
    if (LogMIDIEventTypes) {
        // Every event is logged: the whole file is kept.
        const MidiFile file = MidiFile::ReadFile(path);
        if (file.DivisionIsTicksPerQuarterNote) m_ticksPerQuarterNote = file.TicksPerQuarterNote;
        for (const MidiTrack& track : file.Tracks) {
            for (const MidiEvent& e : track.Events) engine::Log::Info(engine::Format("MidiEvent {0}", MidiEventKindName(e.Kind)));
        }
        m_tempoInMicroseconds = file.FinalTempoMicroseconds();
        const std::vector<const MidiEvent*> notes = file.NoteEventPointersInTimeOrder();
        ParsedNotes.reserve(notes.size());
        for (const MidiEvent* e : notes) {
            CreateNoteAndAddToList(*e, e->Kind == MidiEventKind::NoteOn ? NoteInfoTypes::NoteOn : NoteInfoTypes::NoteOff);
        }
    } else {
        // The notes alone, in time order as they are merged.
        const MidiNotes notes = MidiFile::ReadNotes(path);
        if (notes.DivisionIsTicksPerQuarterNote) m_ticksPerQuarterNote = notes.TicksPerQuarterNote;
        m_tempoInMicroseconds = notes.FinalTempoMicroseconds;
        if (m_notesRead != nullptr) {
            size_t named = 0;
            for (int n = 1; n < 128; ++n) named += LogicNoteValue::IsDefined(n) ? notes.CountOf(n) : 0;
            (*m_notesRead)(named);
        }
        if (m_undefinedNotes != nullptr && !VerboseLogging) {
            m_undefinedNotes->reserve(notes.Count());
            if (m_packNotes) {
                PackedNotes.reserve(notes.Count());
                notes.InTimeOrder([this](const MidiNote& note) { AddNoteDeferringWarning<true>(note); });
            } else {
                ParsedNotes.reserve(notes.Count());
                notes.InTimeOrder([this](const MidiNote& note) { AddNoteDeferringWarning<false>(note); });
            }
        } else {
            ParsedNotes.reserve(notes.Count());
            notes.InTimeOrder([this](const MidiNote& note) {
                MidiEvent e;
                e.Kind = note.On ? MidiEventKind::NoteOn : MidiEventKind::NoteOff;
                e.NoteNumber = note.NoteNumber;
                e.TimeSeconds = note.TimeSeconds;
                CreateNoteAndAddToList(e, note.On ? NoteInfoTypes::NoteOn : NoteInfoTypes::NoteOff);
            });
        }
    }
    m_notesSeen.clear();

    if (VerboseLogging) {
        for (const NoteInfoWithTime& note : ParsedNotes) engine::Log::Info(note.ToString());
    }
}

void MidiParserSO::CreateNoteAndAddToList(const MidiEvent& noteEvent, NoteInfoTypes noteType) {
    NoteInfoWithTime note;
    note.NoteType = noteType;
    if (VerboseLogging) engine::Log::Info(engine::Format("MIDI note number {0}", noteEvent.NoteNumber));

    LogicNoteValue value;
    if (m_undefinedNotes == nullptr) value.SetFromInt(noteEvent.NoteNumber);
    else if (!value.SetFromIntQuietly(noteEvent.NoteNumber)) HoldBackWarning(noteEvent.NoteNumber);

    if (noteEvent.TimeSeconds > m_instantSeconds) {
        m_notesSeen.clear(); // a new instant begins
        m_instantSeconds = noteEvent.TimeSeconds;
    }
    if (m_notesSeen.NoteAlreadySeen(value)) {
        note.MarkInvalid();
    } else {
        m_notesSeen.MarkNoteSeen(value);
        note.NoteValue = value;
        m_elapsedTimeSeconds = static_cast<float>(noteEvent.TimeSeconds);
        note.ElapsedTimeSeconds = m_elapsedTimeSeconds;
        note.DeltaTimeSeconds = static_cast<float>(noteEvent.TimeSeconds - m_lastEntrySeconds);
        if (note.IsValid()) m_lastEntrySeconds = noteEvent.TimeSeconds;
    }
    AddNoteIfValid(note);
}

void MidiParserSO::HoldBackWarning(int number) {
    // The held-back numbers are a file's, 0..127; any other is told at once rather than cut.
    if (number >= 0 && number <= 255) m_undefinedNotes->push_back(static_cast<uint8_t>(number));
    else LogicNoteValue::LogUndefined(number);
}

template <bool Packed>
void MidiParserSO::AddNoteDeferringWarning(const MidiNote& midi) {
    // CreateNoteAndAddToList over plain values: a song has tens of thousands of notes. Note
    // numbers are 0..127, so the instant's notes are all in the bits.
    int number = midi.NoteNumber;
    if (number < 0 || number >= 128 || !LogicNoteValue::IsDefined(number)) {
        HoldBackWarning(number);
        number = 0;
    }
    if (midi.TimeSeconds > m_instantSeconds) {
        m_notesSeen.Bits.reset(); // a new instant begins
        m_instantSeconds = midi.TimeSeconds;
    }
    if (m_notesSeen.Bits.test(static_cast<size_t>(number))) return; // in the list at this instant already
    m_notesSeen.Bits.set(static_cast<size_t>(number));
    m_elapsedTimeSeconds = static_cast<float>(midi.TimeSeconds);
    if (number == 0) return; // no name: no entry
    const NoteInfoTypes type = midi.On ? NoteInfoTypes::NoteOn : NoteInfoTypes::NoteOff;
    const auto delta = static_cast<float>(midi.TimeSeconds - m_lastEntrySeconds);
    if constexpr (Packed) {
        PackedNotes.push_back({delta, m_elapsedTimeSeconds, static_cast<uint16_t>(number), static_cast<uint8_t>(type)});
    } else {
        NoteInfoWithTime& note = ParsedNotes.emplace_back();
        note.NoteType = type;
        note.NoteValue.Value = static_cast<AllNotes>(number);
        note.ElapsedTimeSeconds = m_elapsedTimeSeconds;
        note.DeltaTimeSeconds = delta;
    }
    m_lastEntrySeconds = midi.TimeSeconds;
}

void MidiParserSO::AddNoteIfValid(const NoteInfoWithTime& note) {
    if (note.IsValid()) ParsedNotes.push_back(note);
}

void MidiParserSO::OutputNoteCounts() const {
    std::vector<std::pair<AllNotes, int>> counts; // in order of first appearance
    for (const NoteInfoWithTime& note : ParsedNotes) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == note.NoteValue.Value; });
        if (it == counts.end()) counts.emplace_back(note.NoteValue.Value, 1);
        else ++it->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [value, count] : counts) {
        engine::Log::Warning(engine::Format("Note {0}: {1} times", engine::EnumName(value), count));
    }
}

void to_json(nlohmann::json& j, const MidiParserSO& asset) {
    j = nlohmann::json{{"MidiFileName", asset.MidiFileName},
                       {"ParsedNotes", asset.ParsedNotes},
                       {"VerboseLogging", asset.VerboseLogging},
                       {"m_tempoInMicroseconds", asset.m_tempoInMicroseconds},
                       {"m_ticksPerQuarterNote", asset.m_ticksPerQuarterNote},
                       {"LogMIDIEventTypes", asset.LogMIDIEventTypes}};
}

namespace {

// Texts of the numbers written lately, by their bits: a song repeats its deltas, and the notes
// of one instant share their time, so most numbers need no conversion.
class NumberTexts {
public:
    NumberTexts() : m_slots(SLOTS) {}

    std::string_view Text(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Slot& slot = m_slots[static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - SLOT_BITS))];
        if (slot.length == 0 || slot.bits != bits) {
            slot.bits = bits;
            slot.length = static_cast<uint8_t>(engine::JsonNumberText(slot.text, value));
        }
        return {slot.text, slot.length};
    }

    static constexpr size_t MAX_BYTES = engine::JSON_NUMBER_MAX_BYTES; // of a number's text

private:
    static constexpr int SLOT_BITS = 8;
    static constexpr size_t SLOTS = size_t{1} << SLOT_BITS;
    struct Slot {
        uint64_t bits = 0;
        uint8_t length = 0; // 0: empty
        char text[MAX_BYTES]{};
    };
    std::vector<Slot> m_slots;
};

// Names of the enumeration's values 0..255 looked up by number.
template <class E>
class EnumNames {
public:
    EnumNames() {
        for (const auto& [value, name] : engine::EnumInfo<E>::Entries) {
            const int n = static_cast<int>(value);
            if (n >= 0 && n < static_cast<int>(m_names.size()) && !m_known[static_cast<size_t>(n)]) {
                m_names[static_cast<size_t>(n)] = name;
                m_known[static_cast<size_t>(n)] = true;
            }
        }
    }
    // The name of `value`; `scratch` holds the text of a value out of the table.
    std::string_view Name(E value, std::string& scratch) const {
        const int n = static_cast<int>(value);
        if (n >= 0 && n < static_cast<int>(m_names.size()) && m_known[static_cast<size_t>(n)]) return m_names[static_cast<size_t>(n)];
        scratch = engine::EnumName(value);
        return scratch;
    }

private:
    std::array<std::string_view, 256> m_names{};
    std::array<bool, 256> m_known{};
};


// Where the asset's text goes: a string, or the sink of a streamed file write.
struct StringOut {
    std::string& text;
    size_t reserved = 0; // where the room handed out by Reserve starts
    void Append(std::string_view part) { text.append(part); }
    void Append(char c) { text.push_back(c); }
    char* Reserve(size_t count) {
        reserved = text.size();
        text.resize(reserved + count);
        return text.data() + reserved;
    }
    void Commit(size_t count) { text.resize(reserved + count); }
};

template <size_t N>
char* Put(char* at, const char (&literal)[N]) {
    std::memcpy(at, literal, N - 1);
    return at + N - 1;
}

// The text that ends an entry of the given type and note, made once per pair in use: everything
// after its elapsed time. Each is kept in a slot of TAIL_ROOM bytes, so that it is copied in one
// move of that many bytes (a copy of the text's own length called the C library for each entry).
constexpr size_t TAIL_ROOM = 128;

class EntryTails {
public:
    struct Tail {
        const char* text; // TAIL_ROOM bytes readable
        size_t length;    // of which the tail
    };

    EntryTails() { m_index.fill(-1); }

    Tail Of(NoteInfoTypes type, AllNotes value) {
        const int t = static_cast<int>(type);
        const int v = static_cast<int>(value);
        if (t < 0 || t >= TYPES || v < 0 || v >= VALUES) return Make(type, value, m_scratch);
        int16_t& at = m_index[static_cast<size_t>(t * VALUES + v)];
        if (at < 0) {
            at = static_cast<int16_t>(m_tails.size());
            return Make(type, value, m_tails.emplace_back());
        }
        const Slot& slot = m_tails[static_cast<size_t>(at)];
        return {slot.text, slot.length};
    }

private:
    static constexpr int TYPES = 3;
    static constexpr int VALUES = 256;
    struct Slot {
        char text[TAIL_ROOM]{};
        size_t length = 0;
    };

    Tail Make(NoteInfoTypes type, AllNotes value, Slot& into) {
        // Enumeration names are plain identifiers: nothing to escape.
        std::string text = ",\n      \"NoteType\": \"";
        text += m_types.Name(type, m_nameScratch);
        text += "\",\n      \"NoteValue\": \"";
        text += m_notes.Name(value, m_nameScratch);
        text += "\"\n    }";
        if (text.size() > TAIL_ROOM) throw std::length_error("a note name longer than a list entry's room");
        std::memcpy(into.text, text.data(), text.size());
        into.length = text.size();
        return {into.text, into.length};
    }

    const EnumNames<NoteInfoTypes> m_types;
    const EnumNames<AllNotes> m_notes;
    std::array<int16_t, TYPES * VALUES> m_index;
    std::deque<Slot> m_tails; // (a deque: slots handed out stay where they are)
    Slot m_scratch;
    std::string m_nameScratch;
};

// An entry's text before its tail but for its two numbers, and room to spare.
constexpr size_t ENTRY_HEAD_BYTES = 64;
// A number's text is copied in one move of this many bytes (its texts are at most 24 bytes, in
// buffers of JSON_NUMBER_MAX_BYTES).
constexpr size_t NUMBER_MOVE = 24;
static_assert(NUMBER_MOVE <= engine::JSON_NUMBER_MAX_BYTES, "a number's move reads inside its buffer");

// What the text takes of an entry, of either list.
NoteInfoTypes TypeOf(const NoteInfoWithTime& note) { return note.NoteType; }
AllNotes ValueOf(const NoteInfoWithTime& note) { return note.NoteValue.Value; }
NoteInfoTypes TypeOf(const MidiParserSO::PackedNote& note) { return static_cast<NoteInfoTypes>(note.NoteType); }
AllNotes ValueOf(const MidiParserSO::PackedNote& note) { return static_cast<AllNotes>(note.NoteValue); }

// The list entries [begin, end) of `notes`; the first of the list has no comma before it.
template <class Out, class Note>
void WriteEntries(const std::vector<Note>& notes, size_t begin, size_t end, Out& out,
                  MidiParserSO::ElapsedTexts* made = nullptr) {
    // Deltas repeat through a song; an elapsed time is mostly that of the entry before (the notes
    // of one instant) or new, so it is kept apart from the deltas' texts.
    NumberTexts deltas;
    EntryTails tails;
    uint64_t lastElapsed = 0;
    char elapsedText[NumberTexts::MAX_BYTES];
    size_t elapsedLength = 0;
    for (size_t i = begin; i < end; ++i) {
        const Note& note = notes[i];
        const EntryTails::Tail tail = tails.Of(TypeOf(note), ValueOf(note));
        const double elapsed = note.ElapsedTimeSeconds;
        uint64_t elapsedBits = 0;
        std::memcpy(&elapsedBits, &elapsed, sizeof elapsedBits);
        const std::string_view elapsedMade = made != nullptr ? made->Made(i) : std::string_view();
        if (!elapsedMade.empty()) {
            std::memcpy(elapsedText, elapsedMade.data(), NUMBER_MOVE);
            elapsedLength = elapsedMade.size();
            lastElapsed = elapsedBits;
        } else if (elapsedLength == 0 || elapsedBits != lastElapsed) {
            elapsedLength = engine::JsonNumberText(elapsedText, elapsed);
            lastElapsed = elapsedBits;
        }
        // One entry in one piece of the sink's buffer, in moves of fixed sizes (the room asked
        // for covers what they write past the entry's end).
        char* const start = out.Reserve(ENTRY_HEAD_BYTES + 2 * NumberTexts::MAX_BYTES + TAIL_ROOM);
        char* at = i == 0 ? Put(start, "\n    {\n      \"DeltaTimeSeconds\": ") : Put(start, ",\n    {\n      \"DeltaTimeSeconds\": ");
        const std::string_view delta = deltas.Text(note.DeltaTimeSeconds);
        std::memcpy(at, delta.data(), NUMBER_MOVE);
        at += delta.size();
        at = Put(at, ",\n      \"ElapsedTimeSeconds\": ");
        std::memcpy(at, elapsedText, NUMBER_MOVE);
        at += elapsedLength;
        std::memcpy(at, tail.text, TAIL_ROOM);
        at += tail.length;
        out.Commit(static_cast<size_t>(at - start));
    }
}

constexpr size_t ENTRY_BYTES = 170; // an entry takes 150 to 165 bytes

// Where a part of a long list made on another thread goes: room sized for the part beforehand,
// filled in place (a string's growth by each entry filled it with zeros first).
struct PartOut {
    engine::PlainArray<char>& text;
    char* Reserve(size_t count) {
        if (text.capacity() - text.size() < count) throw std::length_error("a part of the note list outgrew its room");
        return text.data() + text.size();
    }
    void Commit(size_t count) { text.resize(text.size() + count); }
};

// The most an entry's text takes: its text before the tail, two numbers and the longest tail.
size_t MaxEntryBytes() {
    static const size_t bytes = [] {
        size_t types = 0, notes = 0;
        for (const auto& [value, name] : engine::EnumInfo<NoteInfoTypes>::Entries) types = std::max(types, std::string_view(name).size());
        for (const auto& [value, name] : engine::EnumInfo<AllNotes>::Entries) notes = std::max(notes, std::string_view(name).size());
        constexpr size_t TAIL_TEXT = 64; // a tail's text but for its names
        return ENTRY_HEAD_BYTES + 2 * NumberTexts::MAX_BYTES + TAIL_TEXT + types + notes;
    }();
    return bytes;
}

// A long list's entries are made in parts on other threads while this one makes the first part
// into `out`; the parts follow in order, and each part's thread gives its memory back once the
// part is written out (tens of megabytes given back here took as long as a part's text).
// Starting a thread costs tens of microseconds, formatting ten thousand entries about a
// millisecond: shorter lists are made here alone.
template <class Out, class Note>
void WriteAllEntries(const std::vector<Note>& notes, Out& out) {
    constexpr size_t MIN_PART = 16384;
    constexpr size_t MAX_PARTS = 4;
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t parts = std::min({MAX_PARTS, cores, notes.size() / MIN_PART});
    if (parts <= 1) {
        WriteEntries(notes, 0, notes.size(), out);
        return;
    }
    // This thread's part is twice the others': it writes into the file's room through a buffer
    // of its own, where the others first touch every page of theirs, and then it appends theirs.
    const auto bound = [&](size_t part) { return part == 0 ? 0 : notes.size() * (part + 1) / (parts + 1); };
    struct Part {
        engine::PlainArray<char> text;
        std::exception_ptr failure;
        std::atomic<bool> made{false};
        std::atomic<bool> written{false};
        std::optional<WorkAside> work;
    };
    std::vector<Part> made(parts - 1);
    const auto release = [](Part& part) {
        part.written.store(true);
        part.written.notify_one();
    };
    // However this ends, no part's thread is left waiting to be written out.
    struct Releases {
        std::vector<Part>& parts;
        decltype(release)& of;
        ~Releases() {
            for (Part& part : parts) of(part);
        }
    } releases{made, release};
    for (size_t p = 1; p < parts; ++p) {
        Part& part = made[p - 1];
        part.work.emplace([&notes, &part, begin = bound(p), end = bound(p + 1)](bool onItsOwnThread) {
            try {
                part.text = engine::PlainArray<char>((end - begin) * MaxEntryBytes() + ENTRY_HEAD_BYTES + 2 * NumberTexts::MAX_BYTES + TAIL_ROOM);
                PartOut text{part.text};
                WriteEntries(notes, begin, end, text);
            } catch (...) {
                part.failure = std::current_exception();
            }
            part.made.store(true);
            part.made.notify_one();
            if (!onItsOwnThread) return; // (done in place: given back with the rest)
            engine::AwaitChange(part.written, false);
            part.text = engine::PlainArray<char>();
        });
    }
    std::exception_ptr failure;
    try {
        WriteEntries(notes, 0, bound(1), out);
    } catch (...) {
        failure = std::current_exception();
    }
    for (Part& part : made) {
        engine::AwaitChange(part.made, false);
        if (!failure) failure = part.failure;
        if (!failure) out.Append(std::string_view(part.text.data(), part.text.size()));
        release(part);
    }
    if (failure) std::rethrow_exception(failure);
}

template <class Out>
void WriteAssetJsonTo(const MidiParserSO& asset, Out& out, MidiParserSO::ElapsedTexts* elapsed) {
    const auto text = [](const std::string& value) {
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // Members in name order, as the JSON object keeps them.
    out.Append("{\n  \"LogMIDIEventTypes\": ");
    out.Append(asset.LogMIDIEventTypes ? std::string_view("true") : std::string_view("false"));
    out.Append(",\n  \"MidiFileName\": ");
    out.Append(text(asset.MidiFileName));
    out.Append(",\n  \"ParsedNotes\": ");
    const auto list = [&](const auto& notes) {
        if (notes.empty()) {
            out.Append("[]");
            return;
        }
        out.Append('[');
        if (elapsed != nullptr) WriteEntries(notes, 0, notes.size(), out, elapsed);
        else WriteAllEntries(notes, out);
        out.Append("\n  ]");
    };
    if (asset.PackedNotes.empty()) list(asset.ParsedNotes);
    else list(asset.PackedNotes);
    out.Append(",\n  \"VerboseLogging\": ");
    out.Append(asset.VerboseLogging ? std::string_view("true") : std::string_view("false"));
    out.Append(",\n  \"m_tempoInMicroseconds\": ");
    out.Append(std::to_string(asset.TempoInMicroseconds()));
    out.Append(",\n  \"m_ticksPerQuarterNote\": ");
    char number[engine::JSON_NUMBER_MAX_BYTES];
    out.Append(std::string_view(number, engine::JsonNumberText(number, asset.TicksPerQuarterNote())));
    out.Append("\n}");
}
} // namespace

size_t MidiParserSO::EstimatedTextBytes() const {
    const auto estimate = [](const auto& notes) {
        constexpr size_t SAMPLES = 64;
        constexpr size_t AROUND_THE_LIST = 256; // the members before and after the list
        if (notes.empty()) return AROUND_THE_LIST;
        const size_t samples = notes.size() < SAMPLES ? notes.size() : SAMPLES;
        std::remove_cvref_t<decltype(notes)> sample;
        sample.reserve(samples);
        for (size_t s = 0; s < samples; ++s) sample.push_back(notes[notes.size() * s / samples]);
        std::string text;
        StringOut out{text};
        WriteEntries(sample, 0, samples, out);
        const size_t list = text.size() * notes.size() / samples;
        return AROUND_THE_LIST + list + list / 100; // (and a hundredth to spare)
    };
    return PackedNotes.empty() ? estimate(ParsedNotes) : estimate(PackedNotes);
}

std::string MidiParserSO::AssetJsonText() const {
    std::string text;
    text.reserve(256 + ListSize() * ENTRY_BYTES);
    StringOut out{text};
    WriteAssetJsonTo(*this, out, nullptr);
    return text;
}

void MidiParserSO::WriteAssetJson(engine::TextSink& sink, ElapsedTexts* elapsed) const {
    WriteAssetJsonTo(*this, sink, elapsed);
}

MidiParserSO::ElapsedTexts::ElapsedTexts(const std::vector<NoteInfoWithTime>& notes)
    : m_full(&notes), m_count(notes.size()), m_low(notes.size()), m_lowSeen(notes.size()) {}

MidiParserSO::ElapsedTexts::ElapsedTexts(const std::vector<PackedNote>& notes)
    : m_packed(&notes), m_count(notes.size()), m_low(notes.size()), m_lowSeen(notes.size()) {}

namespace {
template <class Note>
bool MostlyLongTimes(const std::vector<Note>& notes) {
    constexpr size_t SAMPLES = 16;
    constexpr size_t LONG_TEXT = 12;
    if (notes.size() < SAMPLES) return false;
    size_t longOnes = 0;
    char text[engine::JSON_NUMBER_MAX_BYTES];
    for (size_t s = 0; s < SAMPLES; ++s) {
        longOnes += engine::JsonNumberText(text, notes[notes.size() * s / SAMPLES].ElapsedTimeSeconds) > LONG_TEXT;
    }
    return longOnes * 2 >= SAMPLES;
}
} // namespace

bool MidiParserSO::ElapsedTexts::WorthMakingAside(const std::vector<NoteInfoWithTime>& notes) { return MostlyLongTimes(notes); }
bool MidiParserSO::ElapsedTexts::WorthMakingAside(const std::vector<PackedNote>& notes) { return MostlyLongTimes(notes); }

void MidiParserSO::ElapsedTexts::Make() noexcept {
    static_assert(sizeof(Text::bytes) >= 24, "room for the longest text of a number");
    constexpr size_t LOOK = 64; // entries between looks at the other side
    // Made here, so that the writer's thread never waits for the memory; the writer looks at
    // the texts only after m_low tells it some are made.
    m_texts = engine::PlainArray<Text>(m_count);
    m_texts.resize(m_count);
    size_t writer = 0;
    for (size_t i = m_count; i-- > 0;) {
        if (i % LOOK == 0) writer = m_writer.load(std::memory_order_relaxed);
        if (i <= writer + LOOK) break; // met the writer
        Text& text = m_texts[i];
        char bytes[engine::JSON_NUMBER_MAX_BYTES];
        const size_t length = engine::JsonNumberText(bytes, ElapsedOf(i));
        if (length > sizeof text.bytes) break; // never for a float; the writer makes the rest
        std::memcpy(text.bytes, bytes, length);
        text.length = static_cast<uint8_t>(length);
        if (i % LOOK == 0) m_low.store(i, std::memory_order_release);
    }
}

std::string_view MidiParserSO::ElapsedTexts::Made(size_t i) noexcept {
    constexpr size_t LOOK = 64;
    if (i < m_lowSeen && i % LOOK == 0) {
        m_writer.store(i, std::memory_order_relaxed);
        m_lowSeen = m_low.load(std::memory_order_acquire);
    }
    if (i < m_lowSeen) return {};
    return {m_texts[i].bytes, m_texts[i].length};
}

void from_json(const nlohmann::json& j, MidiParserSO& asset) {
    if (!j.is_object()) throw engine::FormatException("A MIDI note-list asset must be a JSON object");
    MidiParserSO loaded;
    loaded.MidiFileName = j.value("MidiFileName", std::string());
    if (j.contains("ParsedNotes")) loaded.ParsedNotes = j.at("ParsedNotes").get<std::vector<NoteInfoWithTime>>();
    loaded.VerboseLogging = j.value("VerboseLogging", false);
    loaded.m_tempoInMicroseconds = j.value("m_tempoInMicroseconds", int64_t{500000});
    loaded.m_ticksPerQuarterNote = j.value("m_ticksPerQuarterNote", 480.0);
    loaded.LogMIDIEventTypes = j.value("LogMIDIEventTypes", false);
    asset = std::move(loaded);
}

MidiParserSO LoadMidiParserSO(const std::string& filePath) {
    auto text = engine::Files::ReadAllText(filePath);
    if (!text) throw engine::InvalidOperationException("Could not read note-list asset: " + filePath);
    return nlohmann::json::parse(*text).get<MidiParserSO>();
}

} // namespace Tamberlo
