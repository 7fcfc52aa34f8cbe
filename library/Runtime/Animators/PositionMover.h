#pragma once
// Moves its object at a constant local velocity, every frame on the scaled clock.
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Quintaro::Animators {

class PositionMover : public engine::Behaviour {
public:
    engine::Vector3 Speed = engine::Vector3::Zero();  // local units per second

    void OnFrame() override {
        engine::Transform& t = GetTransform();
        t.SetLocalPosition(t.GetLocalPosition() + Speed * engine::Time::GetDeltaTime());
    }
};

} // namespace Quintaro::Animators
