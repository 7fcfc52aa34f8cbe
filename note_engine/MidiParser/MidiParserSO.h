#pragma once
// Note-list asset: an authoring command imports one standard MIDI file from the source folder into
// `ParsedNotes` (note-on/off of the named notes, in time order), which the piano roller plays.
//
// Every entry's ElapsedTimeSeconds is its time from the start of the file (the tracks play in
// parallel), and DeltaTimeSeconds the time since the entry before it, so the deltas of the list add
// up to each entry's elapsed time.
#include "engine/core/PlainArray.h"
#include "note_engine/MidiParser/SourceMidi.h"
#include "note_engine/NoteEvents/NoteInfo.h"
#include "note_engine/NoteEvents/NotesSeenDictionary.h"

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class TextSink;
}

namespace Tamberlo {

struct MidiEvent;
struct MidiNote;

class MidiParserSO {
public:
    static constexpr const char* MENU_NAME = "Tamberlo/MIDI Parser SO";
    static constexpr const char* DEFAULT_FILE_NAME = "SectionAssetsConfig_Blank";

    std::string MidiFileName;
    std::vector<NoteInfoWithTime> ParsedNotes;
    // The list as an import makes it when asked to (ParseMidiFileDeferringWarnings): what the
    // asset's text takes of each ParsedNotes entry, in 12 bytes instead of 40 (the first touch of
    // each page of a song's list was a good part of an import). While it holds entries, ParsedNotes
    // is empty and the asset's text is written from these.
    struct PackedNote {
        float DeltaTimeSeconds;
        float ElapsedTimeSeconds;
        uint16_t NoteValue; // an AllNotes
        uint8_t NoteType;   // a NoteInfoTypes
    };
    std::vector<PackedNote> PackedNotes;
    bool VerboseLogging = false;
    bool LogMIDIEventTypes = false;

    [[nodiscard]] std::string FullPathToSourceMidi() const { return MIDI_SOURCE_PATH + MidiFileName; }

    // Authoring commands.
    void ParseMidiFile();
    // ParseMidiFile with the warnings for note numbers without a name held back: their numbers
    // go to `undefinedNotes` in order, for the caller to log with LogUndefinedNotes before
    // anything else it logs. With verbose logging they are logged in place, among the notes.
    // `notesRead`, when given, hears the count of named notes as soon as the file is read, before
    // the list is made (a few more than its entries: notes repeated at one instant have none).
    // With `packed`, the list goes to PackedNotes (unless verbose logging logs it in place).
    void ParseMidiFileDeferringWarnings(std::vector<uint8_t>& undefinedNotes, const std::function<void(size_t namedNotes)>& notesRead = {},
                                        bool packed = false);
    // Entries of the list, in PackedNotes or ParsedNotes.
    [[nodiscard]] size_t ListSize() const noexcept { return PackedNotes.empty() ? ParsedNotes.size() : PackedNotes.size(); }
    // About how long the asset's text is, from the text of a sample of its entries (within a few
    // percent for a long list; a song's numbers are short or long throughout).
    [[nodiscard]] size_t EstimatedTextBytes() const;
    static void LogUndefinedNotes(const std::vector<uint8_t>& numbers);
    // Throws the MIDI reader's error for a file it cannot read (ParsedNotes is then empty).
    void BeginMidiEventParse();
    void OutputNoteCounts() const;

    void CreateNoteAndAddToList(const MidiEvent& noteEvent, NoteInfoTypes noteType);
    void AddNoteIfValid(const NoteInfoWithTime& note);

    [[nodiscard]] int64_t TempoInMicroseconds() const noexcept { return m_tempoInMicroseconds; }
    [[nodiscard]] double TicksPerQuarterNote() const noexcept { return m_ticksPerQuarterNote; }

