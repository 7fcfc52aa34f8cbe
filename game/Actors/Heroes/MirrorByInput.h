#pragma once
// Mirrors a figure by the sign of its horizontal wish: the x scale turns negative when
// "moving left" differs from the figure's authored facing, positive otherwise; y and z are kept.
#include "engine/core/Transform.h"

#include <cmath>

namespace Kestrane::Actors::Heroes {

inline void MirrorByInput(engine::Transform& flip, float horizontal, bool reversedX) {
    engine::Vector3 scale = flip.GetLocalScale();
    const float magnitude = std::fabs(scale.x);
    scale.x = ((horizontal < 0.0f) != reversedX) ? -magnitude : magnitude;
    flip.SetLocalScale(scale);
}

} // namespace Kestrane::Actors::Heroes
