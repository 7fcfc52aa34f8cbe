#pragma once
// The base of every trigger zone: on a collider's entry it takes the character on that collider's
// own object, checks its type against ActorsToAffect and the zone's wall-clock cooldown, restarts
// the cooldown and applies the zone's effect. Uses OnZoneEnter only; stays and exits are ignored.
#include "engine/core/Component.h"
#include "game/Actors/ActorTypes.h"
#include "game/Actors/IActorController.h"
#include "game/Chronos/Procrastinator.h"

namespace engine {
class Collider;
}

namespace Kestrane::Mechanics::Zones {

using Kestrane::Actors::ActorTypes;
using Kestrane::Actors::IActorController;

class _ActorTriggerZone : public engine::Behaviour {
public:
    static constexpr float DEFAULT_COOLDOWN = 0.25f;

    // Least wall-clock seconds between two accepted entries; shared by every character.
    float Cooldown = DEFAULT_COOLDOWN;
    ActorTypes ActorsToAffect = ActorTypes::Hero;

    _ActorTriggerZone() = default;
    _ActorTriggerZone(const _ActorTriggerZone&) = default;

    // True when desiredFlag has no bit outside actualFlags.
    [[nodiscard]] static constexpr bool FlagIsEnabled(ActorTypes desiredFlag, ActorTypes actualFlags) noexcept {
        return (static_cast<int32_t>(desiredFlag) & ~static_cast<int32_t>(actualFlags)) == 0;
    }

    void OnSwitchedOn() override {}
    void OnSwitchedOff() override {}
    void OnZoneEnter(engine::Collider& other) override;

    // The zone's effect. `collider` is the one that came in; direct callers pass none.
    virtual void ApplyTriggerToActor(IActorController& actor, engine::Collider* collider);

    [[nodiscard]] const Chronos::Procrastinator& CurrentCooldown() const noexcept { return m_cooldown; }

private:
    Chronos::Procrastinator m_cooldown = Chronos::Procrastinator::AlreadyDone();
};

} // namespace Kestrane::Mechanics::Zones
