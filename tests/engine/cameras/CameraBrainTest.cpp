/*
 * Steps a world through the test harness and checks which VirtualCamera a CameraBrain makes
 * active, when it reports a cut and when it blends. The fixture puts a Camera and a brain on one
 * object and counts the cut notifications. Its tests add, switch off or destroy cameras and then
 * step before they look at the brain again. The last test uses no brain and asks a VirtualCamera
 * for its state directly.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Member order matters: the harness is built before SetUp uses the world, and the subscription,
// declared last, is destroyed before the counter its callback writes to.
struct BrainFixture : ::testing::Test {
    engine::testing::Harness h;
    CameraBrain* brain = nullptr;
    int cuts = 0;
    CameraCutSubscription sub;

    void SetUp() override {
        GameObject& real = World::Current().CreateObject("Main Camera");
        real.AddComponent<Camera>();
        brain = &real.AddComponent<CameraBrain>();
        // With one second, 0.5 s falls near the middle of a blend and 1.1 s is past its end.
        brain->DefaultBlendTime = 1.0f;
        sub = brain->SubscribeCameraCut([this](CameraBrain&) { ++cuts; });
    }

    // Does not step, so cameras made in a row are first seen by the brain together, and the order
    // of the calls can settle a tie.
    VirtualCamera& MakeCamera(const char* name, int priority, Vector3 pos) {
        GameObject& o = World::Current().CreateObject(name);
        o.GetTransform().SetPosition(pos);
        auto& cam = o.AddComponent<VirtualCamera>();
        cam.Priority = priority;
        return cam;
    }
};

TEST_F(BrainFixture, FirstLiveCameraGoesLiveWithoutBlendAndIsNoCut) {
    VirtualCamera& a = MakeCamera("A", 10, {1, 2, 3});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    EXPECT_TRUE(a.IsLive());
    EXPECT_EQ(cuts, 0) << "nothing to cut from";
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->GetTransform().GetPosition(), Vector3(1, 2, 3));
    h.Step(5);
    EXPECT_EQ(cuts, 0);
}

TEST_F(BrainFixture, HigherPriorityWinsAndBlendsOverDefaultBlendTime) {
    VirtualCamera& a = MakeCamera("A", 10, {0, 0, 0});
    h.Step();
    VirtualCamera& b = MakeCamera("B", 20, {10, 0, 0});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
    EXPECT_FALSE(a.IsLive());
    // The notification marks the change of active camera, so it comes even though the view moves
    // over gradually.
    EXPECT_EQ(cuts, 1);
    EXPECT_TRUE(brain->IsBlending());
    h.StepSeconds(0.5f);
    const float x = brain->GetTransform().GetPosition().x;
    // About half of the way from 0 to 10, with a wide margin for the step length and the shape of
    // the blend.
    EXPECT_GT(x, 3.0f);
    EXPECT_LT(x, 7.0f);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->GetTransform().GetPosition().x, 10.0f, 1e-4f);
}

// A waiting camera (the spare of a section change) takes the view back silently when the live one
// leaves; a camera that comes on later and takes over is a cut, even in the frame the live one left.
TEST_F(BrainFixture, FallingBackToAWaitingCameraIsNoCutButANewcomerIs) {
    VirtualCamera& waiting = MakeCamera("Waiting", 1, {0, 0, 0});
    VirtualCamera& tie = MakeCamera("Tie", 1, {5, 0, 0});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie) << "a tie goes to the later one";
    tie.GetGameObject().SetActive(false);
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &waiting);
    EXPECT_EQ(cuts, 0);
    EXPECT_TRUE(brain->IsBlending()) << "the view still blends back";

    VirtualCamera& first = MakeCamera("First", 10, {10, 0, 0});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &first);
    EXPECT_EQ(cuts, 1);
    World::Current().Destroy(first.GetGameObject());
    h.Step(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &waiting);
    EXPECT_EQ(cuts, 1) << "destroyed live camera: back to the waiting one";

    VirtualCamera& second = MakeCamera("Second", 10, {20, 0, 0});
    h.Step();
    EXPECT_EQ(cuts, 2);
    // The live one leaves in the frame a newer one comes on: the newcomer is a cut.
    second.GetGameObject().SetActive(false);
    // Priority 5 is below Second's 10 but above Waiting's 1, so this camera wins because Second is
    // off.
    VirtualCamera& third = MakeCamera("Third", 5, {30, 0, 0});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &third);
    EXPECT_EQ(cuts, 3);
    // Switched on again, the waiting camera counts as a newcomer.
    waiting.GetGameObject().SetActive(false);
    // This step lets the brain see the camera off before it returns with a priority above Third's
    // 5.
    h.Step();
    waiting.Priority = 50;
    waiting.GetGameObject().SetActive(true);
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &waiting);
    EXPECT_EQ(cuts, 4);
}

TEST_F(BrainFixture, UnsubscribedListenerHearsNoMoreCuts) {
    MakeCamera("A", 10, {0, 0, 0});
    h.Step();
    // Same position as A, so the cut counted here cannot depend on the view having moved.
    MakeCamera("B", 11, {0, 0, 0});
    h.Step();
    EXPECT_EQ(cuts, 1);
    sub.Reset();
    MakeCamera("C", 12, {0, 0, 0});
    h.Step();
    EXPECT_EQ(cuts, 1);
}

TEST(FramingTransposer, KeepsFollowedPointPlusOffsetCentredAtDistance) {
    engine::testing::Harness h;
    GameObject& target = World::Current().CreateObject("Target");
    target.GetTransform().SetPosition({2, 3, 0});
    GameObject& o = World::Current().CreateObject("Cam");
    auto& cam = o.AddComponent<VirtualCamera>();
    auto& framing = o.AddComponent<FramingTransposer>();
    framing.TrackedObjectOffset = {0, 1, 0};
    framing.CameraDistance = 10.0f;
    cam.Follow = &target.GetTransform();
    EXPECT_EQ(cam.GetPipelineComponent<FramingTransposer>(), &framing);
    // Target (2, 3, 0) plus offset (0, 1, 0) gives (2, 4, 0); an unrotated camera then stands 10
    // units back along z, at (2, 4, -10).
    const CameraState s = cam.ComputeState(0.0f);
    EXPECT_NEAR(s.Position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(s.Position.y, 4.0f, 1e-4f);
    EXPECT_NEAR(s.Position.z, -10.0f, 1e-4f);
}

} // namespace
