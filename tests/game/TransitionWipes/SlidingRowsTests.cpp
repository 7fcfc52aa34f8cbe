/*
 * Drives a screen wipe whose rows slide between x = 0, where they cover, and an offscreen x whose
 * sign alternates from row to row. A slide starts at switch-on or from an obscure or reveal event
 * sent through EventBinder, and then advances only as the harness steps time. Rows start one after
 * another, so the step lengths decide which rows have finished, are moving or have yet to start.
 * Tests create the harness first, then build the wipe, and read back row positions and active
 * flags.
 */
#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/TransitionWipes/SlidingRows.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/support/TitleInput.h"

#include <gtest/gtest.h>

#include <vector>

using Kestrane::TransitionWipes::SlidingRows;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

namespace {

// A wipe with `rowCount` rows, each starting at local (5, i, 2) before the wipe is created.
struct WipeRig {
    // These point at objects created in the current World, which the rig does not own, so the rig
    // is declared after the harness.
    SlidingRows* Wipe = nullptr;
    engine::AudioSource* Source = nullptr;
    std::vector<engine::GameObject*> Rows;
    std::shared_ptr<engine::AudioClip> Sound;

    explicit WipeRig(int rowCount, float offscreenX = 1.0f, bool clearOnEnable = true) {
        // 88200 samples at 44100 per second make a two-second mono clip.
        Sound = engine::AudioClip::Create("slide", 88200, 1, 44100);
        engine::World::Current().Build([&] {
            engine::GameObject& wipeObject = engine::CreateObject("Wipe");
            for (int i = 0; i < rowCount; ++i) {
                engine::GameObject& row = engine::CreateObject("Row", &wipeObject.GetTransform());
                // The starting x of 5 is neither the covering position nor an offscreen one used
                // here, so a row found at 0 must have been moved. Each row's own y shows that the
                // other axes are kept.
                row.GetTransform().SetLocalPosition({5.0f, static_cast<float>(i), 2.0f});
                Rows.push_back(&row);
            }
            Source = &wipeObject.AddComponent<engine::AudioSource>();
            // With automatic play off, a playing clip can only have been started by the wipe.
            Source->PlayOnAwake = false;
            Wipe = &wipeObject.AddComponent<SlidingRows>();
            // The rows and settings are filled in before the build ends, because the wipe already
            // uses them when it is created and switched on.
            for (auto* row : Rows) Wipe->Rows.emplace_back(&row->GetTransform());
            Wipe->SlidingSound = Sound;
            Wipe->OffscreenX = offscreenX;
            Wipe->ClearOnEnable = clearOnEnable;
        });
    }

    [[nodiscard]] float X(int i) const { return Rows[i]->GetTransform().GetLocalPosition().x; }
    [[nodiscard]] bool Active(int i) const { return Rows[i]->ActiveSelf(); }
};

} // namespace

TEST(SlidingRows, CreatedCoveringThenUncoversRowByRowAndHidesEach) {
    engine::testing::Harness h;
    WipeRig rig(3);
    // Creation put every row at 0, keeping y and z; the switch-on slide has not stepped yet.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.Rows[i]->GetTransform().GetLocalPosition(), engine::Vector3(0.0f, static_cast<float>(i), 2.0f));
    }
    EXPECT_EQ(rig.Source->GetClip(), rig.Sound);
    EXPECT_TRUE(rig.Source->IsPlayingClip());

    // Row 0 must be finished at 1.1 s while row 2, started at 0.2 s, is not, so one slide takes
    // more than 0.9 s and at most about 1.1 s.
    h.StepSeconds(1.1f);  // row 0 done, row 2 (started 0.2 s later) still sliding
    EXPECT_FALSE(rig.Active(0));
    EXPECT_TRUE(rig.Active(2));
    EXPECT_GT(rig.X(2), 0.5f);
    EXPECT_LT(rig.X(2), 1.0f);

    h.StepSeconds(0.3f);
    // Even rows leave to the positive side and odd rows to the negative side.
    const float expected[] = {1.0f, -1.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rig.X(i), expected[i]) << i;
        EXPECT_FALSE(rig.Active(i)) << i;
        EXPECT_FLOAT_EQ(rig.Rows[i]->GetTransform().GetLocalPosition().y, static_cast<float>(i));
    }
}

TEST(SlidingRows, CoverActivatesHiddenRowsAndLeavesThemShown) {
    engine::testing::Harness h;
    WipeRig rig(3);
    h.StepSeconds(1.5f);
    // Stops here if the first uncover has not hidden the rows, since the checks on reactivation
    // would then prove nothing.
    ASSERT_FALSE(rig.Active(1));

    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    // No time has been stepped since the trigger, so row 0 must be activated within the event call
    // itself.
    EXPECT_TRUE(rig.Active(0));   // row 0 at once, the others as the routine reaches them
    EXPECT_FALSE(rig.Active(2));
    h.StepSeconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rig.Active(i)) << i;
        EXPECT_NEAR(rig.X(i), 0.0f, 1e-6f) << i;
    }
}

TEST(SlidingRows, ASlideThatArrivesDuringAnotherEndsWithEveryRowWhereItSends) {
    // Eight rows, the second slide 0.3 s into the first: rows 0 to 3 are still under way.
    for (const bool coverDuringUncover : {true, false}) {
        SCOPED_TRACE(coverDuringUncover ? "cover during uncover" : "uncover during cover");
        engine::testing::Harness h;
        WipeRig rig(8);
        // For the opposite order the uncover from switch-on has to run out first. The last of
        // eight rows starts at about 0.7 s, so 2 s is enough, and the cover then becomes the slide
        // that gets interrupted.
        if (!coverDuringUncover) {
            h.StepSeconds(2.0f);
            EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
        }
        // At this point some rows are moving and the later ones have not started. If the first
        // slide kept running, it would go on to send those rows the wrong way.
        h.StepSeconds(0.3f);
        EventBinder::Trigger(coverDuringUncover ? CameraEventTypes::SceneWipeShouldObscure : CameraEventTypes::SceneWipeShouldReveal);
        h.StepSeconds(2.5f);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rig.Active(i), coverDuringUncover);
            EXPECT_NEAR(rig.X(i), coverDuringUncover ? 0.0f : (i % 2 == 0 ? 1.0f : -1.0f), 1e-5f);
        }
    }
}

