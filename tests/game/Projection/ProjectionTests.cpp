/*
 * Checks that the code dealing with a section's plane agrees on what each plane means: mapping
 * flat motion to world axes, choosing rigidbody constraints and reading a plane back from a
 * rotation. The first tests are tables of plane values with their expected numbers. The later ones
 * use scene objects, where SceneRoot takes its pose and plane from a placeholder, and the
 * components below it use that root to find their plane or their authored position.
 */
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Physics2D3D/OrbitVisualizer.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "engine/physics/Rigidbody.h"
#include "game/Projection/MotionProjector.h"
#include "game/Projection/ProjectedRigidBodyConstrainer.h"
#include "game/Projection/ProjectionXYZExtensions_RBConstraints.h"
#include "game/Projection/ProjectionXYZExtensions_VectorMult.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;
using Kestrane::Physics2D3D::SceneRoot;
using Kestrane::Physics2D3D::TransformToProjection;
using namespace Kestrane::Projection;

namespace {
// A value with no named plane behind it. The tables below expect it to be handled like
// InvalidProjection, which gives the front plane's results.
constexpr ProjectionXYZ kUnlisted = static_cast<ProjectionXYZ>(7);

using engine::testing::ExpectNear;
} // namespace

// Projecting (1, 0) and (0, 1) gives the two world axes of a plane, which fixes the mapping
// completely as long as it is linear.
TEST(MotionProjector, EachPlaneMapsHorizontalAndVerticalOntoItsAxes) {
    struct Case {
        ProjectionXYZ plane;
        Vector3 horizontal; // Project(plane, 1, 0)
        Vector3 vertical;   // Project(plane, 0, 1)
    };
    const Case cases[] = {
        {ProjectionXYZ::Front_XplusYplus, {1, 0, 0}, {0, 1, 0}},
        {ProjectionXYZ::Right_ZplusYplus, {0, 0, 1}, {0, 1, 0}},
        {ProjectionXYZ::Back_XminusYplus, {-1, 0, 0}, {0, 1, 0}},
        {ProjectionXYZ::Top_XplusZplus, {1, 0, 0}, {0, 0, 1}},
        {ProjectionXYZ::Left_ZminusYplus, {0, 0, -1}, {0, 1, 0}},
        {ProjectionXYZ::Bot_XplusZminus, {1, 0, 0}, {0, 0, -1}},
        {ProjectionXYZ::InvalidProjection, {1, 0, 0}, {0, 1, 0}},
        {kUnlisted, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.plane));
        EXPECT_EQ(MotionProjector::Project(c.plane, 1, 0), c.horizontal);
        EXPECT_EQ(MotionProjector::Project(c.plane, 0, 1), c.vertical);
        // Checks the linearity with uneven factors and a negative one: on the right plane (2, -3)
        // becomes (0, -3, 2).
        EXPECT_EQ(MotionProjector::Project(c.plane, 2, -3), c.horizontal * 2 + c.vertical * -3);
    }
}

// The numbers are sums of bits: 2, 4 and 8 freeze position on x, y and z, and 16, 32 and 64 freeze
// rotation about them. A plane freezes movement along its normal and rotation about its other two
// axes, so the front plane has 8 and 16 + 32 = 48.
TEST(RBConstraints, FlagsLockTheNormalAndTheInPlaneRotations) {
    struct Case {
        ProjectionXYZ plane;
        int position, rotation, locked, free;
    };
    const Case cases[] = {
        {ProjectionXYZ::Front_XplusYplus, 8, 48, 120, 56},
        {ProjectionXYZ::Back_XminusYplus, 8, 48, 120, 56},
        {ProjectionXYZ::Right_ZplusYplus, 2, 96, 114, 98},
        {ProjectionXYZ::Left_ZminusYplus, 2, 96, 114, 98},
        {ProjectionXYZ::Top_XplusZplus, 4, 80, 116, 84},
        {ProjectionXYZ::Bot_XplusZminus, 4, 80, 116, 84},
        {ProjectionXYZ::InvalidProjection, 8, 48, 120, 56},
        {kUnlisted, 8, 48, 120, 56},
    };
    using RB = ProjectionXYZExtensions_RBConstraints;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.plane));
        EXPECT_EQ(RB::GetPositionConstraints(c.plane), c.position);
        EXPECT_EQ(RB::GetRotationConstraints(c.plane), c.rotation);
        // With false the rotation about the normal is frozen as well. For the front plane that is
        // 8 + 48 + 64 = 120, while true leaves out the 64 and gives 56.
        EXPECT_EQ(RB::GetRigidbodyConstraints(c.plane, false), c.locked);
        EXPECT_EQ(RB::GetRigidbodyConstraints(c.plane, true), c.free);
    }
}

