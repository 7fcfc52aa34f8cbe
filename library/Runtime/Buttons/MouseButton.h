/*
 * Defines the choice of mouse button; the values are cast to int for engine::Input, so the numbers
 * matter, not just the names.
 */
#pragma once
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::Buttons {

enum class MouseButton : int32_t { Left = 0, Right = 1, Middle = 2 };

} // namespace Quintaro::Buttons

ENGINE_ENUM_NAMES(Quintaro::Buttons::MouseButton, "MouseButton", {Quintaro::Buttons::MouseButton::Left, "Left"},
                  {Quintaro::Buttons::MouseButton::Right, "Right"}, {Quintaro::Buttons::MouseButton::Middle, "Middle"})
