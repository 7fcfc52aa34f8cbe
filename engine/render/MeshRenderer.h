#pragma once
// Draws the MeshFilter's mesh on the same object with its materials (one per sub-mesh).
//   auto& r = obj.AddComponent<engine::MeshRenderer>();  r.SetSharedMaterial(mat);
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] RendererKind Kind() const noexcept override { return RendererKind::Mesh; }
};

} // namespace engine
