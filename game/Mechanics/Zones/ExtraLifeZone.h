#pragma once
// A pick-up: raises GainedLifePoints, then destroys its own object so it is taken once.
#include "game/Mechanics/Zones/_ActorTriggerZone.h"

namespace Kestrane::Mechanics::Zones {

class ExtraLifeZone : public _ActorTriggerZone {
public:
    void ApplyTriggerToActor(IActorController& actor, engine::Collider* collider) override;
};

} // namespace Kestrane::Mechanics::Zones
