#pragma once
// Note reactor that sets a named trigger or boolean on the animator of its object.
// Lifecycle: OnSwitchedOn (files itself, takes the animator).
#include "engine/render/Animator.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

namespace Tamberlo {

class AnimatorReactor : public AbstractNoteReactor {
public:
    enum class AnimatorModes : int { BooleanToggle = 0, TriggerStrings = 1, UnsupportedFloat = 2, UnsupportedInt = 3 };
    static constexpr const char* INFOBOX_HEADER = "Animator Parameters:";

    AnimatorModes Mode = AnimatorModes::BooleanToggle;
    std::string NoteOnTrigger = "NoteOn";
    std::string NoteOffTrigger = "NoteOff";
    std::string BooleanToToggle = "BooleanParameter";

    void OnSwitchedOn() override;
    // Without an animator (none on the object at switch-on) the notes are ignored; the first
    // one that needs it logs an error naming the object.
    void HandleNoteBegan() override;
    void HandleNoteEnded() override;

    // Inspector text: the animator's parameters with their kinds.
    [[nodiscard]] std::string AnimatorParameterList() const;

private:
    engine::Animator* FindAnimator();
    engine::Handle<engine::Animator> m_animator;
    bool m_saidMissing = false;
};

} // namespace Tamberlo

ENGINE_ENUM_NAMES(Tamberlo::AnimatorReactor::AnimatorModes, "AnimatorModes",
                  {Tamberlo::AnimatorReactor::AnimatorModes::BooleanToggle, "BooleanToggle"},
                  {Tamberlo::AnimatorReactor::AnimatorModes::TriggerStrings, "TriggerStrings"},
                  {Tamberlo::AnimatorReactor::AnimatorModes::UnsupportedFloat, "UnsupportedFloat"},
                  {Tamberlo::AnimatorReactor::AnimatorModes::UnsupportedInt, "UnsupportedInt"})
