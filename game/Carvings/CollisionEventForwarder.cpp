#include "game/Carvings/CollisionEventForwarder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

namespace Kestrane::Carvings {

void CollisionEventForwarder::OnContactBegin(const engine::Collision& c) { Forward("OnContactBegin", c); }
void CollisionEventForwarder::OnContactStay(const engine::Collision& c) { Forward("OnContactStay", c); }
void CollisionEventForwarder::OnContactEnd(const engine::Collision& c) { Forward("OnContactEnd", c); }
void CollisionEventForwarder::OnZoneEnter(engine::Collider& other) { Forward("OnZoneEnter", &other); }
void CollisionEventForwarder::OnZoneStay(engine::Collider& other) { Forward("OnZoneStay", &other); }
void CollisionEventForwarder::OnZoneExit(engine::Collider& other) { Forward("OnZoneExit", &other); }

void CollisionEventForwarder::Forward(std::string_view name, const std::any& argument) const {
    // A proxy moved to the top of the scene has no source left to tell; nobody handling the
    // notification there is not an error either.
    engine::Transform* parent = GetTransform().GetParent();
    if (parent == nullptr) return;
    parent->GetGameObject().SendMessage(name, argument);
}

} // namespace Kestrane::Carvings
