#pragma once
// Scene-wide lighting settings the lit shaders read besides the directional light.
#include "engine/core/WorldContext.h"
#include "engine/math/Color.h"

namespace engine {

namespace detail {
struct AmbientLightState {
    Color Value{0.32f, 0.30f, 0.36f, 1.0f};
};
} // namespace detail

struct RenderSettings {
    // Light that reaches every surface from all around; every world starts from the default.
    static constexpr WorldValue<detail::AmbientLightState> AmbientLight{};
};

} // namespace engine
