#pragma once
// Gives plain objects the character handle so zones can move them; they cannot take damage,
// die or tell a plane.
#include "engine/core/Component.h"
#include "game/Actors/IActorController.h"

namespace Kestrane::Actors {

class GenericActor : public engine::Behaviour, public IActorController {
public:
    // Throw NotImplementedException.
    void TakeDamage(float damage) override;
    void Die() override;
    [[nodiscard]] ProjectionXYZ Projection() const override;

    // Sets world position, world rotation and local scale on the transform directly.
    void MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& scale) override;
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] ActorTypes TypeOfActor() const override { return ActorTypes::Generic; }
    [[nodiscard]] ActorMoverTypes ActorMoverType() const override { return ActorMoverTypes::Unknown; }
};

} // namespace Kestrane::Actors