    // The asset file's text: the same text as the JSON of to_json written with an indent of two,
    // made without building that JSON (a long list took most of an import's time).
    [[nodiscard]] std::string AssetJsonText() const;
    // The texts of the list's elapsed times, made from the end of the list on another thread
    // (Make) while WriteAssetJson makes the asset's text from its start: the writer takes the
    // texts made already, the maker stops where it meets the writer. Long numbers take most of a
    // list's text to make.
    class ElapsedTexts {
    public:
        explicit ElapsedTexts(const std::vector<NoteInfoWithTime>& notes);
        explicit ElapsedTexts(const std::vector<PackedNote>& notes);
        void Make() noexcept;
        // Whether the list's times look worth it: mostly long numbers (short ones are made as
        // fast as they are handed over).
        [[nodiscard]] static bool WorthMakingAside(const std::vector<NoteInfoWithTime>& notes);
        [[nodiscard]] static bool WorthMakingAside(const std::vector<PackedNote>& notes);
        // The writer's side, entry after entry: the text of entry i when it is made, else empty.
        // (Each side looks at the other's progress only now and then: a line of memory written
        // by one core and read by the other at every entry cost more than the texts.)
        [[nodiscard]] std::string_view Made(size_t i) noexcept;

    private:
        struct Text {
            uint8_t length = 0;
            char bytes[31];
        };
        [[nodiscard]] float ElapsedOf(size_t i) const noexcept {
            return m_packed != nullptr ? (*m_packed)[i].ElapsedTimeSeconds : (*m_full)[i].ElapsedTimeSeconds;
        }
        const std::vector<NoteInfoWithTime>* m_full = nullptr;
        const std::vector<PackedNote>* m_packed = nullptr; // one of the two
        size_t m_count;
        engine::PlainArray<Text> m_texts;
        alignas(64) std::atomic<size_t> m_low;       // the texts of entries [m_low, end) are made
        alignas(64) std::atomic<size_t> m_writer{0}; // the entry the writer is at, now and then
        size_t m_lowSeen;                            // the writer's last look at m_low
    };

    // The same text into a streamed file write; `elapsed`, when given, is made beside it.
    void WriteAssetJson(engine::TextSink& sink, ElapsedTexts* elapsed = nullptr) const;

    friend void to_json(nlohmann::json& j, const MidiParserSO& asset);
    friend void from_json(const nlohmann::json& j, MidiParserSO& asset);

private:
    // What CreateNoteAndAddToList does for one note, with its warning held back, into
    // ParsedNotes or PackedNotes.
    template <bool Packed>
    void AddNoteDeferringWarning(const MidiNote& note);
    // The warning for an unnamed note number, held back in m_undefinedNotes.
    void HoldBackWarning(int number);

    // Which note numbers have an entry at the current instant: bits for the numbers notes have,
    // the dictionary for any other (a map cleared at every instant cost more than the notes).
    struct InstantNotes {
        std::bitset<128> Bits; // MIDI note numbers
        NotesSeenDictionary Others;
        [[nodiscard]] bool NoteAlreadySeen(const LogicNoteValue& note) const {
            const int n = note.AsInt();
            return n >= 0 && n < static_cast<int>(Bits.size()) ? Bits.test(static_cast<size_t>(n)) : Others.NoteAlreadySeen(note);
        }
        void MarkNoteSeen(const LogicNoteValue& note) {
            const int n = note.AsInt();
            if (n >= 0 && n < static_cast<int>(Bits.size())) Bits.set(static_cast<size_t>(n));
            else Others.MarkNoteSeen(note);
        }
        void clear() {
            Bits.reset();
            if (!Others.empty()) Others.clear();
        }
    };
    InstantNotes m_notesSeen;
    int64_t m_tempoInMicroseconds = 500000;
    double m_ticksPerQuarterNote = 480;
    float m_elapsedTimeSeconds = 0.0f;
    double m_instantSeconds = 0.0;     // file time of the instant m_notesSeen belongs to
    double m_lastEntrySeconds = 0.0;   // file time of the last entry appended
    std::vector<uint8_t>* m_undefinedNotes = nullptr; // note numbers (0..127) while a parse holds back their warnings
    bool m_packNotes = false;                     // while a parse makes PackedNotes
    const std::function<void(size_t)>* m_notesRead = nullptr; // while a parse has one
};

// The asset's JSON file; throws engine::InvalidOperationException when it cannot be read and
// engine::FormatException (or the JSON library's error) when it is malformed.
[[nodiscard]] MidiParserSO LoadMidiParserSO(const std::string& filePath);
// The same load and checks with ParsedNotes left empty: what an import over an existing asset
// keeps of it.
[[nodiscard]] MidiParserSO LoadMidiParserSOSettings(const std::string& filePath);

} // namespace Tamberlo
