#pragma once
// What a re-target zone can do to a chasing enemy.
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

namespace Kestrane::Actors::Enemies {

class ITargetable {
public:
    virtual ~ITargetable() = default;
    // The transform to chase; null for none.
    virtual void SetTarget(engine::Transform* t) = 0;
    virtual void SetColor(const engine::Color& c) = 0;
};

} // namespace Kestrane::Actors::Enemies
