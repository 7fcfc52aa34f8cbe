/*
 * Assembles the object tree of a section from five parts and lists the shape it must have. Two
 * parts hand results to later ones: the hero entrancer becomes the target the camera follows, and
 * the collider converter receives the maze's tilemap collider. BuildHierarchy therefore has to
 * keep their order. The tree holds the components for a maze but no tiles, since nothing here
 * starts the generation. As the last step the root is numbered and put under the builder.
 */
#include "game/HierarchyBuilders/SectionSceneBuilder.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "game/HierarchyBuilders/BuilderNodes.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/Sections/HeroEntrancer.h"
#include "library/Runtime/Animators/BounceRotator.h"
#include "library/Runtime/Animators/BounceScaler.h"
#include "library/Runtime/Animators/Rotator.h"

namespace Kestrane::HierarchyBuilders {

using Quintaro::HierarchyBuilders::AddObjectNode;

namespace {

// Parents the new object at once, so local values the caller sets afterwards are relative to that
// parent.
engine::GameObject& CreateChild(const char* name, engine::GameObject& parent) {
    engine::GameObject& child = engine::CreateObject(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

} // namespace

void SectionSceneBuilder::BuildHierarchy() {
    engine::GameObject& root = engine::CreateObject("Section Scene Root");
    root.AddComponent<Physics2D3D::SceneRoot>();
    engine::GameObject& entrancer = CreateHeroStuff(root);
    CreateVirtualCameraStuff(root, entrancer);
    auto& converter = Create3DColliderStuff(root);
    CreateTilemapStuff(root, converter);
    CreateLevelFeaturesStuff(root);
    root.SetName(engine::Format("Freshly Built SectionScene #{0}", _buildNumber++));
    root.GetTransform().SetParent(&GetTransform(), false);
}

engine::GameObject& SectionSceneBuilder::CreateHeroStuff(engine::GameObject& root) {
    engine::GameObject& heroPrefab = engine::CreateObject("Hero Prefab"); // placeholder for the hero's template
    engine::GameObject& entrance = engine::CreateObject("DefaultEntrance");
    engine::GameObject& entrancer = engine::CreateObject("HeroEntrancer");
    entrancer.GetTransform().SetParent(&root.GetTransform(), false);
    heroPrefab.GetTransform().SetParent(&entrancer.GetTransform(), false);
    entrance.GetTransform().SetParent(&entrancer.GetTransform(), false);
    // The entrance is a child of the entrancer, so moving the entrancer moves it too.
    entrancer.AddComponent<Sections::HeroEntrancer>().DefaultEntrance = entrance.GetTransform();
    return entrancer;
}

void SectionSceneBuilder::CreateVirtualCameraStuff(engine::GameObject& root, engine::GameObject& followTarget) {
    engine::GameObject& cameraObject = CreateChild(VirtualCameraObjectName, root);
    // The target is the entrancer object itself, not the hero placeholder below it.
    cameraObject.AddComponent<engine::VirtualCamera>().Follow = followTarget.GetTransform();
    cameraObject.AddComponent<Quintaro::Animators::BounceRotator>().Amount = {15.0f, 15.0f, 0.0f};
}

// The returned converter belongs to its object. Its TilemapCollider is not set yet;
// CreateTilemapStuff fills it in.
Physics2D3D::Convert2Dto3DCollider& SectionSceneBuilder::Create3DColliderStuff(engine::GameObject& root) {
    engine::GameObject& colliderObject = CreateChild("Physics2D3D Collider", root);
    colliderObject.AddComponent<engine::MeshCollider>();
    auto& converter = colliderObject.AddComponent<Physics2D3D::Convert2Dto3DCollider>();
    converter.EnableInfoDebugs = false;
    colliderObject.AddComponent<Physics2D3D::SectionHeroBoundsChecker>();
    return converter;
}

void SectionSceneBuilder::CreateTilemapStuff(engine::GameObject& root, Physics2D3D::Convert2Dto3DCollider& converter) {
    engine::GameObject& grid = CreateChild("Tilemap Grid", root);
    grid.AddComponent<engine::Grid>();
    engine::GameObject& maze = CreateChild("Generated Maze Tilemap", grid);
    maze.AddComponent<engine::Tilemap>();
    maze.AddComponent<engine::TilemapRenderer>();
    auto& tilemapCollider = maze.AddComponent<engine::TilemapCollider2D>();
    // Hands the tile shapes to the composite collider added below, which merges them.
    tilemapCollider.usedByComposite = true;
    converter.TilemapCollider = tilemapCollider;
    // Looks for a Tilemap on its own object, so both have to sit on this one. Its TilePool is not
    // set here and must be before it is switched on, since OnSwitchedOn throws without one.
    maze.AddComponent<InstanceSpawners::MazeGenerator>();
    auto& body = maze.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::RigidbodyType2D::Static;
    // The composite collider needs a 2D body on its object, but this one is not simulated, so it
    // takes no part in 2D physics.
    body.simulated = false;
    auto& composite = maze.AddComponent<engine::CompositeCollider2D>();
    composite.geometryType = engine::CompositeCollider2D::GeometryType::Polygons;
    // With manual generation, changed tiles do not rebuild the composite shape by themselves; code
    // that edits the maze has to ask for it.
    composite.generationType = engine::CompositeCollider2D::GenerationType::Manual;
}

void SectionSceneBuilder::CreateLevelFeaturesStuff(engine::GameObject& root) {
    engine::GameObject& features = CreateChild("Level Features", root);
    engine::GameObject& complete = CreateChild("Section Complete", features);
    complete.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    complete.AddComponent<engine::SpriteRenderer>().SetColor(engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    // A trigger lets the hero move into the exit instead of being stopped by it.
    complete.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    complete.AddComponent<Mechanics::Zones::ExitZone>();
    // 120 degrees per second about z gives a full turn every three seconds.
    complete.AddComponent<Quintaro::Animators::Rotator>().Speed = {0.0f, 0.0f, 120.0f};
    auto& scaler = complete.AddComponent<Quintaro::Animators::BounceScaler>();
    scaler.Amount = {0.5f, -0.5f, 0.0f};
    scaler.UseMetronome = true;
    scaler.TimeFactor = 10.0f;
}

// The number is the depth in the tree, and a level 2 node follows the level 1 node it belongs to.
// The list is smaller than what is built: the entrancer's two children and the exit's Rotator and
// BounceScaler are not in it, so they are not part of the required shape.
Quintaro::HierarchyAnalyzer::SceneObjectList SectionSceneBuilder::GetBenchmarkHierarchy() {
    Quintaro::HierarchyAnalyzer::SceneObjectList list;
    AddObjectNode(list, "*Root*", 0).AddComponentNode("SceneRoot", true);
    // This constant is shared with CreateVirtualCameraStuff, so the two names cannot drift apart;
    // the child names below are literals repeated from the build.
    AddObjectNode(list, VirtualCameraObjectName, 1)
        .AddComponentNode("VirtualCamera", true)
        .AddComponentNode("BounceRotator", true);
    AddObjectNode(list, "HeroEntrancer", 1).AddComponentNode("HeroEntrancer", true);
    AddObjectNode(list, "Physics2D3D Collider", 1)
        .AddComponentNode("Convert2Dto3DCollider", true)
        .AddComponentNode("MeshCollider", false)
        .AddComponentNode("SectionHeroBoundsChecker", true);
    AddObjectNode(list, "Tilemap Grid", 1).AddComponentNode("Grid", false);
    AddObjectNode(list, "Generated Maze Tilemap", 2)
        .AddComponentNode("MazeGenerator", true)
        .AddComponentNode("Tilemap", false)
        .AddComponentNode("TilemapRenderer", false)
        .AddComponentNode("TilemapCollider2D", false)
        .AddComponentNode("Rigidbody2D", false)
        .AddComponentNode("CompositeCollider2D", false);
    AddObjectNode(list, "Level Features", 1);
    AddObjectNode(list, "Section Complete", 2)
        .AddComponentNode("SpriteRenderer", false)
        .AddComponentNode("BoxCollider", false)
        .AddComponentNode("ExitZone", true);
    return list;
}

} // namespace Kestrane::HierarchyBuilders
