#pragma once
// Gives the Rotator of its object random speeds at each switch-on; without one it does nothing.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Quintaro::Animators {

class RotatorRandomizer : public engine::Behaviour {
public:
    engine::Vector3 MinRotation = engine::Vector3(1.0f, 1.0f, 1.0f);     // degrees per second
    engine::Vector3 MaxRotation = engine::Vector3(60.0f, 60.0f, 60.0f);  // degrees per second

    void OnSwitchedOn() override;
};

} // namespace Quintaro::Animators
