#pragma once
// The handle through which the rest of the game (zones, deity panels, teleports, the section
// loader) acts on any character. Keep it across frames as engine::Handle<IActorController>.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ActorMovers/ActorMoverTypes.h"
#include "game/Actors/ActorTypes.h"
#include "game/Projection/ProjectionXYZ.h"

namespace engine {
class Transform;
}

namespace Kestrane::Actors {

using ProjectionXYZ = Kestrane::Projection::ProjectionXYZ;
using ActorMoverTypes = Kestrane::ActorMovers::ActorMoverTypes;

class IActorController {
public:
    virtual ~IActorController() = default;

    virtual void TakeDamage(float damage) = 0;
    virtual void Die() = 0;
    // A world point, a rotation and a scale.
    virtual void MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& scale) = 0;
    [[nodiscard]] virtual engine::Transform& transform() const = 0;
    [[nodiscard]] virtual ProjectionXYZ Projection() const = 0;
    [[nodiscard]] virtual ActorTypes TypeOfActor() const = 0;
    [[nodiscard]] virtual ActorMoverTypes ActorMoverType() const = 0;
};

} // namespace Kestrane::Actors
