#pragma once
// Spins its object at constant Euler-angle speeds in its own space, every frame on the scaled
// clock.
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Quintaro::Animators {

class Rotator : public engine::Behaviour {
public:
    engine::Vector3 Speed = engine::Vector3::Zero();  // degrees per second about own x, y, z

    void OnFrame() override { GetTransform().Rotate(Speed * engine::Time::GetDeltaTime(), engine::Space::Self); }
};

} // namespace Quintaro::Animators
