/*
 * Puts the two amounts on the world axes the plane uses, negating the one whose axis runs
 * backwards: for Back_XminusYplus, (2, 3) becomes (-2, 3, 0).
 */
#include "game/Projection/MotionProjector.h"

namespace Kestrane::Projection {

engine::Vector3 MotionProjector::Project(ProjectionXYZ moveAxis, float horiz, float verti) noexcept {
    switch (moveAxis) {
        case ProjectionXYZ::Right_ZplusYplus: return {0.0f, verti, horiz};
        case ProjectionXYZ::Back_XminusYplus: return {-horiz, verti, 0.0f};
        case ProjectionXYZ::Top_XplusZplus: return {horiz, 0.0f, verti};
        case ProjectionXYZ::Left_ZminusYplus: return {0.0f, verti, -horiz};
        case ProjectionXYZ::Bot_XplusZminus: return {horiz, 0.0f, -verti};
        // Front_XplusYplus has no case of its own and lands here.
        default: return {horiz, verti, 0.0f};
    }
}

} // namespace Kestrane::Projection
