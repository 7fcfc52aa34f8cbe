/*
 * Checks how painted tile cells become collision geometry. The outline tests feed bare cell lists
 * to CellOutlines and compare the corner loops and rectangles with hand-worked answers. The
 * composite tests put a tilemap, its collider and a composite on one object and follow the whole
 * path: paint, ProcessTilemapChanges, GenerateGeometry, then read paths or a mesh. That order
 * matters, because the composite sees only what the collider has already processed, and its paths
 * change only when geometry is generated again.
 */
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/testing/Harness.h"
#include "engine/tilemap/CellOutlines.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using Path = std::vector<Vector2Int>;

namespace {

// Keeps the order and any duplicates of the list, so a test can pass the same cell twice on
// purpose.
std::vector<Vector2Int> Cells(std::initializer_list<std::pair<int, int>> xy) {
    std::vector<Vector2Int> cells;
    for (auto [x, y] : xy) cells.emplace_back(x, y);
    return cells;
}

// Area covered by the rectangles, and whether any two overlap.
long long RectArea(const std::vector<CellRect>& rects) {
    long long area = 0;
    // The max edges are exclusive, so width is xMax - xMin: a rectangle from 0 to 2 covers cells 0
    // and 1. The width is widened before multiplying so that the product is computed in 64 bits.
    for (const CellRect& r : rects) area += static_cast<long long>(r.xMax - r.xMin) * (r.yMax - r.yMin);
    return area;
}

} // namespace

// A matrix lives only as long as the tile painted in its cell. Setting one on an empty cell is
// dropped, and painting again, even with the same tile, puts the identity back, so callers must
// paint first and set the matrix afterwards.
TEST(TilemapCells, TransformMatrixBelongsToThePaintedTile) {
    engine::testing::Harness h;
    auto& map = World::Current().CreateObject("map").AddComponent<Tilemap>();
    const Matrix4x4 flip = Matrix4x4::Scale({-1, 1, 1});
    map.SetTransformMatrix({0, 0, 0}, flip);
    EXPECT_TRUE(map.GetTransformMatrix({0, 0, 0}).IsIdentity()) << "an empty cell keeps no matrix";

    auto stone = std::make_shared<TileBase>();
    map.SetTile({0, 0, 0}, stone);
    map.SetTransformMatrix({0, 0, 0}, flip);
    EXPECT_EQ(map.GetTransformMatrix({0, 0, 0}), flip);
    EXPECT_TRUE(map.GetTransformMatrix({1, 0, 0}).IsIdentity());

    map.SetTile({0, 0, 0}, stone);
    EXPECT_TRUE(map.GetTransformMatrix({0, 0, 0}).IsIdentity()) << "painting resets the matrix";
    map.SetTransformMatrix({0, 0, 0}, flip);
    // Clearing must drop the matrix as well, or the next tile painted here would appear flipped.
    map.ClearTile({0, 0, 0});
    map.SetTile({0, 0, 0}, stone);
    EXPECT_TRUE(map.GetTransformMatrix({0, 0, 0}).IsIdentity());
}

TEST(CellOutlines, TracesOutlinesOfShapes) {
    struct Case {
        const char* name;
        std::vector<Vector2Int> cells;
        std::vector<Path> paths;
    };
    // Paths are compared exactly, so the start corner and the order of loops count too. A loop
    // starts at its lowest row's leftmost corner, and corners on a straight run are left out:
    // three cells in a row give four corners, not eight. Where two cells touch only at (1, 1),
    // that corner appears in both loops instead of joining them.
    const std::vector<Case> cases{
        {"single cell", Cells({{0, 0}}), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"row merges into one box", Cells({{2, 1}, {3, 1}, {4, 1}}), {{{2, 1}, {5, 1}, {5, 2}, {2, 2}}}},
        {"L-shape", Cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}),
         {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}},
        {"ring with a hole",
         Cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}),
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
        {"corner touch stays two outlines", Cells({{0, 0}, {1, 1}}),
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
        {"other diagonal", Cells({{1, 0}, {0, 1}}),
         {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}}},
        {"duplicates count once", Cells({{0, 0}, {0, 0}}), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellOutlines::Trace(c.cells), c.paths) << c.name;
    }
}

