#pragma once
// Turns a 2D motion (horizontal, vertical) into a 3D vector in a plane; never produces a
// component along the plane's normal.
#include "engine/math/Vector3.h"
#include "game/Projection/ProjectionXYZ.h"

namespace Kestrane::Projection {

class MotionProjector {
public:
    MotionProjector() = delete;

    [[nodiscard]] static engine::Vector3 Project(ProjectionXYZ moveAxis, float horiz, float verti) noexcept;
};

} // namespace Kestrane::Projection
