#pragma once
// The named axes plus the pointer, summed and clamped per axis. Base of the hero inputs that
// override single answers.
#include "game/ActorMovers/HeroInputs/MouseTouchInput.h"
#include "game/ActorMovers/HeroInputs/SimpleAxisInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

class CompositeInput : public IActorMover {
public:
    [[nodiscard]] float GetHorizontal01() override;
    [[nodiscard]] float GetVertical01() override;
    // The pointer is not asked when the axes already say yes.
    [[nodiscard]] bool IsJumping() override;

    [[nodiscard]] static float ClampSigned01(float value) noexcept;

protected:
    SimpleAxisInput m_axes;
    MouseTouchInput m_mouseTouch;
};

} // namespace Kestrane::ActorMovers::HeroInputs
