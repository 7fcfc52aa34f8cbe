#include "note_engine/NoteReactors/AnimatorReactor.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Tamberlo {

void AnimatorReactor::OnSwitchedOn() {
    AbstractNoteReactor::OnSwitchedOn();
    m_animator = GetComponent<engine::Animator>();
}

engine::Animator& AnimatorReactor::RequireAnimator() const {
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) throw engine::MissingComponentException("AnimatorReactor requires an Animator component.");
    return *animator;
}

void AnimatorReactor::HandleNoteBegan() {
    switch (Mode) {
    case AnimatorModes::TriggerStrings: RequireAnimator().SetTrigger(NoteOnTrigger); break;
    case AnimatorModes::BooleanToggle: RequireAnimator().SetBool(BooleanToToggle, true); break;
    default: break;
    }
}

void AnimatorReactor::HandleNoteEnded() {
    switch (Mode) {
    case AnimatorModes::TriggerStrings: RequireAnimator().SetTrigger(NoteOffTrigger); break;
    case AnimatorModes::BooleanToggle: RequireAnimator().SetBool(BooleanToToggle, false); break;
    default: break;
    }
}

std::string AnimatorReactor::AnimatorParameterList() const {
    const engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) return std::string(INFOBOX_HEADER) + "\n (No Animator Component Found)";
    std::string text = std::string(INFOBOX_HEADER) + "\n";
    for (const engine::AnimatorParameter& p : animator->Parameters()) {
        text += p.Name + " [" + engine::EnumName(p.Type) + "]\n";
    }
    return text;
}

} // namespace Tamberlo
