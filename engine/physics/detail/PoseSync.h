#pragma once
// Poses between the scene and the simulation: before a step (or a query), poses moved by code
// reach their simulation objects; after a step, dynamic bodies write theirs back.
#include "engine/physics/detail/PhysicsState.h"

namespace engine::physics {

// With `step`, the bodies' teleport and move commands are applied too.
void SyncPoses(PhysicsState& state, bool step);
void WriteBack(PhysicsState& state);

} // namespace engine::physics
