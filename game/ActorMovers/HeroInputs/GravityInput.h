#pragma once
#include "game/ActorMovers/HeroInputs/CompositeInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

// Always falls; steers sideways.
class GravityInput : public CompositeInput {
public:
    [[nodiscard]] float GetVertical01() override { return MIN; }
};

} // namespace Kestrane::ActorMovers::HeroInputs
