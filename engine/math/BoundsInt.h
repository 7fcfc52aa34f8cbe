#pragma once
// Integer box of cells: position is the minimum corner (included), position + size the
// maximum (excluded), as tilemap cell ranges use it.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace engine {

struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() noexcept = default;
    constexpr BoundsInt(const Vector3Int& position_, const Vector3Int& size_) noexcept : position(position_), size(size_) {}
    constexpr BoundsInt(int xMin, int yMin, int zMin, int sizeX, int sizeY, int sizeZ) noexcept
        : position(xMin, yMin, zMin), size(sizeX, sizeY, sizeZ) {}

    [[nodiscard]] constexpr Vector3Int Min() const noexcept { return position; }
    // Excluded: the first cell past the box on each axis.
    [[nodiscard]] constexpr Vector3Int Max() const noexcept { return position + size; }
    constexpr void SetMinMax(const Vector3Int& min, const Vector3Int& max) noexcept {
        position = min;
        size = max - min;
    }
    [[nodiscard]] constexpr Vector3 Center() const noexcept { return Vector3(position) + Vector3(size) * 0.5f; }

    [[nodiscard]] constexpr bool Contains(const Vector3Int& c) const noexcept {
        const Vector3Int hi = Max();
        return c.x >= position.x && c.x < hi.x && c.y >= position.y && c.y < hi.y && c.z >= position.z && c.z < hi.z;
    }
    // Every cell inside, x varying fastest, then y, then z. Empty when any size is <= 0.
    [[nodiscard]] std::vector<Vector3Int> AllPositionsWithin() const {
        std::vector<Vector3Int> cells;
        if (size.x <= 0 || size.y <= 0 || size.z <= 0) return cells;
        cells.reserve(static_cast<size_t>(size.x) * size.y * size.z);
        const Vector3Int hi = Max();
        for (int z = position.z; z < hi.z; ++z)
            for (int y = position.y; y < hi.y; ++y)
                for (int x = position.x; x < hi.x; ++x) cells.emplace_back(x, y, z);
        return cells;
    }
};

[[nodiscard]] constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) noexcept {
    return a.position == b.position && a.size == b.size;
}
[[nodiscard]] constexpr bool operator!=(const BoundsInt& a, const BoundsInt& b) noexcept { return !(a == b); }

}  // namespace engine
