#pragma once
// Bit flags naming what a character is; a zone acts on a character only when every bit of the
// character's type is also in the zone's mask.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::Actors {

enum class ActorTypes : int32_t {
    Invalid = 0,
    Hero = 1,
    Enemy = 2,
    Generic = 4,
    Boss = 8,
};

} // namespace Kestrane::Actors

ENGINE_ENUM_NAMES(Kestrane::Actors::ActorTypes, "ActorTypes", {Kestrane::Actors::ActorTypes::Invalid, "Invalid"},
                  {Kestrane::Actors::ActorTypes::Hero, "Hero"}, {Kestrane::Actors::ActorTypes::Enemy, "Enemy"},
                  {Kestrane::Actors::ActorTypes::Generic, "Generic"}, {Kestrane::Actors::ActorTypes::Boss, "Boss"})
