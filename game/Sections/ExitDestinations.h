#pragma once
// The exit by which the hero left a section.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::Sections {

enum class ExitDestinations : int32_t {
    ZeroDefault = 0,
    One = 1,
    Two = 2,
    Three_ProgressPoint = 3,
    // Completes the game instead of routing.
    EntireLevelComplete = 99,
};

} // namespace Kestrane::Sections

ENGINE_ENUM_NAMES(Kestrane::Sections::ExitDestinations, "ExitDestinations",
                  {Kestrane::Sections::ExitDestinations::ZeroDefault, "ZeroDefault"},
                  {Kestrane::Sections::ExitDestinations::One, "One"},
                  {Kestrane::Sections::ExitDestinations::Two, "Two"},
                  {Kestrane::Sections::ExitDestinations::Three_ProgressPoint, "Three_ProgressPoint"},
                  {Kestrane::Sections::ExitDestinations::EntireLevelComplete, "EntireLevelComplete"})
