#pragma once
// One note event of a note list: which note, on or off, and (with time) when.
#include "note_engine/NoteValues/AllNotes.h"
#include "note_engine/NoteValues/NoteValueBase.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Tamberlo {

enum class NoteInfoTypes : int { Invalid = 0, NoteOn = 1, NoteOff = 2 };

class NoteInfo {
public:
    NoteValueBase<AllNotes> NoteValue{AllNotes::InvalidDefault};
    NoteInfoTypes NoteType = NoteInfoTypes::Invalid;

    virtual ~NoteInfo() = default;

    [[nodiscard]] bool IsValid() const noexcept { return NoteValue.AsInt() > 0; }
    void MarkInvalid() { NoteValue.SetFromInt(0); }
    [[nodiscard]] virtual std::string ToString() const;
};

class NoteInfoWithTime : public NoteInfo {
public:
    float DeltaTimeSeconds = 0.0f;   // seconds since the previous entry of the list
    float ElapsedTimeSeconds = 0.0f; // seconds since the start of the file

    [[nodiscard]] std::string ToString() const override;
};

// JSON form in note-list assets: {"NoteValue":"C1","NoteType":"NoteOn","DeltaTimeSeconds":0.5,
// "ElapsedTimeSeconds":1.5}; a note may also be given by its number. Unknown names or types throw
// engine::FormatException.
void to_json(nlohmann::json& j, const NoteInfoWithTime& note);
void from_json(const nlohmann::json& j, NoteInfoWithTime& note);

} // namespace Tamberlo

ENGINE_ENUM_NAMES(Tamberlo::NoteInfoTypes, "NoteInfoTypes", {Tamberlo::NoteInfoTypes::Invalid, "Invalid"},
                  {Tamberlo::NoteInfoTypes::NoteOn, "NoteOn"}, {Tamberlo::NoteInfoTypes::NoteOff, "NoteOff"})
