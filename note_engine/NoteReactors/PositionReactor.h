#pragma once
// Note reactor that tweens the local position of its object to its "on" or "off" target.
#include "engine/math/Vector3.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

namespace Tamberlo {

class PositionReactor : public AbstractNoteReactor {
public:
    engine::Vector3 NoteOffLocalPos{0, 0, 0};
    engine::Vector3 NoteOnLocalPos{0, 0, 0};

    // A new tween runs beside one still running.
    void HandleNoteBegan() override;
    void HandleNoteEnded() override;
};

} // namespace Tamberlo