TEST(CellOutlines, OuterOutlinesRunCounterClockwiseHolesClockwiseAndAreasAddUp) {
    // A 5x5 block with two holes, one of them L-shaped, and a separate island.
    std::vector<Vector2Int> cells;
    // The block loses one cell to the first hole and four to the L, leaving 20 of 25; the island
    // makes 21 cells. The expected loops are the block's edge, two holes and the island.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (!((x == 1 && y == 1) || (x == 3 && (y == 1 || y == 2 || y == 3)) || (x == 2 && y == 3)))
                cells.emplace_back(x, y);
    cells.emplace_back(7, 7);
    const auto paths = CellOutlines::Trace(cells);
    ASSERT_EQ(paths.size(), 4u);
    long long area = 0;
    int holes = 0;
    for (const Path& p : paths) {
        // SignedArea2x gives twice the area, which stays an integer, and is negative for clockwise
        // loops. Here the sum is 50 - 2 - 8 + 2 = 42, twice the 21 cells, so holes subtract
        // themselves without special handling.
        const long long a = CellOutlines::SignedArea2x(p);
        area += a;
        if (a < 0) ++holes;
    }
    EXPECT_EQ(holes, 2);
    EXPECT_EQ(area, 2 * static_cast<long long>(cells.size()));

    const auto rects = CellOutlines::Rectangles(cells);
    EXPECT_EQ(RectArea(rects), static_cast<long long>(cells.size()));
    // Every cell lies in exactly one rectangle.
    for (const Vector2Int& c : cells) {
        // A matching total area could still hide an overlap that makes up for a gap, so the
        // rectangles holding each cell are counted as well.
        int inside = 0;
        for (const CellRect& r : rects) inside += c.x >= r.xMin && c.x < r.xMax && c.y >= r.yMin && c.y < r.yMax;
        EXPECT_EQ(inside, 1) << c.x << "," << c.y;
    }
}

// Rows 0 and 1 both hold the run from x = 0 to 2 and become one rectangle two rows high. Row 2
// holds only x = 0, a different run, so it starts a rectangle of its own.
TEST(CellOutlines, RectanglesMergeIdenticalRunsUpwards) {
    const auto rects = CellOutlines::Rectangles(Cells({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}));
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].xMin, 0);
    EXPECT_EQ(rects[0].xMax, 2);
    EXPECT_EQ(rects[0].yMin, 0);
    EXPECT_EQ(rects[0].yMax, 2);
    EXPECT_EQ(rects[1].yMin, 2);
    EXPECT_EQ(rects[1].xMax, 1);
}

class CompositeFixture : public ::testing::Test {
protected:
    // Members are built in declaration order: the harness has to exist before an object is created
    // in the current world, and the object before components are added to it.
    engine::testing::Harness h;
    GameObject& obj = World::Current().CreateObject("walls");
    Tilemap& map = obj.AddComponent<Tilemap>();
    Rigidbody2D& body = obj.AddComponent<Rigidbody2D>();
    TilemapCollider2D& collider = obj.AddComponent<TilemapCollider2D>();
    CompositeCollider2D& composite = obj.AddComponent<CompositeCollider2D>();
    // Only the Grid collider type makes this tile a wall; a plain TileBase is painted as a cell
    // without collision.
    std::shared_ptr<TileBase> wall = [] {
        auto t = std::make_shared<TileBase>();
        t->colliderType = TileColliderType::Grid;
        return t;
    }();

    void Paint(std::initializer_list<std::pair<int, int>> xy, std::shared_ptr<TileBase> tile) {
        for (auto [x, y] : xy) map.SetTile({x, y, 0}, tile);
    }
};

