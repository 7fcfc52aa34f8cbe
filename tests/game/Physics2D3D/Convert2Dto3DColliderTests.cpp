/*
 * Runs the bake that turns a maze's 2D collider geometry into a flat mesh and an extruded edge
 * mesh, and compares the result with a small painted tile ring. The fixture builds the objects and
 * settings, then each test starts the bake through StartConversion, which needs frames to finish,
 * or ConvertNow, which is done when it returns. The editor session flag and asset root are static
 * state set in SetUp, so a test that wants in-game behaviour switches the session off afterwards.
 * Results are read from the bake component, the 3D collider, the log and the saved files.
 */
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Triangles/MeshAsset.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Kestrane::Physics2D3D;
using Quintaro::PlatformAware::BuildSafeEditorTools;
using engine::Vector3;
using engine::World;

namespace {

// Compared whole and in order, so the spaces at the ends of some lines count. The "Persisting"
// line stands twice because two meshes are saved, the flat one and then the edge one.
const std::vector<std::string> STEP_LOGS{
    "Finding and enabling 2D Colliders temporarily",
    "Triggering manual recalculations",
    "Creating raw mesh",
    "Disabling 2D colliders in scene",
    "Regenerating 2D colliders as empty ",
    "Preparing saveableMesh",
    "Persisting saveableMesh to Assets",
    "Creating EXTRUDED mesh",
    "Preparing saveable EDGE Mesh",
    "Persisting saveableMesh to Assets",
    "Assigning saveableMesh to 3D MeshCollider",
    "Offsetting result to match the Parent",
    " > Convert 2D Collider to 3D complete!",
    ".......................................",
};

// The section layout the scene builder makes: a root with the section asset, the maze tilemap
// with its static, unsimulated body and manual composite, and the collision object.
class BakeFixture : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the harness has to stay above the objects
    // created in the current world.
    engine::testing::Harness h;
    engine::GameObject& root = World::Current().CreateObject("Root");
    engine::GameObject& maze = World::Current().CreateObject("Maze", &root.GetTransform());
    engine::GameObject& collision = World::Current().CreateObject("Collision", &root.GetTransform());
    engine::Tilemap& map = maze.AddComponent<engine::Tilemap>();
    engine::Rigidbody2D& body = maze.AddComponent<engine::Rigidbody2D>();
    engine::TilemapCollider2D& collider2D = maze.AddComponent<engine::TilemapCollider2D>();
    engine::CompositeCollider2D& composite = maze.AddComponent<engine::CompositeCollider2D>();
    engine::MeshCollider& meshCollider = collision.AddComponent<engine::MeshCollider>();
    Convert2Dto3DCollider* bake = nullptr;
    std::string assetRoot = engine::Application::PersistentDataPath() + "/Assets";

    void SetUp() override {
        auto config = std::make_shared<Kestrane::Sections::SectionAssetsSO>();
        config->SceneIndex = Kestrane::Sections::SceneIndexes::LightTheWay;
        root.AddComponent<SceneRoot>().SectionConfig = config;
        // An offset other than zero makes the position visible in the results: it must show up in
        // the mesh vertices and, negated, in the collision object's local position.
        root.GetTransform().SetLocalPosition({3, 4, 0});
        body.bodyType = engine::RigidbodyType2D::Static;
        // Body and collider start switched off, so a test can tell that the bake turns them on for
        // its work and puts them back.
        body.simulated = false;
        collider2D.usedByComposite = true;
        collider2D.SetEnabled(false);
        composite.geometryType = engine::CompositeCollider2D::GeometryType::Polygons;
        composite.generationType = engine::CompositeCollider2D::GenerationType::Manual;
        bake = &collision.AddComponent<Convert2Dto3DCollider>();
        bake->TilemapCollider = collider2D;
        BuildSafeEditorTools::SetEditorSession(true);
        BuildSafeEditorTools::SetAssetRoot(assetRoot);
    }

    // Paints a 3 by 3 block without its middle cell (1, 1), which leaves 8 unit cells. The area
    // check depends on that number.
    void PaintRing() {
        auto wall = std::make_shared<engine::TileBase>();
        wall->colliderType = engine::TileColliderType::Grid;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (x != 1 || y != 1) map.SetTile({x, y, 0}, wall);
    }

    // Drops the lines that begin with "Saved asset" (rfind at position 0 is a prefix test), so the
    // rest can be matched against STEP_LOGS exactly.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : h.Logs()) {
            if (line.Text.rfind("Saved asset", 0) != 0) lines.push_back(line.Text);
        }
        return lines;
    }
};

} // namespace

