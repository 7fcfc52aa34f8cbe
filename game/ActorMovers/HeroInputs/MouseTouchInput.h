#pragma once
// The touch or mouse pointer: while button 0 is held, the pointer's offset from the screen centre
// (-1..1 per axis) passes through a soft response curve. Jump by two touches, the right mouse
// button or "Submit".
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/ActorMovers/IActorMover.h"

#include <string_view>

namespace Kestrane::ActorMovers::HeroInputs {

class MouseTouchInput : public IActorMover {
public:
    static constexpr std::string_view SUBMIT_BUTTON = "Submit";
    static constexpr int TOUCHES_TO_JUMP = 2;
    static constexpr int LEFT_MOUSE_BUTTON = 0;
    static constexpr int RIGHT_MOUSE_BUTTON = 1;

    // Keys (-0.2, -1), (0, 0), (0.2, 1) with flat tangents, ends held: full wish from 0.2 out.
    engine::AnimationCurve curve;

    MouseTouchInput();

    [[nodiscard]] float GetHorizontal01() override;
    [[nodiscard]] float GetVertical01() override;
    [[nodiscard]] bool IsJumping() override;

    [[nodiscard]] static bool NotTouching();
    [[nodiscard]] static bool IsTouching();
    // Pixels from the bottom left.
    [[nodiscard]] static float TouchX();
    [[nodiscard]] static float TouchY();
    [[nodiscard]] static float ScreenWidth();
    [[nodiscard]] static float ScreenHeight();
};

} // namespace Kestrane::ActorMovers::HeroInputs
