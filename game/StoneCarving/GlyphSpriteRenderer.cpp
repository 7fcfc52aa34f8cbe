/*
 * Shapes a mesh to a surface by casting one ray per sprite vertex. OnSwitchedOn fetches the
 * components and checks the material and sprite; InitializeMaterial and InitializeMesh then use
 * those two unchecked, each testing only the component it needs itself. The rays are cast only
 * while the mesh is built, so a later move of the object or the surface does not reshape it until
 * InitializeMesh runs again.
 */
#include "game/StoneCarving/GlyphSpriteRenderer.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace Kestrane::StoneCarving {

void GlyphSpriteRenderer::OnSwitchedOn() {
    m_renderer = GetComponent<engine::MeshRenderer>();
    m_visibleMesh = GetComponent<engine::MeshFilter>();
    // Both references are tested before anything is changed.
    const char* missing = MaterialToRender == nullptr ? "Material is null"
                          : SpriteToRender == nullptr ? "Sprite is null"
                                                      : nullptr;
    if (missing != nullptr) {
        engine::Log::Error(missing);
        SetEnabled(false);
        return;
    }
    InitializeMaterial();
    InitializeMesh();
}

void GlyphSpriteRenderer::InitializeMaterial() {
    engine::MeshRenderer* renderer = m_renderer.Get();
    if (renderer == nullptr) throw engine::MissingComponentException("GlyphSpriteRenderer needs a MeshRenderer on its object.");
    // Written into the shared material: every holder of it shows the texture set last.
    MaterialToRender->SetMainTexture(SpriteToRender->GetTexture());
    renderer->SetSharedMaterial(MaterialToRender);
}

void GlyphSpriteRenderer::InitializeMesh() {
    engine::MeshFilter* filter = m_visibleMesh.Get();
    if (filter == nullptr) throw engine::MissingComponentException("GlyphSpriteRenderer needs a MeshFilter on its object.");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = SpriteToRender->name;
    // Each sprite vertex adds exactly one mesh vertex in the same order, even when its ray misses,
    // so the sprite's triangle indices and UVs can be copied unchanged.
    for (const engine::Vector2& v : SpriteToRender->Vertices()) mesh->vertices.push_back(CalculateVertexPosition(v.x, v.y));
    mesh->triangles.assign(SpriteToRender->Triangles().begin(), SpriteToRender->Triangles().end());
    mesh->uv = SpriteToRender->UV();
    filter->SharedMesh = std::move(mesh);
}

engine::Vector3 GlyphSpriteRenderer::CalculateVertexPosition(float x, float y) const {
    const engine::Transform& own = GetTransform();
    const engine::Vector3 p = own.GetPosition();
    const engine::Vector3 d = own.Forward();
    // The offsets run along the world axes, not the object's own.
    const engine::Vector3 origin(p.x + x, p.y + y, p.z);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, d, hit)) return engine::Vector3::Zero();
    // For an object at (0, 0, 0) with forward (0, 0, 1) and a wall at z = 5, vertex (1, 2) hits
    // (1, 2, 5) and gives (1, 2, 0) + (0, 0, 5) + (0, 0, -0.01) = (1, 2, 4.99).
    return engine::Vector3(x, y, 0) + (hit.point - origin) + ADJUSTMENT * d;
}

} // namespace Kestrane::StoneCarving
