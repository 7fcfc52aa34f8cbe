/*
 * Steps small physics worlds and checks how rigidbodies move, how they react to settings and
 * forces, and which body a collider belongs to. The tests set up objects, change them by code,
 * step the simulation and read the result back from the Transform, the Rigidbody or a raycast.
 * Expected positions are velocity times step count times kStep, which is 0.02 s, and this holds
 * while nothing else pushes the body. Some calls show at once and others at the next step, so the
 * order of setting, stepping and reading is part of what is checked.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::physics_test {
namespace {

// One step of 0.02 s moves the ball from (1, 2, 3) to (1.06, 2, 2.96), and ten steps bring it to
// (1.6, 2, 2.6). The second check allows a larger error because rounding adds up over the steps.
TEST(RigidbodyMotion, VelocityMovesByVelocityTimesStepEachStep) {
    PhysicsWorld w;
    GameObject& o = CreateObject("ball");
    Rigidbody& body = w.Body(o, {1.0f, 2.0f, 3.0f});
    o.AddComponent<SphereCollider>();
    const Vector3 v{3.0f, 0.0f, -2.0f};
    body.SetVelocity(v);
    w.h.Step();
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), Vector3{1.0f, 2.0f, 3.0f} + v * kStep, 1e-5f));
    w.h.Step(9);
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), Vector3{1.0f, 2.0f, 3.0f} + v * (10 * kStep), 1e-4f));
    EXPECT_TRUE(WithinDistance(body.GetVelocity(), v, 1e-5f));
}

TEST(RigidbodyMotion, GravityOnlyWhenAsked) {
    PhysicsWorld w;
    GameObject& a = CreateObject("floating");
    Rigidbody& floating = w.Body(a, {0.0f, 0.0f, 0.0f});
    a.AddComponent<SphereCollider>();
    GameObject& b = CreateObject("falling");
    Rigidbody& falling = w.Body(b, {5.0f, 0.0f, 0.0f});
    b.AddComponent<SphereCollider>();
    // Gravity is a switch on the body, so two bodies in one world can differ. The falling one
    // gains 9.81 * 0.02 per step, which makes about -1.96 m/s after ten steps.
    falling.SetUseGravity(true);
    EXPECT_FALSE(floating.GetUseGravity());
    w.h.Step(10);
    EXPECT_TRUE(WithinDistance(a.GetTransform().GetPosition(), Vector3::Zero()));
    EXPECT_NEAR(falling.GetVelocity().y, -9.81f * 10 * kStep, 1e-3f);
    EXPECT_LT(b.GetTransform().GetPosition().y, -0.1f);
    // Gravity is shared by the world and can change while bodies fall. Setting it to zero ends the
    // acceleration but keeps the speed already gained, so vy must stay as it was.
    Physics::SetGravity({0.0f, 0.0f, 0.0f});
    const float vy = falling.GetVelocity().y;
    w.h.Step(5);
    EXPECT_NEAR(falling.GetVelocity().y, vy, 1e-5f);
}

TEST(RigidbodyMotion, MovePositionAndSetPositionApplyAtTheNextStep) {
    PhysicsWorld w;
    GameObject& o = CreateObject("mover");
    Rigidbody& body = w.Body(o, Vector3::Zero());
    o.AddComponent<BoxCollider>();
    body.MovePosition({4.0f, 0.0f, 0.0f});
    // The object is still at its old place here, since the move waits for the step.
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), Vector3::Zero()));
    w.h.Step();
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {4.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(WithinDistance(body.GetVelocity(), Vector3::Zero()));  // a placement, not a push

    body.SetPosition({-2.0f, 1.0f, 0.0f});
    body.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The body already answers with the requested position while the Transform still shows the old
    // one. Code that needs the new place before the next step has to ask the body.
    EXPECT_TRUE(WithinDistance(body.GetPosition(), {-2.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {4.0f, 0.0f, 0.0f}));
    w.h.Step();
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {-2.0f, 1.0f, 0.0f}));
    EXPECT_LT(Quaternion::Angle(o.GetTransform().GetRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.01f);
}

// The box reaches 0.5 to each side and so does the ball, so there is a gap of 0.6 between them at
// the start. The box moves 0.05 per step, or 2.5 m/s, and its face ends at x = 0.5. A ball that is
// not overlapped must then have its centre near 1.0 or beyond; 0.9 leaves room for a little
// penetration.
TEST(RigidbodyMotion, KinematicMovePushesDynamicBodies) {
    PhysicsWorld w;
    GameObject& pusher = CreateObject("pusher");
    Rigidbody& kinematic = w.Body(pusher, {-1.0f, 0.0f, 0.0f});
    kinematic.SetIsKinematic(true);
    pusher.AddComponent<BoxCollider>();
    GameObject& ball = CreateObject("ball");
    Rigidbody& dynamic = w.Body(ball, {0.6f, 0.0f, 0.0f});
    ball.AddComponent<SphereCollider>();
    for (int i = 1; i <= 20; ++i) {
        kinematic.MovePosition({-1.0f + 0.05f * i, 0.0f, 0.0f});
        w.h.Step();
    }
    // The kinematic box arrives exactly where it was sent, so the ball has not slowed it down.
    EXPECT_TRUE(WithinDistance(pusher.GetTransform().GetPosition(), {0.0f, 0.0f, 0.0f}, 1e-4f));
    EXPECT_GT(ball.GetTransform().GetPosition().x, 0.9f);
    EXPECT_GT(dynamic.GetVelocity().x, 0.5f);
}

TEST(RigidbodyMotion, StaticColliderMovedByCodePushesLikeAKinematicBody) {
    PhysicsWorld w;
    GameObject& door = CreateObject("door");
    door.GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    door.AddComponent<BoxCollider>();
    GameObject& ball = CreateObject("ball");
    Rigidbody& body = w.Body(ball, {0.6f, 0.0f, 0.0f});
    ball.AddComponent<SphereCollider>();
    // One step with the door at rest, so that its first move starts from a place the simulation
    // has already seen.
    w.h.Step();
    for (int i = 1; i <= 20; ++i) {
        // The door has no Rigidbody, so its Transform is the thing that gets moved. The physics
        // has to work out a speed from the change, or the ball would be shoved aside without
        // gaining velocity.
        door.GetTransform().SetPosition({-1.0f + 0.05f * i, 0.0f, 0.0f});
        w.h.Step();
    }
    EXPECT_GT(ball.GetTransform().GetPosition().x, 0.9f);
    EXPECT_GT(body.GetVelocity().x, 0.5f);
}

TEST(RigidbodyMotion, KinematicSwitchStopsAndRestoresSimulation) {
    PhysicsWorld w;
    GameObject& o = CreateObject("body");
    Rigidbody& body = w.Body(o, Vector3::Zero());
    o.AddComponent<SphereCollider>();
    body.SetUseGravity(true);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    w.h.Step(5);
    body.SetIsKinematic(true);
    // Taken after the switch, so it is the place where the body must stay. Gravity is still on and
    // a push of 100 follows, and neither may move a kinematic body.
    const Vector3 held = o.GetTransform().GetPosition();
    body.AddForce({100.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    w.h.Step(10);
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), held, 1e-5f));

    // Gravity goes off and the velocity is set anew, so the expected path is a plain 2 * 0.1 = 0.2
    // along Z. Any leftover of the old speed, of gravity or of the ignored push would show up on X
    // or Y.
    body.SetIsKinematic(false);
    body.SetUseGravity(false);
    body.SetVelocity({0.0f, 0.0f, 2.0f});
    w.h.Step(5);
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), held + Vector3{0.0f, 0.0f, 2.0f} * (5 * kStep), 1e-4f));
}

// One row of the table: the flags to set and what is left of both velocities afterwards. A frozen
// axis reads 0 and the others keep their value.
struct FreezeCase {
    RigidbodyConstraints constraints;
    Vector3 expectedVelocity;         // of a velocity (1, 2, 3)
    Vector3 expectedAngularVelocity;  // of an angular velocity (1, 2, 3)
};

TEST(RigidbodyMotion, FreezeFlagsHoldTheirAxes) {
    using C = RigidbodyConstraints;
    // Pins the numbers behind the flags at compile time. Position uses the bits 2, 4 and 8, which
    // add up to 14; rotation uses 16, 32 and 64, which add up to 112; both together give 126.
    // Renumbering a flag breaks the build here.
    static_assert(static_cast<int>(C::FreezePosition) == 14 && static_cast<int>(C::FreezeRotation) == 112 &&
                  static_cast<int>(C::FreezeAll) == 126);
    static_assert((C::FreezePositionX | C::FreezePositionY | C::FreezePositionZ) == C::FreezePosition);
    const FreezeCase cases[] = {
        {C::None, {1, 2, 3}, {1, 2, 3}},
        {C::FreezePositionX, {0, 2, 3}, {1, 2, 3}},
        {C::FreezePositionY | C::FreezeRotationX, {1, 0, 3}, {0, 2, 3}},
        {C::FreezePositionZ | C::FreezeRotationY, {1, 2, 0}, {1, 0, 3}},
        {C::FreezeRotationZ, {1, 2, 3}, {1, 2, 0}},
        {C::FreezePosition, {0, 0, 0}, {1, 2, 3}},
        {C::FreezeRotation, {1, 2, 3}, {0, 0, 0}},
        {C::FreezeAll, {0, 0, 0}, {0, 0, 0}},
    };
    for (const FreezeCase& c : cases) {
        // Prints the flags as a number when a row fails, for example 14 for a fully frozen
        // position.
        SCOPED_TRACE(static_cast<int>(c.constraints));
        PhysicsWorld w;
        GameObject& o = CreateObject("body");
        Rigidbody& body = w.Body(o, Vector3::Zero());
        o.AddComponent<SphereCollider>();
        body.SetConstraints(c.constraints);
        body.SetVelocity({1, 2, 3});
        body.SetAngularVelocity({1, 2, 3});
        w.h.Step(5);
        EXPECT_TRUE(WithinDistance(body.GetVelocity(), c.expectedVelocity, 1e-4f));
        EXPECT_TRUE(WithinDistance(body.GetAngularVelocity(), c.expectedAngularVelocity, 1e-4f));
        // Five steps last 0.1 s, so a free body ends at (0.1, 0.2, 0.3), while a frozen axis stays
        // at its start. This also catches an axis that reads zero velocity but still drifts.
        EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), c.expectedVelocity * (5 * kStep), 1e-4f));
        // Forces do not get through a frozen axis either.
        body.SetVelocity(Vector3::Zero());
        body.AddForce({10, 10, 10}, ForceMode::Impulse);
        w.h.Step();
        const Vector3 v = body.GetVelocity();
        // Compares only whether each part is zero, so the size of the push does not matter. The
        // zero is exact: a frozen axis may not keep even a tiny rest of the impulse.
        EXPECT_EQ(v.x == 0.0f, c.expectedVelocity.x == 0.0f);
        EXPECT_EQ(v.y == 0.0f, c.expectedVelocity.y == 0.0f);
        EXPECT_EQ(v.z == 0.0f, c.expectedVelocity.z == 0.0f);
    }
}

TEST(RigidbodyMotion, TorqueAsVelocityChangeTurnsAtOnce) {
    PhysicsWorld w;
    GameObject& o = CreateObject("spinner");
    Rigidbody& body = w.Body(o, Vector3::Zero());
    o.AddComponent<BoxCollider>();
    body.AddTorque({0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
    // Read before any step, because a velocity change acts at the call. The second torque adds to
    // the first, 2 + 1 = 3 rad/s.
    EXPECT_TRUE(WithinDistance(body.GetAngularVelocity(), {0.0f, 2.0f, 0.0f}));
    body.AddTorque({0.0f, 1.0f, 0.0f}, ForceMode::VelocityChange);
    w.h.Step(5);
    EXPECT_TRUE(WithinDistance(body.GetAngularVelocity(), {0.0f, 3.0f, 0.0f}, 1e-4f));
    // 3 rad/s for 0.1 s about Y.
    const float degrees = 3.0f * 5 * kStep * 180.0f / 3.14159265f;
    // 3 rad/s for 0.1 s is 0.3 rad, or about 17.2 degrees.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), o.GetTransform().GetRotation()), degrees, 0.05f);
    // A turn about Y leaves the up axis alone, so a tilt would mean that the torque leaked into
    // another axis.
    EXPECT_TRUE(WithinDistance(o.GetTransform().Up(), Vector3::Up(), 1e-4f));
}

TEST(RigidbodyMotion, ForceModesScaleByMassAsDocumented) {
    PhysicsWorld w;
    GameObject& o = CreateObject("heavy");
    Rigidbody& body = w.Body(o, Vector3::Zero());
    o.AddComponent<SphereCollider>();
    body.SetMass(2.0f);
    body.AddForce({4.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // An impulse is divided by the mass, 4 / 2 = 2, and can be read without a step.
    EXPECT_TRUE(WithinDistance(body.GetVelocity(), {2.0f, 0.0f, 0.0f}));
    body.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Force);  // 100 N on 2 kg for one step
    // An acceleration leaves the mass out: 10 * 0.02 = 0.2 m/s along Z, while the force gives 100
    // / 2 * 0.02 = 1 m/s along Y. Both wait for the step, unlike the impulse.
    body.AddForce({0.0f, 0.0f, 10.0f}, ForceMode::Acceleration);
    w.h.Step();
    EXPECT_TRUE(WithinDistance(body.GetVelocity(), {2.0f, 50.0f * kStep, 10.0f * kStep}, 1e-4f));
    w.h.Step();  // continuous forces last one step
    EXPECT_TRUE(WithinDistance(body.GetVelocity(), {2.0f, 50.0f * kStep, 10.0f * kStep}, 1e-4f));
}

TEST(RigidbodyMotion, TransformMovedByCodeCarriesItsBody) {
    PhysicsWorld w;
    GameObject& carrier = CreateObject("carrier");
    GameObject& o = CreateObject("body", &carrier.GetTransform());
    Rigidbody& body = w.Body(o, {0.0f, 0.0f, 0.0f});
    o.AddComponent<SphereCollider>();
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    w.h.Step();
    // Placing the object by its Transform moves the body along and keeps its velocity, so the next
    // step goes on from 10 to 10.02.
    o.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    w.h.Step();
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {10.0f + kStep, 0.0f, 0.0f}, 1e-4f));
    // A parent move changes the world pose without touching the body's own transform.
    carrier.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    w.h.Step();
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {10.0f + 2 * kStep, 5.0f, 0.0f}, 1e-4f));
    RaycastHit hit;
    // The ray checks that the collider was carried along too, not just the Transform. The ball's
    // centre is at y = 5 and its radius is 0.5, so a ray from above meets it at 5.5.
    ASSERT_TRUE(Physics::Raycast({10.0f + 2 * kStep, 20.0f, 0.0f}, Vector3::Down(), 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

TEST(RigidbodyMotion, SystemTakesSwitchedOnBodiesAndForgetsSwitchedOffOnes) {
    PhysicsWorld w;
    auto& system = w.h.GetWorld().GetSystem<PhysicsSystem>();
    EXPECT_EQ(system.BodyCount(), 0);
    GameObject& o = CreateObject("body");
    auto& body = o.AddComponent<Rigidbody>();
    o.AddComponent<SphereCollider>();
    // The counts follow at once, with no step between adding or switching and reading.
    EXPECT_EQ(system.BodyCount(), 1);
    EXPECT_EQ(system.ColliderCount(), 1);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    o.SetActive(false);
    EXPECT_EQ(system.BodyCount(), 0);
    EXPECT_EQ(system.ColliderCount(), 0);
    w.h.Step(3);
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), Vector3::Zero()));
    o.SetActive(true);
    w.h.Step();
    // The velocity set before the object was switched off is still there afterwards, so a single
    // step moves it by 1 * 0.02. The three steps in between count for nothing.
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {kStep, 0.0f, 0.0f}, 1e-5f));
    Destroy(o);
    w.h.Step();
    EXPECT_EQ(system.BodyCount(), 0);
    EXPECT_EQ(system.ColliderCount(), 0);
}

} // namespace
} // namespace engine::physics_test

namespace engine::physics_test {
namespace {

TEST(RigidbodyPlacement, CollidersJoinABodyAddedAboveAndLeaveWhenItGoes) {
    PhysicsWorld w;
    GameObject& root = CreateObject("root");
    GameObject& part = CreateObject("part", &root.GetTransform());
    part.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    auto& sphere = part.AddComponent<SphereCollider>();
    w.h.Step();
    // With no body on the object or above it, the collider is static.
    EXPECT_EQ(sphere.GetAttachedRigidbody(), nullptr);

    Rigidbody& body = w.Body(root, Vector3::Zero());
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    w.h.Step(10);
    // The body was added to the parent after the collider had already been stepped as static, so
    // existing colliders below a new body have to be collected.
    EXPECT_EQ(sphere.GetAttachedRigidbody(), &body);
    RaycastHit hit;
    // Ten steps at 1 m/s bring the sphere to x = 0.2, and its offset of 2 along Z is kept. The hit
    // must name the collider on the child and the body on the root.
    ASSERT_TRUE(Physics::Raycast({10 * kStep, 5.0f, 2.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_EQ(hit.rigidbody, &body);

    // Switching the body off does not take its colliders out of the world. They stay where they
    // are and can still be hit, but without a body.
    body.SetEnabled(false);
    const Vector3 held = root.GetTransform().GetPosition();
    w.h.Step(5);
    EXPECT_TRUE(WithinDistance(root.GetTransform().GetPosition(), held));
    ASSERT_TRUE(Physics::Raycast({held.x, 5.0f, 2.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);  // static again
}

TEST(RigidbodyPlacement, ReparentingAnAncestorMovesCollidersToTheNewBody) {
    PhysicsWorld w;
    GameObject& carrier = CreateObject("carrier");
    Rigidbody& body = w.Body(carrier, Vector3::Zero());
    carrier.AddComponent<SphereCollider>();
    GameObject& mid = CreateObject("mid");
    mid.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    GameObject& part = CreateObject("part", &mid.GetTransform());
    auto& box = part.AddComponent<BoxCollider>();
    w.h.Step();
    // The parent changes in the middle of the chain, so neither the object with the collider nor
    // the one with the body is touched itself. The collider still has to find its new body.
    mid.GetTransform().SetParent(&carrier.GetTransform());
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    w.h.Step(10);
    RaycastHit hit;
    // The ray passes at z = 3, well clear of the carrier's own sphere, so it can only meet the box
    // that was moved over.
    ASSERT_TRUE(Physics::Raycast({10 * kStep, 5.0f, 3.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.rigidbody, &body);
}

TEST(RigidbodySleep, RestingBodySleepsAndWakesWhenMoved) {
    PhysicsWorld w;
    GameObject& o = CreateObject("body");
    Rigidbody& body = w.Body(o, Vector3::Zero());
    o.AddComponent<SphereCollider>();
    w.h.StepSeconds(3.0f);
    EXPECT_TRUE(body.IsSleeping());
    // Setting a velocity has to wake the body, or it would stay asleep and never move.
    body.SetVelocity({0.0f, 0.0f, 1.0f});
    w.h.Step(5);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_TRUE(WithinDistance(o.GetTransform().GetPosition(), {0.0f, 0.0f, 5 * kStep}, 1e-4f));
    // A slow but steady body keeps going.
    body.SetVelocity({0.0f, 0.0f, 0.2f});
    // The resting body above fell asleep within the same three seconds. If slow motion were taken
    // for rest, the velocity would read 0 here instead of 0.2.
    w.h.StepSeconds(3.0f);
    EXPECT_NEAR(body.GetVelocity().z, 0.2f, 1e-4f);
}

TEST(RigidbodyPlacement, TemplateCopiesKeepBodySettings) {
    PhysicsWorld w;
    GameObject& templ = CreateTemplate("templ");
    auto& body = templ.AddComponent<Rigidbody>();
    body.SetMass(3.0f);
    body.SetIsKinematic(true);
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    templ.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    // The settings were made on a template, which takes no part in the simulation, so the copy has
    // to get them from the component itself.
    GameObject& copy = Instantiate(templ);
    auto* copied = copy.GetComponent<Rigidbody>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetMass(), 3.0f);
    EXPECT_TRUE(copied->GetIsKinematic());
    EXPECT_EQ(copied->GetConstraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(copy.GetComponent<BoxCollider>()->GetSize(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(w.h.GetWorld().GetSystem<PhysicsSystem>().BodyCount(), 1);  // the template never joins
}

} // namespace
} // namespace engine::physics_test
