#pragma once
// A light's settings as plain state.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

enum class LightType : uint8_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light final : public Component {
public:
    void OnCreated() override;  // joins its world's render scene
    LightType Type = LightType::Point;
    float Range = 10.0f;       // world units (point and spot lights)
    float Intensity = 1.0f;
    Color LightColor = Color::White();
    float SpotAngle = 30.0f;   // degrees
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::LightType, "LightType", {engine::LightType::Spot, "Spot"},
                  {engine::LightType::Directional, "Directional"}, {engine::LightType::Point, "Point"},
                  {engine::LightType::Area, "Area"})
