#pragma once
// Turns a chasing projectile: gives it TargetToAssign and ColorAfterRetarget, points the
// projectile's own death and damage zones at enemies and the boss, plays the victory stinger
// for a sun projectile, then switches its own object off so it acts once.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/Mechanics/Zones/_ActorTriggerZone.h"

namespace Kestrane::Mechanics::Zones {

class ReTargetZone : public _ActorTriggerZone {
public:
    engine::Handle<engine::Transform> TargetToAssign;
    engine::Color ColorAfterRetarget{1.0f, 1.0f, 1.0f, 1.0f};

    void ApplyTriggerToActor(IActorController& actor, engine::Collider* collider) override;
};

} // namespace Kestrane::Mechanics::Zones
