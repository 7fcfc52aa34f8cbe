#pragma once
// Bounces the local scale around its value at switch-on and writes that value back at switch-off.
#include "library/Runtime/Animators/BounceAnimator.h"

namespace Quintaro::Animators {

class BounceScaler : public BounceAnimator {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;
};

} // namespace Quintaro::Animators
