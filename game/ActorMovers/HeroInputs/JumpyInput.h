#pragma once
#include "game/ActorMovers/HeroInputs/CompositeInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

// Vertical is +1 or -1: with a keyboard always -1 (the jump comes from IsJumping); without one
// +1 while the pointer is held above the sense threshold.
class JumpyInput : public CompositeInput {
public:
    static constexpr float JUMP_SENSE_THRESHOLD = 0.2f;

    [[nodiscard]] float GetVertical01() override;
    // The pointer rule, whatever the keyboard.
    [[nodiscard]] float FlyingModeVertical();
};

} // namespace Kestrane::ActorMovers::HeroInputs
