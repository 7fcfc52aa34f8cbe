/*
 * Writes the animated Euler angles over the local rotation each frame; m_original, read at
 * switch-on, is what switch-off restores.
 */
#include "library/Runtime/Animators/BounceRotator.h"

#include "engine/core/Transform.h"

namespace Quintaro::Animators {

void BounceRotator::OnSwitchedOn() {
    BounceAnimator::OnSwitchedOn();
    m_original = GetTransform().GetLocalEulerAngles();
}

void BounceRotator::OnFrame() { GetTransform().SetLocalEulerAngles(GetAnimatedValue()); }

void BounceRotator::OnSwitchedOff() { GetTransform().SetLocalEulerAngles(m_original); }

} // namespace Quintaro::Animators
