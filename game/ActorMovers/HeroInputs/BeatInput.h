#pragma once
#include "game/ActorMovers/HeroInputs/CompositeInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

// The composite wish pulsing with the beat clock.
class BeatInput : public CompositeInput {
public:
    static constexpr float BEAT_TIME_SCALE = 0.5f;

    [[nodiscard]] float GetHorizontal01() override;
    [[nodiscard]] float GetVertical01() override;
};

} // namespace Kestrane::ActorMovers::HeroInputs
