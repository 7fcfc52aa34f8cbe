/*
 * Steps a small test world and reads the label's forward vector to check how the component turns
 * its object relative to the tagged main camera. The camera is looked up when the component is
 * switched on and is then held, so the order in which camera and component are created decides the
 * outcome. MakeMainCamera supplies the tagged camera for both tests.
 */
#include "library/Runtime/Lenses/AlwaysFaceCamera.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

using namespace engine;
using Quintaro::Lenses::AlwaysFaceCamera;

namespace {
GameObject& MakeMainCamera(const Vector3& at) {
    auto& cam = CreateObject("Main Camera");
    cam.SetTag(Camera::MAIN_CAMERA_TAG);
    cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition(at);
    return cam;
}
using engine::testing::WithinDistance;
} // namespace

TEST(AlwaysFaceCamera, PointsItsForwardFromTheMainCameraToItself) {
    engine::testing::Harness h;
    GameObject& cam = MakeMainCamera(Vector3(0, 0, -10));
    auto& label = CreateObject("label");
    label.GetTransform().SetPosition(Vector3(10, 0, -10));
    label.AddComponent<AlwaysFaceCamera>();
    h.Step();
    // Forward is label minus camera: (10, 0, -10) - (0, 0, -10) = (10, 0, 0), which normalises to
    // (1, 0, 0).
    EXPECT_TRUE(WithinDistance(label.GetTransform().Forward(), Vector3(1, 0, 0)));
    cam.GetTransform().SetPosition(Vector3(10, 0, -20));  // the held camera is followed as it moves
    h.Step();
    EXPECT_TRUE(WithinDistance(label.GetTransform().Forward(), Vector3(0, 0, 1)));
}

TEST(AlwaysFaceCamera, WithoutACameraAtSwitchOnItWaitsForTheNextSwitchOn) {
    engine::testing::Harness h;
    auto& label = CreateObject("label");
    label.AddComponent<AlwaysFaceCamera>();
    GameObject& cam = MakeMainCamera(Vector3(0, 0, 10));  // comes too late
    h.Step();
    EXPECT_EQ(label.GetTransform().GetRotation(), Quaternion::Identity());

    label.SetActive(false);
    // Switching off and on repeats the camera lookup, which now succeeds.
    label.SetActive(true);
    h.Step();
    EXPECT_TRUE(WithinDistance(label.GetTransform().Forward(), Vector3(0, 0, -1)));

    const Quaternion held = label.GetTransform().GetRotation();
    Destroy(cam);
    // Once the held camera is gone, the last rotation stays and stepping logs no exception.
    h.Step(2);
    EXPECT_EQ(label.GetTransform().GetRotation(), held);
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
}
