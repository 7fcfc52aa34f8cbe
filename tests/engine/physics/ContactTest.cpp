/*
 * Runs bodies into walls, floors, zones and each other and checks which objects are told, how
 * often and with what data. Recorder components log entries such as "begin:target", made of the
 * event and the other object's name. The tests compare Transitions, where the stay entries do not
 * appear, and count stays apart. An event reaches the object that holds the collider and also the
 * object that holds its body, so the two logs of a compound body can differ.
 */
#include "PhysicsTestSupport.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::physics_test {
namespace {

// Mesh and ConvexMesh use the same cube and differ in the convex setting alone.
enum class Shape { Box, Sphere, Capsule, Mesh, ConvexMesh };

std::shared_ptr<Mesh> UnitCube() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sign on X, Y and Z, which gives the eight corners.
        // For example, i = 5 sets bits 0 and 2 and gives (0.5, -0.5, 0.5). The triangle indices
        // below rely on this order.
        mesh->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    }
    // Two triangles per face.
    mesh->triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                       2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
}

// Every shape spans -0.5..0.5 on X around its object.
Collider& AddShape(GameObject& o, Shape shape) {
    switch (shape) {
    case Shape::Box: return o.AddComponent<BoxCollider>();
    case Shape::Sphere: return o.AddComponent<SphereCollider>();
    case Shape::Capsule: return o.AddComponent<CapsuleCollider>();
    case Shape::Mesh:
    case Shape::ConvexMesh: {
        auto& mesh = o.AddComponent<MeshCollider>();
        mesh.SetConvex(shape == Shape::ConvexMesh);
        mesh.SetSharedMesh(UnitCube());
        return mesh;
    }
    }
    // Reached only with a value outside the enum, since every named shape returns above.
    throw std::logic_error("shape");
}

// One pairing, with the moving shape first. The plain mesh appears only as a target; the mesh that
// moves is the convex one.
struct ContactCase {
    const char* name;
    Shape mover;
    Shape target;
};

