#pragma once
// Contact and zone events of a step, handed out after the step: both sides of each pair are
// told, on the collider's own object and then on its body's object when that sits above.
#include "engine/physics/detail/PhysicsState.h"

namespace engine::physics {

// Reads the step's touching points and turns the tracker's changes into events that hold
// handles, so handlers may switch colliders off or destroy objects while they are delivered.
void CollectEvents(PhysicsState& state);
void DeliverEvents(PhysicsState& state);

} // namespace engine::physics
