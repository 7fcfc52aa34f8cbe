#pragma once
// Note reactor that tweens the world rotation (Euler degrees, the shortest way) of its object to its "on" or "off" target.
#include "engine/math/Vector3.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

namespace Tamberlo {

class RotateReactor : public AbstractNoteReactor {
public:
    engine::Vector3 NoteOffEuler{0, 0, 0};
    engine::Vector3 NoteOnEuler{1, 1, 1};

    // A new tween runs beside one still running.
    void HandleNoteBegan() override;
    void HandleNoteEnded() override;
};

} // namespace Tamberlo
