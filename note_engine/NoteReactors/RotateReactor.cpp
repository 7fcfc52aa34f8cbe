/*
 * Note begin and note end start separate rotation tweens, each with its own duration and ease, and
 * nothing here holds on to them.
 */
#include "note_engine/NoteReactors/RotateReactor.h"

#include "engine/anim/Tween.h"

namespace Tamberlo {

void RotateReactor::HandleNoteBegan() {
    (void)engine::Tween::Rotate(GetTransform(), NoteOnEuler, OnTransitionTime).SetEase(OnEase);
}

void RotateReactor::HandleNoteEnded() {
    (void)engine::Tween::Rotate(GetTransform(), NoteOffEuler, OffTransitionTime).SetEase(OffEase);
}

} // namespace Tamberlo