// Opposite planes share one positive axis, so the result names the axis and not the side: Right
// and Left both give (1, 0, 0).
TEST(VectorMult, ForceAxisIsThePlaneNormal) {
    using VM = ProjectionXYZExtensions_VectorMult;
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::Right_ZplusYplus), Vector3(1, 0, 0));
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::Left_ZminusYplus), Vector3(1, 0, 0));
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::Top_XplusZplus), Vector3(0, 1, 0));
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::Bot_XplusZminus), Vector3(0, 1, 0));
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::Front_XplusYplus), Vector3(0, 0, 1));
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::Back_XminusYplus), Vector3(0, 0, 1));
    EXPECT_EQ(VM::GetForceVectorMult(ProjectionXYZ::InvalidProjection), Vector3(0, 0, 1));
}

TEST(TransformToProjection, PresetsHaveTheirQuaternionsAndCarryLocalAxesLikeProject) {
    // A quaternion holds the sine and cosine of half the angle. For a 90 degree turn both are
    // those of 45 degrees, 0.7071068, and a turn by -90 only changes the sign of the sine part.
    const float s = 0.7071068f;
    struct Case {
        Quaternion preset;
        Vector3 euler;
        Quaternion expected;
        ProjectionXYZ plane;
    };
    using P = TransformToProjection::Presets;
    const Case cases[] = {
        {P::front, {0, 0, 0}, {0, 0, 0, 1}, ProjectionXYZ::Front_XplusYplus},
        {P::right, {0, -90, 0}, {0, -s, 0, s}, ProjectionXYZ::Right_ZplusYplus},
        {P::left, {0, 90, 0}, {0, s, 0, s}, ProjectionXYZ::Left_ZminusYplus},
        {P::back, {0, 180, 0}, {0, 1, 0, 0}, ProjectionXYZ::Back_XminusYplus},
        {P::top, {90, 0, 0}, {s, 0, 0, s}, ProjectionXYZ::Top_XplusZplus},
        {P::bottom, {-90, 0, 0}, {-s, 0, 0, s}, ProjectionXYZ::Bot_XplusZminus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.plane));
        // Preset and Euler conversion are each compared with the literal values, so a shared
        // mistake in both would still be noticed. The signs have to match here, although From also
        // accepts the negated form.
        const Quaternion fromEuler = Quaternion::Euler(c.euler);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.preset[i], c.expected[i], 1e-5f);
            EXPECT_NEAR(fromEuler[i], c.expected[i], 1e-5f);
        }
        EXPECT_EQ(TransformToProjection::From(c.preset), c.plane);
        // A section authored in the front plane and rotated by the preset moves as Project maps.
        ExpectNear(c.preset * Vector3(1, 0, 0), MotionProjector::Project(c.plane, 1, 0));
        // With the line above this ties the presets to the projection table. The right preset, for
        // instance, carries (1, 0, 0) to (0, 0, 1), which is what Project gives for (1, 0).
        ExpectNear(c.preset * Vector3(0, 1, 0), MotionProjector::Project(c.plane, 0, 1));
    }
}

TEST(TransformToProjection, MatchNeedsEveryComponentStrictlyWithinTolerance) {
    // Left is (0, s, 0, s) and right is (0, -s, 0, s) with s about 0.707. They differ only in the
    // sign of y, so comparing absolute values would mix them up.
    EXPECT_EQ(TransformToProjection::From(Quaternion::Euler(0, 90, 0)), ProjectionXYZ::Left_ZminusYplus);
    EXPECT_EQ(TransformToProjection::From(Quaternion::Euler(0, -90, 0)), ProjectionXYZ::Right_ZplusYplus);
    // Halfway turns must match no plane. At 45 degrees the sine part is about 0.383, far from both
    // 0 and 0.707.
    for (const Vector3& euler : {Vector3(45, 0, 0), Vector3(0, 45, 0), Vector3(0, 0, 45)}) {
        EXPECT_EQ(TransformToProjection::From(Quaternion::Euler(euler)), ProjectionXYZ::InvalidProjection);
    }
    // Raw (unnormalised) components so the tolerance edge is exact.
    EXPECT_EQ(TransformToProjection::From(Quaternion(0.009f, 0, 0, 1)), ProjectionXYZ::Front_XplusYplus);
    EXPECT_EQ(TransformToProjection::From(Quaternion(0.0101f, 0, 0, 1)), ProjectionXYZ::InvalidProjection);
    EXPECT_EQ(TransformToProjection::From(Quaternion(0, 1, 0, 0.0101f)), ProjectionXYZ::InvalidProjection);
    // Exactly 0.01 off a zero component is the one case where "within" and "up to" differ.
    for (const Quaternion& edge : {Quaternion(0.01f, 0, 0, 1), Quaternion(0, -0.01f, 0, 1), Quaternion(0, 0, 0.01f, 1),
                                   Quaternion(0, 1, 0, 0.01f), Quaternion(0, 1, -0.01f, 0)}) {
        EXPECT_EQ(TransformToProjection::From(edge), ProjectionXYZ::InvalidProjection)
            << edge.x << ", " << edge.y << ", " << edge.z << ", " << edge.w;
    }
    EXPECT_FALSE(TransformToProjection::NearlyEqual(0.0f, 0.01f));
    EXPECT_FALSE(TransformToProjection::NearlyEqual(-0.01f, 0.0f));
    // Off by 0.009 passes and off by 0.02 does not, so the tolerance works the same around 1 as
    // around 0.
    EXPECT_TRUE(TransformToProjection::NearlyEqual(1.0f, 1.009f));
    EXPECT_FALSE(TransformToProjection::NearlyEqual(1.0f, 1.02f));
}

