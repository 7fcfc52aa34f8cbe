#pragma once
// Scene-wide lighting settings the lit shaders read besides the directional light.
#include "engine/math/Color.h"

namespace engine {

struct RenderSettings {
    // Light that reaches every surface from all around (reset between tests).
    inline static Color AmbientLight{0.32f, 0.30f, 0.36f, 1.0f};
    static void Reset() noexcept { AmbientLight = Color(0.32f, 0.30f, 0.36f, 1.0f); }
};

} // namespace engine
