#pragma once
// A collider's shape as plain data: what the simulation builds its shape from. Sizes are in the
// collider's local units, before the transform's scale.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace engine {

class Mesh;

enum class ColliderShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 center = Vector3::Zero();
    Vector3 size = Vector3::One();  // box: full size along each local axis
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule: full length, both caps included
    int direction = 1;              // capsule axis: 0 = X, 1 = Y, 2 = Z
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;            // mesh: collide as the hull of its vertices
};

// A capsule's radius and half the distance between its cap centres under a lossy scale.
[[nodiscard]] float CapsuleScaledRadius(const ColliderShape& capsule, const Vector3& scale);
[[nodiscard]] float CapsuleScaledHalfSegment(const ColliderShape& capsule, const Vector3& scale);

} // namespace engine
