/*
 * Runs the game's small camera components frame by frame in the test harness and checks the
 * rotation, field of view, enabled flag, renderer index or platform calls they leave behind. Some
 * of them act as soon as they are added and others only in a later frame, so the order of adding
 * components, changing state and stepping is what most tests pin down. Several cases also take the
 * camera or target away and expect the component to stay quiet. Compile-time checks at the end
 * keep the components copyable.
 */
#include "game/Cameras/AlwaysFaceCamera.h"
#include "game/Cameras/AlwaysLookAtThing.h"
#include "game/Cameras/FallbackCamera.h"
#include "game/Cameras/HotKeyZoomer.h"
#include "game/Cameras/PlatformCameraSetup.h"
#include "game/Cameras/ResolutionSetterMouseHider.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/Lenses/AlwaysFaceCamera.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace engine;
using namespace Kestrane::Cameras;

namespace {
using engine::testing::WithinDistance;
} // namespace

TEST(AlwaysFaceCamera, TheGamesBillboardIsItsOwnTypeFacingAwayFromTheMainCamera) {
    // The game and the library each have a type of this name, so both are written out in full. The
    // check keeps the game's type from being derived from the library's.
    static_assert(!std::is_base_of_v<Quintaro::Lenses::AlwaysFaceCamera, Kestrane::Cameras::AlwaysFaceCamera>);
    engine::testing::Harness h;
    auto& label = CreateObject("label");
    // Added before any main camera exists, so the lookup at switch-on finds nothing. The camera
    // created next is not picked up by stepping alone.
    label.AddComponent<Kestrane::Cameras::AlwaysFaceCamera>();
    auto& cam = CreateObject("Main Camera");
    cam.SetTag(Camera::MAIN_CAMERA_TAG);
    cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition(Vector3(0, 0, -10));
    label.GetTransform().SetPosition(Vector3(10, 0, -10));
    h.Step();
    EXPECT_EQ(label.GetTransform().GetRotation(), Quaternion::Identity()) << "no main camera at switch-on";

    // Switching off and on repeats the lookup, which now finds the tagged camera.
    label.SetActive(false);
    label.SetActive(true);
    h.Step();
    // The label at (10, 0, -10) minus the camera at (0, 0, -10) is (10, 0, 0), so facing away from
    // the camera means forward (1, 0, 0).
    EXPECT_TRUE(WithinDistance(label.GetTransform().Forward(), Vector3(1, 0, 0)));
    EXPECT_TRUE(WithinDistance(label.GetTransform().Up(), Vector3(0, 1, 0)));
}

TEST(AlwaysLookAtThing, FollowsItsTargetAndHoldsStillWithoutOne) {
    engine::testing::Harness h;
    auto& looker = CreateObject("looker");
    auto& look = looker.AddComponent<AlwaysLookAtThing>();
    h.Step();
    EXPECT_EQ(looker.GetTransform().GetRotation(), Quaternion::Identity());

    auto& thing = CreateObject("thing");
    thing.GetTransform().SetPosition(Vector3(0, 0, -5));
    // Set after the component has already run a frame without a target; the next step must use it
    // with no new switch-on.
    look.ThingToLookAt = &thing.GetTransform();
    h.Step();
    EXPECT_TRUE(WithinDistance(looker.GetTransform().Forward(), Vector3(0, 0, -1)));
    thing.GetTransform().SetPosition(Vector3(3, 0, 0));
    h.Step();
    EXPECT_TRUE(WithinDistance(looker.GetTransform().Forward(), Vector3(1, 0, 0)));

    const Quaternion held = looker.GetTransform().GetRotation();
    // The component still refers to the destroyed target. Two steps cover the frame of the
    // destruction and the one after it, and the last rotation must hold without an exception.
    Destroy(thing);
    h.Step(2);
    EXPECT_EQ(looker.GetTransform().GetRotation(), held);
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
}

