/*
 * Defines the values a dance move can take and registers a name for each with the engine's
 * enum-name macro. Zero is reserved for an invalid move, one for standing still, and the eight
 * directions follow clockwise from Up.
 */
#pragma once
// The moves a dancing figure can be given.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::BeatDancing {

enum class DanceMoves : int32_t {
    InvalidDefault = 0,
    StayStill = 1,
    Up = 2,
    UpRight = 3,
    Right = 4,
    DownRight = 5,
    Down = 6,
    DownLeft = 7,
    Left = 8,
    UpLeft = 9,
};

} // namespace Kestrane::BeatDancing

// The pairs are written by hand, so a move added to the enum needs its own entry here.
ENGINE_ENUM_NAMES(Kestrane::BeatDancing::DanceMoves, "DanceMoves",
                  {Kestrane::BeatDancing::DanceMoves::InvalidDefault, "InvalidDefault"},
                  {Kestrane::BeatDancing::DanceMoves::StayStill, "StayStill"},
                  {Kestrane::BeatDancing::DanceMoves::Up, "Up"},
                  {Kestrane::BeatDancing::DanceMoves::UpRight, "UpRight"},
                  {Kestrane::BeatDancing::DanceMoves::Right, "Right"},
                  {Kestrane::BeatDancing::DanceMoves::DownRight, "DownRight"},
                  {Kestrane::BeatDancing::DanceMoves::Down, "Down"},
                  {Kestrane::BeatDancing::DanceMoves::DownLeft, "DownLeft"},
                  {Kestrane::BeatDancing::DanceMoves::Left, "Left"},
                  {Kestrane::BeatDancing::DanceMoves::UpLeft, "UpLeft"})
