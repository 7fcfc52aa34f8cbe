/*
 * Picks the world axis perpendicular to a plane, as a constant that can be evaluated at compile
 * time.
 */
#pragma once
// The unit vector along a plane's normal (the falling glyph's torque axis).
#include "engine/math/Vector3.h"
#include "game/Projection/ProjectionXYZ.h"

namespace Kestrane::Projection {

class ProjectionXYZExtensions_VectorMult {
public:
    ProjectionXYZExtensions_VectorMult() = delete;

    static constexpr engine::Vector3 AllowX{1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 AllowY{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 AllowZ{0.0f, 0.0f, 1.0f};

    // Opposite planes share one positive vector, so the sign doesn't tell them apart:
    // Top_XplusZplus and Bot_XplusZminus both give (0, 1, 0). Front and back fall to the default
    // and give AllowZ.
    [[nodiscard]] static constexpr engine::Vector3 GetForceVectorMult(ProjectionXYZ moveAxis) noexcept {
        switch (moveAxis) {
            case ProjectionXYZ::Right_ZplusYplus:
            case ProjectionXYZ::Left_ZminusYplus: return AllowX;
            case ProjectionXYZ::Top_XplusZplus:
            case ProjectionXYZ::Bot_XplusZminus: return AllowY;
            default: return AllowZ;
        }
    }
};

} // namespace Kestrane::Projection
