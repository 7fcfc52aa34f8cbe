#pragma once
#include "game/ActorMovers/HeroInputs/CompositeInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

// Always flies right; rises while the composite vertical is positive, else sinks.
class RightwardFlightInput : public CompositeInput {
public:
    [[nodiscard]] float GetHorizontal01() override { return MAX; }
    [[nodiscard]] float GetVertical01() override;
};

} // namespace Kestrane::ActorMovers::HeroInputs
