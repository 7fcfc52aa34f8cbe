/*
 * Flattens the tilemap's colliding cells into a sorted list and remembers the version it read, so
 * a later comparison tells whether to read again.
 */
#include "engine/tilemap/TilemapCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/tilemap/Tilemap.h"

#include <algorithm>

namespace engine {

void TilemapCollider2D::ProcessTilemapChanges() {
    m_cells.clear();
    const Tilemap* tilemap = GetGameObject().GetComponent<Tilemap>();
    if (tilemap == nullptr) {
        // No real version reaches this value, so a Tilemap added later counts as changed.
        m_readVersion = UINT64_MAX;
        return;
    }
    for (const Vector3Int& cell : tilemap->PaintedCells()) {
        const std::shared_ptr<TileBase> tile = tilemap->GetTile(cell);
        if (tile && tile->colliderType != TileColliderType::None) m_cells.emplace_back(cell.x, cell.y);
    }
    // PaintedCells sorts by z first; sorting again puts equal cells side by side, as std::unique
    // needs.
    std::sort(m_cells.begin(), m_cells.end(),
              [](const Vector2Int& a, const Vector2Int& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    m_cells.erase(std::unique(m_cells.begin(), m_cells.end()), m_cells.end());
    m_readVersion = tilemap->TilesVersion();
}

bool TilemapCollider2D::HasTilemapChanges() const {
    const Tilemap* tilemap = GetGameObject().GetComponent<Tilemap>();
    return tilemap == nullptr ? !m_cells.empty() : tilemap->TilesVersion() != m_readVersion;
}

} // namespace engine
