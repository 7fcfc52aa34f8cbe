#include "game/Mechanics/Zones/_ActorTriggerZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Kestrane::Mechanics::Zones {

void _ActorTriggerZone::OnZoneEnter(engine::Collider& other) {
    // Only the collider's own object: a character's child colliders and parents do not count.
    IActorController* actor = other.GetGameObject().GetComponent<IActorController>();
    if (actor == nullptr) return;
    if (!FlagIsEnabled(actor->TypeOfActor(), ActorsToAffect)) return;
    if (m_cooldown.NotDoneYet()) return;
    // The new timer is in place before the effect, so an effect that re-enters sees it.
    m_cooldown = Chronos::Procrastinator(Cooldown);
    ApplyTriggerToActor(*actor, &other);
}

void _ActorTriggerZone::ApplyTriggerToActor(IActorController& /*actor*/, engine::Collider* /*collider*/) {}

} // namespace Kestrane::Mechanics::Zones
