/*
 * Each note edge starts one tween with its own target, time and ease; the returned value is
 * dropped, so no reference is kept.
 */
#include "note_engine/NoteReactors/PositionReactor.h"

#include "engine/anim/Tween.h"

namespace Tamberlo {

void PositionReactor::HandleNoteBegan() {
    (void)engine::Tween::LocalMove(GetTransform(), NoteOnLocalPos, OnTransitionTime).SetEase(OnEase);
}

void PositionReactor::HandleNoteEnded() {
    (void)engine::Tween::LocalMove(GetTransform(), NoteOffLocalPos, OffTransitionTime).SetEase(OffEase);
}

} // namespace Tamberlo
