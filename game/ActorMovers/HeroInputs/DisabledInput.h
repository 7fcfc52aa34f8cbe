/*
 * Answers every question with a constant, so a character keeps a valid mover object while wishing
 * for nothing.
 */
#pragma once
// Never moves, never jumps.
#include "game/ActorMovers/IActorMover.h"

namespace Kestrane::ActorMovers::HeroInputs {

class DisabledInput : public IActorMover {
public:
    [[nodiscard]] float GetHorizontal01() override { return NONE; }
    [[nodiscard]] float GetVertical01() override { return NONE; }
    [[nodiscard]] bool IsJumping() override { return false; }
};

} // namespace Kestrane::ActorMovers::HeroInputs
