#pragma once
// A camera's settings as plain state (drawing reads them later). The main camera is the first
// switched-on camera, in creation order, whose object is tagged "MainCamera".
//   auto& cam = obj.AddComponent<engine::Camera>();
//   cam.TargetTexture = renderTexture;  cam.SetRenderer(1);  cam.CullingMask = 1 << 15;
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags : uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Component {
public:
    inline static const char* MAIN_CAMERA_TAG = "MainCamera";
    // The pipeline's default renderer.
    static constexpr int DEFAULT_RENDERER = -1;

    void OnCreated() override;  // joins its world's render scene
    float FieldOfView = 60.0f;      // vertical, degrees
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  // half the view height, world units
    float NearClipPlane = 0.3f;     // world units
    float FarClipPlane = 1000.0f;   // world units
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    Color BackgroundColor{0.19f, 0.30f, 0.47f, 0.0f};  // used with SolidColor
    int32_t CullingMask = -1;       // bit per layer; -1 = every layer
    float Depth = 0.0f;             // cameras render in increasing depth
    // Null renders to the screen.
    std::shared_ptr<RenderTexture> TargetTexture;

    // Index into the pipeline's list of renderer configurations, or DEFAULT_RENDERER.
    void SetRenderer(int index) noexcept { m_rendererIndex = index; }
    [[nodiscard]] int RendererIndex() const noexcept { return m_rendererIndex; }

    // The main camera of the current world, or null.
    [[nodiscard]] static Camera* Main();
    // Every switched-on camera of the current world, in creation order.
    [[nodiscard]] static std::vector<Camera*> AllCameras();

private:
    int m_rendererIndex = DEFAULT_RENDERER;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::CameraClearFlags, "CameraClearFlags", {engine::CameraClearFlags::Skybox, "Skybox"},
                  {engine::CameraClearFlags::SolidColor, "SolidColor"}, {engine::CameraClearFlags::Depth, "Depth"},
                  {engine::CameraClearFlags::Nothing, "Nothing"})
