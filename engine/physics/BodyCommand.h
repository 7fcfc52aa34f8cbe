#pragma once
// What a body asks of the next physics step, and what the step hands back. The body collects
// its command between steps; the simulation takes it once at the start of each step.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace engine {

enum class SleepRequest : int8_t { None, Wake, Sleep };

struct BodyCommand {
    // Teleport: placed there, no velocity from the jump.
    std::optional<Vector3> teleportPosition;
    std::optional<Quaternion> teleportRotation;
    // Move: a kinematic body travels there during the step; a dynamic one is placed there.
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    Vector3 force = Vector3::Zero();                // applied over the step
    Vector3 torque = Vector3::Zero();               // applied over the step
    Vector3 torqueImpulse = Vector3::Zero();        // instant, through the inertia
    Vector3 angularAcceleration = Vector3::Zero();  // radians per second squared
    SleepRequest sleep = SleepRequest::None;
};

// Velocities in world units and radians per second.
struct BodyState {
    Vector3 velocity = Vector3::Zero();
    Vector3 angularVelocity = Vector3::Zero();
    bool sleeping = false;
};

} // namespace engine
