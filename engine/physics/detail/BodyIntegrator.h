#pragma once
// Hands each body's settings and command to its simulation object before a step: velocities
// with the step's forces and drag, axis locks, torques, gravity, and sleep or wake requests.
#include "engine/math/Vector3.h"
#include "engine/physics/detail/PhysicsState.h"

namespace engine::physics {

// Once per step, before anything else reads the commands.
void TakeCommands(PhysicsState& state);
void PushBodies(PhysicsState& state, float seconds, const Vector3& gravity);

} // namespace engine::physics
