#pragma once
// Bullet shapes from a collider's plain shape data.
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine::physics {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;  // none for a mesh collider without a mesh
    std::unique_ptr<btTriangleMesh> triangles;
    Vector3 center = Vector3::Zero();  // scaled local centre offset
};

// `scale` is the transform's lossy scale; `hull` makes a mesh collide as the convex hull of its
// vertices (triangles only collide as a static or kinematic surface). The shape's user index
// is set to `tag`.
[[nodiscard]] BuiltShape BuildShape(const ColliderShape& shape, const Vector3& scale, bool hull, int tag);

} // namespace engine::physics
