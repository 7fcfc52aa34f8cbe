/*
 * Bakes the colliders of a whole registered scene and loads the saved meshes back to check them.
 * The scene has to be registered before BakeSectionColliders is called with its index, because the
 * builder function makes the objects when the scene is loaded. The scene registry is static, so
 * both tests clear it at their end.
 */
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mosaics/ObstacleTile.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/SectionColliderBake.h"
#include "game/Triangles/MeshAsset.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <gtest/gtest.h>

using namespace Kestrane::Physics2D3D;
using Quintaro::PlatformAware::BuildSafeEditorTools;

namespace {

// Adds nothing to its base; it gives the tile pool one entry for the maze generator to choose.
class Stone final : public Kestrane::Mosaics::ObstacleTile {};

// Stands for the scene in both tests; 9999 below is left unregistered on purpose.
constexpr int SCENE = 77;

// A maze section as the authoring tool sees it: built in authoring mode, no lifecycle.
void BuildMazeSection() {
    auto& root = engine::CreateObject("Root");
    auto config = std::make_shared<Kestrane::Sections::SectionAssetsSO>();
    config->SceneIndex = Kestrane::Sections::SceneIndexes::ZodiacWheel;
    root.AddComponent<SceneRoot>().SectionConfig = config;
    auto& mazeObj = engine::CreateObject("Maze", &root.GetTransform());
    // Starts without tiles. A flat mesh with triangles therefore shows that the maze was generated
    // before its collider was baked.
    mazeObj.AddComponent<engine::Tilemap>();
    mazeObj.AddComponent<engine::Rigidbody2D>().simulated = false;
    auto& collider = mazeObj.AddComponent<engine::TilemapCollider2D>();
    collider.usedByComposite = true;
    collider.SetEnabled(false);
    mazeObj.AddComponent<engine::CompositeCollider2D>();
    auto& maze = mazeObj.AddComponent<Kestrane::InstanceSpawners::MazeGenerator>();
    maze.TilePool = std::make_shared<Kestrane::Mosaics::ObstacleTilePoolSO>();
    maze.TilePool->PossibleTiles = {std::make_shared<Stone>()};
    maze.Rows = maze.Cols = 9;
    auto& collision = engine::CreateObject("Collision", &root.GetTransform());
    collision.AddComponent<engine::MeshCollider>();
    collision.AddComponent<Convert2Dto3DCollider>().TilemapCollider = collider;
}

} // namespace

TEST(SectionColliderBake, GeneratesTheMazeAndSavesBothMeshesOfTheSection) {
    engine::testing::Harness h;
    engine::World::Current().SetAuthoringMode(true);
    BuildSafeEditorTools::SetEditorSession(true);
    BuildSafeEditorTools::SetAssetRoot(engine::Application::PersistentDataPath() + "/Assets");
    engine::SceneManager::RegisterScene(SCENE, "MazeSection", BuildMazeSection);

    const auto result = BakeSectionColliders(SCENE, true);
    EXPECT_EQ(result.MazesGenerated, 1);
    // An ASSERT, since the lines below index both entries: the collision mesh path comes first,
    // the edge mesh path second.
    ASSERT_EQ(result.SavedAssets.size(), 2u);
    EXPECT_EQ(result.SavedAssets[0], "Assets/__SectionMetadata/_Generated/CollisionMeshes/ZodiacWheel.asset");
    const auto flat = Kestrane::Triangles::LoadMeshAsset(result.SavedAssets[0]);
    const auto edge = Kestrane::Triangles::LoadMeshAsset(result.SavedAssets[1]);
    EXPECT_GT(flat->TriangleCount(), 0);
    // The same ratio as for a single conversion: 2 flat triangles would have to give 12 edge
    // triangles.
    EXPECT_EQ(edge->TriangleCount(), 6 * flat->TriangleCount());
    engine::SceneManager::ClearRegistry();
}

TEST(SectionColliderBake, RefusesUnknownScenesAndScenesWithoutABake) {
    engine::testing::Harness h;
    engine::World::Current().SetAuthoringMode(true);
    // This scene loads but has no Convert2Dto3DCollider in it. It must be refused with the same
    // exception type as an index that was never registered.
    engine::SceneManager::RegisterScene(SCENE, "Empty", [] { engine::CreateObject("Nothing"); });
    EXPECT_THROW((void)BakeSectionColliders(SCENE, false), engine::ArgumentException);
    EXPECT_THROW((void)BakeSectionColliders(9999, false), engine::ArgumentException);
    engine::SceneManager::ClearRegistry();
}
