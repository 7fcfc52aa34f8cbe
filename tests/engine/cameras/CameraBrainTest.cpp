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

struct BrainFixture : ::testing::Test {
    engine::testing::Harness h;
    CameraBrain* brain = nullptr;
    int cuts = 0;
    CameraCutSubscription sub;

    void SetUp() override {
        GameObject& real = World::Current().CreateObject("Main Camera");
        real.AddComponent<Camera>();
        brain = &real.AddComponent<CameraBrain>();
        brain->DefaultBlendTime = 1.0f;
        sub = brain->SubscribeCameraCut([this](CameraBrain&) { ++cuts; });
    }

    VirtualCamera& MakeCamera(const char* name, int priority, Vector3 pos) {
        GameObject& o = World::Current().CreateObject(name);
        o.GetTransform().SetPosition(pos);
        auto& cam = o.AddComponent<VirtualCamera>();
        cam.Priority = priority;
        return cam;
    }
};

TEST_F(BrainFixture, FirstLiveCameraIsACutWithoutBlend) {
    VirtualCamera& a = MakeCamera("A", 10, {1, 2, 3});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    EXPECT_TRUE(a.IsLive());
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->GetTransform().GetPosition(), Vector3(1, 2, 3));
    h.Step(5);
    EXPECT_EQ(cuts, 1);
}

TEST_F(BrainFixture, HigherPriorityWinsAndBlendsOverDefaultBlendTime) {
    VirtualCamera& a = MakeCamera("A", 10, {0, 0, 0});
    h.Step();
    VirtualCamera& b = MakeCamera("B", 20, {10, 0, 0});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
    EXPECT_FALSE(a.IsLive());
    EXPECT_EQ(cuts, 2);
    EXPECT_TRUE(brain->IsBlending());
    h.StepSeconds(0.5f);
    const float x = brain->GetTransform().GetPosition().x;
    EXPECT_GT(x, 3.0f);
    EXPECT_LT(x, 7.0f);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->GetTransform().GetPosition().x, 10.0f, 1e-4f);
}

TEST_F(BrainFixture, SwitchingOffTheLiveCameraFallsBackAndTieGoesToLaterOne) {
    VirtualCamera& a = MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera& b = MakeCamera("B", 10, {5, 0, 0});
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
    b.GetGameObject().SetActive(false);
    h.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
    EXPECT_EQ(cuts, 2);
}

TEST_F(BrainFixture, UnsubscribedListenerHearsNoMoreCuts) {
    MakeCamera("A", 10, {0, 0, 0});
    h.Step();
    sub.Reset();
    MakeCamera("B", 11, {0, 0, 0});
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
    const CameraState s = cam.ComputeState(0.0f);
    EXPECT_NEAR(s.Position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(s.Position.y, 4.0f, 1e-4f);
    EXPECT_NEAR(s.Position.z, -10.0f, 1e-4f);
}

} // namespace
