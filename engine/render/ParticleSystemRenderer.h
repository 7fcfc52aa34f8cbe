#pragma once
// Draws the particles of the ParticleSystem on the same object with its material.
//   obj.AddComponent<engine::ParticleSystemRenderer>().SetSharedMaterial(smoke);
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer final : public Renderer {
public:
    [[nodiscard]] RendererKind Kind() const noexcept override { return RendererKind::Particles; }
};

} // namespace engine
