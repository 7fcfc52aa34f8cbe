/*
 * Announces the gained life before it destroys the pick-up; actor and collider go unused, so the
 * event does not say who took it.
 */
#include "game/Mechanics/Zones/ExtraLifeZone.h"

#include "engine/core/World.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Mechanics::Zones {

void ExtraLifeZone::ApplyTriggerToActor(IActorController& /*actor*/, engine::Collider* /*collider*/) {
    Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::HeroEventTypes::GainedLifePoints);
    engine::Destroy(GetGameObject());
}

} // namespace Kestrane::Mechanics::Zones
