#pragma once
// Authoring-time 2D collider of the Tilemap on its object: every cell whose tile has a collider
// type other than None collides as the whole cell (cell matrices are left out: they move what
// is drawn, not the wall). It reads the tilemap when told to (ProcessTilemapChanges), so edits
// reach it at a known moment; a CompositeCollider2D on the same object merges its cells when
// usedByComposite is on.
#include "engine/core/Component.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <vector>

namespace engine {

class TilemapCollider2D final : public Component {
public:
    bool usedByComposite = false;

    // Rereads the tilemap's cells (nothing without a Tilemap on the object). Cells of every z
    // layer fall onto the plane; a cell painted on two layers counts once.
    void ProcessTilemapChanges();
    // Whether the tilemap changed since the last ProcessTilemapChanges.
    [[nodiscard]] bool HasTilemapChanges() const;

    // The colliding cells as last read, ordered by y, then x.
    [[nodiscard]] const std::vector<Vector2Int>& ColliderCells() const noexcept { return m_cells; }

private:
    std::vector<Vector2Int> m_cells;
    uint64_t m_readVersion = UINT64_MAX;
};

} // namespace engine
