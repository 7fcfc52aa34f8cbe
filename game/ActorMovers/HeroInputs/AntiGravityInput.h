#pragma once
#include "game/ActorMovers/HeroInputs/CompositeInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

// Always rises; steers sideways.
class AntiGravityInput : public CompositeInput {
public:
    [[nodiscard]] float GetVertical01() override { return MAX; }
};

} // namespace Kestrane::ActorMovers::HeroInputs
