#pragma once
// The axis plane a section is played on. The name tells which world axis carries the horizontal
// and which the vertical motion. Every operation treats InvalidProjection, and any value not
// listed, as Front_XplusYplus.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Kestrane::Projection {

enum class ProjectionXYZ : int32_t {
    Front_XplusYplus = 0,
    Right_ZplusYplus = 1,
    Back_XminusYplus = 2,
    Top_XplusZplus = 3,
    Left_ZminusYplus = 4,
    Bot_XplusZminus = 5,
    InvalidProjection = 100,
};

} // namespace Kestrane::Projection

ENGINE_ENUM_NAMES(Kestrane::Projection::ProjectionXYZ, "ProjectionXYZ",
                  {Kestrane::Projection::ProjectionXYZ::Front_XplusYplus, "Front_XplusYplus"},
                  {Kestrane::Projection::ProjectionXYZ::Right_ZplusYplus, "Right_ZplusYplus"},
                  {Kestrane::Projection::ProjectionXYZ::Back_XminusYplus, "Back_XminusYplus"},
                  {Kestrane::Projection::ProjectionXYZ::Top_XplusZplus, "Top_XplusZplus"},
                  {Kestrane::Projection::ProjectionXYZ::Left_ZminusYplus, "Left_ZminusYplus"},
                  {Kestrane::Projection::ProjectionXYZ::Bot_XplusZminus, "Bot_XplusZminus"},
                  {Kestrane::Projection::ProjectionXYZ::InvalidProjection, "InvalidProjection"})
