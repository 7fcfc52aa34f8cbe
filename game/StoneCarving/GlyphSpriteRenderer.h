#pragma once
// Lays a sprite on whatever surface lies ahead of its object: at every switch-on each outline
// vertex is ray-cast along the object's forward axis onto the colliders there and pulled back a
// little towards the caster, and the result becomes the mesh of the MeshFilter on the object,
// drawn by its MeshRenderer with MaterialToRender showing the sprite's texture.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Kestrane::StoneCarving {

class GlyphSpriteRenderer : public engine::Behaviour {
public:
    // Added to each hit point along the cast direction; negative: back towards the caster.
    static constexpr float ADJUSTMENT = -0.01f;

    std::shared_ptr<engine::Sprite> SpriteToRender;      // the glyph
    std::shared_ptr<engine::Material> MaterialToRender;  // gets the sprite's texture itself, not a copy

    // Without a material or a sprite logs "Material is null" / "Sprite is null" (the first only)
    // and switches itself off. Throws MissingComponentException without a MeshRenderer or a
    // MeshFilter on the object.
    void OnSwitchedOn() override;

    void InitializeMaterial();
    // Builds a new mesh each time; the previous one is left to its other holders.
    void InitializeMesh();
    // The mesh-local position of sprite vertex (x, y): the hit ahead of (object position + (x, y,
    // 0)) relative to the object, pulled back by ADJUSTMENT; (0, 0, 0) when the ray hits nothing.
    [[nodiscard]] engine::Vector3 CalculateVertexPosition(float x, float y) const;

private:
    engine::Handle<engine::MeshRenderer> m_renderer;
    engine::Handle<engine::MeshFilter> m_visibleMesh;
};

} // namespace Kestrane::StoneCarving
