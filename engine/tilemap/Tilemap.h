#pragma once
// A grid of integer cells holding tile assets. The cell bounds grow to take in every painted
// cell (minimum included, maximum excluded) and shrink only on CompressBounds, so cells cleared
// inside them still lie in the bounds and read as empty.
#include "engine/core/Component.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector3Int.h"
#include "engine/tilemap/TileBase.h"

#include <memory>
#include <unordered_map>

namespace engine {

class Tilemap : public Component {
public:
    [[nodiscard]] std::shared_ptr<TileBase> GetTile(const Vector3Int& cell) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetTile(const Vector3Int& cell) const {
        return std::dynamic_pointer_cast<T>(GetTile(cell));
    }
    [[nodiscard]] bool HasTile(const Vector3Int& cell) const { return m_cells.count(cell) != 0; }
    // A null tile clears the cell.
    void SetTile(const Vector3Int& cell, std::shared_ptr<TileBase> tile);
    void ClearTile(const Vector3Int& cell) { SetTile(cell, nullptr); }
    void ClearAllTiles();

    [[nodiscard]] const BoundsInt& GetCellBounds() const noexcept { return m_bounds; }
    // Shrinks the bounds to the painted cells (empty at the origin when none is painted).
    void CompressBounds();
    [[nodiscard]] int TileCount() const noexcept { return static_cast<int>(m_cells.size()); }

private:
    void Include(const Vector3Int& cell);

    std::unordered_map<Vector3Int, std::shared_ptr<TileBase>> m_cells;
    BoundsInt m_bounds;
};

} // namespace engine
