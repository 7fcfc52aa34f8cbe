/*
 * Reads the body's pose from its object's Transform on each call, so nothing here can go stale.
 */
#include "engine/tilemap/Rigidbody2D.h"

#include "engine/core/Transform.h"

namespace engine {

Vector2 Rigidbody2D::Position() const {
    const Vector3 p = GetTransform().GetPosition();
    return Vector2(p.x, p.y);
}

float Rigidbody2D::Rotation() const { return GetTransform().GetEulerAngles().z; }

} // namespace engine
