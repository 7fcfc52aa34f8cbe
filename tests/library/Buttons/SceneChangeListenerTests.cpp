/*
 * A click on the configured mouse button makes the listener load its scene, and it does so once.
 * The fixture registers two small scenes, one that creates the listener and one that counts how
 * often it is built.
 */
#include "library/Runtime/Buttons/SceneChangeListener.h"

#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Quintaro::Buttons;

namespace {
// This counter outlives a single test, so SetUp sets it back to 0.
int g_runnerBuilds = 0;

class Listener : public ::testing::Test {
protected:
    void SetUp() override {
        g_runnerBuilds = 0;
        SceneManager::ClearRegistry();
        SceneManager::RegisterScene(0, "Title", [] {
            auto& o = CreateObject("listener");
            auto& l = o.AddComponent<SceneChangeListener>();
            // The right button has index 1, which is why Click(1) starts the load and Click(0)
            // does not.
            l.button = MouseButton::Right;
            l.scene = SceneIndexes::Runner;
            DontDestroyOnLoad(o);  // kept so that a second press can be tried
        });
        SceneManager::RegisterScene(1, "Runner", [] {
            ++g_runnerBuilds;
            CreateObject("runner root");
        });
    }
    void TearDown() override { SceneManager::ClearRegistry(); }
    // Press and release get a frame each, so a following click is seen as a new press.
    void Click(int button) {
        h.Input().SetMouseButton(button, true);
        h.Step();
        h.Input().SetMouseButton(button, false);
        h.Step();
    }
    engine::testing::Harness h;
};
} // namespace

TEST_F(Listener, LoadsItsSceneOnceOnItsButton) {
    h.LoadScene(0);
    h.Step();
    Click(0);  // another button
    EXPECT_EQ(g_runnerBuilds, 0);
    Click(1);
    EXPECT_EQ(g_runnerBuilds, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    auto* listener = FindObjectOfType<SceneChangeListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->IsLoading());
    Click(1);
    EXPECT_EQ(g_runnerBuilds, 1) << "one listener starts at most one load";
}
