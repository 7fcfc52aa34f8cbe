#pragma once
// Bounces the local position around its value at switch-on and writes that value back at
// switch-off. Switching it on and off is also the shake switch: while off it leaves the position
// alone, and each switch-on captures the rest position afresh.
#include "library/Runtime/Animators/BounceAnimator.h"

namespace Quintaro::Animators {

class BouncePositioner : public BounceAnimator {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;
};

} // namespace Quintaro::Animators
