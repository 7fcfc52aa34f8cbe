#pragma once
// What a body asks of the next physics step, and what the step hands back. The body collects
// its command between steps; the simulation takes it once at the start of each step.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <type_traits>

namespace engine {

enum class SleepRequest : int8_t { None, Wake, Sleep };

// Teleport: placed there, no velocity from the jump. Move: a kinematic body travels there during
// the step; a dynamic one is placed there.
enum class PoseRequest : int8_t { None, Teleport, Move };

// Plain values only, so handing it over is a copy.
struct BodyCommand {
    PoseRequest positionRequest = PoseRequest::None;
    PoseRequest rotationRequest = PoseRequest::None;
    Vector3 position = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    Vector3 force = Vector3::Zero();                // applied over the step
    Vector3 torque = Vector3::Zero();               // applied over the step
    Vector3 torqueImpulse = Vector3::Zero();        // instant, through the inertia
    Vector3 angularAcceleration = Vector3::Zero();  // radians per second squared
    SleepRequest sleep = SleepRequest::None;
};

static_assert(std::is_trivially_copyable_v<BodyCommand>);

// Velocities in world units and radians per second.
struct BodyState {
    Vector3 velocity = Vector3::Zero();
    Vector3 angularVelocity = Vector3::Zero();
    bool sleeping = false;
};

} // namespace engine
