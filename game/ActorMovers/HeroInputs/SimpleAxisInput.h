#pragma once
// The named axes "Horizontal" and "Vertical"; they count only with a physical keyboard.
#include "game/ActorMovers/IActorMover.h"

#include <string_view>

namespace Kestrane::ActorMovers::HeroInputs {

class SimpleAxisInput : public IActorMover {
public:
    static constexpr std::string_view AXIS_HORI = "Horizontal";
    static constexpr std::string_view AXIS_VERT = "Vertical";

    [[nodiscard]] float GetHorizontal01() override;
    [[nodiscard]] float GetVertical01() override;
    // A keyboard and the vertical axis pushed up.
    [[nodiscard]] bool IsJumping() override;

    // Raw axis values, whatever the keyboard.
    [[nodiscard]] static float InputAxisHorizontal();
    [[nodiscard]] static float InputAxisVertical();
};

} // namespace Kestrane::ActorMovers::HeroInputs
