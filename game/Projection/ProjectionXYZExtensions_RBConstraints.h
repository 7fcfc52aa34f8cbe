#pragma once
// Which rigid-body freeze flags keep a body in its plane. Results are freeze-flag bit sets:
// position x/y/z 2/4/8, rotation x/y/z 16/32/64.
#include "game/Projection/ProjectionXYZ.h"

#include <cstdint>

namespace Kestrane::Projection {

class ProjectionXYZExtensions_RBConstraints {
public:
    ProjectionXYZExtensions_RBConstraints() = delete;

    static constexpr int32_t FreezeAllRotation = 112;

    // The position lock along the plane normal.
    [[nodiscard]] static constexpr int32_t GetPositionConstraints(ProjectionXYZ moveAxis) noexcept {
        switch (moveAxis) {
            case ProjectionXYZ::Right_ZplusYplus:
            case ProjectionXYZ::Left_ZminusYplus: return 2;
            case ProjectionXYZ::Top_XplusZplus:
            case ProjectionXYZ::Bot_XplusZminus: return 4;
            default: return 8;
        }
    }
    // The rotation locks about the two in-plane axes; rotation about the normal stays free.
    [[nodiscard]] static constexpr int32_t GetRotationConstraints(ProjectionXYZ moveAxis) noexcept {
        switch (moveAxis) {
            case ProjectionXYZ::Right_ZplusYplus:
            case ProjectionXYZ::Left_ZminusYplus: return 96;
            case ProjectionXYZ::Top_XplusZplus:
            case ProjectionXYZ::Bot_XplusZminus: return 80;
            default: return 48;
        }
    }
    [[nodiscard]] static constexpr int32_t GetRigidbodyConstraints(ProjectionXYZ moveAxis, bool allowLocalZRotation) noexcept {
        return GetPositionConstraints(moveAxis) | (allowLocalZRotation ? GetRotationConstraints(moveAxis) : FreezeAllRotation);
    }
};

} // namespace Kestrane::Projection