TEST(FallbackCamera, IsOnExactlyWhenNoOtherCameraIs) {
    engine::testing::Harness h;
    auto& holder = CreateObject("hero testing camera");
    Camera& own = holder.AddComponent<Camera>();
    // Off before the fallback is added, so the next check proves that adding the component does
    // not switch the camera on by itself; the first frame does.
    own.SetEnabled(false);
    holder.AddComponent<FallbackCamera>();
    EXPECT_FALSE(own.GetEnabled());
    h.Step();
    EXPECT_TRUE(own.GetEnabled()) << "alone: on one frame after switch-on";
    h.Step();
    EXPECT_TRUE(own.GetEnabled()) << "its own camera being the only one keeps it on";

    auto& other = CreateObject("main").AddComponent<Camera>();
    h.Step();
    EXPECT_FALSE(own.GetEnabled()) << "off in the next frame once another camera is on";
    // The other camera is only disabled, not destroyed: what counts is whether it is on, not
    // whether it exists.
    other.SetEnabled(false);
    h.Step();
    EXPECT_TRUE(own.GetEnabled());
}

TEST(FallbackCamera, WithoutACameraItsRoutineEndsAfterTheFirstFrame) {
    engine::testing::Harness h;
    CreateObject("no camera").AddComponent<FallbackCamera>();
    // The count is 1 before any step, so the routine starts while the component is being added.
    // With no camera on the object it has nothing to watch and ends in the first frame.
    EXPECT_EQ(World::Current().RunningRoutineCount(), 1u);
    h.Step();
    EXPECT_EQ(World::Current().RunningRoutineCount(), 0u);
}

namespace {
// Members are initialised in the order they are declared, and that order matters: the harness
// comes first, and the camera is added before the zoomer, which takes hold of its camera at
// switch-on.
struct ZoomFixture : ::testing::Test {
    // Frames of 0.25 s make four frames a second, so a speed of 5 changes the field of view by
    // 1.25 per frame.
    engine::testing::Harness h{0.25f};
    GameObject& object = CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
    HotKeyZoomer& zoomer = object.AddComponent<HotKeyZoomer>();

    void Hold(KeyCode key, bool held = true) { h.Input().SetKey(key, held); }
};
} // namespace

TEST_F(ZoomFixture, DefaultsAreMinusAndEqualsBetweenTwentyAndOneHundredTwenty) {
    EXPECT_EQ(zoomer.ZoomOutKey, KeyCode::Minus);
    EXPECT_EQ(zoomer.ZoomInKey, KeyCode::Equals);
    EXPECT_EQ(zoomer.MinFOV, 20.0f);
    EXPECT_EQ(zoomer.MaxFOV, 120.0f);
    EXPECT_EQ(zoomer.ZoomSpeed, 5.0f);
}

TEST_F(ZoomFixture, HeldKeysZoomAtZoomSpeedOnScaledTimeAndBothCancel) {
    struct Case {
        bool out, in;
        float start, after1s;
    };
    const Case cases[] = {
        {true, false, 60.0f, 65.0f},   // Minus widens
        {false, true, 60.0f, 55.0f},   // Equals narrows
        {true, true, 60.0f, 60.0f},    // both: out then in, nothing left
        {true, false, 118.0f, 120.0f}, // widening stops at MaxFOV
        {false, true, 22.0f, 20.0f},   // narrowing stops at MinFOV
        {false, false, 60.0f, 60.0f},
    };
    for (const Case& c : cases) {
        // All cases share one camera, so each sets its own start value and both key states.
        camera.FieldOfView = c.start;
        Hold(KeyCode::Minus, c.out);
        Hold(KeyCode::Equals, c.in);
        // One second at speed 5 moves 60 to 65 or 55. From 118 the sum would be 123 and stops at
        // 120; from 22 it would be 17 and stops at 20.
        h.StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(camera.FieldOfView, c.after1s) << c.out << c.in << " from " << c.start;
    }
    Hold(KeyCode::Minus, false);
    // With the key held, four frames of running time would narrow 60 to 55, so an unchanged value
    // shows that the zoom uses scaled time.
    Hold(KeyCode::Equals);
    camera.FieldOfView = 60.0f;
    Time::SetTimeScale(0.0f);
    h.Step(4);
    EXPECT_EQ(camera.FieldOfView, 60.0f) << "a paused game does not zoom";
    Time::SetTimeScale(1.0f);
}

