/*
 * Assigns the animated local position outright each frame instead of adding to the current one, so
 * moves made elsewhere while it is on are overwritten.
 */
#include "library/Runtime/Animators/BouncePositioner.h"

#include "engine/core/Transform.h"

namespace Quintaro::Animators {

void BouncePositioner::OnSwitchedOn() {
    BounceAnimator::OnSwitchedOn();
    m_original = GetTransform().GetLocalPosition();
}

void BouncePositioner::OnFrame() { GetTransform().SetLocalPosition(GetAnimatedValue()); }

void BouncePositioner::OnSwitchedOff() { GetTransform().SetLocalPosition(m_original); }

} // namespace Quintaro::Animators