// A body (collider on a child object) runs into a static target, rests against it, then leaves.
TEST(Contacts, BeginStayEndWithContactPointsForEveryShape) {
    const ContactCase cases[] = {
        {"sphere->box", Shape::Sphere, Shape::Box},
        {"box->sphere", Shape::Box, Shape::Sphere},
        {"capsule->capsule", Shape::Capsule, Shape::Capsule},
        {"sphere->mesh", Shape::Sphere, Shape::Mesh},
        {"capsule->mesh", Shape::Capsule, Shape::Mesh},
        {"convex mesh->box", Shape::ConvexMesh, Shape::Box},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each pairing, so that objects and log entries of one case cannot reach
        // the next.
        PhysicsWorld w;
        GameObject& target = CreateObject("target");
        AddShape(target, c.target);
        auto& targetLog = target.AddComponent<Recorder>();
        GameObject& mover = CreateObject("mover");
        Rigidbody& body = w.Body(mover, {-3.0f, 0.0f, 0.0f});
        // Without this an off-centre contact could turn the mover, and its resting place and
        // normals would no longer be the same for each shape.
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        auto& bodyLog = mover.AddComponent<Recorder>();
        GameObject& shape = CreateObject("moverShape", &mover.GetTransform());
        AddShape(shape, c.mover);
        auto& shapeLog = shape.AddComponent<Recorder>();

        body.SetVelocity({5.0f, 0.0f, 0.0f});
        w.h.Step(40);
        // Stopped against the target, still touching.
        EXPECT_NEAR(mover.GetTransform().GetPosition().x, -1.0f, 0.05f);
        ASSERT_EQ(shapeLog.Transitions(), std::vector<std::string>{"begin:target"});
        // The mover covers 0.1 per step and has 2 units to go from -3 to -1, so it arrives after
        // about 20 of the 40 steps. The rest are stays, hence more than 15.
        EXPECT_GT(shapeLog.Count("stay:target"), 15);
        // The collider sits on the child, yet the parent with the body is told as well. The target
        // names the child, because an entry carries the name of the collider's object.
        EXPECT_EQ(bodyLog.Transitions(), std::vector<std::string>{"begin:target"});
        EXPECT_EQ(targetLog.Transitions(), std::vector<std::string>{"begin:moverShape"});

        const Collision& hit = shapeLog.begins.front();
        EXPECT_EQ(hit.GetRigidbody(), nullptr);
        EXPECT_EQ(&hit.GetCollider()->GetGameObject(), &target);
        // Relative velocity is the other side's minus our own, 0 - 5 = -5. It is the speed before
        // the impact; after it the mover stands still.
        EXPECT_NEAR(hit.GetRelativeVelocity().x, -5.0f, 1e-3f);
        ASSERT_GT(hit.GetContactCount(), 0);
        for (const ContactPoint& p : hit.GetContacts()) {
            EXPECT_TRUE(WithinDistance(p.normal, {-1.0f, 0.0f, 0.0f}, 0.05f));  // from the target toward us
            // The touching face of the target is at x = -0.5.
            EXPECT_NEAR(p.point.x, -0.5f, 0.1f);
            EXPECT_LE(p.separation, 0.01f);
            EXPECT_EQ(&p.thisCollider->GetGameObject(), &shape);
            EXPECT_EQ(&p.otherCollider->GetGameObject(), &target);
        }
        // Contact points come ordered by separation with the deepest first, so GetContact(0) is
        // the one that counts most.
        for (size_t i = 1; i < hit.GetContacts().size(); ++i) {
            EXPECT_LE(hit.GetContacts()[i - 1].separation, hit.GetContacts()[i].separation);
        }
        const Collision& seen = targetLog.begins.front();
        EXPECT_EQ(seen.GetRigidbody(), &body);
        // For a collider that belongs to a body, the transform is that of the body's object, not
        // that of the child with the shape.
        EXPECT_EQ(seen.GetTransform(), &mover.GetTransform());
        // The target sees the same contact with the normal turned round, as the normal points
        // toward the receiver.
        EXPECT_TRUE(WithinDistance(seen.GetContact(0).normal, {1.0f, 0.0f, 0.0f}, 0.05f));

        // Five steps at 0.1 move it half a unit away, enough for the pair to end.
        body.SetVelocity({-5.0f, 0.0f, 0.0f});
        w.h.Step(5);
        EXPECT_EQ(shapeLog.Transitions(), (std::vector<std::string>{"begin:target", "end:target"}));
        EXPECT_EQ(bodyLog.Transitions(), (std::vector<std::string>{"begin:target", "end:target"}));
        EXPECT_EQ(targetLog.Transitions(), (std::vector<std::string>{"begin:moverShape", "end:moverShape"}));
        const size_t before = shapeLog.events.size();
        // After the end no more entries may come, stays included, which is why the whole event
        // list is compared here and not just the transitions.
        w.h.Step(5);
        EXPECT_EQ(shapeLog.events.size(), before);
    }
}

