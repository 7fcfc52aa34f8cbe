/*
 * Copies SpeedModifier to the object's Animator; later changes to it wait for the next switch-on,
 * and without an Animator nothing happens.
 */
#include "library/Runtime/DideroVezUra/AnimatorBeatMultApplier.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace Quintaro::DideroVezUra {

void AnimatorBeatMultApplier::OnSwitchedOn() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->Speed = SpeedModifier;
}

} // namespace Quintaro::DideroVezUra
