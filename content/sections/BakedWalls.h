#pragma once
// Walls laid out on a tilemap and collided through the mesh the collider bake made of them: the
// tilemap object gets its 2D collider, body and composite (switched off, as the bake leaves
// them), and the root gets "Physics2D3D Collider", whose mesh collider holds the shipped
// collision mesh of the section, with the bake that remakes it and the hero bounds check that
// reads it.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/Sections/SceneIndexes.h"

#include <memory>
#include <string>

namespace engine {
class Mesh;
}

namespace Kestrane::Content::Sections {

// The wall tiles of `tiles` collide whole cells. Names the section on its SceneRoot, as the
// baked meshes are named after it.
void BakedWalls(engine::GameObject& root, engine::GameObject& tiles, Kestrane::Sections::SceneIndexes section);

// An arena's walls on a tilemap: a ring of whole-cell stones one cell thick around the integer
// rectangle [minX, maxX] x [minY, maxY] of the root's frame, drawn by a tilemap renderer and
// collided through the section's baked mesh.
void TileArena(engine::GameObject& root, int minX, int maxX, int minY, int maxY, const engine::Color& colour,
               Kestrane::Sections::SceneIndexes section);

// The collision mesh the bake saved for the section, from the content's assets; null (with an
// error logged) when it cannot be read.
[[nodiscard]] std::shared_ptr<engine::Mesh> ShippedCollisionMesh(const std::string& sectionName);

} // namespace Kestrane::Content::Sections
