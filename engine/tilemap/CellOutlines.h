#pragma once
// Geometry of a union of unit cells in the plane (cell (x, y) covers [x, x+1] x [y, y+1]):
// its outline as closed polygon paths, and a cover of it by rectangles for triangulation.
#include "engine/math/Vector2Int.h"

#include <vector>

namespace engine {

struct CellRect {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0; // corners; max excluded as cells, included as points
};

namespace CellOutlines {

// Closed paths (the last point joins the first), corners only. The solid lies on the left of
// travel: outer outlines run counter-clockwise, outlines of holes clockwise. Cells that touch
// only at a corner get separate paths. Each path starts at its lowest, then leftmost point;
// paths are ordered by that point. Duplicate cells count once.
[[nodiscard]] std::vector<std::vector<Vector2Int>> Trace(const std::vector<Vector2Int>& cells);

// Disjoint rectangles whose union is exactly the cells: runs of each row, merged upwards with
// the identical run of the row above. Ordered by their bottom row, then left edge.
[[nodiscard]] std::vector<CellRect> Rectangles(const std::vector<Vector2Int>& cells);

// Signed area (counter-clockwise positive) of a closed path.
[[nodiscard]] long long SignedArea2x(const std::vector<Vector2Int>& path);

} // namespace CellOutlines
} // namespace engine
