#pragma once
// The six buttons of the joystick controller: two teal buttons and four triggers. Each property
// is true while its buttons are held; combinations test left to right and stop at the first up.
#include <string_view>

namespace Kestrane::ActorMovers::DeviceInputs {

class TrooperJoystick {
public:
    TrooperJoystick() = delete;

    static constexpr std::string_view LEFT_TEAL_BUTTON = "Joy0";
    static constexpr std::string_view RIGHT_TEAL_BUTTON = "Joy1";
    static constexpr std::string_view TOP_LEFT_TRIGGER = "Joy2";
    static constexpr std::string_view TOP_RIGHT_TRIGGER = "Joy3";
    static constexpr std::string_view BOT_LEFT_TRIGGER = "Joy4";
    static constexpr std::string_view BOT_RIGHT_TRIGGER = "Joy5";

    [[nodiscard]] static bool LeftTealDown();
    [[nodiscard]] static bool RightTealDown();
    [[nodiscard]] static bool AnyTealDown();
    [[nodiscard]] static bool BothTealDown();
    [[nodiscard]] static bool LeftTopDown();
    [[nodiscard]] static bool RightTopDown();
    [[nodiscard]] static bool LeftBottomDown();
    [[nodiscard]] static bool RightBottomDown();
    [[nodiscard]] static bool AllTriggersDown();
    [[nodiscard]] static bool BothTopTriggersDown();
    [[nodiscard]] static bool BothBottomTriggersDown();
};

} // namespace Kestrane::ActorMovers::DeviceInputs
