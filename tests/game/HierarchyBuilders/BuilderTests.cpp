/*
 * Builds real object trees through the hierarchy builders and checks them in two ways: by reading
 * components straight off the tree, and by running the builder's own validation against its
 * benchmark. The fixture puts the world in authoring mode, creates builders on fresh objects, and
 * turns child names and validation errors into string vectors, so a mismatch prints in full. The
 * order is build, fetch the last built root, then validate, since validation looks at whichever
 * tree it is handed. The last tests cover the tool actions around the builders: writing analyzer
 * output, refusing an unknown builder name and finding a scene's root.
 */
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Carvings/AlphaToNormalConverter.h"
#include "game/Carvings/GlyphCaptureRigRoot.h"
#include "game/HierarchyBuilders/GlyphCaptureRigBuilder.h"
#include "game/HierarchyBuilders/GooPileBuilder.h"
#include "game/HierarchyBuilders/HeroBuilder.h"
#include "game/HierarchyBuilders/HierarchyToolActions.h"
#include "game/HierarchyBuilders/SectionSceneBuilder.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"
#include "game/Sections/HeroEntrancer.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/Animators/Rotator.h"
#include "engine/render/Light.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "engine/tilemap/Grid.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::HierarchyBuilders;
using Quintaro::HierarchyBuilders::AbstractHierarchyBuilder;
using Quintaro::HierarchyBuilders::GlyphCaptureRigBuilder;

// GoogleTest constructs a new fixture object for each test, so the harness and the logs read
// through it start over every time.
class Builders : public ::testing::Test {
protected:
    // Runs before the test body, so the components that MakeBuilder adds already start out under
    // authoring mode.
    void SetUp() override { h.GetWorld().SetAuthoringMode(true); }

    // Every call creates another host object, so two calls give two builders that share neither a
    // parent nor a build counter.
    template <class B>
    B& MakeBuilder() {
        return engine::CreateObject("Builder").AddComponent<B>();
    }

    // Dereferences the result without a check, so call it only after the builder has built
    // something. A further build moves it on to the newer tree.
    static engine::GameObject& Root(const AbstractHierarchyBuilder& builder) {
        return *HierarchyToolActions::LastBuiltRoot(builder);
    }

    // Returns the errors of this run alone: a second call on the same builder can come back empty
    // after a first one that reported something. The tree may be null, which is a tested case.
    // Callers compare whole vectors, so the order of the errors counts as well as their text.
    static std::vector<std::string> Validate(AbstractHierarchyBuilder& builder, engine::GameObject* tree) {
        builder.HierarchyToValidate = tree;
        builder.ValidateHierarchy();
        std::vector<std::string> out;
        for (const auto& n : builder.ValidationErrors) out.push_back(n->ToString());
        return out;
    }

    // Lists direct children only, in sibling order. Tests that later fetch a child by index rely
    // on that same order.
    static std::vector<std::string> ChildNames(const engine::GameObject& object) {
        std::vector<std::string> names;
        const auto& t = object.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) names.push_back(t.GetChild(i).GetGameObject().GetName());
        return names;
    }

    engine::testing::Harness h;
};

TEST_F(Builders, HeroPassesItsBenchmarkAndCountsBuilds) {
    auto& builder = MakeBuilder<HeroBuilder>();
    // Two builds from one builder give #0 and #1, while the second builder starts again at #0.
    builder.BuildHierarchy();
    builder.BuildHierarchy();
    auto& other = MakeBuilder<HeroBuilder>();
    other.BuildHierarchy();
    EXPECT_EQ(ChildNames(builder.GetGameObject()),
              (std::vector<std::string>{"Freshly Built Hero #0", "Freshly Built Hero #1"}));
    EXPECT_EQ(Root(other).GetName(), "Freshly Built Hero #0"); // each builder counts on its own

    // This is the later of the two builds, #1. The running number does not upset validation,
    // because the benchmark label "*Hero*" accepts text on either side of the word.
    engine::GameObject& hero = Root(builder);
    EXPECT_TRUE(Validate(builder, &hero).empty());
    EXPECT_TRUE(h.Logs().empty()); // validation logs nothing

    auto* capsule = hero.GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(capsule->GetIsTrigger()); // ends solid
    EXPECT_EQ(capsule->GetDirection(), 2);
    EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.4f);
    EXPECT_TRUE(hero.GetComponent<engine::SphereCollider>()->GetIsTrigger());
    EXPECT_EQ(hero.GetComponent<engine::Rigidbody>()->GetConstraints(), engine::RigidbodyConstraints::FreezeAll);
    // Children are reached by position: the light is child 0 and the camera child 2. Adding or
    // reordering children in the builder shifts these indices.
    const auto* light = hero.GetTransform().GetChild(0).GetGameObject().GetComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->BounceIntensity, 0.0f);
    EXPECT_EQ(light->ShadowResolution, engine::LightShadowResolution::Low);
    EXPECT_FLOAT_EQ(light->Intensity, 4.0f);
    // Taken as a transform, since both the component on the object and its local position are
    // checked below.
    auto& camera = hero.GetTransform().GetChild(2);
    EXPECT_FALSE(camera.GetGameObject().GetComponent<engine::Camera>()->GetEnabled());
    EXPECT_FLOAT_EQ(camera.GetLocalPosition().z, -10.0f);
    // The hero hangs under the builder's own object. That is why ChildNames could list the builds
    // above, and why a tree that starts one level too high can be validated at all.
    EXPECT_EQ(&hero.GetTransform().GetParent()->GetGameObject(), &builder.GetGameObject());
}

