/*
 * Sends the actor to the pose Destination has at the moment the effect runs, so moving Destination
 * changes where the next teleport ends.
 */
#include "game/Mechanics/Zones/TeleportZone.h"

#include "engine/core/Log.h"

namespace Kestrane::Mechanics::Zones {

void TeleportZone::ApplyTriggerToActor(IActorController& actor, engine::Collider* /*collider*/) {
    engine::Transform* destination = Destination.Get();
    if (destination == nullptr) {
        engine::Log::Error("TeleportZone.ApplyTriggerToActor: Destination is null");
        return;
    }
    actor.MoveTo(destination->GetPosition(), destination->GetRotation(), destination->GetLocalScale());
}

} // namespace Kestrane::Mechanics::Zones
