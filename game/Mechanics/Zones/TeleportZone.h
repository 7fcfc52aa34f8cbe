#pragma once
// Moves a character to Destination (world position, world rotation, local scale). Deity panels
// also call ApplyTriggerToActor directly, past the filter and the cooldown.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Mechanics/Zones/_ActorTriggerZone.h"

namespace Kestrane::Mechanics::Zones {

class TeleportZone : public _ActorTriggerZone {
public:
    static constexpr float TELEPORT_COOLDOWN = 0.25f;

    engine::Handle<engine::Transform> Destination;

    TeleportZone() { Cooldown = TELEPORT_COOLDOWN; }
    TeleportZone(const TeleportZone&) = default;

    // Logs an error and leaves the character where it is when Destination is unset.
    void ApplyTriggerToActor(IActorController& actor, engine::Collider* collider) override;
};

} // namespace Kestrane::Mechanics::Zones