TEST_F(Builders, ValidatingOneLevelTooHighReportsEveryComponent) {
    // The number after a component is the level at which the benchmark expects it, and a component
    // counts one level below its object. The hero's own colliders therefore belong at 1 and the
    // parts of its children at 2. Starting from the builder's object, a collider turns up at 2 and
    // no longer meets the expected 1.
    auto& builder = MakeBuilder<HeroBuilder>();
    builder.BuildHierarchy();
    // The builder's own object is level 0: "*Hero*" finds the hero by label at level 1, and
    // every component's level is off by one.
    EXPECT_EQ(Validate(builder, &builder.GetGameObject()),
              (std::vector<std::string>{"CapsuleCollider (1)", "Rigidbody (1)", "SphereCollider (1)", "*Hero (1)",
                                        "BounceLightValues (2)", "Light (2)", "ScaleAfterDelay (2)", "Camera (2)",
                                        "FallbackCamera (2)"}));
}

TEST_F(Builders, UnsetTreeToValidateWarnsAndMissesEverything) {
    auto& builder = MakeBuilder<HeroBuilder>();
    // A null tree does not throw. The report then names the object labels alone, without the
    // components beneath them, and the cause goes to the log.
    EXPECT_EQ(Validate(builder, nullptr),
              (std::vector<std::string>{"*Hero* (0)", "Realtime Light (1)", "Hero Geometry (1)",
                                        "Fallback Testing Camera (1)"}));
    EXPECT_TRUE(h.HasLog("AnalyzeRecursively: currentGO is null @ depth of 0"));
}

TEST_F(Builders, SectionSceneMissesOnlyItsRootUnlessNamedRoot) {
    auto& builder = MakeBuilder<SectionSceneBuilder>();
    builder.BuildHierarchy();
    engine::GameObject& root = Root(builder);
    EXPECT_EQ(root.GetName(), "Freshly Built SectionScene #0");
    // The indices 0 to 3 used further down depend on exactly this order.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"HeroEntrancer", SectionSceneBuilder::VirtualCameraObjectName,
                                                          "Physics2D3D Collider", "Tilemap Grid", "Level Features"}));
    // The benchmark wants "Root" somewhere in the name, which "Freshly Built SectionScene #0"
    // lacks. Renaming the object is enough to clear the error, so nothing else in the tree
    // deviates.
    EXPECT_EQ(Validate(builder, &root), (std::vector<std::string>{"*Root* (0)"}));
    root.SetName("My Section Root");
    EXPECT_TRUE(Validate(builder, &root).empty());

    // The wiring between the pieces.
    auto& entrancerObject = root.GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(ChildNames(entrancerObject), (std::vector<std::string>{"Hero Prefab", "DefaultEntrance"}));
    // Compares addresses, so the entrance has to be the very child of this tree and not merely an
    // object of the same name.
    EXPECT_EQ(entrancerObject.GetComponent<Kestrane::Sections::HeroEntrancer>()->DefaultEntrance.Get(),
              &entrancerObject.GetTransform().GetChild(1));
    auto& cameraObject = root.GetTransform().GetChild(1).GetGameObject();
    // The camera follows the entrancer object itself, not the "Hero Prefab" child below it.
    EXPECT_EQ(cameraObject.GetComponent<engine::VirtualCamera>()->Follow.Get(), &entrancerObject.GetTransform());
    auto* converter = root.GetTransform().GetChild(2).GetGameObject().GetComponent<Kestrane::Physics2D3D::Convert2Dto3DCollider>();
    ASSERT_NE(converter, nullptr);
    EXPECT_FALSE(converter->EnableInfoDebugs);
    // Asserted rather than expected, because the following lines dereference the collider.
    ASSERT_NE(converter->TilemapCollider.Get(), nullptr);
    EXPECT_TRUE(converter->TilemapCollider->usedByComposite);
    EXPECT_EQ(converter->TilemapCollider->GetGameObject().GetName(), "Generated Maze Tilemap");
    auto& gridObject = root.GetTransform().GetChild(3).GetGameObject();
    EXPECT_NE(gridObject.GetComponent<engine::Grid>(), nullptr);
    EXPECT_NE(converter->TilemapCollider->GetGameObject().GetComponent<engine::TilemapRenderer>(), nullptr);
    // Without the grid the benchmark says so.
    engine::DestroyImmediate(*gridObject.GetComponent<engine::Grid>());
    // Only the component is gone. Its object "Tilemap Grid" still matches at level 1, so the
    // single error is the component's own entry at level 2.
    EXPECT_EQ(Validate(builder, &root), (std::vector<std::string>{"Grid (2)"}));
}

