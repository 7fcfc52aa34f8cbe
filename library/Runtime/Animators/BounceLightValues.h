#pragma once
// Bounces the range (x) and intensity (y) of the light on its object around their values at
// switch-on, by (RadiusAmount, IntensityAmount), and writes them back at switch-off.
#include "engine/render/Light.h"
#include "library/Runtime/Animators/BounceAnimator.h"

namespace Quintaro::Animators {

class BounceLightValues : public BounceAnimator {
public:
    float RadiusAmount = 0.0f;
    float IntensityAmount = 0.0f;

    // Amount is replaced here by (RadiusAmount, IntensityAmount, 0).
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

private:
    engine::Handle<engine::Light> m_light;
};

} // namespace Quintaro::Animators
