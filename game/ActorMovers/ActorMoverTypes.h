/*
 * Gives each mover class a fixed number and registers a printable name for each number.
 * AbstractActor picks the value at compile time from its mover's exact type and reports it through
 * ActorMoverType.
 */
#pragma once
// The kind of a character's mover, one value per mover class.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::ActorMovers {

// The numbers are explicit and leave gaps (5 to 9, 15 to 19), so a new kind can be added without
// shifting the others.
enum class ActorMoverTypes : int32_t {
    Unknown = 0,
    CompositeInput = 1,
    DisabledInput = 2,
    MouseTouchInput = 3,
    SimpleAxisInput = 4,
    AntiGravityInput = 10,
    BeatInput = 11,
    GravityInput = 12,
    JumpyInput = 13,
    RightwardFlightInput = 14,
    SelfMover = 20,
};

} // namespace Kestrane::ActorMovers

// Stands outside the namespace, hence the full names. A new enum value needs its own entry here as
// well.
ENGINE_ENUM_NAMES(Kestrane::ActorMovers::ActorMoverTypes, "ActorMoverTypes",
                  {Kestrane::ActorMovers::ActorMoverTypes::Unknown, "Unknown"},
                  {Kestrane::ActorMovers::ActorMoverTypes::CompositeInput, "CompositeInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::DisabledInput, "DisabledInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::MouseTouchInput, "MouseTouchInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::SimpleAxisInput, "SimpleAxisInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::AntiGravityInput, "AntiGravityInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::BeatInput, "BeatInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::GravityInput, "GravityInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::JumpyInput, "JumpyInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::RightwardFlightInput, "RightwardFlightInput"},
                  {Kestrane::ActorMovers::ActorMoverTypes::SelfMover, "SelfMover"})
