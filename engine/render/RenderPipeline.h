#pragma once
// The render loop's hooks. Every frame's render phase goes through the switched-on cameras in
// increasing Depth (creation order among equals) and, after each camera, calls every
// end-of-camera callback with the render context and that camera. Without a window nothing is
// drawn, but the callbacks still run, so code that reacts to a camera finishing is testable.
//   uint64_t id = engine::RenderPipeline::AddEndCameraRendering(
//       [this](engine::RenderContext&, engine::Camera& cam) { ... });
//   engine::RenderPipeline::RemoveEndCameraRendering(id);   // e.g. in OnSwitchedOff
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Camera;

// What a callback may issue commands into (blits); plain for now.
struct RenderContext {
    uint64_t FrameCount = 0;
};

class RenderPipeline {
public:
    using EndCameraCallback = std::function<void(RenderContext&, Camera&)>;

    // Callbacks run in the order added; one added or removed during a call takes effect from the
    // next camera. Returns an id (never 0). Registering also makes sure the current world runs
    // the render loop.
    static uint64_t AddEndCameraRendering(EndCameraCallback callback);
    // Removing an unknown or already removed id does nothing.
    static void RemoveEndCameraRendering(uint64_t id) noexcept;
    [[nodiscard]] static size_t EndCameraCallbackCount() noexcept;

    // One pass of the render loop over the current world's cameras (the world's render phase
    // calls it every frame once the loop is installed).
    static void RenderCameras();
    // Calls the end-of-camera callbacks for one camera (a window backend calls this after it
    // drew the camera).
    static void InvokeEndCameraRendering(RenderContext& context, Camera& camera);
};

} // namespace engine
