#pragma once
// The platform mark as a component; it carries no state and does nothing.
#include "engine/core/Component.h"
#include "game/Mechanics/Platforms/IActorPlatform.h"

namespace Kestrane::Mechanics::Platforms {

class GenericPlatform : public engine::Behaviour, public IActorPlatform {
public:
    void IAmAPlatform() override {}
};

} // namespace Kestrane::Mechanics::Platforms
