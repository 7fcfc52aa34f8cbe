#include "note_engine/MidiParser/MidiParserSO.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "note_engine/MidiParser/MidiFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <string_view>
#include <map>

namespace Tamberlo {

void MidiParserSO::ParseMidiFile() {
    if (IsBlankMidiFileName(MidiFileName)) return;
    engine::Log::Info("Midi expected at " + FullPathToSourceMidi());
    BeginMidiEventParse();
}

void MidiParserSO::BeginMidiEventParse() {
    ParsedNotes.clear();
    m_elapsedTimeSeconds = 0.0f;
    m_instantSeconds = 0.0;
    m_lastEntrySeconds = 0.0;

    const MidiFile file = MidiFile::ReadFile(SourceMidiFilePath(MidiFileName));
    if (file.DivisionIsTicksPerQuarterNote) m_ticksPerQuarterNote = file.TicksPerQuarterNote;
    if (LogMIDIEventTypes) {
        for (const MidiTrack& track : file.Tracks) {
            for (const MidiEvent& e : track.Events) engine::Log::Info(engine::Format("MidiEvent {0}", MidiEventKindName(e.Kind)));
        }
    }
    m_tempoInMicroseconds = file.FinalTempoMicroseconds();

    const std::vector<const MidiEvent*> notes = file.NoteEventPointersInTimeOrder();
    ParsedNotes.reserve(notes.size());
    for (const MidiEvent* e : notes) {
        CreateNoteAndAddToList(*e, e->Kind == MidiEventKind::NoteOn ? NoteInfoTypes::NoteOn : NoteInfoTypes::NoteOff);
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
    value.SetFromInt(noteEvent.NoteNumber);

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
// A number as the JSON library writes it: shortest round-trip digits, ".0" on whole numbers.
size_t FormatNumber(char* buffer, size_t size, double value) {
    if (!std::isfinite(value)) {
        std::memcpy(buffer, "null", 4);
        return 4;
    }
    char* end = nlohmann::detail::to_chars(buffer, buffer + size - 2, value);
    std::string_view digits(buffer, static_cast<size_t>(end - buffer));
    if (digits.find_first_of(".e") == std::string_view::npos) {
        *end++ = '.';
        *end++ = '0';
    }
    return static_cast<size_t>(end - buffer);
}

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
            slot.length = static_cast<uint8_t>(FormatNumber(slot.text, sizeof slot.text, value));
        }
        return {slot.text, slot.length};
    }

private:
    static constexpr int SLOT_BITS = 10;
    static constexpr size_t SLOTS = size_t{1} << SLOT_BITS;
    struct Slot {
        uint64_t bits = 0;
        uint8_t length = 0; // 0: empty
        char text[39]{};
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
    template <class Out>
    void Append(Out& out, E value) const {
        const int n = static_cast<int>(value);
        if (n >= 0 && n < static_cast<int>(m_names.size()) && m_known[static_cast<size_t>(n)]) out.Append(m_names[static_cast<size_t>(n)]);
        else out.Append(engine::EnumName(value));
    }

private:
    std::array<std::string_view, 256> m_names{};
    std::array<bool, 256> m_known{};
};


// Where the asset's text goes: a string, or the sink of a streamed file write.
struct StringOut {
    std::string& text;
    void Append(std::string_view part) { text.append(part); }
    void Append(char c) { text.push_back(c); }
};

template <class Out>
void WriteAssetJsonTo(const MidiParserSO& asset, Out& out) {
    const auto text = [](const std::string& value) {
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // Members in name order, as the JSON object keeps them.
    out.Append("{\n  \"LogMIDIEventTypes\": ");
    out.Append(asset.LogMIDIEventTypes ? std::string_view("true") : std::string_view("false"));
    out.Append(",\n  \"MidiFileName\": ");
    out.Append(text(asset.MidiFileName));
    out.Append(",\n  \"ParsedNotes\": ");
    NumberTexts numbers;
    const EnumNames<NoteInfoTypes> typeNames;
    const EnumNames<AllNotes> noteNames;
    const std::vector<NoteInfoWithTime>& notes = asset.ParsedNotes;
    if (notes.empty()) {
        out.Append("[]");
    } else {
        out.Append('[');
        for (size_t i = 0; i < notes.size(); ++i) {
            const NoteInfoWithTime& note = notes[i];
            out.Append(i == 0 ? std::string_view("\n    {\n      \"DeltaTimeSeconds\": ")
                              : std::string_view(",\n    {\n      \"DeltaTimeSeconds\": "));
            out.Append(numbers.Text(note.DeltaTimeSeconds));
            out.Append(",\n      \"ElapsedTimeSeconds\": ");
            out.Append(numbers.Text(note.ElapsedTimeSeconds));
            // Enumeration names are plain identifiers: nothing to escape.
            out.Append(",\n      \"NoteType\": \"");
            typeNames.Append(out, note.NoteType);
            out.Append("\",\n      \"NoteValue\": \"");
            noteNames.Append(out, note.NoteValue.Value);
            out.Append("\"\n    }");
        }
        out.Append("\n  ]");
    }
    out.Append(",\n  \"VerboseLogging\": ");
    out.Append(asset.VerboseLogging ? std::string_view("true") : std::string_view("false"));
    out.Append(",\n  \"m_tempoInMicroseconds\": ");
    out.Append(std::to_string(asset.TempoInMicroseconds()));
    out.Append(",\n  \"m_ticksPerQuarterNote\": ");
    out.Append(numbers.Text(asset.TicksPerQuarterNote()));
    out.Append("\n}");
}
} // namespace

std::string MidiParserSO::AssetJsonText() const {
    std::string text;
    text.reserve(256 + ParsedNotes.size() * 170); // an entry takes 150 to 165 bytes
    StringOut out{text};
    WriteAssetJsonTo(*this, out);
    return text;
}

void MidiParserSO::WriteAssetJson(engine::TextSink& sink) const { WriteAssetJsonTo(*this, sink); }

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