TEST_F(Builders, CaptureRigMissesItsRootUnlessNamedExactly) {
    auto& builder = MakeBuilder<GlyphCaptureRigBuilder>();
    // The camera and the converter are both compared with this pointer below, so they must share
    // one texture: the converter has to hold the same one the camera renders into.
    builder.spriteRT = std::make_shared<engine::RenderTexture>(64, 64);
    auto& templ = engine::World::Current().CreateTemplate("Glyph");
    // The offset is deliberately not zero: a copy that kept its template's position would show x =
    // 3 instead of the 0 expected at the end.
    templ.GetTransform().SetLocalPosition({3.0f, 4.0f, 5.0f});
    builder.InitialCaptureTarget = templ;
    builder.BuildHierarchy();
    engine::GameObject& rig = Root(builder);
    EXPECT_EQ(rig.GetName(), "GlyphRender Capture Rig #0");
    // This label has no wildcards, so the " #0" suffix alone makes it miss, unlike the hero's
    // label, which tolerates a number.
    EXPECT_EQ(Validate(builder, &rig), (std::vector<std::string>{"GlyphRender Capture Rig (0)"}));
    rig.SetName("GlyphRender Capture Rig");
    EXPECT_TRUE(Validate(builder, &rig).empty());

    EXPECT_FLOAT_EQ(rig.GetTransform().GetLocalPosition().z, 1000.0f);
    auto& cameraObject = rig.GetTransform().GetChild(1).GetGameObject();
    auto* camera = cameraObject.GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->Orthographic);
    EXPECT_EQ(camera->CullingMask, 32768);
    EXPECT_EQ(camera->TargetTexture, builder.spriteRT);
    EXPECT_EQ(camera->ClearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(cameraObject.GetTransform().GetLocalPosition().z, -5.0f);
    auto* converter = rig.GetTransform().GetChild(0).GetGameObject().GetComponent<Kestrane::Carvings::AlphaToNormalConverter>();
    EXPECT_EQ(converter->spriteCamera.Get(), camera);
    EXPECT_EQ(converter->spriteRT, builder.spriteRT);

    auto& target = rig.GetTransform().GetChild(2);
    // The root component must point at child 2, the same object that receives the copy of the
    // capture target.
    EXPECT_EQ(rig.GetComponent<Kestrane::Carvings::GlyphCaptureRigRoot>()->ClonedCollidersRoot.Get(), &target.GetGameObject());
    ASSERT_EQ(target.ChildCount(), 1);
    EXPECT_FLOAT_EQ(target.GetChild(0).GetLocalPosition().x, 0.0f); // the copy sits at the target
}

