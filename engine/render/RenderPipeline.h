#pragma once
// The render step of every frame (after OnLateFrame, before deferred destruction): builds the
// world's render list, then walks its cameras once, in drawing order; for each camera the
// window (when one is attached to this world) draws it, then every end-of-camera callback runs
// with the render context and that camera. The screen labels follow last. Without a window
// nothing is drawn, but the list is built and the callbacks run, so what is drawn and what
// reacts to a camera finishing are testable.
//   uint64_t id = engine::RenderPipeline::AddEndCameraRendering(
//       [this](engine::RenderContext&, engine::Camera& cam) { ... });
//   engine::RenderPipeline::RemoveEndCameraRendering(id);   // e.g. in OnSwitchedOff
#include <cstdint>
#include <functional>

namespace engine {

class Camera;
class RenderBackend;
class RenderList;
class RenderScene;
class World;

// What a callback may issue commands into (blits); plain for now.
struct RenderContext {
    uint64_t FrameCount = 0;
};

class RenderPipeline {
public:
    using EndCameraCallback = std::function<void(RenderContext&, Camera&)>;

    // Callbacks run in the order added; one added or removed during a call takes effect from the
    // next camera. Returns an id (never 0).
    static uint64_t AddEndCameraRendering(EndCameraCallback callback);
    // Removing an unknown or already removed id does nothing.
    static void RemoveEndCameraRendering(uint64_t id) noexcept;
    [[nodiscard]] static size_t EndCameraCallbackCount() noexcept;

    // The backend that draws `world`'s frames (null detaches; one world at a time).
    static void SetBackend(World* world, RenderBackend* backend) noexcept;
    [[nodiscard]] static RenderBackend* BackendOf(const World& world) noexcept;

    // One render step for the current world (the world runs it every frame).
    static void RenderCameras();
    // One render step: `backend` overrides the attached one (null: the attached one).
    static void RenderFrame(RenderScene& scene, RenderBackend* backend = nullptr);
    // Wall-clock seconds the last render step took (building the list, drawing, callbacks).
    [[nodiscard]] static double LastRenderSeconds() noexcept;
    // The list the current world's last render step built.
    [[nodiscard]] static const RenderList& LastList();
    // Calls the end-of-camera callbacks for one camera.
    static void InvokeEndCameraRendering(RenderContext& context, Camera& camera);
};

} // namespace engine
