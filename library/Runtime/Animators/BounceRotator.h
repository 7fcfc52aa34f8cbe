#pragma once
// Bounces the local Euler angles (degrees) around its value at switch-on and writes that value back at switch-off.
#include "library/Runtime/Animators/BounceAnimator.h"

namespace Quintaro::Animators {

class BounceRotator : public BounceAnimator {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;
};

} // namespace Quintaro::Animators
