#pragma once
// Kills a character that enters.
#include "game/Mechanics/Zones/_ActorTriggerZone.h"

namespace Kestrane::Mechanics::Zones {

class DeathZone : public _ActorTriggerZone {
public:
    void ApplyTriggerToActor(IActorController& actor, engine::Collider* /*collider*/) override { actor.Die(); }
};

} // namespace Kestrane::Mechanics::Zones
