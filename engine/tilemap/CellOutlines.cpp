/*
 * Turns a list of grid cells into outline polygons or covering rectangles. Both start from a
 * sorted set, which removes duplicates and fixes the scan order, so the result does not depend on
 * the input order. Trace gathers the directed edges between solid and empty cells and uses each up
 * once while walking closed loops. Rectangles sweeps the rows upwards and stretches runs that
 * repeat. All arithmetic is on integers, so no tolerance is needed.
 */
#include "engine/tilemap/CellOutlines.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

namespace engine::CellOutlines {

namespace {

using Key = std::pair<int, int>; // (y, x): sorts rows first

// Right, up, left, down: counter-clockwise, so adding 1 modulo 4 turns left and adding 3 turns
// right. Trace stores indices into this table.
constexpr std::array<Vector2Int, 4> DIRS{Vector2Int(1, 0), Vector2Int(0, 1), Vector2Int(-1, 0), Vector2Int(0, -1)};

std::set<Key> SolidSet(const std::vector<Vector2Int>& cells) {
    std::set<Key> solid;
    for (const Vector2Int& c : cells) solid.insert({c.y, c.x});
    return solid;
}

// The cross product of ab and ac is zero exactly when the three points lie on one line. The
// products are taken in long long.
bool Collinear(const Vector2Int& a, const Vector2Int& b, const Vector2Int& c) {
    return static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x) == 0;
}

} // namespace

std::vector<std::vector<Vector2Int>> Trace(const std::vector<Vector2Int>& cells) {
    const std::set<Key> solid = SolidSet(cells);
    auto isSolid = [&](int x, int y) { return solid.count({y, x}) != 0; };

    // Directed boundary edges, solid on the left, keyed by their start point; value: unused
    // directions leaving that point (at most two, where cells touch at a corner).
    std::map<Key, std::vector<int>> edges;
    // Each side facing an empty cell gives one edge, running counter-clockwise round its cell. A
    // side shared by two solid cells gives none, so inner borders vanish. The lone cell (0, 0)
    // gives edges from (0, 0), (1, 0), (1, 1) and (0, 1) with directions 0 to 3.
    for (const auto& [y, x] : solid) {
        if (!isSolid(x, y - 1)) edges[{y, x}].push_back(0);
        if (!isSolid(x + 1, y)) edges[{y, x + 1}].push_back(1);
        if (!isSolid(x, y + 1)) edges[{y + 1, x + 1}].push_back(2);
        if (!isSolid(x - 1, y)) edges[{y + 1, x}].push_back(3);
    }
    // Uses up an edge if it is there. A point with no edges left is erased, which lets the outer
    // loop end when the map is empty.
    auto take = [&](const Key& at, int dir) {
        auto it = edges.find(at);
        if (it == edges.end()) return false;
        auto& dirs = it->second;
        auto d = std::find(dirs.begin(), dirs.end(), dir);
        if (d == dirs.end()) return false;
        dirs.erase(d);
        if (dirs.empty()) edges.erase(it);
        return true;
    };

    std::vector<std::vector<Vector2Int>> paths;
    while (!edges.empty()) {
        // Copied, not referenced, because take may erase this map entry.
        const Key startKey = edges.begin()->first;
        int dir = edges.begin()->second.front();
        take(startKey, dir);
        Vector2Int p(startKey.second, startKey.first);
        std::vector<Vector2Int> points{p};
        for (;;) {
            p = Vector2Int(p.x + DIRS[dir].x, p.y + DIRS[dir].y);
            const Key at{p.y, p.x};
            // Turning left first keeps cells that meet only at a corner apart.
            int next = -1;
            // Tries left, straight on, then right; an outline never doubles back. With cells (0,
            // 0) and (1, 1), the walk up the first cell's right side reaches (1, 1) and finds
            // directions 2 and 0. Left is 2, which stays on the first cell, while 0 would cross to
            // the other.
            for (int turn : {1, 0, 3}) {
                const int candidate = (dir + turn) % 4;
                if (take(at, candidate)) {
                    next = candidate;
                    break;
                }
            }
            if (next < 0) break; // back at the start: its leaving edge is taken
            points.push_back(p);
            dir = next;
        }
        // Keep corners only.
        std::vector<Vector2Int> corners;
        const size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            // Neighbours wrap round the ends, and adding n first keeps i - 1 from going below zero
            // in size_t. Cells (0, 0) and (1, 0) give six points, of which (1, 0) and (1, 1) are
            // dropped.
            if (!Collinear(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) corners.push_back(points[i]);
        }
        auto lowest = std::min_element(corners.begin(), corners.end(), [](const Vector2Int& a, const Vector2Int& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        // A closed loop of unit edges has at least four corners, so lowest is valid. Rotating
        // changes the start but not the direction of travel.
        std::rotate(corners.begin(), lowest, corners.end());
        paths.push_back(std::move(corners));
    }
    std::stable_sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
        return a.front().y != b.front().y ? a.front().y < b.front().y : a.front().x < b.front().x;
    });
    return paths;
}

std::vector<CellRect> Rectangles(const std::vector<Vector2Int>& cells) {
    const std::set<Key> solid = SolidSet(cells);
    std::vector<CellRect> done;
    // Holds rectangles that may still grow. Only a run with exactly the same left and right ends
    // can extend one.
    std::map<std::pair<int, int>, CellRect> open; // by (xMin, xMax); each reaches the last row seen
    auto row = solid.begin();
    while (row != solid.end()) {
        const int y = row->first;
        std::map<std::pair<int, int>, CellRect> next;
        while (row != solid.end() && row->first == y) {
            const int x0 = row->second;
            int x1 = x0 + 1;
            ++row;
            // The set is sorted by row and then x, so a run goes on as long as the next x equals
            // the open right end.
            while (row != solid.end() && row->first == y && row->second == x1) {
                ++x1;
                ++row;
            }
            auto it = open.find({x0, x1});
            // The yMax test rejects a rectangle that ends below an empty row: equal runs in rows 0
            // and 2 stay two rectangles, as yMax is 1 and y is 2.
            if (it != open.end() && it->second.yMax == y) {
                CellRect r = it->second;
                r.yMax = y + 1;
                // Extended rectangles leave open, so whatever remains after the row is finished.
                // Cells (0, 0), (1, 0) and (0, 1) give a run 0 to 2 and then 0 to 1, hence two
                // rectangles.
                open.erase(it);
                next[{x0, x1}] = r;
            } else {
                next[{x0, x1}] = CellRect{x0, y, x1, y + 1};
            }
        }
        for (const auto& [span, r] : open) done.push_back(r);
        open = std::move(next);
    }
    // The topmost row's rectangles have no later row to close them.
    for (const auto& [span, r] : open) done.push_back(r);
    std::sort(done.begin(), done.end(), [](const CellRect& a, const CellRect& b) {
        return a.yMin != b.yMin ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    return done;
}

// Shoelace sum, left doubled so that it stays an integer: the unit square gives 2, the same square
// walked clockwise -2, and an empty path 0.
long long SignedArea2x(const std::vector<Vector2Int>& path) {
    long long sum = 0;
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2Int& a = path[i];
        const Vector2Int& b = path[(i + 1) % n];
        sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return sum;
}

} // namespace engine::CellOutlines
