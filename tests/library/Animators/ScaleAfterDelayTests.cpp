/*
 * The component sets a start scale, waits out a delay, then tweens the object to its end scale
 * while a second object is shown. The fixture prepares it on an inactive object, so a test can
 * still change settings before SetActive(true) starts the run. With the default timing a run takes
 * eight quarter-second frames, four of delay and four of scaling. The tests follow that run
 * through restart, switch-off, reversal and destruction of the component.
 */
#include "library/Runtime/Animators/ScaleAfterDelay.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using Quintaro::Animators::ScaleAfterDelay;

namespace {
// The component is held by pointer because it is added in SetUp, after both objects have been
// switched off.
struct ScaleFixture : ::testing::Test {
    engine::testing::Harness h{0.25f};
    GameObject& object = CreateObject("grower");
    GameObject& shown = CreateObject("shown during scale");
    ScaleAfterDelay* scaler = nullptr;

    void SetUp() override {
        shown.SetActive(false);
        object.SetActive(false);
        scaler = &object.AddComponent<ScaleAfterDelay>();
        scaler->PlayOnEnable = true;
        scaler->ActiveDuringScale = &shown;
    }
    float ScaleX() const { return object.GetTransform().GetLocalScale().x; }
};
} // namespace

TEST_F(ScaleFixture, PlaysOnEnableFromStartScaleAfterTheDelay) {
    // A scale that is neither start nor end shows that switch-on itself applies StartScale.
    object.GetTransform().SetLocalScale(Vector3(7, 7, 7));
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3::Zero());
    EXPECT_TRUE(shown.ActiveSelf());
    h.Step(4);  // the one-second delay
    EXPECT_EQ(ScaleX(), 0.0f) << "invisible until the tween moves";
    // Frame 6 is 1.5 s in: 1 s of delay and half of the 1 s tween.
    h.Step(2);
    EXPECT_NEAR(ScaleX(), 0.5f, 1e-6f) << "ease-in-out is half way at half time";
    h.Step(2);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3::One());
    EXPECT_FALSE(shown.ActiveSelf()) << "hidden after the scale";
    EXPECT_FALSE(scaler->ActiveTween().IsActive());
}

TEST_F(ScaleFixture, PlayingAgainRestartsAndTheFirstCompletionNeverRuns) {
    object.SetActive(true);
    h.Step(6);
    scaler->PlayAnimation();
    EXPECT_EQ(ScaleX(), 0.0f);
    // Two of these frames complete the first run's eight. The restarted run is then just at the
    // end of its own delay, so the scale is still 0 and the shown object still on.
    h.Step(4);  // where the first tween would have ended
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(ScaleX(), 0.0f);
    h.Step(4);
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST_F(ScaleFixture, SwitchOffStopsWhereTheTweenIsAndLeavesTheShownObject) {
    object.SetActive(true);
    h.Step(6);
    const float reached = ScaleX();
    object.SetActive(false);
    // Switch-off discards the tween, so the completion that would hide the other object does not
    // run either.
    EXPECT_FALSE(scaler->ActiveTween().IsValid());
    h.Step(8);
    EXPECT_EQ(ScaleX(), reached);
    EXPECT_TRUE(shown.ActiveSelf());
}

TEST_F(ScaleFixture, KeepingTheShownObjectWhenAsked) {
    scaler->HideAfterScale = false;
    object.SetActive(true);
    h.Step(8);
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_TRUE(shown.ActiveSelf());
}

TEST_F(ScaleFixture, InspectorCommandsCopyAndReverseTheTargets) {
    scaler->PlayOnEnable = false;
    scaler->ActiveDuringScale = nullptr;  // skipped everywhere
    object.SetActive(true);
    object.GetTransform().SetLocalScale(Vector3(2, 2, 2));
    scaler->CopyTransformScaleToStarting();
    object.GetTransform().SetLocalScale(Vector3(3, 3, 3));
    scaler->CopyTransformScaleToEnding();
    EXPECT_EQ(scaler->StartScale, Vector3(2, 2, 2));
    EXPECT_EQ(scaler->EndScale, Vector3(3, 3, 3));

    scaler->ReverseThenPlay();
    // The first reversal plays from 3 to 2 and is cut short at once by the second, which plays
    // from 2 to 3.
    EXPECT_EQ(ScaleX(), 3.0f);
    scaler->ReverseThenPlay();
    EXPECT_EQ(ScaleX(), 2.0f) << "twice plays the first direction again";
    h.Step(8);
    EXPECT_EQ(ScaleX(), 3.0f);
}

TEST_F(ScaleFixture, ATweenOutlivingItsDestroyedComponentIsHarmless) {
    scaler->PlayOnEnable = false;
    // Since the component is off before it plays, destroying it brings no switch-off that would
    // stop the tween.
    scaler->SetEnabled(false);
    object.SetActive(true);
    scaler->PlayAnimation();  // called by another component while this one is off
    DestroyImmediate(*scaler);
    h.Step(8);
    EXPECT_EQ(ScaleX(), 1.0f);
    // The tween still finishes the scale, but the hiding that belongs to the destroyed component
    // is left out.
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
}
