#pragma once
// Lays out the cells of the tilemaps below it: a cell's local position is its index times the
// cell size plus the gap. A tilemap without a grid above it uses unit cells.
//   auto& grid = obj.AddComponent<engine::Grid>();  grid.cellSize = {0.5f, 0.5f, 0.0f};
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace engine {

class Grid final : public Component {
public:
    Vector3 cellSize = {1.0f, 1.0f, 0.0f};
    Vector3 cellGap = {0.0f, 0.0f, 0.0f};

    // The cell's minimum corner in the grid's local space.
    [[nodiscard]] Vector3 CellToLocal(const Vector3Int& cell) const noexcept {
        return {static_cast<float>(cell.x) * (cellSize.x + cellGap.x),
                static_cast<float>(cell.y) * (cellSize.y + cellGap.y),
                static_cast<float>(cell.z) * (cellSize.z + cellGap.z)};
    }
    // The centre of the cell's face (x and y at the middle; z at the cell's layer).
    [[nodiscard]] Vector3 GetCellCenterLocal(const Vector3Int& cell) const noexcept {
        const Vector3 corner = CellToLocal(cell);
        return {corner.x + 0.5f * cellSize.x, corner.y + 0.5f * cellSize.y, corner.z + 0.5f * cellSize.z};
    }
};

} // namespace engine