TEST(Contacts, TwoBodiesSeeEachOtherAndTheirRelativeVelocity) {
    PhysicsWorld w;
    GameObject& a = CreateObject("a");
    w.Body(a, {-2.0f, 0.0f, 0.0f}).SetVelocity({2.0f, 0.0f, 0.0f});
    a.AddComponent<SphereCollider>();
    auto& aLog = a.AddComponent<Recorder>();
    GameObject& b = CreateObject("b");
    Rigidbody& bBody = w.Body(b, {2.0f, 0.0f, 0.0f});
    bBody.SetIsKinematic(true);
    b.AddComponent<BoxCollider>();
    auto& bLog = b.AddComponent<Recorder>();
    // The surfaces are 3 units apart and close by 0.08 per step, so they meet after about 38
    // steps. With fewer rounds the begin entries below would be missing.
    for (int i = 0; i < 40; ++i) {
        // Moves the box by 0.04 per step from where it now stands, which amounts to a velocity of
        // -2 m/s.
        bBody.MovePosition(b.GetTransform().GetPosition() + Vector3{-2.0f * kStep, 0.0f, 0.0f});
        w.h.Step();
    }
    ASSERT_EQ(aLog.begins.size(), 1u);
    ASSERT_EQ(bLog.begins.size(), 1u);
    EXPECT_EQ(aLog.begins.front().GetRigidbody(), &bBody);
    // The velocity of a moved kinematic body counts too: -2 - 2 = -4 as seen by the ball, and the
    // opposite as seen by the box.
    EXPECT_TRUE(WithinDistance(aLog.begins.front().GetRelativeVelocity(), {-4.0f, 0.0f, 0.0f}, 0.05f));
    EXPECT_TRUE(WithinDistance(bLog.begins.front().GetRelativeVelocity(), {4.0f, 0.0f, 0.0f}, 0.05f));
    EXPECT_TRUE(WithinDistance(aLog.begins.front().GetContact(0).normal, {-1.0f, 0.0f, 0.0f}, 0.05f));
    EXPECT_LT(a.GetComponent<Rigidbody>()->GetVelocity().x, 0.0f);  // the kinematic box wins
}

TEST(Contacts, CompoundBodyReportsEachColliderPairOnItsOwn) {
    PhysicsWorld w;
    GameObject& wall = CreateObject("wall");
    wall.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider>().SetSize({1.0f, 10.0f, 10.0f});
    GameObject& mover = CreateObject("mover");
    Rigidbody& body = w.Body(mover, {0.0f, 0.0f, 0.0f});
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& bodyLog = mover.AddComponent<Recorder>();
    GameObject& top = CreateObject("top", &mover.GetTransform());
    top.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    top.AddComponent<SphereCollider>();
    GameObject& bottom = CreateObject("bottom", &mover.GetTransform());
    bottom.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    bottom.AddComponent<SphereCollider>();
    auto& bottomLog = bottom.AddComponent<Recorder>();
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    w.h.Step(30);
    // The body's object is told once for each of its colliders, so one wall gives two begins. A
    // handler on the body must not take a second begin for a new object.
    EXPECT_EQ(bodyLog.Transitions(), (std::vector<std::string>{"begin:wall", "begin:wall"}));
    ASSERT_EQ(bottomLog.begins.size(), 1u);
    for (const ContactPoint& p : bottomLog.begins.front().GetContacts()) {
        // The lower sphere gets only its own pair, with contact points at its own height, and
        // nothing from the upper one.
        EXPECT_EQ(&p.thisCollider->GetGameObject(), &bottom);
        EXPECT_NEAR(p.point.y, -1.0f, 0.05f);
    }
}

TEST(Contacts, SwitchingAColliderOffEndsItsPairsSilently) {
    PhysicsWorld w;
    GameObject& floor = CreateObject("floor");
    floor.AddComponent<BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
    auto& floorLog = floor.AddComponent<Recorder>();
    GameObject& ball = CreateObject("ball");
    Rigidbody& body = w.Body(ball, {0.0f, 1.5f, 0.0f});
    body.SetUseGravity(true);
    auto& sphere = ball.AddComponent<SphereCollider>();
    auto& ballLog = ball.AddComponent<Recorder>();
    w.h.Step(60);
    // The floor's top is at 0.5 and the ball's radius is 0.5, so it rests at y = 1. The 60 steps
    // last 1.2 s, which leaves time to fall and settle.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 1.0f, 0.03f);
    ASSERT_EQ(ballLog.Transitions(), std::vector<std::string>{"begin:floor"});
    // Only the collider goes; the body stays in the world with its gravity on. Neither side gets
    // an end entry for the broken pair, so a handler that counts begins and ends has to allow for
    // this.
    sphere.SetEnabled(false);
    w.h.Step(20);
    EXPECT_EQ(ballLog.Transitions(), std::vector<std::string>{"begin:floor"});
    EXPECT_EQ(floorLog.Transitions(), std::vector<std::string>{"begin:ball"});
    EXPECT_LT(ball.GetTransform().GetPosition().y, 0.5f);  // falls through now
}

