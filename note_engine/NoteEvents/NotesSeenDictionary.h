#pragma once
// Which note numbers were seen at the current instant of an import.
#include "note_engine/NoteValues/LogicNoteValue.h"

#include <map>

namespace Tamberlo {

class NotesSeenDictionary : public std::map<int, bool> {
public:
    [[nodiscard]] bool NoteAlreadySeen(const LogicNoteValue& note) const {
        auto it = find(note.AsInt());
        return it != end() && it->second;
    }
    void MarkNoteSeen(const LogicNoteValue& note) { (*this)[note.AsInt()] = true; }
};

} // namespace Tamberlo
