#pragma once
// What draws a frame's render list: the window's GPU renderer. The render step hands it the
// list, then each camera in order (the end-of-camera callbacks run right after each), then the
// overlay. Headless runs have none.
namespace engine {

struct CameraDraw;
class RenderList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Pixels of the screen the cameras without a target draw into.
    [[nodiscard]] virtual int ScreenWidth() const noexcept = 0;
    [[nodiscard]] virtual int ScreenHeight() const noexcept = 0;
    virtual void BeginFrame(const RenderList& list) = 0;
    virtual void DrawCamera(const RenderList& list, const CameraDraw& camera) = 0;
    // The screen labels, over everything.
    virtual void EndFrame(const RenderList& list) = 0;
};

} // namespace engine
