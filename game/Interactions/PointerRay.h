#pragma once
// The ray from a camera through a point of the screen (pixels from the bottom left), starting on
// the near plane: perspective rays fan out from the eye, orthographic ones run along the view.
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace Kestrane::Interactions {

struct PointerRay {
    engine::Vector3 Origin;
    engine::Vector3 Direction;  // unit length

    // Throws ArgumentException for a screen without area.
    [[nodiscard]] static PointerRay FromScreenPoint(const engine::Camera& camera, const engine::Vector3& screenPixels,
                                                    int screenWidth, int screenHeight);
};

} // namespace Kestrane::Interactions