TEST_F(BakeFixture, BakesSavesAttachesAndLeavesThe2DSideAsItWas) {
    PaintRing();
    EXPECT_EQ(bake->CollisionMeshPath(), "Assets/__SectionMetadata/_Generated/CollisionMeshes/LightTheWay.asset");
    EXPECT_EQ(bake->EdgeMeshPath(), "Assets/__SectionMetadata/_Generated/EdgeMeshes/LightTheWay.asset");

    // Runs only as far as its first wait: the 2D side is on, but no mesh has been read from it
    // yet.
    bake->StartConversion();
    EXPECT_TRUE(collider2D.GetEnabled()) << "enabled, waiting a frame";
    EXPECT_TRUE(body.simulated);
    EXPECT_EQ(bake->RawMesh(), nullptr);
    h.Step(2);

    EXPECT_EQ(InfoLines(), STEP_LOGS);
    EXPECT_FALSE(collider2D.GetEnabled());
    EXPECT_FALSE(body.simulated);
    EXPECT_EQ(composite.PathCount(), 0) << "geometry regenerated empty";

    const auto flat = bake->SaveableFlatMesh();
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->name, "LightTheWay");
    EXPECT_EQ(meshCollider.GetSharedMesh(), flat) << "the flat mesh, not the edge mesh";
    EXPECT_EQ(flat->uv.size(), flat->vertices.size());
    // The ring's area is 8 cells, placed with the tilemap body's position (the root's (3, 4)).
    float area = 0;
    // Half the length of the cross product of two sides is a triangle's area: sides (1,0,0) and
    // (0,1,0) give 1 / 2 = 0.5. The length has no sign, so winding is not checked here.
    for (int t = 0; t < flat->TriangleCount(); ++t) {
        const Vector3 a = flat->vertices[flat->triangles[3 * t]];
        area += Vector3::Cross(flat->vertices[flat->triangles[3 * t + 1]] - a, flat->vertices[flat->triangles[3 * t + 2]] - a)
                    .Magnitude() / 2;
    }
    EXPECT_FLOAT_EQ(area, 8.0f);
    EXPECT_EQ(flat->vertices[0], Vector3(3, 4, 0));
    // The vertices already contain the root's (3, 4), and the collision object hangs under that
    // root. Without the opposite local offset the position would count twice.
    EXPECT_EQ(collision.GetTransform().GetLocalPosition(), Vector3(-3, -4, 0)) << "undoes the parent's offset";

    const auto edge = bake->SaveableEdgeMesh();
    // The edge mesh holds two vertices for each flat one and six triangles for each flat triangle,
    // so 10 flat triangles would give 60.
    EXPECT_EQ(edge->vertices.size(), 2 * flat->vertices.size());
    EXPECT_EQ(edge->triangles.size(), 6 * flat->triangles.size());
    EXPECT_EQ(edge->vertices.back().z, 0.5f);

    const auto savedFlat = Kestrane::Triangles::LoadMeshAsset(bake->CollisionMeshPath());
    const auto savedEdge = Kestrane::Triangles::LoadMeshAsset(bake->EdgeMeshPath());
    EXPECT_EQ(savedFlat->vertices, flat->vertices);
    EXPECT_EQ(savedFlat->triangles, flat->triangles);
    EXPECT_EQ(savedEdge->name, "LightTheWay");
    EXPECT_EQ(savedEdge->triangles, edge->triangles);
    EXPECT_EQ(savedEdge->uv, edge->uv);
}

// ConvertNow needs no frame step. Outside an editor session the flat mesh still reaches the 3D
// collider, but the asset folder is not even created.
TEST_F(BakeFixture, QuietWithoutInfoDebugsAndSavesNothingInTheGame) {
    PaintRing();
    bake->EnableInfoDebugs = false;
    BuildSafeEditorTools::SetEditorSession(false);
    bake->ConvertNow();
    EXPECT_TRUE(h.Logs().empty());
    EXPECT_EQ(meshCollider.GetSharedMesh(), bake->SaveableFlatMesh());
    EXPECT_FALSE(std::filesystem::exists(assetRoot));
}

TEST_F(BakeFixture, RefusesBrokenSetUpsBeforeChangingAnything) {
    // No colliding tile: the 2D side is put back and nothing is saved.
    map.SetTile({0, 0, 0}, std::make_shared<engine::TileBase>());
    // This failure shows up only after the 2D side was switched on, so the checks below prove that
    // it is restored on the error path too.
    EXPECT_THROW(bake->ConvertNow(), engine::InvalidOperationException);
    EXPECT_FALSE(collider2D.GetEnabled());
    EXPECT_FALSE(body.simulated);
    EXPECT_FALSE(std::filesystem::exists(assetRoot));
    EXPECT_EQ(meshCollider.GetSharedMesh(), nullptr);

    // Overwrites the tile at (0, 0) with a colliding one, so from here on only the missing
    // references can cause a refusal.
    PaintRing();
    bake->TilemapCollider = nullptr;
    EXPECT_THROW(bake->StartConversion(), engine::MissingReferenceException);
    bake->TilemapCollider = collider2D;
    root.GetComponent<SceneRoot>()->SectionConfig = nullptr;
    EXPECT_THROW(bake->StartConversion(), engine::MissingReferenceException);
    EXPECT_FALSE(collider2D.GetEnabled()) << "refused before enabling";
}