TEST_F(CompositeFixture, MergesOnlyEnabledCompositeCollidersAfterProcessingChanges) {
    collider.usedByComposite = true;
    Paint({{0, 0}, {1, 0}}, wall);
    Paint({{5, 5}}, std::make_shared<TileBase>()); // no collider type: not a wall
    composite.GenerateGeometry();
    EXPECT_EQ(composite.PathCount(), 0) << "tilemap changes wait for ProcessTilemapChanges";
    EXPECT_TRUE(collider.HasTilemapChanges());

    collider.ProcessTilemapChanges();
    EXPECT_FALSE(collider.HasTilemapChanges());
    composite.GenerateGeometry();
    // The two wall cells share an edge and merge into one 2 x 1 box of four points. The tile at
    // (5, 5) adds no second path, so index 1 is already out of range.
    ASSERT_EQ(composite.PathCount(), 1);
    EXPECT_EQ(composite.GetPath(0), (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
    EXPECT_EQ(composite.PointCount(), 4);
    EXPECT_THROW((void)composite.GetPath(1), IndexOutOfRangeException);

    // The cells stay painted and processed; the switch alone takes the collider out of the next
    // generation. With no paths left, CreateMesh answers null instead of an empty mesh.
    collider.SetEnabled(false);
    composite.GenerateGeometry();
    EXPECT_EQ(composite.PathCount(), 0);
    EXPECT_EQ(composite.CreateMesh(true, true), nullptr);

    collider.SetEnabled(true);
    collider.usedByComposite = false;
    composite.GenerateGeometry();
    EXPECT_EQ(composite.PathCount(), 0);
}

TEST_F(CompositeFixture, MeshCoversTheOutlineFacingMinusZAndTakesTheBodyPose) {
    collider.usedByComposite = true;
    // L-shape of five cells.
    Paint({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, wall);
    collider.ProcessTilemapChanges();
    composite.GenerateGeometry();

    // The first flag applies the position and the second the rotation. With both off, the vertices
    // stay in local space and serve as the reference for the placed meshes below.
    auto mesh = composite.CreateMesh(false, false);
    ASSERT_NE(mesh, nullptr);
    EXPECT_NO_THROW(mesh->Validate());
    float area = 0;
    for (int t = 0; t < mesh->TriangleCount(); ++t) {
        const Vector3 a = mesh->vertices[mesh->triangles[3 * t]];
        const Vector3 b = mesh->vertices[mesh->triangles[3 * t + 1]];
        const Vector3 c = mesh->vertices[mesh->triangles[3 * t + 2]];
        // The length of the cross product is twice the triangle's area, and the sign of its z
        // tells the winding. The halves must add up to the five painted cells.
        const Vector3 n = Vector3::Cross(b - a, c - a);
        EXPECT_LT(n.z, 0.0f) << "triangle " << t << " faces -z";
        area += n.Magnitude() / 2;
        for (const Vector3& v : {a, b, c}) EXPECT_EQ(v.z, 0.0f);
    }
    EXPECT_FLOAT_EQ(area, 5.0f);

    // The z of 3 is there to show that it is ignored. The local corner (3, 0), for example, turns
    // to (0, 3) and lands at (10, 23, 0).
    obj.GetTransform().SetPosition({10, 20, 3});
    obj.GetTransform().SetEulerAngles({0, 0, 90});
    auto placed = composite.CreateMesh(true, true);
    ASSERT_EQ(placed->vertices.size(), mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vector3 v = mesh->vertices[i];
        // 90 degrees about z takes (x, y) to (-y, x); z stays in the plane.
        EXPECT_NEAR(placed->vertices[i].x, 10 - v.y, 1e-4f);
        EXPECT_NEAR(placed->vertices[i].y, 20 + v.x, 1e-4f);
        EXPECT_EQ(placed->vertices[i].z, 0.0f);
    }
    auto onlyPosition = composite.CreateMesh(true, false);
    EXPECT_EQ(onlyPosition->vertices[0], mesh->vertices[0] + Vector3(10, 20, 0));
}
