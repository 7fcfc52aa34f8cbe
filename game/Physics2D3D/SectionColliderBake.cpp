/*
 * Runs a scene's factory, then the optional maze generation, then each converter in the world,
 * collecting asset paths on the way. Mazes come first because a converter bakes the tiles as they
 * stand when ConvertNow runs.
 */
#include "game/Physics2D3D/SectionColliderBake.h"

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"

namespace Kestrane::Physics2D3D {

SectionColliderBakeResult BakeSectionColliders(int buildIndex, bool generateMazes) {
    const engine::SceneManager::Factory* build = engine::SceneManager::FindFactory(buildIndex);
    if (build == nullptr) throw engine::ArgumentException("No scene is registered under build index " + std::to_string(buildIndex));
    (*build)();

    SectionColliderBakeResult result;
    engine::World& world = engine::World::Current();
    if (generateMazes) {
        for (InstanceSpawners::MazeGenerator* maze : world.FindObjectsOfType<InstanceSpawners::MazeGenerator>()) {
            maze->DoMazeGeneration();
            ++result.MazesGenerated;
        }
    }
    const auto bakes = world.FindObjectsOfType<Convert2Dto3DCollider>();
    // Tested after the mazes have run, so this failure leaves a world that is already built.
    if (bakes.empty()) {
        throw engine::ArgumentException("Scene " + engine::SceneManager::SceneName(buildIndex) +
                                        " holds no Convert2Dto3DCollider");
    }
    for (Convert2Dto3DCollider* bake : bakes) {
        // The variant without a frame wait, as nothing in this loop advances frames. If one
        // converter throws, the result is lost but meshes saved by earlier ones stay saved.
        bake->ConvertNow();
        result.SavedAssets.push_back(bake->CollisionMeshPath());
        result.SavedAssets.push_back(bake->EdgeMeshPath());
    }
    return result;
}

} // namespace Kestrane::Physics2D3D
