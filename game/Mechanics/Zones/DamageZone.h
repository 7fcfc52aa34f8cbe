#pragma once
// Deals DamageAmount to a character that enters.
#include "game/Mechanics/Zones/_ActorTriggerZone.h"

namespace Kestrane::Mechanics::Zones {

class DamageZone : public _ActorTriggerZone {
public:
    // Health points taken per accepted entry.
    float DamageAmount = 1.0f;

    void ApplyTriggerToActor(IActorController& actor, engine::Collider* /*collider*/) override { actor.TakeDamage(DamageAmount); }
};

} // namespace Kestrane::Mechanics::Zones
