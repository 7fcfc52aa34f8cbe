#pragma once
// The five deities of the panels and their cyclic ranking: each beats the next two in value
// order (wrapping 5 to 1) and loses to the other two.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::Mechanics::Manners {

enum class Deities : int32_t {
    InvalidDefault = 0,
    Croc_Sobek = 1,
    Cat_Bastet = 2,
    Sun_Ra = 3,
    Love_Isis = 4,
    Knowledge_Thoth = 5,
};

} // namespace Kestrane::Mechanics::Manners

ENGINE_ENUM_NAMES(Kestrane::Mechanics::Manners::Deities, "Deities",
                  {Kestrane::Mechanics::Manners::Deities::InvalidDefault, "InvalidDefault"},
                  {Kestrane::Mechanics::Manners::Deities::Croc_Sobek, "Croc_Sobek"},
                  {Kestrane::Mechanics::Manners::Deities::Cat_Bastet, "Cat_Bastet"},
                  {Kestrane::Mechanics::Manners::Deities::Sun_Ra, "Sun_Ra"},
                  {Kestrane::Mechanics::Manners::Deities::Love_Isis, "Love_Isis"},
                  {Kestrane::Mechanics::Manners::Deities::Knowledge_Thoth, "Knowledge_Thoth"})
