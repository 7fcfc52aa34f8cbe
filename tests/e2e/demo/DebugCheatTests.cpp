// The debug cheats in the shipped main scene, used the way a developer does.
#include "tests/e2e/demo/DemoRun.h"

#include "engine/input/KeyCode.h"

using namespace demo_e2e;
using Kestrane::Sections::SceneIndexes;

TEST_F(DemoRun, AdvanceHeldWhileTheMainSceneLoadsLeavesTheCheatsWorking) {
    // F8 held from the title on: the cheat's first check comes before the section flow is set up.
    h.Input().SetKey(engine::KeyCode::F8, true);
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    h.Step(3);
    h.Input().SetKey(engine::KeyCode::F8, false);
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::LightTheWay));
    EXPECT_TRUE(h.HasLogContaining("SectionExit Config not correctly defined")) << "the failed check is reported";

    h.Input().SetKey(engine::KeyCode::Backspace, true);
    ASSERT_TRUE(h.StepUntil([&] { return CountEvent("MustRestart") == 1; }, 90)) << "the check loop still runs";
    h.Input().SetKey(engine::KeyCode::Backspace, false);
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::LightTheWay));

    const int exits = CountEvent("Exited");
    h.Input().SetKey(engine::KeyCode::F8, true);
    ASSERT_TRUE(h.StepUntil([&] { return CountEvent("Exited") > exits; }, 90));
    h.Input().SetKey(engine::KeyCode::F8, false);
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::IntroTranslation));
    ASSERT_NO_FATAL_FAILURE(DrainTelemetry());
    EXPECT_EQ(CountActivity("RESTARTED CHEAT ENGAGED"), 1);
}
