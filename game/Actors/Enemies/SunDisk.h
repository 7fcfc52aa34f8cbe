#pragma once
// Lets a pulsing disk set the toppers volume: silent while its bounce cycle is in the lower
// half, full at the top. Uses OnSwitchedOn, OnFrame and OnSwitchedOff.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "library/Runtime/Animators/BounceScaler.h"

namespace Kestrane::Enemies {

class SunDisk : public engine::Behaviour {
public:
    // Bounce cycle (-1..1) to toppers volume (0..1); ends held.
    engine::AnimationCurve volumeCurve{
        {-0.5f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}};

    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

private:
    engine::Handle<Quintaro::Animators::BounceScaler> m_bounceScaler;
};

} // namespace Kestrane::Enemies
