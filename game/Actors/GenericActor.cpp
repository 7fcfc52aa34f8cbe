/*
 * Implements the actor handle by writing poses straight to the transform, while damage, death and
 * projection queries throw, so callers holding the interface need to tell a Generic actor by
 * TypeOfActor first.
 */
#include "game/Actors/GenericActor.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

namespace Kestrane::Actors {

void GenericActor::TakeDamage(float /*damage*/) { throw engine::NotImplementedException(""); }
void GenericActor::Die() { throw engine::NotImplementedException(""); }
ProjectionXYZ GenericActor::Projection() const { throw engine::NotImplementedException(""); }

void GenericActor::MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& scale) {
    engine::Transform& t = GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    t.SetLocalScale(scale);
}

} // namespace Kestrane::Actors
