/*
 * Copies a placement onto the root and rotates points about the root's position.
 */
#include "game/Physics2D3D/SceneRoot.h"

#include "engine/core/Transform.h"
#include "game/Physics2D3D/TransformToProjection.h"

namespace Kestrane::Physics2D3D {

void SceneRoot::SetRootTransform(const engine::Transform& t) {
    engine::Transform& own = GetTransform();
    own.SetPosition(t.GetPosition());
    own.SetRotation(t.GetRotation());
    // Read after the copy, so the plane matches the new rotation.
    Projection = TransformToProjection::From(own);
}

engine::Vector3 SceneRoot::ApplyRootRotation(const engine::Vector3& orbitInitial, bool invert) const {
    const engine::Transform& own = GetTransform();
    engine::Quaternion q = own.GetRotation();
    if (invert) q = engine::Quaternion::Inverse(q);
    const engine::Vector3 p = own.GetPosition();
    // With p (1, 0, 0) and +90 degrees about z, (2, 0, 0) becomes (1, 1, 0).
    return p + q * (orbitInitial - p);
}

} // namespace Kestrane::Physics2D3D
