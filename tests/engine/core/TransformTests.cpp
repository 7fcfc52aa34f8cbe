/*
 * Checks that world poses are derived from local ones through the parent chain, and how
 * reparenting affects pose, child order and active state. Setters take effect at once: no test
 * here steps the harness, which is used for its world and its log count. Positions are compared
 * with a tolerance because rotations bring in rounding.
 */
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

using namespace engine;

using engine::testing::ExpectNear;

TEST(Transform, WorldPoseFollowsTheParentChain) {
    engine::testing::Harness h;
    auto& parent = CreateObject("p");
    parent.GetTransform().SetLocalPosition(Vector3(10, 0, 0));
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale(Vector3(2, 2, 2));
    auto& child = CreateObject("c", &parent.GetTransform());
    child.GetTransform().SetLocalPosition(Vector3(0, 0, 1));
    // +z rotated 90 degrees about y is +x; scaled by 2.
    ExpectNear(child.GetTransform().GetPosition(), Vector3(12, 0, 0));
    // The way back: (12, 0, 0) less the parent's position is (2, 0, 0), which unrotates to (0, 0,
    // 2) and halves to (0, 0, 1); taking off the child's own offset leaves the origin.
    ExpectNear(child.GetTransform().InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 0));
    child.GetTransform().SetPosition(Vector3(10, 4, 0));
    // The child is now 4 above the parent in world space; turning about y leaves that direction
    // alone, and the parent's scale of 2 halves it to 2.
    ExpectNear(child.GetTransform().GetLocalPosition(), Vector3(0, 2, 0));
}

TEST(Transform, SetParentKeepsWorldOrLocalPose) {
    engine::testing::Harness h;
    auto& parent = CreateObject("p");
    parent.GetTransform().SetPosition(Vector3(5, 0, 0));
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    // Both passes add a child to the same parent, which is why two children are expected after the
    // loop.
    for (bool keepWorld : {true, false}) {
        auto& o = CreateObject("o");
        o.GetTransform().SetPosition(Vector3(1, 1, 1));
        o.GetTransform().SetParent(&parent.GetTransform(), keepWorld);
        if (keepWorld) {
            ExpectNear(o.GetTransform().GetPosition(), Vector3(1, 1, 1));
            // The parent is turned by 90 degrees, so keeping the world pose means that the child's
            // local rotation had to change to cancel it.
            EXPECT_TRUE(Quaternion::SameRotation(o.GetTransform().GetRotation(), Quaternion::Identity(), 1e-4f));
        } else {
            ExpectNear(o.GetTransform().GetLocalPosition(), Vector3(1, 1, 1));
        }
        EXPECT_EQ(o.GetTransform().GetParent(), &parent.GetTransform());
    }
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    EXPECT_EQ(parent.GetTransform().GetChild(1).GetGameObject().GetName(), "o");
    // With two children the valid indices are 0 and 1; an index equal to the count throws instead
    // of returning null.
    EXPECT_THROW((void)parent.GetTransform().GetChild(2), IndexOutOfRangeException);
}

TEST(Transform, ChildOrderFindAndCycleRefusal) {
    engine::testing::Harness h;
    auto& root = CreateObject("root");
    auto& a = CreateObject("a", &root.GetTransform());
    auto& b = CreateObject("b", &root.GetTransform());
    CreateObject("deep", &b.GetTransform());
    // Moving b to the front shifts a from index 0 to 1, without any change of parent.
    b.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(&root.GetTransform().GetChild(0), &b.GetTransform());
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 1);
    // The path is relative to the transform it is called on, with a slash between levels; a path
    // that matches nothing gives null.
    EXPECT_EQ(root.GetTransform().Find("b/deep")->GetGameObject().GetName(), "deep");
    EXPECT_EQ(root.GetTransform().Find("nope"), nullptr);
    // The root would become a child of its own child. The call is refused with a logged error
    // rather than an exception, and the root keeps having no parent.
    root.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(root.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(h.CountLogs(LogType::Error), 1);
}

TEST(Transform, ReparentingUnderAnInactiveParentSwitchesOff) {
    engine::testing::Harness h;
    struct Flag : Behaviour {
        bool On = false;
        void OnSwitchedOn() override { On = true; }
        void OnSwitchedOff() override { On = false; }
    };
    auto& off = CreateObject("off");
    off.SetActive(false);
    auto& o = CreateObject("o");
    auto& flag = o.AddComponent<Flag>();
    // The component is switched on while it is being added, with no frame in between.
    EXPECT_TRUE(flag.On);
    // The object itself is never deactivated; it goes off because activity depends on the whole
    // parent chain.
    o.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(flag.On);
}
