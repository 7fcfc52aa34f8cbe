/*
 * Plays section changes from end to end with two small registered scenes, one placeholder Section
 * for each, and an activator that starts on the chase. One test advances by cheat and the other
 * restarts because the hero is out of bounds; both then compare how often a scene was built with
 * how many copies are loaded. Loading takes several frames, so the tests wait for a condition or a
 * span of time before they look at the result.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Cameras/SpareCameraForTransitions.h"
#include "game/Cheats/PauseSkipOrRestartCheat.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionActivator.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace engine;
using namespace Kestrane::Sections;
using Kestrane::Cheats::PauseSkipOrRestartCheat;
using Quintaro::Telemetry::ActivitySender;

namespace {
constexpr int CHASE = static_cast<int>(SceneIndexes::ScarabChase);
constexpr int MINIBOSS = static_cast<int>(SceneIndexes::ScarabMiniboss);

// Counts scene builds by build index. It is shared by all tests and so zeroed in SetUp; a
// registered index must stay below 13.
int builds[13] = {};

// A section scene: one root with a collision mesh spanning x 0..10, y 0..4 around the root, with
// a bounds checker when asked.
void BuildSection(int index, bool withChecker) {
    ++builds[index];
    World::Current().Build([&] {
        auto& root = CreateObject("Root");
        root.AddComponent<Kestrane::Physics2D3D::SceneRoot>();
        if (!withChecker) return;
        auto& meshObject = CreateObject("Collision", &root.GetTransform());
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {10, 4, 0}, {10, 0, 0}};
        mesh->triangles = {0, 1, 2};
        meshObject.AddComponent<MeshCollider>().SetSharedMesh(mesh);
        meshObject.AddComponent<Kestrane::Physics2D3D::SectionHeroBoundsChecker>();
    });
}

int LoadedCopies(int buildIndex) {
    int n = 0;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene s = SceneManager::GetSceneAt(i);
        // A scene that is listed but still loading does not count.
        if (s.IsLoaded() && s.BuildIndex() == buildIndex) ++n;
    }
    return n;
}

int Count(const std::string& text) {
    const auto queued = ActivitySender::QueuedMessages();
    return static_cast<int>(std::count(queued.begin(), queued.end(), text));
}

// The main scene: the chase section (placeholder far from the origin, so the hero-less origin is
// out of its bounds) leads to the miniboss and back; the activator starts on the chase.
class CheatRouting : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Section* chase = nullptr;
    Section* boss = nullptr;
    bool chaseHasChecker = false;

    void SetUp() override {
        std::fill(std::begin(builds), std::end(builds), 0);
        SceneManager::ClearRegistry();
        // The flag is read when the scene is built, not when it is registered, so a test may still
        // set chaseHasChecker after SetUp as long as it does so before StartInChase.
        SceneManager::RegisterScene(CHASE, "ScarabChase", [this] { BuildSection(CHASE, chaseHasChecker); });
        SceneManager::RegisterScene(MINIBOSS, "ScarabMiniboss", [] { BuildSection(MINIBOSS, false); });
        ActivitySender::ClearQueue();
        chase = &MakePlaceholder("Scarab Chase - first room", SceneIndexes::ScarabChase, {100, 0, 0});
        boss = &MakePlaceholder("Miniboss", SceneIndexes::ScarabMiniboss, {0, 0, 50});
        // The links are set once both placeholders exist, since each section points to the other.
        chase->Destinations.Section0 = boss;
        boss->Destinations.Section0 = chase;
        CreateObject("Spare").AddComponent<Kestrane::Cameras::SpareCameraForTransitions>();
    }
    void TearDown() override { SceneManager::ClearRegistry(); }

    Section& MakePlaceholder(const char* name, SceneIndexes scene, Vector3 pos) {
        auto& o = CreateObject(name);
        o.GetTransform().SetPosition(pos);
        o.AddComponent<DecalProjector>();
        auto& s = o.AddComponent<Section>();
        s.Assets = std::make_shared<SectionAssetsSO>();
        s.Assets->SceneIndex = scene;
        return s;
    }
    void StartInChase() {
        CreateObject("Activator").AddComponent<SectionActivator>().InitialSection = chase;
        // Waits for the load and the focus together, because a loaded scene alone does not mean
        // that the activator has settled on it. The limit of 600 frames turns a stuck load into a
        // failure instead of an endless loop.
        ASSERT_TRUE(h.StepUntil([] { return LoadedCopies(CHASE) == 1 && !SectionActivator::LastFocusedSectionName().empty(); }, 600));
        h.StepSeconds(0.1f);
    }
};
} // namespace

TEST_F(CheatRouting, TwoAdvancesInOneCheckRouteOnceWhileTheNextSectionLoads) {
    StartInChase();
    // The placeholder is named "Scarab Chase - first room"; the reported name stops before the
    // dash.
    ASSERT_EQ(SectionActivator::LastFocusedSectionName(), "Scarab Chase");
    h.Input().SetKey(KeyCode::F8, true);
    h.Input().SetTouchCount(5);
    // The step lets the key and the five touches count as held before the cheat component exists.
    h.Step();
    auto& cheatObject = CreateObject("cheats");
    // The component checks input while it is being added, so the key and the touches each ask for
    // an advance in the same check. Both are released before the next step, so later frames find
    // neither.
    cheatObject.AddComponent<PauseSkipOrRestartCheat>();
    h.Input().SetKey(KeyCode::F8, false);
    h.Input().SetTouchCount(0);
    EXPECT_EQ(Count("ADVANCE SECTION CHEAT ENGAGED"), 2) << "the activity is sent in any case";

    // Time enough to load the miniboss and unload the chase. The miniboss leads back to the chase,
    // so a second advance that was followed could not pass unnoticed.
    h.StepSeconds(3.0f);
    EXPECT_EQ(LoadedCopies(CHASE), 0);
    EXPECT_EQ(LoadedCopies(MINIBOSS), 1);
    EXPECT_EQ(builds[MINIBOSS], 1) << "the second advance was ignored during the load";
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Miniboss");
}

TEST_F(CheatRouting, HeroOutOfBoundsRestartsTheSectionInPlay) {
    // Has to be set before the chase scene is built, or the scene comes without a bounds checker.
    chaseHasChecker = true;
    StartInChase();
    // No hero: the origin lies outside the chase box (x 99..111 after placement).
    ASSERT_TRUE(h.StepUntil([] { return builds[CHASE] == 2; }, 600));
    EXPECT_TRUE(h.HasLog("Hero out of bounds in Scarab Chase"));
    // Leaves time for the old copy to unload, so that the count below sees only the restarted one.
    h.StepSeconds(0.5f);
    EXPECT_EQ(LoadedCopies(CHASE), 1) << "restarted, never two copies";
}
