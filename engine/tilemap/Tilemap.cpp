/*
 * Keeps painted cells in a hash map beside a box that grows with painting. Every tile edit passes
 * through SetTile or ClearAllTiles, which raise the version that colliders compare. Erasing a cell
 * leaves the box alone until CompressBounds rebuilds it.
 */
#include "engine/tilemap/Tilemap.h"

#include <algorithm>

namespace engine {

std::shared_ptr<TileBase> Tilemap::GetTile(const Vector3Int& cell) const {
    auto it = m_cells.find(cell);
    return it == m_cells.end() ? nullptr : it->second.Tile;
}

void Tilemap::SetTile(const Vector3Int& cell, std::shared_ptr<TileBase> tile) {
    // Raised even when the cell was already empty, so a new version does not prove a real change.
    ++m_tilesVersion;
    if (!tile) {
        m_cells.erase(cell);
        return;
    }
    m_cells[cell] = Cell{std::move(tile), Matrix4x4::Identity()};
    Include(cell);
}

void Tilemap::ClearAllTiles() {
    ++m_tilesVersion;
    m_cells.clear();
    m_bounds = BoundsInt();
}

Matrix4x4 Tilemap::GetTransformMatrix(const Vector3Int& cell) const {
    auto it = m_cells.find(cell);
    return it == m_cells.end() ? Matrix4x4::Identity() : it->second.Transform;
}

void Tilemap::SetTransformMatrix(const Vector3Int& cell, const Matrix4x4& matrix) {
    auto it = m_cells.find(cell);
    if (it != m_cells.end()) it->second.Transform = matrix;
}

std::vector<Vector3Int> Tilemap::PaintedCells() const {
    std::vector<Vector3Int> cells;
    cells.reserve(m_cells.size());
    for (const auto& [cell, content] : m_cells) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](const Vector3Int& a, const Vector3Int& b) {
        if (a.z != b.z) return a.z < b.z;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    return cells;
}

void Tilemap::Include(const Vector3Int& cell) {
    // A first cell replaces an empty box, which would otherwise drag the origin in. Later cells
    // stretch it: a box from (0,0,0) to (1,1,1) taking in (3,-1,0) becomes (0,-1,0) to (4,1,1).
    if (m_cells.size() == 1 && m_bounds.size == Vector3Int::Zero()) {
        m_bounds = BoundsInt(cell, Vector3Int::One());
        return;
    }
    const Vector3Int lo = m_bounds.Min();
    const Vector3Int hi = m_bounds.Max();
    m_bounds.SetMinMax(Vector3Int(std::min(lo.x, cell.x), std::min(lo.y, cell.y), std::min(lo.z, cell.z)),
                       Vector3Int(std::max(hi.x, cell.x + 1), std::max(hi.y, cell.y + 1), std::max(hi.z, cell.z + 1)));
}

void Tilemap::CompressBounds() {
    m_bounds = BoundsInt();
    bool first = true;
    for (const auto& [cell, content] : m_cells) {
        // Set directly, as Include's empty-box case needs a map of one cell.
        if (first) {
            m_bounds = BoundsInt(cell, Vector3Int::One());
            first = false;
        } else {
            Include(cell);
        }
    }
}

} // namespace engine
