/*
 * Answers notes by setting a trigger or a boolean on the animator taken at switch-on. Both
 * handlers choose by Mode, then fetch the animator through FindAnimator, which reports a missing
 * one once.
 */
#include "note_engine/NoteReactors/AnimatorReactor.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"

namespace Tamberlo {

void AnimatorReactor::OnSwitchedOn() {
    AbstractNoteReactor::OnSwitchedOn();
    // The lookup happens only here: an animator added later goes unnoticed until the next
    // switch-on.
    m_animator = GetComponent<engine::Animator>();
}

engine::Animator* AnimatorReactor::FindAnimator() {
    engine::Animator* animator = m_animator.Get();
    // A throw here would end the roll that dispatched the note, and every other reactor with it.
    if (animator == nullptr && !m_saidMissing) {
        // Not reset on switch-on, so a reactor logs one error even if it is switched off and on
        // again.
        m_saidMissing = true;
        engine::Log::ErrorFormat("AnimatorReactor on \"{0}\" needs an Animator component on its object; its notes are ignored.",
                                 GetGameObject().GetName());
    }
    return animator;
}

void AnimatorReactor::HandleNoteBegan() {
    switch (Mode) {
    case AnimatorModes::TriggerStrings:
        if (engine::Animator* animator = FindAnimator()) animator->SetTrigger(NoteOnTrigger);
        break;
    case AnimatorModes::BooleanToggle:
        if (engine::Animator* animator = FindAnimator()) animator->SetBool(BooleanToToggle, true);
        break;
    // The unsupported modes end here without calling FindAnimator, so they log nothing even when
    // there is no animator.
    default: break;
    }
}

void AnimatorReactor::HandleNoteEnded() {
    switch (Mode) {
    case AnimatorModes::TriggerStrings:
        if (engine::Animator* animator = FindAnimator()) animator->SetTrigger(NoteOffTrigger);
        break;
    case AnimatorModes::BooleanToggle:
        if (engine::Animator* animator = FindAnimator()) animator->SetBool(BooleanToToggle, false);
        break;
    default: break;
    }
}

std::string AnimatorReactor::AnimatorParameterList() const {
    // Reads the handle directly, so asking for the text neither logs nor uses up the one error.
    const engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) return std::string(INFOBOX_HEADER) + "\n (No Animator Component Found)";
    std::string text = std::string(INFOBOX_HEADER) + "\n";
    for (const engine::AnimatorParameter& p : animator->Parameters()) {
        text += p.Name + " [" + engine::EnumName(p.Type) + "]\n";
    }
    return text;
}

} // namespace Tamberlo
