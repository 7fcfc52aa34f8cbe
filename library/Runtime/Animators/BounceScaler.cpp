/*
 * Replaces the local scale with the animated value each frame, so without the write at switch-off
 * the object would keep its last bounced size.
 */
#include "library/Runtime/Animators/BounceScaler.h"

#include "engine/core/Transform.h"

namespace Quintaro::Animators {

void BounceScaler::OnSwitchedOn() {
    BounceAnimator::OnSwitchedOn();
    m_original = GetTransform().GetLocalScale();
}

void BounceScaler::OnFrame() { GetTransform().SetLocalScale(GetAnimatedValue()); }

void BounceScaler::OnSwitchedOff() { GetTransform().SetLocalScale(m_original); }

} // namespace Quintaro::Animators
