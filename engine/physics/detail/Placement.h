#pragma once
// Which simulation object each collider's shape lives on, and building those objects: a body
// is a compound of the solid colliders on its object and below it (down to the next body); a
// static or zone collider is an object of its own.
#include "engine/physics/detail/PhysicsState.h"

namespace engine::physics {

// Scale and parent changes since the last placement: shapes to rebuild, colliders to re-place.
void CheckShapes(PhysicsState& state);
// Places every collider on the right simulation object and rebuilds what changed.
void Resolve(PhysicsState& state);
// Takes the object out until the next Resolve rebuilds it (its compound may hold shapes that
// are about to go).
void Invalidate(PhysicsState& state, Actor& actor);

// The collider's pose relative to its body, centre offset included.
[[nodiscard]] btTransform ChildLocal(const ColliderRecord& record, const btTransform& bodyPose);

} // namespace engine::physics