TEST(Contacts, HandlerDestroyingTheOtherSideIsSafe) {
    // Destroys the other object from inside the callback, while the events of the step are still
    // being handed out.
    struct Smasher final : Behaviour {
        void OnContactBegin(const Collision& c) override { DestroyImmediate(*c.GetGameObject()); }
    };
    PhysicsWorld w;
    GameObject& wall = CreateObject("wall");
    wall.AddComponent<BoxCollider>().SetSize({1.0f, 10.0f, 10.0f});
    wall.AddComponent<Smasher>();
    // Three balls start level, at z = -2, 0 and 2, with the same speed, so they reach the wall
    // together. Destroying one must not upset the delivery for the others. Their own Recorders are
    // receivers of the same pairs.
    for (int i = 0; i < 3; ++i) {
        GameObject& ball = CreateObject("ball");
        w.Body(ball, {-2.0f, 0.0f, 2.0f * static_cast<float>(i - 1)}).SetVelocity({5.0f, 0.0f, 0.0f});
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Recorder>();
    }
    w.h.Step(30);
    EXPECT_EQ(w.h.GetWorld().FindObjectsOfType<Recorder>().size(), 0u);
    // An error caught and logged during the callbacks would not fail the test by itself, so any
    // logged line is turned into a failure.
    for (const auto& l : w.h.Logs()) ADD_FAILURE() << l.Text;
}

// Only components whose class has a contact or zone step are told; one step is enough, and one
// inherited from a base class counts, on an original as on a copy.
TEST(Contacts, HandlersOfOneStepAreToldOnOriginalsAndCopies) {
    struct EndCounter : Behaviour {
        int ends = 0;
        void OnContactEnd(const Collision&) override { ++ends; }
    };
    struct ExitCounter : Behaviour {
        int exits = 0;
        void OnZoneExit(Collider&) override { ++exits; }
    };
    // Has no handler of its own and is told only if the one from its base class is found.
    struct InheritedExitCounter final : ExitCounter {};
    PhysicsWorld w;
    GameObject& zone = CreateObject("zone");
    auto& area = zone.AddComponent<BoxCollider>();
    area.SetSize({1.0f, 20.0f, 20.0f});
    area.SetIsTrigger(true);
    GameObject& wall = CreateObject("wall");
    wall.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider>().SetSize({1.0f, 20.0f, 20.0f});
    GameObject& model = w.h.GetWorld().CreateTemplate("ball");
    model.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    model.AddComponent<SphereCollider>();
    model.AddComponent<EndCounter>();
    model.AddComponent<InheritedExitCounter>();
    std::vector<GameObject*> balls;
    // The copies go to z = -2 and 2 and the original to 0, so the balls, 1 unit wide, do not touch
    // each other.
    for (float z : {-2.0f, 2.0f}) balls.push_back(&Instantiate(model, {-2.0f, 0.0f, z}, Quaternion::Identity()));
    GameObject& original = CreateObject("original");
    w.Body(original, {-2.0f, 0.0f, 0.0f}).SetConstraints(RigidbodyConstraints::FreezeRotation);
    original.AddComponent<SphereCollider>();
    original.AddComponent<EndCounter>();
    original.AddComponent<InheritedExitCounter>();
    balls.push_back(&original);

    // Through the zone to the wall, then back through the zone.
    for (GameObject* b : balls) b->GetComponent<Rigidbody>()->SetVelocity({5.0f, 0.0f, 0.0f});
    // The wall's face at x = 2.5 stops a ball at x = 2. That is 4 units from the start, or 40
    // steps at 0.1, so the step count has no slack to give away.
    w.h.Step(40);
    for (GameObject* b : balls) b->GetComponent<Rigidbody>()->SetVelocity({-5.0f, 0.0f, 0.0f});
    w.h.Step(40);
    for (GameObject* b : balls) {
        SCOPED_TRACE(b->GetName());
        EXPECT_LT(b->GetTransform().GetPosition().x, -1.0f);
        // One end for leaving the wall and two exits for the zone, one on the way out and one on
        // the way back.
        EXPECT_EQ(b->GetComponent<EndCounter>()->ends, 1);
        EXPECT_EQ(b->GetComponent<InheritedExitCounter>()->exits, 2);
    }
}

