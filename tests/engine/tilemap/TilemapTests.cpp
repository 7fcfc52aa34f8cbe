/*
 * Checks the tilemap's cell storage and the grid's cell-to-position arithmetic. The tilemap test
 * paints, clears and compresses one map in sequence, so each expectation depends on the steps
 * before it; the grid test needs no world at all.
 */
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/Grid.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Tilemap, CellsHoldSharedTilesAndBoundsTakeThemIn) {
    engine::testing::Harness h;
    auto& map = World::Current().CreateObject("map").AddComponent<Tilemap>();
    EXPECT_EQ(map.GetCellBounds().size, Vector3Int::Zero());
    auto stone = std::make_shared<TileBase>();
    map.SetTile({2, 3, 0}, stone);
    EXPECT_EQ(map.GetCellBounds(), BoundsInt(Vector3Int(2, 3, 0), Vector3Int(1, 1, 1)));
    map.SetTile({-1, 5, 0}, stone);
    EXPECT_EQ(map.GetCellBounds().Min(), Vector3Int(-1, 3, 0));
    // Cells (2, 3) and (-1, 5) span x from -1 to 2 and y from 3 to 5; one is added for the
    // exclusive end.
    EXPECT_EQ(map.GetCellBounds().Max(), Vector3Int(3, 6, 1)); // excluded corner
    EXPECT_EQ(map.GetTile({-1, 5, 0}), stone);
    EXPECT_EQ(map.GetTile({0, 0, 0}), nullptr);
    // The local pointer and the two painted cells each hold a reference.
    EXPECT_EQ(stone.use_count(), 3);

    map.ClearTile({-1, 5, 0});
    EXPECT_FALSE(map.HasTile({-1, 5, 0}));
    EXPECT_EQ(map.GetCellBounds().Min(), Vector3Int(-1, 3, 0)) << "clearing does not shrink";
    map.CompressBounds();
    EXPECT_EQ(map.GetCellBounds(), BoundsInt(Vector3Int(2, 3, 0), Vector3Int(1, 1, 1)));
    map.ClearAllTiles();
    EXPECT_EQ(map.TileCount(), 0);
    EXPECT_EQ(stone.use_count(), 1);
}

TEST(Grid, CellsAreLaidOutBySizeAndGap) {
    Grid grid;
    grid.cellSize = {0.5f, 2.0f, 0.0f};
    grid.cellGap = {0.25f, 0.0f, 0.0f};
    struct Case { Vector3Int cell; Vector3 corner; Vector3 centre; };
    // Cells repeat every size plus gap, here 0.75 in x and 2 in y, while the centre adds half the
    // size without the gap. Cell 2 starts at 1.5 and has its centre at 1.75; cell -1 starts at
    // -0.75 and has its centre at -0.5.
    for (const Case& c : {Case{{0, 0, 0}, {0.0f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f}},
                          Case{{2, 1, 0}, {1.5f, 2.0f, 0.0f}, {1.75f, 3.0f, 0.0f}},
                          Case{{-1, -2, 0}, {-0.75f, -4.0f, 0.0f}, {-0.5f, -3.0f, 0.0f}}}) {
        EXPECT_EQ(grid.CellToLocal(c.cell), c.corner);
        EXPECT_EQ(grid.GetCellCenterLocal(c.cell), c.centre);
    }
}
