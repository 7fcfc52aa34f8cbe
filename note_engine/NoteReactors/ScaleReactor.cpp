/*
 * The two edges of a note launch scale tweens with separate durations and eases, and the result of
 * each launch is discarded.
 */
#include "note_engine/NoteReactors/ScaleReactor.h"

#include "engine/anim/Tween.h"

namespace Tamberlo {

void ScaleReactor::HandleNoteBegan() {
    (void)engine::Tween::LocalScale(GetTransform(), NoteOnScale, OnTransitionTime).SetEase(OnEase);
}

void ScaleReactor::HandleNoteEnded() {
    (void)engine::Tween::LocalScale(GetTransform(), NoteOffScale, OffTransitionTime).SetEase(OffEase);
}

} // namespace Tamberlo
