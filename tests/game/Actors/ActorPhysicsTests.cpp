// Real bodies: heroes driven by the named axes on each of the six planes, stopped by a wall
// through the contact points the simulation reports.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/HeroInputs/CompositeInput.h"
#include "game/Actors/AbstractHero.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "game/Projection/MotionProjector.h"
#include "game/Sections/SectionTransitions.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using engine::Quaternion;
using engine::Vector3;
using Kestrane::Physics2D3D::TransformToProjection;
using Kestrane::Projection::MotionProjector;
using Kestrane::Projection::ProjectionXYZ;

namespace {
// The plainest hero: the named axes plus the pointer, no behaviour of its own.
class AxisHero final : public Kestrane::Actors::AbstractHero<Kestrane::ActorMovers::HeroInputs::CompositeInput> {};

struct PlaneCase {
    Quaternion rotation;
    ProjectionXYZ plane;
};
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << engine::EnumName(c.plane); }

class HeroOnPlane : public ::testing::TestWithParam<PlaneCase> {
protected:
    engine::testing::Harness h{0.02f};
    engine::GameObject* rootObject = nullptr;
    AxisHero* hero = nullptr;
    engine::Rigidbody* body = nullptr;
    const Vector3 origin{4, -3, 7};

    void SetUp() override {
        TestPlatform::Install(true); // the named axes count only with a physical keyboard
        Kestrane::Sections::SectionTransitions::SetTransitionTime(0.25f); // a 0.2 s motion hold
        rootObject = &engine::CreateObject("SceneRoot");
        rootObject->GetTransform().SetPositionAndRotation(origin, GetParam().rotation);
        auto& root = rootObject->AddComponent<Kestrane::Physics2D3D::SceneRoot>();
        auto& placeholder = engine::CreateObject("placeholder");
        placeholder.GetTransform().SetPositionAndRotation(origin, GetParam().rotation);
        root.SetRootTransform(placeholder.GetTransform());

        // A wall three units to the authored right of the hero.
        auto& wall = engine::CreateObject("wall", &rootObject->GetTransform());
        wall.GetTransform().SetLocalPosition({3, 0, 0});
        wall.AddComponent<engine::BoxCollider>().SetSize({1, 6, 6});

        auto& heroObject = engine::CreateObject("hero", &rootObject->GetTransform());
        body = &heroObject.AddComponent<engine::Rigidbody>();
        heroObject.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        hero = &heroObject.AddComponent<AxisHero>();
    }

    // The hero's position in the authored frame, relative to the root.
    Vector3 Authored() const {
        return Quaternion::Inverse(rootObject->GetTransform().GetRotation()) * (hero->GetTransform().GetPosition() - origin);
    }
};
} // namespace

TEST_P(HeroOnPlane, AxisInputMovesInThePlaneOnlyAndTheWallStopsIt) {
    const ProjectionXYZ plane = GetParam().plane;
    h.Step(3);
    ASSERT_EQ(hero->Projection(), plane);

    // Up first: motion along the plane's vertical world axis, nothing along its normal.
    h.Input().SetAxis("Vertical", 1.0f);
    h.StepSeconds(0.4f); // the hold, then a little rise
    h.Input().SetAxis("Vertical", 0.0f);
    h.Step();
    const Vector3 risen = Authored();
    EXPECT_GT(risen.y, 0.2f);
    EXPECT_NEAR(risen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(risen.z, 0.0f, 1e-3f);

    // Then right, into the wall.
    h.Input().SetAxis("Horizontal", 1.0f);
    h.Step(5);
    const Vector3 worldVelocity = body->GetVelocity();
    const Vector3 expectedDirection = MotionProjector::Project(plane, 5, 0);
    EXPECT_NEAR(worldVelocity.x, expectedDirection.x, 1e-3f);
    EXPECT_NEAR(worldVelocity.y, expectedDirection.y, 1e-3f);
    EXPECT_NEAR(worldVelocity.z, expectedDirection.z, 1e-3f);

    h.StepSeconds(1.5f); // far longer than the 0.4 s the hero needs to reach the wall
    const Vector3 stopped = Authored();
    EXPECT_NEAR(stopped.x, 2.0f, 0.1f); // sphere against the wall's face at 2.5
    EXPECT_NEAR(stopped.y, risen.y, 1e-2f);
    EXPECT_NEAR(stopped.z, 0.0f, 1e-3f);
    EXPECT_FALSE(hero->WallEnforcer().RightEnabled);
    EXPECT_TRUE(hero->WallEnforcer().LeftEnabled);
    EXPECT_LT(body->GetVelocity().Magnitude(), 1e-3f);

    // Away from the wall is still free.
    h.Input().SetAxis("Horizontal", -1.0f);
    h.StepSeconds(0.3f);
    EXPECT_LT(Authored().x, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    SixPlanes, HeroOnPlane,
    ::testing::Values(PlaneCase{TransformToProjection::Presets::front, ProjectionXYZ::Front_XplusYplus},
                      PlaneCase{TransformToProjection::Presets::right, ProjectionXYZ::Right_ZplusYplus},
                      PlaneCase{TransformToProjection::Presets::left, ProjectionXYZ::Left_ZminusYplus},
                      PlaneCase{TransformToProjection::Presets::back, ProjectionXYZ::Back_XminusYplus},
                      PlaneCase{TransformToProjection::Presets::top, ProjectionXYZ::Top_XplusZplus},
                      PlaneCase{TransformToProjection::Presets::bottom, ProjectionXYZ::Bot_XplusZminus}),
    [](const auto& info) { return std::string(engine::EnumName(info.param.plane)); });
