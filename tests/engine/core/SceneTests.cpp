/*
 * Registers three small scenes under build indices 0 to 2 and checks how loads and unloads change
 * the world. Requests are only queued when made: the operation object reports done, and objects
 * appear or vanish, after a later Harness::Step. Destruction is observed in two ways, through
 * handles that turn false and through a counter raised by a marker component on some of the scene
 * roots.
 */
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Counts destroyed Marker components, not objects: A, TitleRoot and SectionRoot carry one, while B
// and its child do not. SetUp resets it for each test.
int g_destroyed = 0;
struct Marker : Behaviour {
    void OnDestroyed() override { ++g_destroyed; }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        g_destroyed = 0;
        // The registry is static and would otherwise carry entries over from one test to the next,
        // so it is emptied both before and after.
        SceneManager::ClearRegistry();
        SceneManager::RegisterScene(0, "Title", [] { CreateObject("TitleRoot").AddComponent<Marker>(); });
        SceneManager::RegisterScene(1, "Main", [] {
            CreateObject("A").AddComponent<Marker>();
            auto& b = CreateObject("B");
            CreateObject("B.child", &b.GetTransform());
        });
        SceneManager::RegisterScene(2, "Section", [] { CreateObject("SectionRoot").AddComponent<Marker>(); });
    }
    void TearDown() override { SceneManager::ClearRegistry(); }
    engine::testing::Harness h;
};
} // namespace

TEST_F(Scenes, RootObjectsInOrderAndSceneOfAChild) {
    h.LoadScene(1);
    Scene main = SceneManager::GetActiveScene();
    // The scene makes three objects, but B.child hangs under B and is not a root.
    ASSERT_EQ(main.RootCount(), 2);
    EXPECT_EQ(main.GetRootGameObjects()[0]->GetName(), "A");
    EXPECT_EQ(main.GetRootGameObjects()[1]->GetName(), "B");
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_EQ(main.BuildIndex(), 1);
    GameObject* child = World::Current().FindObject("B.child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetScene(), main);
}

TEST_F(Scenes, AdditiveLoadIsNeverDoneInItsOwnFrame) {
    h.LoadScene(1);
    auto op = SceneManager::LoadSceneAsync(2);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(World::Current().FindObject("SectionRoot"), nullptr);
    h.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetScene().BuildIndex(), 2);
    EXPECT_EQ(op->GetScene().GetRootGameObjects().front()->GetName(), "SectionRoot");
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1) << "additive loads leave the active scene";
}

TEST_F(Scenes, AsecondLoadOfTheSameIndexGivesItsOwnScene) {
    h.LoadScene(1);
    auto first = SceneManager::LoadSceneAsync(2);
    h.Step();
    auto unload = SceneManager::UnloadSceneAsync(first->GetScene());
    // Requested while the unload of the first copy is still pending, so both operations on build
    // index 2 are settled by the same step. The new load must get a scene of its own and not the
    // one on its way out.
    auto second = SceneManager::LoadSceneAsync(2);
    h.Step();
    ASSERT_TRUE(second->IsDone());
    EXPECT_FALSE(second->GetScene() == first->GetScene());
    EXPECT_TRUE(second->GetScene().IsLoaded());
    // The finished operation still hands out its scene value, which now names a scene that is
    // gone.
    EXPECT_FALSE(first->GetScene().IsValid());
}

TEST_F(Scenes, UnloadDestroysTheScenesObjectsInALaterFrame) {
    h.LoadScene(1);
    auto load = SceneManager::LoadSceneAsync(2);
    h.Step();
    // A handle can be tested after the object is destroyed; a raw pointer from FindObject would be
    // left dangling.
    Handle<GameObject> root(World::Current().FindObject("SectionRoot"));
    ASSERT_TRUE(root);
    auto unload = SceneManager::UnloadSceneAsync(load->GetScene());
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->IsDone());
    EXPECT_TRUE(root);
    h.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(root);
    // Only SectionRoot's marker counts here; A, which also carries one, stays alive in the main
    // scene.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(Scenes, ReplacingLoadKeepsSurvivorsAndDestroysTheRest) {
    h.LoadScene(0);
    auto& survivor = CreateObject("Survivor");
    auto& survivorChild = CreateObject("SurvivorChild", &survivor.GetTransform());
    DontDestroyOnLoad(survivorChild); // marks the root above it
    Handle<GameObject> title(World::Current().FindObject("TitleRoot"));
    SceneManager::LoadScene(1);
    EXPECT_TRUE(title) << "a replacing load takes effect at the next frame start";
    h.Step();
    EXPECT_FALSE(title);
    EXPECT_EQ(g_destroyed, 1);
    // Compares addresses: the survivor is the same object, not a copy made for the new scene.
    EXPECT_EQ(World::Current().FindObject("Survivor"), &survivor);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    // Survivors do not add to the scene count; the title scene has been replaced by the main one.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(Scenes, UnknownBuildIndexIsALoggedError) {
    // An index without a registered scene gives a null operation, so callers must check the result
    // before they use it.
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    EXPECT_EQ(h.CountLogs(LogType::Error), 1);
}

TEST_F(Scenes, RoutineAwaitsALoadOperation) {
    struct Loader : Behaviour {
        bool Done = false;
        uint64_t DoneFrame = 0;
        // A member coroutine: it writes to this component after the wait, so the component has to
        // be alive when the load finishes.
        Routine Load() {
            auto op = SceneManager::LoadSceneAsync(2);
            co_await op;
            Done = op->IsDone();
            DoneFrame = World::Current().GetTime().FrameCount;
        }
    };
    h.LoadScene(1);
    h.Step();
    auto& loader = CreateObject("loader").AddComponent<Loader>();
    uint64_t started = World::Current().GetTime().FrameCount;
    loader.StartRoutine(loader.Load());
    h.Step(2);
    EXPECT_TRUE(loader.Done);
    // The load finishes in the next frame and the waiting routine resumes in that same frame. Two
    // steps are run, so Done alone would also accept a resume one frame late.
    EXPECT_EQ(loader.DoneFrame, started + 1);
}
