#include "game/Carvings/AlphaToNormalConverter.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Graphics.h"

namespace Kestrane::Carvings {

void AlphaToNormalConverter::OnSwitchedOn() {
    m_callback = engine::RenderPipeline::AddEndCameraRendering(
        [this](engine::RenderContext& context, engine::Camera& cam) { OnCameraFinished(context, cam); });
}

void AlphaToNormalConverter::OnSwitchedOff() {
    engine::RenderPipeline::RemoveEndCameraRendering(m_callback);
    m_callback = 0;
}

void AlphaToNormalConverter::OnCameraFinished(engine::RenderContext& /*context*/, engine::Camera& cam) {
    if (&cam != spriteCamera.Get()) return;
    if (normalRT == nullptr) throw engine::MissingReferenceException("AlphaToNormalConverter has no normalRT to write.");
    engine::Graphics::Blit(spriteRT, *normalRT, alphaToNormalMat.get());
}

} // namespace Kestrane::Carvings
