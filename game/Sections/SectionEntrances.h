/*
 * Defines a four-value enum stored as int32_t and registers a text name for each value through
 * ENGINE_ENUM_NAMES.
 */
#pragma once
// The entrance by which the hero enters the next section.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::Sections {

enum class SectionEntrances : int32_t {
    ZeroDefault = 0,
    One = 1,
    Two = 2,
    Three_ProgressPoint = 3,
};

} // namespace Kestrane::Sections

// The list is kept by hand: an enumerator added above needs its own entry here.
ENGINE_ENUM_NAMES(Kestrane::Sections::SectionEntrances, "SectionEntrances",
                  {Kestrane::Sections::SectionEntrances::ZeroDefault, "ZeroDefault"},
                  {Kestrane::Sections::SectionEntrances::One, "One"},
                  {Kestrane::Sections::SectionEntrances::Two, "Two"},
                  {Kestrane::Sections::SectionEntrances::Three_ProgressPoint, "Three_ProgressPoint"})