// A quaternion and its negation are the same rotation; the plane read must not depend on the
// sign a chain of rotations happens to produce.
TEST(TransformToProjection, NegatedQuaternionReadsAsTheSamePlane) {
    using P = TransformToProjection::Presets;
    const std::pair<Quaternion, ProjectionXYZ> cases[] = {
        {P::front, ProjectionXYZ::Front_XplusYplus}, {P::right, ProjectionXYZ::Right_ZplusYplus},
        {P::left, ProjectionXYZ::Left_ZminusYplus},  {P::back, ProjectionXYZ::Back_XminusYplus},
        {P::top, ProjectionXYZ::Top_XplusZplus},     {P::bottom, ProjectionXYZ::Bot_XplusZminus},
    };
    for (const auto& [q, plane] : cases) {
        SCOPED_TRACE(engine::EnumName(plane));
        // All four components change sign together. The negated right preset (0, s, 0, -s) must
        // still read as right, although its y is now that of the left preset.
        EXPECT_EQ(TransformToProjection::From(Quaternion(-q.x, -q.y, -q.z, -q.w)), plane);
    }
    EXPECT_EQ(TransformToProjection::From(Quaternion(0, -1, 0, 0)), ProjectionXYZ::Back_XminusYplus);
    // Two half turns composed: 360 degrees about y gives (0, 0, 0, -1), the identity rotation.
    EXPECT_EQ(TransformToProjection::From(P::back * P::back), ProjectionXYZ::Front_XplusYplus);
}

// Neither object is turned by a right angle locally. The child's 45 degrees on top of the parent's
// 45 make 90 in the world, so a plane read from the local rotation would be invalid.
TEST(TransformToProjection, ReadsTheWorldRotationOfATransform) {
    engine::testing::Harness h;
    auto& parent = engine::CreateObject("parent");
    parent.GetTransform().SetLocalEulerAngles({0, 45, 0});
    auto& child = engine::CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalEulerAngles({0, 45, 0});
    EXPECT_EQ(TransformToProjection::From(child.GetTransform()), ProjectionXYZ::Left_ZminusYplus);
    EXPECT_EQ(TransformToProjection::From(parent.GetTransform()), ProjectionXYZ::InvalidProjection);
}

// Two separate objects without a parent: the placeholder gives the pose and the root receives it.
// The harness comes first because the members below create objects as they are initialised.
class SceneRootTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::GameObject& placeholder = engine::CreateObject("placeholder");
    engine::GameObject& rootObject = engine::CreateObject("root");
    SceneRoot& root = rootObject.AddComponent<SceneRoot>();
};

TEST_F(SceneRootTest, SetRootTransformTakesPoseAndPlaneOfThePlaceholder) {
    EXPECT_EQ(root.Projection, ProjectionXYZ::Front_XplusYplus);
    placeholder.GetTransform().SetPosition({10, -2, 3});
    placeholder.GetTransform().SetEulerAngles({90, 0, 0});
    root.SetRootTransform(placeholder.GetTransform());
    ExpectNear(rootObject.GetTransform().GetPosition(), {10, -2, 3});
    EXPECT_EQ(root.Projection, ProjectionXYZ::Top_XplusZplus);

    // Turned one and a half times: the quaternion comes out as the negation of the back preset.
    placeholder.GetTransform().SetRotation(Quaternion::Euler(0, 540, 0));
    // Half of 540 is 270 degrees with a sine of -1, which gives about (0, -1, 0, 0), while the
    // back preset is (0, 1, 0, 0).
    root.SetRootTransform(placeholder.GetTransform());
    EXPECT_EQ(root.Projection, ProjectionXYZ::Back_XminusYplus);

    // No plane fits 30 degrees. The root then reports an invalid plane and does not keep the back
    // plane from the call before.
    placeholder.GetTransform().SetEulerAngles({0, 30, 0});
    root.SetRootTransform(placeholder.GetTransform());
    EXPECT_EQ(root.Projection, ProjectionXYZ::InvalidProjection);
}

