#pragma once
// The game's own event enumeration; it has no values yet beyond the ignored one.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::SimpleEvents {

enum class NuvaroEventTypes : int32_t {
    InvalidIgnore = 0,
};

} // namespace Quintaro::SimpleEvents

ENGINE_ENUM_NAMES(Quintaro::SimpleEvents::NuvaroEventTypes, "NuvaroEventTypes",
                  {Quintaro::SimpleEvents::NuvaroEventTypes::InvalidIgnore, "InvalidIgnore"})
