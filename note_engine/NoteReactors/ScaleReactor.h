#pragma once
// Note reactor that tweens the local scale of its object to its "on" or "off" target.
#include "engine/math/Vector3.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

namespace Tamberlo {

class ScaleReactor : public AbstractNoteReactor {
public:
    engine::Vector3 NoteOffScale{0, 0, 0};
    engine::Vector3 NoteOnScale{1, 1, 1};

    // A new tween runs beside one still running.
    void HandleNoteBegan() override;
    void HandleNoteEnded() override;
};

} // namespace Tamberlo
