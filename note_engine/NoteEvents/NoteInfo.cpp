/*
 * Writes note events as log text and converts list entries to and from JSON. Both directions go
 * through the enum name tables; reading also takes a note by its number, and throws on names or
 * numbers the enums lack.
 */
#include "note_engine/NoteEvents/NoteInfo.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

namespace Tamberlo {

std::string NoteInfo::ToString() const {
    return engine::Format("{0} {1}", engine::EnumName(NoteValue.Value), engine::EnumName(NoteType));
}

std::string NoteInfoWithTime::ToString() const {
    // The qualified call takes the base text, such as "C1 NoteOn"; a plain ToString() here would
    // call itself.
    return engine::Format("Elapsed {0} ", ElapsedTimeSeconds) + engine::Format("(wait {0}) ", DeltaTimeSeconds) +
           "then " + NoteInfo::ToString();
}

void to_json(nlohmann::json& j, const NoteInfoWithTime& note) {
    j = nlohmann::json{{"NoteValue", engine::EnumName(note.NoteValue.Value)},
                       {"NoteType", engine::EnumName(note.NoteType)},
                       {"DeltaTimeSeconds", note.DeltaTimeSeconds},
                       {"ElapsedTimeSeconds", note.ElapsedTimeSeconds}};
}

void from_json(const nlohmann::json& j, NoteInfoWithTime& note) {
    if (!j.is_object()) throw engine::FormatException("A note entry must be an object: " + j.dump());
    const nlohmann::json& value = j.at("NoteValue");
    if (value.is_number_integer()) {
        // Checked before the cast, which would accept any int. A fractional number such as 1.5 is
        // no integer and falls to the string branch, where it throws.
        const int number = value.get<int>();
        if (!NoteValueBase<AllNotes>::IsDefined(number)) {
            throw engine::FormatException("Unknown note number in note entry: " + j.dump());
        }
        note.NoteValue.Value = static_cast<AllNotes>(number);
    } else if (!value.is_string() || !engine::EnumTryParse(value.get<std::string>(), note.NoteValue.Value)) {
        throw engine::FormatException("Unknown note in note entry: " + j.dump());
    }
    const nlohmann::json& type = j.at("NoteType");
    if (!type.is_string() || !engine::EnumTryParse(type.get<std::string>(), note.NoteType)) {
        throw engine::FormatException("Unknown note type in note entry: " + j.dump());
    }
    // A missing time, or one given as a string, throws the JSON library's own error; by then the
    // note and type are already overwritten.
    note.DeltaTimeSeconds = j.at("DeltaTimeSeconds").get<float>();
    note.ElapsedTimeSeconds = j.at("ElapsedTimeSeconds").get<float>();
}

} // namespace Tamberlo
