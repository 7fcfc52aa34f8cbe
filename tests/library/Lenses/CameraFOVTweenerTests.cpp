/*
 * Checks the timing and limits of field-of-view tweens by advancing the world in fixed
 * quarter-second frames and reading the camera after them. The shared fixture puts a camera and a
 * tweener on one object and gives the tweener a linear curve, so the eased fraction equals the
 * elapsed fraction.
 */
#include "library/Runtime/Lenses/CameraFOVTweener.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace engine;
using Quintaro::Lenses::CameraFOVTweener;

namespace {
struct FovFixture : ::testing::Test {
    // Members are built in declaration order, so the harness exists before the objects are created
    // and outlives the references to them.
    engine::testing::Harness h{0.25f};
    GameObject& object = CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
    CameraFOVTweener& tweener = object.AddComponent<CameraFOVTweener>();

    void SetUp() override {
        tweener.Curve = AnimationCurve::Linear(0, 0, 1, 1);
        h.Step();  // so that the frame delta read at the first step is a real one
    }
};
} // namespace

TEST_F(FovFixture, EasesToTheTargetAlongTheCurveOverTheDuration) {
    tweener.TweenFOV(120.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 60.0f) << "the first step runs at once";
    h.Step();
    // One step of 0.25 s is a quarter of the way: 60 + (120 - 60) * 0.25 = 75.
    EXPECT_FLOAT_EQ(camera.FieldOfView, 75.0f);
    h.Step(2);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 105.0f);
    h.Step();
    EXPECT_EQ(camera.FieldOfView, 120.0f);
    EXPECT_EQ(World::Current().RunningRoutineCount(), 0u);
}

TEST_F(FovFixture, ANewTweenAbandonsTheRunningOneAndStartsFromWhereItGot) {
    tweener.TweenFOV(120.0f);
    h.Step(2);  // 90 degrees
    tweener.TweenFOV(10.0f);
    EXPECT_EQ(World::Current().RunningRoutineCount(), 1u);
    h.Step(2);
    // Halfway from the abandoned value, not from the original 60: 90 + (10 - 90) * 0.5 = 50.
    EXPECT_FLOAT_EQ(camera.FieldOfView, 50.0f);
    h.Step(2);
    EXPECT_EQ(camera.FieldOfView, 10.0f);
}

TEST_F(FovFixture, ZeroDurationSetsEachPresetAtOnce) {
    tweener.transitionDuration = 0.0f;
    const std::pair<std::function<void()>, float> presets[] = {{[&] { tweener.GoExtreme(); }, 1.0f},
                                                               {[&] { tweener.GoClose(); }, 5.0f},
                                                               {[&] { tweener.GoNormal(); }, 60.0f},
                                                               {[&] { tweener.GoFar(); }, 120.0f}};
    for (const auto& [go, expected] : presets) {
        go();
        EXPECT_EQ(camera.FieldOfView, expected);
    }
}

TEST_F(FovFixture, AnOvershootingCurveIsClampedBetweenStartAndTarget) {
    tweener.Curve = AnimationCurve({{0.0f, -0.5f}, {0.5f, 1.6f}, {1.0f, 1.0f}});
    tweener.TweenFOV(100.0f);
    // Unclamped, the curve would give 60 + 40 * -0.5 = 40 at the start and 60 + 40 * 1.6 = 124
    // halfway. Checking before stepping also covers the step that TweenFOV runs at once.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(camera.FieldOfView, 60.0f);
        EXPECT_LE(camera.FieldOfView, 100.0f);
        h.Step();
    }
    EXPECT_EQ(camera.FieldOfView, 100.0f);
}
