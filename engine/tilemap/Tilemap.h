#pragma once
// A grid of integer cells holding tile assets. The cell bounds grow to take in every painted
// cell (minimum included, maximum excluded) and shrink only on CompressBounds, so cells cleared
// inside them still lie in the bounds and read as empty. Each painted cell also holds a
// transform matrix (identity when painted) that drawing applies to the tile inside its cell.
#include "engine/core/Component.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3Int.h"
#include "engine/tilemap/TileBase.h"

#include <memory>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Tilemap : public Component {
public:
    Color color = Color::White();  // tints every tile

    [[nodiscard]] std::shared_ptr<TileBase> GetTile(const Vector3Int& cell) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetTile(const Vector3Int& cell) const {
        return std::dynamic_pointer_cast<T>(GetTile(cell));
    }
    [[nodiscard]] bool HasTile(const Vector3Int& cell) const { return m_cells.count(cell) != 0; }
    // A null tile clears the cell. Painting resets the cell's transform matrix to identity.
    void SetTile(const Vector3Int& cell, std::shared_ptr<TileBase> tile);
    void ClearTile(const Vector3Int& cell) { SetTile(cell, nullptr); }
    void ClearAllTiles();

    [[nodiscard]] const BoundsInt& GetCellBounds() const noexcept { return m_bounds; }
    // Shrinks the bounds to the painted cells (empty at the origin when none is painted).
    void CompressBounds();
    [[nodiscard]] int TileCount() const noexcept { return static_cast<int>(m_cells.size()); }

    // The cell's transform matrix; identity for an empty cell.
    [[nodiscard]] Matrix4x4 GetTransformMatrix(const Vector3Int& cell) const;
    // Ignored for an empty cell (the matrix belongs to the painted tile).
    void SetTransformMatrix(const Vector3Int& cell, const Matrix4x4& matrix);

    // Visits every painted cell as (cell, tile, matrix), in no set order, without allocating.
    template <class F>
    void ForEachCell(F&& visit) const {
        for (const auto& [cell, content] : m_cells) visit(cell, *content.Tile, content.Transform);
    }

    // Every painted cell, ordered by z, then y, then x (a stable order for tools and colliders).
    [[nodiscard]] std::vector<Vector3Int> PaintedCells() const;
    // Bumped on every change of a cell's tile (not of its matrix); colliders use it to see edits.
    [[nodiscard]] uint64_t TilesVersion() const noexcept { return m_tilesVersion; }

private:
    void Include(const Vector3Int& cell);

    struct Cell {
        std::shared_ptr<TileBase> Tile;
        Matrix4x4 Transform = Matrix4x4::Identity();
    };
    std::unordered_map<Vector3Int, Cell> m_cells;
    BoundsInt m_bounds;
    uint64_t m_tilesVersion = 0;
};

} // namespace engine