TEST_F(Builders, GooPileDrawsInOrderAndHasNoBenchmark) {
    auto& builder = MakeBuilder<GooPileBuilder>();
    builder.GooCount = 2;
    // The seed is set right before the build, so the builder's first draw is the first number of
    // the sequence. The same seed is set again below to replay it.
    engine::Random::InitState(99);
    builder.BuildHierarchy();
    engine::GameObject& pile = Root(builder);
    EXPECT_EQ(pile.GetName(), "Freshly Built GooPile #0");
    EXPECT_EQ(ChildNames(pile), (std::vector<std::string>{"Random Goo Blob 0", "Random Goo Blob 1"}));

    // From here the test draws the numbers itself in the builder's order. Each blob takes nine:
    // position, scale, three for speed, three for amount and one for time, so blob 1 begins at the
    // tenth. A draw added, dropped or moved in the builder shifts every value after it.
    engine::Random::InitState(99);
    for (int id = 0; id < 2; ++id) {
        const auto& blob = pile.GetTransform().GetChild(id);
        // One draw serves both x and y, so the blobs lie on a diagonal.
        const float r = engine::Random::Range(-0.25f, 0.25f);
        const float s = engine::Random::Range(0.75f, 1.25f);
        EXPECT_FLOAT_EQ(blob.GetLocalPosition().x, r);
        EXPECT_FLOAT_EQ(blob.GetLocalPosition().y, r);
        EXPECT_FLOAT_EQ(blob.GetLocalScale().z, s);
        const auto* rotator = blob.GetGameObject().GetComponent<Quintaro::Animators::Rotator>();
        // Each axis has its own statement, which fixes the draw order as x, y, z. As arguments of
        // one function call the draws would have no guaranteed order.
        EXPECT_FLOAT_EQ(rotator->Speed.x, engine::Random::Range(-300.0f, 300.0f));
        EXPECT_FLOAT_EQ(rotator->Speed.y, engine::Random::Range(-300.0f, 300.0f));
        EXPECT_FLOAT_EQ(rotator->Speed.z, engine::Random::Range(-300.0f, 300.0f));
        const auto* bouncer = blob.GetGameObject().GetComponent<Quintaro::Animators::BouncePositioner>();
        EXPECT_FLOAT_EQ(bouncer->Amount.x, engine::Random::Range(-0.5f, 0.5f));
        EXPECT_FLOAT_EQ(bouncer->Amount.y, engine::Random::Range(-0.5f, 0.5f));
        EXPECT_FLOAT_EQ(bouncer->Amount.z, engine::Random::Range(-0.5f, 0.5f));
        // The spread of 0.85 to 1.15 around 10 puts the factor between 8.5 and 11.5.
        EXPECT_FLOAT_EQ(bouncer->TimeFactor, 10.0f * engine::Random::Range(0.85f, 1.15f));
    }
    // With no benchmark to compare against, an empty list says nothing about the shape of the
    // pile.
    EXPECT_TRUE(Validate(builder, &pile).empty());

    // A count of zero is accepted: it yields a root without children and still uses up a build
    // number.
    builder.GooCount = 0;
    builder.BuildHierarchy();
    EXPECT_EQ(Root(builder).GetName(), "Freshly Built GooPile #1");
    EXPECT_EQ(Root(builder).GetTransform().ChildCount(), 0);
}

TEST_F(Builders, AnalyzerWritesOutputFileOfBuiltTree) {
    auto& builder = MakeBuilder<HeroBuilder>();
    builder.BuildHierarchy();
    const std::string path = h.DataFolder() + "/out/hero.txt";
    const std::string text = HierarchyToolActions::WriteAnalyzerOutput(
        Root(builder), Quintaro::HierarchyAnalyzer::FormatterTypes::MindmapText, "", path);
    EXPECT_EQ(engine::Files::ReadAllText(path).value_or("<none>"), text);
    EXPECT_EQ(text.substr(0, text.find('\n')), "[GameObject] \"Freshly Built Hero #0\"");
    // One tab stands for one level, so two tabs place the component on a direct child of the hero.
    EXPECT_NE(text.find("\t\t[Behaviour] FallbackCamera.cpp\n"), std::string::npos);

    // No directory can be created under /proc, not even by root, so the write fails whatever
    // rights the test runs with.
    EXPECT_THROW(HierarchyToolActions::WriteAnalyzerOutput(Root(builder),
                                                           Quintaro::HierarchyAnalyzer::FormatterTypes::ScriptCode, "",
                                                           "/proc/no-such-dir/out.txt"),
                 engine::InvalidOperationException);
    EXPECT_THROW(HierarchyToolActions::AddBuilder(builder.GetGameObject(), "Dragon"), engine::ArgumentException);
}

TEST_F(Builders, SceneRootIsFoundByNameOrAsTheOnlyRoot) {
    // The two scenes differ in their number of roots, which decides whether a name is needed.
    // Number 62, used at the end, is never registered.
    engine::SceneManager::RegisterScene(60, "TwoRoots", [] {
        engine::CreateObject("First");
        engine::CreateObject("Second").AddComponent<Kestrane::Sections::HeroEntrancer>();
    });
    engine::SceneManager::RegisterScene(61, "OneRoot", [] { engine::CreateObject("Only"); });
    auto& second = HierarchyToolActions::LoadSceneRoot(60, "Second");
    EXPECT_EQ(second.GetName(), "Second");
    EXPECT_FALSE(second.GetComponent<Kestrane::Sections::HeroEntrancer>()->IsSwitchedOn()); // authoring: no lifecycle
    EXPECT_EQ(HierarchyToolActions::LoadSceneRoot(61, "").GetName(), "Only");
    // An empty name works only where there is a single root. Scene 60 has two, so the call is
    // refused instead of picking one.
    EXPECT_THROW(HierarchyToolActions::LoadSceneRoot(60, ""), engine::ArgumentException);
    EXPECT_THROW(HierarchyToolActions::LoadSceneRoot(60, "Third"), engine::ArgumentException);
    EXPECT_THROW(HierarchyToolActions::LoadSceneRoot(62, ""), engine::ArgumentException);
}

} // namespace
