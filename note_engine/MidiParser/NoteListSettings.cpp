// What an import over an existing note-list asset keeps of it: its settings. The old list is
// checked entry by entry as the full load checks it, but never built: a list of many thousand
// entries made into a document, then into notes, only to be thrown away took most of the time
// of an import over an existing asset. The text as this importer writes it is read by a scanner
// of that exact layout; any other text goes through the JSON library's reader.
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "note_engine/MidiParser/MidiParserSO.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Tamberlo {

namespace {

using Json = nlohmann::json;

// Reads the settings of a plain asset (members of the expected kinds, every entry of the list an
// object with a known note, a known type and two numbers) without building the list. Anything
// else it gives up on (`Plain()` false), and the full load decides, with its own messages.
class SettingsReader final : public nlohmann::json_sax<Json> {
public:
    [[nodiscard]] bool Plain() const noexcept { return m_plain; }
    [[nodiscard]] const Json& Settings() const noexcept { return m_settings; }

    bool null() override { return Scalar(Json(nullptr)); }
    bool boolean(bool value) override { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) override { return Scalar(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(Json(value)); }
    bool string(string_t& value) override { return Scalar(Json(std::move(value))); }
    bool binary(binary_t&) override { return GiveUp(); }

    bool start_object(std::size_t) override {
        if (m_depth == 0) {
            ++m_depth;
            return true;
        }
        return Open(true);
    }
    bool key(string_t& name) override {
        if (m_depth == 1) m_key = name;
        else if (m_depth == 3 && m_inList) m_entryKey = name;
        return true;
    }
    bool end_object() override {
        --m_depth;
        if (m_inList && m_depth == 2) return EndEntry();
        return true;
    }
    bool start_array(std::size_t) override {
        if (m_depth == 0) return GiveUp(); // not an object: the full load says so
        return Open(false);
    }
    bool end_array() override {
        --m_depth;
        if (m_inList && m_depth == 1) m_inList = false;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return GiveUp(); }

private:
    static bool IsSetting(std::string_view name) {
        return name == "MidiFileName" || name == "VerboseLogging" || name == "m_tempoInMicroseconds" ||
               name == "m_ticksPerQuarterNote" || name == "LogMIDIEventTypes";
    }
    static bool IsEntryField(std::string_view name) {
        return name == "NoteValue" || name == "NoteType" || name == "DeltaTimeSeconds" || name == "ElapsedTimeSeconds";
    }

    bool GiveUp() {
        m_plain = false;
        return false;
    }

    // An object or array below the top.
    bool Open(bool object) {
        ++m_depth;
        if (m_depth == 2) {
            if (m_key == "ParsedNotes") {
                if (object) return GiveUp();
                m_inList = true;
                m_settings["ParsedNotes"] = Json::array();
                return true;
            }
            return !IsSetting(m_key) || GiveUp(); // other members are not read
        }
        if (m_inList && m_depth == 3) {
            if (!object) return GiveUp(); // an entry that is not an object
            m_entry = Entry{};
            return true;
        }
        if (m_inList && m_depth == 4 && IsEntryField(m_entryKey)) return GiveUp();
        return true;
    }

    bool Scalar(Json value) {
        if (m_depth == 0) return GiveUp();
        if (m_depth == 1) {
            if (m_key == "ParsedNotes" || IsSetting(m_key)) m_settings[m_key] = std::move(value);
            return true;
        }
        if (!m_inList) return true;
        if (m_depth == 2) return GiveUp(); // an entry that is not an object
        if (m_depth == 3) return EntryField(value);
        return true;
    }

    bool EntryField(const Json& value) {
        if (m_entryKey == "NoteValue") {
            m_entry.Note = false;
            if (value.is_string()) {
                const std::string& name = value.get_ref<const std::string&>();
                for (const auto& [note, noteName] : engine::EnumInfo<AllNotes>::Entries) {
                    if (name == noteName) m_entry.Note = true;
                }
            } else if (value.is_number_integer()) {
                m_entry.Note = value.get<int64_t>() >= 0 && value.get<int64_t>() <= 1000 &&
                               NoteValueBase<AllNotes>::IsDefined(value.get<int>());
            }
            if (!m_entry.Note) return GiveUp();
        } else if (m_entryKey == "NoteType") {
            m_entry.Type = value.is_string() && (value == "Invalid" || value == "NoteOn" || value == "NoteOff");
            if (!m_entry.Type) return GiveUp();
        } else if (m_entryKey == "DeltaTimeSeconds") {
            m_entry.Delta = value.is_number();
            if (!m_entry.Delta) return GiveUp();
        } else if (m_entryKey == "ElapsedTimeSeconds") {
            m_entry.Elapsed = value.is_number();
            if (!m_entry.Elapsed) return GiveUp();
        }
        return true;
    }

    bool EndEntry() { return (m_entry.Note && m_entry.Type && m_entry.Delta && m_entry.Elapsed) || GiveUp(); }

    struct Entry {
        bool Note = false;
        bool Type = false;
        bool Delta = false;
        bool Elapsed = false;
    };

    Json m_settings = Json::object();
    int m_depth = 0; // 1 inside the top object
    std::string m_key;      // of the top object's member being read
    std::string m_entryKey; // of the list entry's member being read
    bool m_inList = false;
    Entry m_entry;
    bool m_plain = true;
};

// The layout AssetJsonText writes, byte for byte; answers false at the first difference.
class LayoutScanner {
public:
    explicit LayoutScanner(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool Scan(Json& settings) {
        Json flag, name, number;
        if (!Literal("{\n  \"LogMIDIEventTypes\": ") || !Bool(flag)) return false;
        settings["LogMIDIEventTypes"] = flag;
        if (!Literal(",\n  \"MidiFileName\": ") || !String(name)) return false;
        settings["MidiFileName"] = std::move(name);
        if (!Literal(",\n  \"ParsedNotes\": [")) return false;
        settings["ParsedNotes"] = Json::array();
        if (!Literal("]")) {
            bool first = true;
            do {
                if (!Entry(first)) return false;
                first = false;
            } while (!Literal("\n  ]"));
        }
        if (!Literal(",\n  \"VerboseLogging\": ") || !Bool(flag)) return false;
        settings["VerboseLogging"] = flag;
        if (!Literal(",\n  \"m_tempoInMicroseconds\": ") || !Number(&number)) return false;
        settings["m_tempoInMicroseconds"] = number;
        if (!Literal(",\n  \"m_ticksPerQuarterNote\": ") || !Number(&number)) return false;
        settings["m_ticksPerQuarterNote"] = number;
        return Literal("\n}") && m_p == m_end;
    }

private:
    bool Literal(std::string_view text) {
        if (static_cast<size_t>(m_end - m_p) < text.size() || std::string_view(m_p, text.size()) != text) return false;
        m_p += text.size();
        return true;
    }
    bool Bool(Json& out) {
        if (Literal("true")) out = true;
        else if (Literal("false")) out = false;
        else return false;
        return true;
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    // A number of the JSON grammar; its value (when asked for) as the JSON library reads it.
    bool Number(Json* value) {
        const char* start = m_p;
        if (m_p < m_end && *m_p == '-') ++m_p;
        if (m_p < m_end && *m_p == '0') ++m_p;
        else if (!Digits()) return false;
        if (m_p < m_end && *m_p == '.' && (++m_p, !Digits())) return false;
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (!Digits()) return false;
        }
        if (value != nullptr) *value = Json::parse(std::string_view(start, static_cast<size_t>(m_p - start)));
        return true;
    }
    bool Digits() {
        const char* start = m_p;
        while (m_p < m_end && Digit(*m_p)) ++m_p;
        return m_p != start;
    }
    bool String(Json& out) {
        const char* start = m_p;
        if (m_p == m_end || *m_p++ != '"') return false;
        while (m_p < m_end && *m_p != '"') m_p += *m_p == '\\' ? 2 : 1;
        if (m_p >= m_end) return false;
        ++m_p;
        out = Json::parse(std::string_view(start, static_cast<size_t>(m_p - start)), nullptr, false);
        return out.is_string();
    }
    // A name of the table between quotes (the opening quote already read), and the closing quote.
    template <class E>
    bool Name() {
        const char* close = m_p;
        while (close < m_end && *close != '"') ++close;
        const std::string_view name(m_p, static_cast<size_t>(close - m_p));
        for (const auto& [value, known] : engine::EnumInfo<E>::Entries) {
            if (name == known) {
                m_p = close;
                return true;
            }
        }
        return false;
    }
    bool Entry(bool first) {
        return Literal(first ? "\n    {\n      \"DeltaTimeSeconds\": " : ",\n    {\n      \"DeltaTimeSeconds\": ") &&
               Number(nullptr) && Literal(",\n      \"ElapsedTimeSeconds\": ") && Number(nullptr) &&
               Literal(",\n      \"NoteType\": \"") && Name<NoteInfoTypes>() && Literal("\",\n      \"NoteValue\": \"") &&
               Name<AllNotes>() && Literal("\"\n    }");
    }

    const char* m_p;
    const char* m_end;
};

} // namespace

MidiParserSO LoadMidiParserSOSettings(const std::string& filePath) {
    auto text = engine::Files::ReadAllText(filePath);
    if (!text) throw engine::InvalidOperationException("Could not read note-list asset: " + filePath);
    Json settings = Json::object();
    if (LayoutScanner(*text).Scan(settings)) return settings.get<MidiParserSO>();
    SettingsReader reader;
    if (Json::sax_parse(*text, &reader) && reader.Plain()) return reader.Settings().get<MidiParserSO>();
    MidiParserSO loaded = Json::parse(*text).get<MidiParserSO>();
    loaded.ParsedNotes.clear();
    return loaded;
}

} // namespace Tamberlo
