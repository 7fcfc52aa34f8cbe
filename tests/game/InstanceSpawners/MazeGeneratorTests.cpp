/*
 * Generates mazes on a tilemap and checks the cell grid and the painted tiles against each other.
 * Carving depends on the engine's random source, so tests seed it for repeatable mazes or replace
 * it to force chosen draws. Further tests cover sparse painting, the offset, refused input and the
 * swap between obstacle tiles and a placeholder. The maze data is indexed by row and then column,
 * while a tilemap cell takes the column as x and the row as y.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/tilemap/Tilemap.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mosaics/ObstacleTile.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Kestrane::InstanceSpawners;
using Kestrane::Mosaics::ObstacleTilePoolSO;
using State = MazeGenerator::CellStates;

namespace {

// Adds nothing to its base; it gives the pool obstacle tiles that the generator can paint and
// later recognise as convertible.
class Stone final : public Kestrane::Mosaics::ObstacleTile {};

class MazeFixture : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // The members below are initialised in declaration order, and the generator's initialiser
    // reads both pool and obj. Moving it above either of them would use a member that does not
    // exist yet.
    std::shared_ptr<ObstacleTilePoolSO> pool = [] {
        auto p = std::make_shared<ObstacleTilePoolSO>();
        p->PossibleTiles = {std::make_shared<Stone>(), std::make_shared<Stone>()};
        p->PlaceholderGlyph = std::make_shared<engine::TileBase>();
        p->PlaceholderGlyph->Name = "Glyph";
        return p;
    }();
    engine::GameObject& obj = engine::World::Current().CreateObject("maze");
    engine::Tilemap& map = obj.AddComponent<engine::Tilemap>();
    MazeGenerator& maze = [this]() -> MazeGenerator& {
        // Authoring: the editor adds the generator and sets its pool before it runs.
        engine::World::Current().SetAuthoringMode(true);
        auto& m = obj.AddComponent<MazeGenerator>();
        engine::World::Current().SetAuthoringMode(false);
        // Tests reach the same pool through the fixture's pointer, so emptying its tile list or
        // dropping its glyph affects the generator too.
        m.TilePool = pool;
        return m;
    }();

    bool IsEmpty(int r, int c) const { return maze.MazeData()[r][c] == State::Empty; }
};

} // namespace

TEST_F(MazeFixture, CarvesAPerfectMazeOverTheOddCellsInsideAClosedBorder) {
    // Covers an odd and an even size, the small grid of 3 and one in between. Each has two more
    // columns than rows.
    for (int size : {25, 24, 3, 7}) {
        engine::Random::InitState(static_cast<uint32_t>(size));
        maze.Rows = size;
        maze.Cols = size + 2; // not square: rows and columns must not be swapped
        maze.DoMazeGeneration();
        const int rows = maze.Rows, cols = maze.Cols;
        ASSERT_EQ(static_cast<int>(maze.MazeData().size()), rows);

        // With 3 rows and 5 columns the nodes are (1,1) and (1,3). They need one passage at (1,2),
        // so 3 cells are empty, which is 2 * 2 - 1.
        int empty = 0, oddCells = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const bool border = r == 0 || c == 0 || r == rows - 1 || c == cols - 1;
                // Odd coordinates alone do not make a node: with 24 rows, row 23 is odd but is the
                // border, and IsValid rules it out.
                const bool node = r % 2 == 1 && c % 2 == 1 && maze.IsValid(r, c);
                if (border) {
                    EXPECT_FALSE(IsEmpty(r, c)) << size << ": border " << r << "," << c;
                }
                if (r % 2 == 0 && c % 2 == 0) {
                    EXPECT_FALSE(IsEmpty(r, c)) << "even-even cells are pillars";
                }
                if (node) {
                    ++oddCells;
                    EXPECT_TRUE(IsEmpty(r, c)) << size << ": node " << r << "," << c << " not reached";
                }
                empty += IsEmpty(r, c);
                // Sparseness 1: a tile exactly where the maze is solid.
                EXPECT_EQ(map.HasTile({c, r, 0}), !IsEmpty(r, c)) << r << "," << c;
            }
        }
        // A spanning tree over the nodes: every node plus one passage per node but the first.
        EXPECT_EQ(empty, 2 * oddCells - 1) << size;
        // And all of it is one connected region.
        std::vector<std::vector<bool>> seen(rows, std::vector<bool>(cols, false));
        // A flood fill from (1,1), a node at every size tested. Cells are marked when queued, not
        // when taken out, so none is counted twice.
        std::deque<std::pair<int, int>> queue{{1, 1}};
        seen[1][1] = true;
        int reached = 0;
        while (!queue.empty()) {
            auto [r, c] = queue.front();
            queue.pop_front();
            ++reached;
            for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nr = r + dr, nc = c + dc;
                if (nr < 0 || nc < 0 || nr >= rows || nc >= cols || seen[nr][nc] || !IsEmpty(nr, nc)) continue;
                seen[nr][nc] = true;
                queue.emplace_back(nr, nc);
            }
        }
        // Fewer cells reached than counted would mean separate pieces. Together with the cell
        // count above, a full match also rules out loops.
        EXPECT_EQ(reached, empty) << size;
        // Shifts the map by half its size to centre it: 25 rows and 27 columns give (-13.5, -12.5,
        // 0).
        EXPECT_EQ(obj.GetTransform().GetLocalPosition(), engine::Vector3(-0.5f * cols, -0.5f * rows, 0));
    }
    // Even sizes leave the line beside the far border solid.
    maze.Rows = maze.Cols = 24;
    maze.DoMazeGeneration();
    for (int i = 1; i < 23; ++i) {
        EXPECT_FALSE(IsEmpty(22, i));
        EXPECT_FALSE(IsEmpty(i, 22));
    }
}

TEST_F(MazeFixture, SameSeedSameMazeOtherSeedAnother) {
    auto run = [&](uint32_t seed) {
        engine::Random::InitState(seed);
        maze.DoMazeGeneration();
        // The lambda returns by value, so the result is a copy that the next generation cannot
        // change.
        return maze.MazeData();
    };
    const auto a = run(11);
    EXPECT_EQ(run(11), a);
    // Nothing forces two seeds to differ in principle; the check relies on 11 and 12 giving
    // different mazes.
    EXPECT_NE(run(12), a);
}

TEST_F(MazeFixture, SparsenessOffsetAndClearing) {
    auto stray = std::make_shared<engine::TileBase>();
    // Lies far outside the painted area, so only clearing can remove it and generation cannot
    // overwrite it.
    map.SetTile({-50, -50, 0}, stray);
    maze.Rows = maze.Cols = 9;
    maze.Sparseness = 0.0f;
    maze.OffsetStart = {10, -4};
    maze.DoMazeGeneration();
    EXPECT_FALSE(map.HasTile({-50, -50, 0})) << "cleared before generation";
    // Four sides of 9 count each corner twice, hence 36 - 4 = 32. A sparseness of 0 drops the
    // inner walls but leaves the border complete.
    EXPECT_EQ(map.TileCount(), 4 * 9 - 4) << "only the border";
    EXPECT_TRUE(map.HasTile({10, -4, 0}));
    // The far corner cell (8, 8) moved by the offset (10, -4).
    EXPECT_TRUE(map.HasTile({18, 4, 0}));
    EXPECT_FALSE(map.HasTile({11, -3, 0}));

    map.SetTile({-50, -50, 0}, stray);
    maze.ClearBeforeGeneration = false;
    maze.DoMazeGeneration();
    EXPECT_TRUE(map.HasTile({-50, -50, 0}));
}

TEST_F(MazeFixture, SparsenessOneKeepsASolidCellEmptyOnlyOnADrawOfExactlyOne) {
    maze.Rows = maze.Cols = 3;
    // Fills the grid without carving, so the centre cell (1, 1) is solid and its missing tile can
    // only come from the draw.
    maze.InitMazeCells(State::Solid);
    engine::Random::SetSource([] { return 0xFFFFFFFFu; }); // every draw at the top of its range
    maze.UpdateTilemap();
    EXPECT_TRUE(map.HasTile({0, 0, 0}));
    EXPECT_FALSE(map.HasTile({1, 1, 0})) << "v = 1 is not below a sparseness of 1";
    // The source belongs to the engine, not to the fixture, so it is put back here rather than
    // left constant.
    engine::Random::ResetSource();
}

TEST_F(MazeFixture, RefusesSmallGridsAndMissingPool) {
    map.SetTile({5, 5, 0}, pool->PossibleTiles[0]);
    maze.Rows = 2;
    // The size is checked before the map is touched, which the surviving tile proves.
    EXPECT_THROW(maze.DoMazeGeneration(), engine::ArgumentException);
    EXPECT_TRUE(map.HasTile({5, 5, 0})) << "nothing cleared";

    maze.Rows = 5;
    maze.TilePool = nullptr;
    try {
        maze.DoMazeGeneration();
        FAIL();
    } catch (const engine::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "MazeGenerator requires a TilePool reference");
    }
    // Switched on in play without a pool, the generator reports it.
    engine::World::Current().CreateObject("other").AddComponent<MazeGenerator>();
    EXPECT_TRUE(h.HasLogContaining("MazeGenerator requires a TilePool reference"));

    // The pool is present again but has no tiles, so the failure comes from picking a tile and not
    // from the check for a missing pool.
    pool->PossibleTiles.clear();
    maze.TilePool = pool;
    EXPECT_THROW(maze.DoMazeGeneration(), engine::IndexOutOfRangeException);
}

TEST_F(MazeFixture, PlaceholderSwapTouchesObstacleTilesOnly) {
    auto plain = std::make_shared<engine::TileBase>();
    maze.Rows = maze.Cols = 7;
    maze.DoMazeGeneration();
    // Counted before the two extra tiles are placed, since neither may appear in the logged
    // totals.
    const int walls = map.TileCount();
    map.SetTile({3, 20, 0}, plain);
    map.SetTile({1, 1, 1}, pool->PossibleTiles[0]); // another layer: not scanned

    maze.ConvertObstacleTilesToPlaceholder();
    EXPECT_TRUE(h.HasLog("Converted " + std::to_string(walls) + " tiles to Glyph."));
    for (const auto& cell : map.PaintedCells()) {
        if (cell.z != 0) continue;
        const auto tile = map.GetTile(cell);
        // The plain tile must stay as it was, while everything else on layer 0 has become the
        // glyph.
        EXPECT_EQ(tile, cell == engine::Vector3Int(3, 20, 0) ? plain : pool->PlaceholderGlyph);
    }

    maze.ReplacePlaceholderTiles();
    EXPECT_TRUE(h.HasLog("Searched Tilemap for Glyph, replaced " + std::to_string(walls) + " tiles."));
    for (const auto& cell : map.PaintedCells()) {
        if (cell == engine::Vector3Int(3, 20, 0)) continue;
        // The tile chosen on the way back may differ from the original one, so only its kind is
        // checked.
        EXPECT_TRUE(MazeGenerator::IsConvertibleTile(map.GetTile(cell)));
    }
    EXPECT_EQ(map.GetTile({3, 20, 0}), plain);

    // Both directions need the glyph, one to paint it and the other to search for it.
    pool->PlaceholderGlyph = nullptr;
    auto expectRefused = [](const std::function<void()>& action) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const engine::MissingReferenceException& e) {
            EXPECT_STREQ(e.what(), "TilePool needs a PlaceholderGlyph");
        }
    };
    expectRefused([&] { maze.ConvertObstacleTilesToPlaceholder(); });
    expectRefused([&] { maze.ReplacePlaceholderTiles(); });
}

TEST(MazeGenerator, DirectionsAreAShuffleOfThreeDraws) {
    engine::testing::Harness h;
    int draws = 0;
    engine::Random::SetSource([&] {
        ++draws;
        return 0u; // i = 0 each time: swap 0<->3, 0<->2, 0<->1
    });
    // Starting from 0, 1, 2, 3, the swaps give 3, 1, 2, 0, then 2, 1, 3, 0 and finally 1, 2, 3, 0.
    EXPECT_EQ(MazeGenerator::GetRandomDirections(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(draws, 3);
    engine::Random::ResetSource();
}
