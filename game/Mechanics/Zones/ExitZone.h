#pragma once
// Leaves the section: stores ExitId as the last used exit, then raises Exited, so the router
// already reads the new exit. While switched on it is the section's ExitTransform.
#include "engine/core/Object.h"
#include "game/Mechanics/Zones/_ActorTriggerZone.h"
#include "game/Sections/ExitDestinations.h"

namespace engine {
class Transform;
}

namespace Kestrane::Mechanics::Zones {

class ExitZone : public _ActorTriggerZone {
public:
    // Seconds; a hero standing in the exit must not leave twice during a transition.
    static constexpr float EXIT_COOLDOWN = 2.0f;

    Sections::ExitDestinations ExitId = Sections::ExitDestinations::ZeroDefault;

    ExitZone() { Cooldown = EXIT_COOLDOWN; }
    ExitZone(const ExitZone&) = default;

    // The transform of the exit zone switched on last; null once any exit zone switches off.
    [[nodiscard]] static engine::Transform* ExitTransform();
    static void SetExitTransform(engine::Transform* transform);
    [[nodiscard]] static bool ExitTransformExists() { return ExitTransform() != nullptr; }

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void ApplyTriggerToActor(IActorController& actor, engine::Collider* collider) override;
};

} // namespace Kestrane::Mechanics::Zones
