// What an import over an existing note-list asset keeps of it: its settings. The old list is
// checked entry by entry as the full load checks it, but never built: a list of many thousand
// entries made into a document, then into notes, only to be thrown away took most of the time
// of an import over an existing asset. The text as this importer writes it is read by a scanner
// of that exact layout; any other text (edited by hand, damaged) goes through the full load, with
// its own messages.
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "note_engine/MidiParser/MidiParserSO.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Tamberlo {

namespace {

using Json = nlohmann::json;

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
    MidiParserSO loaded = Json::parse(*text).get<MidiParserSO>();
    loaded.ParsedNotes.clear();
    return loaded;
}

} // namespace Tamberlo
