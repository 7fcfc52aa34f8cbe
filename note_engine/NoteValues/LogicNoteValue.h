#pragma once
// The note value that reactors are configured with.
#include "note_engine/NoteValues/AllNotes.h"
#include "note_engine/NoteValues/NoteValueBase.h"

namespace Tamberlo {

class LogicNoteValue : public NoteValueBase<AllNotes> {
public:
    using NoteValueBase<AllNotes>::NoteValueBase;
};

} // namespace Tamberlo