TEST_F(ZoomFixture, AdjustClampsAndNeedsTheCameraOfItsSwitchOn) {
    // Far larger than the whole range, so the result can only be the limit itself: first MaxFOV,
    // then MinFOV.
    zoomer.AdjustFOV(500.0f);
    EXPECT_EQ(camera.FieldOfView, 120.0f);
    zoomer.AdjustFOV(-500.0f);
    EXPECT_EQ(camera.FieldOfView, 20.0f);

    zoomer.SetEnabled(false);
    zoomer.AdjustFOV(10.0f);
    EXPECT_EQ(camera.FieldOfView, 20.0f) << "switched off it lets the camera go";

    // A zoomer with no camera beside it. The held key exercises its frame update and the direct
    // call exercises AdjustFOV; neither may raise an exception.
    auto& bare = CreateObject("no camera").AddComponent<HotKeyZoomer>();
    Hold(KeyCode::Minus);
    h.Step();
    bare.AdjustFOV(10.0f);
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
}

TEST(ResolutionSetterMouseHider, CursorAtSwitchOnScreenAfterTheStartupDelayFromTheFirstFrame) {
    engine::testing::Harness h{0.05f};
    RecordingPlatform& platform = RecordingPlatform::Install();
    EXPECT_FLOAT_EQ(ResolutionSetterMouseHider::STARTUP_DELAY, 0.1f);
    CreateObject("setup").AddComponent<ResolutionSetterMouseHider>();
    // No frame has run yet, so the cursor is set up while the component is being added; the screen
    // has to wait.
    EXPECT_EQ(platform.CursorSetups, 1);
    EXPECT_EQ(platform.ScreenSetups, 0);
    h.Step(2);  // first frame at 0.05; 0.15 is not yet due
    EXPECT_EQ(platform.ScreenSetups, 0);
    // The delay of 0.1 counts from the first frame at 0.05, so the screen is due at 0.15. Summed
    // float steps can land just beside that value, hence the spare frames here and the small
    // tolerance below.
    h.StepUntil([&] { return platform.ScreenSetups > 0; }, 3);
    EXPECT_EQ(platform.ScreenSetups, 1);
    EXPECT_GE(Time::GetTime(), 0.15f - 1e-4f);
    // Ten more frames show that both setups happen once and are not repeated.
    h.Step(10);
    EXPECT_EQ(platform.ScreenSetups, 1);
    EXPECT_EQ(platform.CursorSetups, 1);
}

TEST(PlatformCameraSetup, GivesTheCameraThePlatformsRendererAtCreation) {
    engine::testing::Harness h;
    RecordingPlatform& platform = RecordingPlatform::Install();
    for (int index : {RecordingPlatform::ConfigIndex_UseDecals_ScreenSpace, RecordingPlatform::ConfigIndex_UseDecals_DBuffer}) {
        // Set before the component is added, because the index is read at that moment; no step
        // runs before the check.
        platform.RendererIndex = index;
        auto& o = CreateObject("camera");
        auto& camera = o.AddComponent<Camera>();
        o.AddComponent<PlatformCameraSetup>();
        EXPECT_EQ(camera.RendererIndex(), index);
    }
    CreateObject("bare").AddComponent<PlatformCameraSetup>();
    EXPECT_TRUE(h.HasLogContaining("PlatformCameraSetup needs a Camera"));
}

// Templates copy components: every one placed by content or builders must be copyable.
static_assert(std::is_copy_constructible_v<Kestrane::Cameras::AlwaysFaceCamera> &&
              std::is_copy_constructible_v<AlwaysLookAtThing> && std::is_copy_constructible_v<FallbackCamera> &&
              std::is_copy_constructible_v<HotKeyZoomer> && std::is_copy_constructible_v<PlatformCameraSetup> &&
              std::is_copy_constructible_v<ResolutionSetterMouseHider>);
