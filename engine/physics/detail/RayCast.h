#pragma once
// Ray casts against the simulation's colliders, as placed and posed by the caller.
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsState.h"

#include <vector>

namespace engine::physics {

// Every collider hit within `maxDistance` whose object's layer is in `layerMask`, one hit each,
// nearest first (then in switch-on order). `direction` is a unit vector.
[[nodiscard]] std::vector<RaycastHit> CastRay(PhysicsState& state, const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask, bool hitTriggers);

} // namespace engine::physics
