/*
 * Merges the cells of the tilemap colliders on one game object into shared outlines and builds a
 * mesh from them. GenerateGeometry stores the cells and their paths; the other methods read only
 * that stored result, so it must run again after a collider changes.
 */
#include "engine/tilemap/CompositeCollider2D.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/TilemapCollider2D.h"

#include <string>

namespace engine {

void CompositeCollider2D::GenerateGeometry() {
    m_cells.clear();
    for (TilemapCollider2D* collider : GetGameObject().GetComponents<TilemapCollider2D>()) {
        // Disabled colliders and those not marked for the composite add no cells.
        if (!collider->GetEnabled() || !collider->usedByComposite) continue;
        const auto& cells = collider->ColliderCells();
        // Cells covered by several colliders may repeat here, which is harmless because
        // CellOutlines counts duplicates once.
        m_cells.insert(m_cells.end(), cells.begin(), cells.end());
    }
    m_paths = CellOutlines::Trace(m_cells);
}

std::vector<Vector2> CompositeCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) {
        throw IndexOutOfRangeException("Path index " + std::to_string(index) + " is out of range.");
    }
    std::vector<Vector2> points;
    for (const Vector2Int& p : m_paths[index]) points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    return points;
}

int CompositeCollider2D::PointCount() const noexcept {
    int count = 0;
    for (const auto& path : m_paths) count += static_cast<int>(path.size());
    return count;
}

std::shared_ptr<Mesh> CompositeCollider2D::CreateMesh(bool useBodyPosition, bool useBodyRotation) const {
    // Without outlines the caller gets null, not an empty mesh.
    if (m_paths.empty()) return nullptr;
    Vector3 offset = Vector3::Zero();
    Quaternion turn = Quaternion::Identity();
    // With no body on the object, both flags have no effect and the points stay as they are.
    if (const Rigidbody2D* body = GetGameObject().GetComponent<Rigidbody2D>()) {
        if (useBodyPosition) offset = Vector3(body->Position().x, body->Position().y, 0.0f);
        if (useBodyRotation) turn = Quaternion::Euler(0.0f, 0.0f, body->Rotation());
    }
    auto mesh = std::make_shared<Mesh>();
    // Turns about the origin first and moves afterwards; the other order would swing the offset
    // round as well.
    auto place = [&](int x, int y) { return turn * Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f) + offset; };
    std::vector<Vector2Int> cells = m_cells;
    for (const CellRect& r : CellOutlines::Rectangles(cells)) {
        // Rectangles share no vertices, so each one's indices start at the count so far.
        const int base = static_cast<int>(mesh->vertices.size());
        mesh->vertices.push_back(place(r.xMin, r.yMin));
        mesh->vertices.push_back(place(r.xMax, r.yMin));
        mesh->vertices.push_back(place(r.xMax, r.yMax));
        mesh->vertices.push_back(place(r.xMin, r.yMax));
        // Two triangles per rectangle, both clockwise with x to the right and y up. The second
        // rectangle has base 4 and gives 4, 6, 5 and 4, 7, 6.
        for (int i : {0, 2, 1, 0, 3, 2}) mesh->triangles.push_back(base + i);
    }
    return mesh;
}

} // namespace engine
