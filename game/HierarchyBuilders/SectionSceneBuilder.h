#pragma once
// Builds the skeleton of a section scene: the scene root, the hero entrancer, the following
// virtual camera, the 3D collider bake, the maze tilemap and the section's exit.
#include "engine/core/GameObject.h"
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"

namespace Kestrane::Physics2D3D {
class Convert2Dto3DCollider;
}

namespace Kestrane::HierarchyBuilders {

class SectionSceneBuilder : public Quintaro::HierarchyBuilders::AbstractHierarchyBuilder {
public:
    static constexpr const char* VirtualCameraObjectName = "Hero Follow Virtual Camera";

    void BuildHierarchy() override;
    [[nodiscard]] Quintaro::HierarchyAnalyzer::SceneObjectList GetBenchmarkHierarchy() override;

    // Returns the "HeroEntrancer" object.
    static engine::GameObject& CreateHeroStuff(engine::GameObject& root);
    static void CreateVirtualCameraStuff(engine::GameObject& root, engine::GameObject& followTarget);
    static Physics2D3D::Convert2Dto3DCollider& Create3DColliderStuff(engine::GameObject& root);
    static void CreateTilemapStuff(engine::GameObject& root, Physics2D3D::Convert2Dto3DCollider& converter);
    static void CreateLevelFeaturesStuff(engine::GameObject& root);
};

} // namespace Kestrane::HierarchyBuilders
