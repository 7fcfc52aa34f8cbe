#pragma once
// A light's settings as plain state.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

enum class LightType : uint8_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };
// The size of the light's shadow map; FromQualitySettings leaves it to the quality settings.
enum class LightShadowResolution : int8_t { FromQualitySettings = -1, Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

class Light final : public Component {
public:
    void OnCreated() override;  // joins its world's render scene
    LightType Type = LightType::Point;
    float Range = 10.0f;       // world units (point and spot lights)
    float Intensity = 1.0f;
    Color LightColor = Color::White();
    float SpotAngle = 30.0f;   // degrees
    float BounceIntensity = 1.0f; // share of the light that bounces off surfaces (0: direct light only)
    LightShadowResolution ShadowResolution = LightShadowResolution::FromQualitySettings;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::LightType, "LightType", {engine::LightType::Spot, "Spot"},
                  {engine::LightType::Directional, "Directional"}, {engine::LightType::Point, "Point"},
                  {engine::LightType::Area, "Area"})
ENGINE_ENUM_NAMES(engine::LightShadowResolution, "LightShadowResolution",
                  {engine::LightShadowResolution::FromQualitySettings, "FromQualitySettings"},
                  {engine::LightShadowResolution::Low, "Low"}, {engine::LightShadowResolution::Medium, "Medium"},
                  {engine::LightShadowResolution::High, "High"}, {engine::LightShadowResolution::VeryHigh, "VeryHigh"})