// A body with a solid and a zone collider passes through a static zone.
TEST(Zones, EnterStayExitOncePerPairReachingTheBodyObject) {
    PhysicsWorld w;
    GameObject& zone = CreateObject("zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({2.0f, 2.0f, 2.0f});
    box.SetIsTrigger(true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    GameObject& runner = CreateObject("runner");
    Rigidbody& body = w.Body(runner, {-3.0f, 0.0f, 0.0f});
    auto& runnerLog = runner.AddComponent<Recorder>();
    GameObject& solid = CreateObject("solid", &runner.GetTransform());
    solid.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& solidLog = solid.AddComponent<Recorder>();
    // A second collider on the same body, this one a zone itself. It lies in the same place as the
    // solid sphere all the way, yet neither logs the other, because they share a body.
    GameObject& sensor = CreateObject("sensor", &runner.GetTransform());
    auto& sensorSphere = sensor.AddComponent<SphereCollider>();
    sensorSphere.SetRadius(0.25f);
    sensorSphere.SetIsTrigger(true);
    auto& sensorLog = sensor.AddComponent<Recorder>();

    body.SetVelocity({5.0f, 0.0f, 0.0f});
    w.h.Step(60);
    EXPECT_NEAR(runner.GetTransform().GetPosition().x, 3.0f, 1e-3f);  // zones do not push
    EXPECT_EQ(zoneLog.Transitions(), (std::vector<std::string>{"enter:solid", "enter:sensor", "exit:solid", "exit:sensor"}));
    // The spheres overlap the zone from x = -1.25 to 1.25, which is about 25 steps, so 8 stays is
    // a loose lower bound.
    EXPECT_GE(zoneLog.Count("stay:solid"), 8);
    EXPECT_GE(zoneLog.Count("stay:sensor"), 8);
    EXPECT_EQ(solidLog.Transitions(), (std::vector<std::string>{"enter:zone", "exit:zone"}));
    EXPECT_EQ(sensorLog.Transitions(), (std::vector<std::string>{"enter:zone", "exit:zone"}));
    // The runner is told for both of its colliders, so entries come in pairs. It has left the zone
    // only after the second exit.
    EXPECT_EQ(runnerLog.Transitions(), (std::vector<std::string>{"enter:zone", "enter:zone", "exit:zone", "exit:zone"}));
    // Passing through a zone gives no contact events, only zone events.
    EXPECT_TRUE(solidLog.begins.empty());
}

TEST(Zones, StaticCollidersNeverReportEachOther) {
    PhysicsWorld w;
    GameObject& zone = CreateObject("zone");
    zone.AddComponent<SphereCollider>().SetIsTrigger(true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    GameObject& rock = CreateObject("rock");
    rock.AddComponent<BoxCollider>();
    GameObject& moved = CreateObject("moved");
    moved.AddComponent<BoxCollider>();
    // Moving a static collider by its Transform does not make it report either, though it now
    // overlaps the zone and the rock.
    moved.GetTransform().SetPosition({0.2f, 0.0f, 0.0f});
    w.h.Step(5);
    EXPECT_TRUE(zoneLog.events.empty());
    // A kinematic body does report a zone.
    auto& body = rock.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    w.h.Step(3);
    EXPECT_EQ(zoneLog.Transitions(), std::vector<std::string>{"enter:rock"});
}

} // namespace
} // namespace engine::physics_test
