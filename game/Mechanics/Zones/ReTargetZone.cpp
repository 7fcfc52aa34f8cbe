/*
 * Redirects an actor that implements ITargetable and changes which actor types the zones on its
 * object affect.
 */
#include "game/Mechanics/Zones/ReTargetZone.h"

#include "engine/core/GameObject.h"
#include "game/Actors/Enemies/ITargetable.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "game/Mechanics/Zones/DamageZone.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

namespace Kestrane::Mechanics::Zones {

void ReTargetZone::ApplyTriggerToActor(IActorController& actor, engine::Collider* /*collider*/) {
    auto* targetable = dynamic_cast<Actors::Enemies::ITargetable*>(&actor);
    // Any other actor leaves this zone active, ready for a later entry.
    if (targetable == nullptr) return;
    targetable->SetTarget(TargetToAssign.Get());
    targetable->SetColor(ColorAfterRetarget);
    if (dynamic_cast<const Enemies::SunProjectile*>(&actor) != nullptr) {
        Quintaro::DideroVezUra::TurnTable::PlayStinger(Quintaro::DideroVezUra::MoodConfig::Stingers::Victory);
    }
    engine::GameObject& projectile = actor.transform().GetGameObject();
    // Assignment replaces the whole mask, so a zone left at the default Hero stops affecting the
    // hero. Either component may be absent, and each is changed independently of the other.
    if (auto* death = projectile.GetComponent<DeathZone>()) death->ActorsToAffect = ActorTypes::Enemy;
    if (auto* damage = projectile.GetComponent<DamageZone>()) damage->ActorsToAffect = ActorTypes::Boss;
    GetGameObject().SetActive(false);
}

} // namespace Kestrane::Mechanics::Zones