// Passing false turns a point about the root's position as the root is turned, and passing true
// turns it back, like RemoveRootRotation. With the root still unrotated both leave the point
// alone.
TEST_F(SceneRootTest, RemoveRootRotationUndoesApplyAboutTheRootPosition) {
    const Vector3 point(4, 5, -1);
    ExpectNear(root.ApplyRootRotation(point, false), point);
    ExpectNear(root.RemoveRootRotation(point), point);

    rootObject.GetTransform().SetPosition({1, 2, 3});
    rootObject.GetTransform().SetEulerAngles({0, 90, 0}); // left plane
    // Authored one unit right of the root: in the left plane that is one unit along -z.
    ExpectNear(root.ApplyRootRotation({2, 2, 3}, false), {1, 2, 2});
    // The way back: (1, 2, 2) less the root's (1, 2, 3) is (0, 0, -1), which turns back into (1,
    // 0, 0) and so gives (2, 2, 3).
    ExpectNear(root.RemoveRootRotation({1, 2, 2}), {2, 2, 3});
    const Vector3 there = root.ApplyRootRotation(point, false);
    ExpectNear(root.ApplyRootRotation(there, true), point);
}

TEST_F(SceneRootTest, OrbitVisualizerMarksTheAuthoredPositionUnderItsRoot) {
    rootObject.GetTransform().SetEulerAngles({0, -90, 0}); // right plane: authored +x is world +z
    auto& marked = engine::CreateObject("marked", &rootObject.GetTransform());
    marked.GetTransform().SetLocalPosition({3, 1, 0});
    auto& viz = marked.AddComponent<Kestrane::Physics2D3D::OrbitVisualizer>();
    viz.OnEditorDraw();
    ASSERT_TRUE(viz.LastMarker().has_value());
    // The object's world position is (0, 1, 3). Taking the root's turn out again brings back the
    // authored (3, 1, 0).
    ExpectNear(viz.LastMarker()->Center, {3, 1, 0});
    EXPECT_FLOAT_EQ(viz.LastMarker()->Radius, 0.25f);
    EXPECT_EQ(viz.LastMarker()->Colour, engine::Color(0, 1, 0, 1));

    auto& loose = engine::CreateObject("loose").AddComponent<Kestrane::Physics2D3D::OrbitVisualizer>();
    loose.OnEditorDraw();
    // With no SceneRoot above it there is no rotation to undo, so no marker is drawn.
    EXPECT_FALSE(loose.LastMarker().has_value());
}

TEST_F(SceneRootTest, ConstrainerTakesTheRootsPlaneWhenSwitchedOn) {
    root.Projection = ProjectionXYZ::Top_XplusZplus;
    auto& free = engine::CreateObject("free", &rootObject.GetTransform());
    auto& freeBody = free.AddComponent<engine::Rigidbody>();
    auto& freeC = free.AddComponent<ProjectedRigidBodyConstrainer>();
    EXPECT_EQ(freeC.Projection, ProjectionXYZ::Top_XplusZplus);
    // 4 freezes movement along y, the normal of the top plane, and 16 + 64 freeze rotation about x
    // and z. Turning about y stays free.
    EXPECT_EQ(static_cast<int>(freeBody.GetConstraints()), 84);

    auto& locked = engine::CreateObject("locked", &rootObject.GetTransform());
    auto& lockedBody = locked.AddComponent<engine::Rigidbody>();
    // The constrainer sets its flags when it is switched on. The object is made inactive first, so
    // that RotatesOnLocalZ is already false at that moment; the result then includes 32 as well
    // and is 84 + 32 = 116.
    locked.SetActive(false);
    locked.AddComponent<ProjectedRigidBodyConstrainer>().RotatesOnLocalZ = false;
    locked.SetActive(true);
    EXPECT_EQ(static_cast<int>(lockedBody.GetConstraints()), 116);

    // A later change of the root's plane is not followed.
    root.Projection = ProjectionXYZ::Left_ZminusYplus;
    EXPECT_EQ(freeC.Projection, ProjectionXYZ::Top_XplusZplus);

    // Without a root: flags and plane stay as they were.
    auto& loose = engine::CreateObject("loose");
    auto& looseBody = loose.AddComponent<engine::Rigidbody>();
    looseBody.SetConstraints(engine::RigidbodyConstraints::FreezePositionX);
    auto& looseC = loose.AddComponent<ProjectedRigidBodyConstrainer>();
    EXPECT_EQ(looseC.Projection, ProjectionXYZ::InvalidProjection);
    EXPECT_EQ(static_cast<int>(looseBody.GetConstraints()), 2);
}
