#pragma once
// After the capture camera has rendered, turns the captured glyphs' alpha into a normal map:
// blits spriteRT into normalRT through alphaToNormalMat (whose shader does the conversion).
// Listens to the render loop's end-of-camera callback while switched on.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>

namespace Kestrane::Carvings {

class AlphaToNormalConverter : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> spriteCamera;             // the capture camera
    std::shared_ptr<engine::RenderTexture> spriteRT;         // what the capture camera renders into
    std::shared_ptr<engine::RenderTexture> normalRT;         // receives the normal map
    std::shared_ptr<engine::Material> alphaToNormalMat;      // the conversion shader

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // Does nothing for any camera but spriteCamera. Throws MissingReferenceException when the
    // capture camera finishes without a normalRT to write.
    void OnCameraFinished(engine::RenderContext& context, engine::Camera& cam);

private:
    uint64_t m_callback = 0;  // the subscription of the current switch-on; a copy makes its own
};

} // namespace Kestrane::Carvings