TEST(SlidingRows, ZeroOffscreenHidesNothing) {
    engine::testing::Harness h;
    // With an offscreen distance of 0 an uncover ends at the same x as a cover, so the rows must
    // stay active.
    WipeRig rig(2, 0.0f);
    h.StepSeconds(1.5f);
    EXPECT_TRUE(rig.Active(0));
    EXPECT_TRUE(rig.Active(1));
    EXPECT_EQ(rig.X(1), 0.0f);
}

TEST(SlidingRows, SwitchOffUnbindsAndFreezesRowsWhereTheyAre) {
    engine::testing::Harness h;
    // Without the slide at switch-on, the row rests at 0 until the test itself sends the reveal
    // event.
    WipeRig rig(1, 1.0f, false);
    EXPECT_EQ(rig.X(0), 0.0f);  // no slide at switch-on
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldReveal);
    h.StepSeconds(0.1f);
    // Switching off in mid-slide must both stop the running slide and drop the event binding.
    rig.Wipe->SetEnabled(false);
    const float frozen = rig.X(0);
    EXPECT_GT(frozen, 0.0f);
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    h.StepSeconds(1.5f);
    // Compared exactly, because a single further step of the old slide, or of the cover just
    // triggered, would change x.
    EXPECT_EQ(rig.X(0), frozen);
    EXPECT_TRUE(rig.Active(0));
}

TEST(SlidingRows, NoRowsStillPlaysTheSound) {
    engine::testing::Harness h;
    WipeRig rig(0);
    EXPECT_TRUE(rig.Source->IsPlayingClip());
    // A few steps give the slide time to run over the empty list; an exception in it would show up
    // in the log count.
    h.Step(3);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

TEST(SlidingRows, InstantPlacementAlternatesSides) {
    engine::testing::Harness h;
    WipeRig rig(3, 2.0f, false);
    // No time is stepped in this test, so both setup calls must place the rows before they return.
    rig.Wipe->SetupOffscreen();
    EXPECT_EQ(rig.X(0), 2.0f);
    EXPECT_EQ(rig.X(1), -2.0f);
    EXPECT_EQ(rig.X(2), 2.0f);
    rig.Wipe->SetupVisible();
    EXPECT_EQ(rig.X(2), 0.0f);
    EXPECT_TRUE(rig.Active(1));
}

TEST(SlidingRows, ACopyFromATemplateSlidesItsOwnRows) {
    engine::testing::Harness h;
    engine::World& world = engine::World::Current();
    engine::GameObject& templ = world.CreateTemplate("WipeTemplate");
    engine::GameObject& row = world.CreateTemplate("Row", &templ.GetTransform());
    templ.AddComponent<engine::AudioSource>().PlayOnAwake = false;
    // The list refers to the template's own child. Instantiating has to redirect that reference to
    // the copied child, or the copy would move the template's row.
    templ.AddComponent<SlidingRows>().Rows.emplace_back(&row.GetTransform());

    engine::GameObject& copy = world.Instantiate(templ);
    auto* wipe = copy.GetComponent<SlidingRows>();
    ASSERT_NE(wipe, nullptr);
    ASSERT_EQ(wipe->Rows.size(), 1u);
    EXPECT_NE(wipe->Rows[0].Get(), &row.GetTransform());
    EXPECT_EQ(wipe->Rows[0].Get(), &copy.GetTransform().GetChild(0));
    // OffscreenX and ClearOnEnable are left at their defaults, which must therefore start an
    // uncover with a nonzero distance for the row to be hidden.
    h.StepSeconds(1.2f);
    EXPECT_FALSE(wipe->Rows[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.ActiveSelf());
}

TEST(SlidingRows, TheTitleStartedWithinASecondOfOpeningIsCoveredWholeUntilTheMainSceneLoads) {
    engine::testing::Harness h;
    // The scene registry and the startup hooks are shared by the whole process, so they are
    // emptied before and after. The content must be registered before the hooks run and the scene
    // loads.
    engine::SceneManager::ClearRegistry();
    engine::StartupHooks::Clear();
    Kestrane::Content::RegisterContent();
    engine::StartupHooks::RunAll();
    h.LoadScene(0);
    h.StepSeconds(0.4f);  // the title's own uncover is half-way through its rows
    TestSupport::PressTitleStart(h);
    h.StepSeconds(1.5f);  // the cover is done; the main scene comes 2 s after the key
    // Makes sure the title is still the active scene, because the rows checked below belong to it.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().BuildIndex(), 0);
    const auto wipes = engine::FindObjectsOfType<SlidingRows>();
    ASSERT_EQ(wipes.size(), 1u);
    ASSERT_EQ(wipes[0]->Rows.size(), 8u);
    for (size_t i = 0; i < wipes[0]->Rows.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Transform& row = *wipes[0]->Rows[i];
        EXPECT_TRUE(row.GetGameObject().ActiveSelf());
        EXPECT_NEAR(row.GetLocalPosition().x, 0.0f, 1e-5f);
    }
    engine::SceneManager::ClearRegistry();
    engine::StartupHooks::Clear();
}
