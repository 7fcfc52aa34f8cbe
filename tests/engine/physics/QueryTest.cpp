/*
 * Casts rays through small scenes and checks which collider is hit, how far away, and what the hit
 * record says about it. Most tests share a row of three boxes, whose middle one sits on its own
 * layer so that masks can pick it out or skip it. Expected distances follow from the geometry: a
 * unit box centred at 5 has its near face at 4.5. Some tests step the world first and others query
 * at once, because a query must also see changes made since the last step.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace engine::physics_test {
namespace {

// Unit boxes along +X at x = 5, 10, 15 on layers 0, 3, 0.
struct RayRow : PhysicsWorld {
    // Plain pointers for comparing identities in the tests; nothing here deletes the objects.
    GameObject* near = nullptr;
    GameObject* middle = nullptr;
    GameObject* far = nullptr;

    // The base class, and with it the harness, is built before this body runs, so the objects are
    // created in a world that already exists.
    RayRow() {
        near = &Box("near", 5.0f, 0);
        middle = &Box("middle", 10.0f, 3);
        far = &Box("far", 15.0f, 0);
    }
    GameObject& Box(const char* name, float x, int layer) {
        GameObject& o = CreateObject(name);
        o.GetTransform().SetPosition({x, 0.0f, 0.0f});
        o.SetLayer(layer);
        o.AddComponent<BoxCollider>();
        return o;
    }
};

TEST(Raycast, NearestHitWithinDistanceAndLayerMask) {
    RayRow w;
    w.h.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), {2.0f, 0.0f, 0.0f}, 100.0f, Physics::DefaultRaycastLayers, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // direction length does not matter
    EXPECT_TRUE(WithinDistance(hit.point, {4.5f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(WithinDistance(hit.normal, {-1.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &w.near->GetTransform());

    // The face lies at 4.5, so lengths of 4.4 and 4.6 bracket the reach from both sides.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 4.4f, Physics::AllLayers, hit));
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 4.6f, Physics::AllLayers, hit));

    // The mask has one bit per layer: `1 << 3` leaves only the middle box, whose face is at 9.5.
    // Its complement, cast from x = 7 beyond the near box, passes through the middle one to the
    // far one.
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f, 1 << 3, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.middle);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({7.0f, 0.0f, 0.0f}, Vector3::Right(), 100.0f, ~(1 << 3), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.far);

    // From the far side, and missing to the side.
    ASSERT_TRUE(Physics::Raycast({20.0f, 0.0f, 0.0f}, Vector3::Left(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.far);
    // The boxes reach up to y = 0.5, so a ray at y = 2 passes over them. A zero direction counts
    // as a miss.
    EXPECT_FALSE(Physics::Raycast({0.0f, 2.0f, 0.0f}, Vector3::Right()));
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero(), 100.0f));
}

TEST(Raycast, RaycastAllIsNearestFirst) {
    RayRow w;
    const std::vector<RaycastHit> hits = Physics::RaycastAll({-1.0f, 0.0f, 0.0f}, Vector3::Right(), 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0].collider->GetGameObject(), w.near);
    EXPECT_EQ(&hits[1].collider->GetGameObject(), w.middle);
    EXPECT_EQ(&hits[2].collider->GetGameObject(), w.far);
    // The far face is at 14.5 and the ray starts at -1, hence 15.5.
    EXPECT_NEAR(hits[2].distance, 15.5f, 1e-3f);
    // Length 12 reaches x = 11, short of the far box, and mask 1 admits layer 0 only, which drops
    // the middle one. The near box remains.
    EXPECT_EQ(Physics::RaycastAll({-1.0f, 0.0f, 0.0f}, Vector3::Right(), 12.0f, 1).size(), 1u);
}

TEST(Raycast, SeesCollidersSwitchedOnOrMovedThisFrameAndNotDisabledOnes) {
    RayRow w;  // no step yet: colliders switched on this frame
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.near);

    // The boxes are taken out of the ray in three ways: disabling the component, deactivating the
    // object, and moving it. The next query must notice each without a step between.
    w.near->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.middle);
    w.middle->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.far);

    w.far->GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.far);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Near is disabled, middle inactive and far moved off the axis, so nothing is left along +X.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), 100.0f));

    w.near->GetComponent<BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), w.near);
}

TEST(Raycast, ShapesOnBodiesAndTriggersAndScale) {
    PhysicsWorld w;
    GameObject& body = CreateObject("body");
    auto& rb = w.Body(body, {0.0f, 0.0f, 10.0f});
    GameObject& part = CreateObject("part", &body.GetTransform());
    part.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    part.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    part.AddComponent<SphereCollider>();  // radius 1 once scaled
    GameObject& zone = CreateObject("zone");
    zone.GetTransform().SetPosition({0.0f, 3.0f, 5.0f});
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetIsTrigger(true);

    RaycastHit hit;
    // The trigger stands in front of the sphere, at z = 4.5, and triggers are hit unless the query
    // or the global setting says otherwise.
    ASSERT_TRUE(Physics::Raycast({0.0f, 3.0f, 0.0f}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, &trigger);
    ASSERT_TRUE(Physics::Raycast({0.0f, 3.0f, 0.0f}, Vector3::Forward(), 100.0f, Physics::AllLayers, hit,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(&hit.collider->GetGameObject(), &part);
    EXPECT_EQ(hit.rigidbody, &rb);
    // For a collider on a body the hit gives the body's transform, not that of the child holding
    // the shape. Without a body, as in the first test, it is the collider's own.
    EXPECT_EQ(hit.transform, &body.GetTransform());
    // The sphere's centre is at z = 10 and its scaled radius is 1, so the ray meets it at 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0.0f, 3.0f, 0.0f}, Vector3::Forward(), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &part);

    // A rotated, scaled static box.
    GameObject& wall = CreateObject("wall");
    wall.GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
    wall.GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    wall.GetTransform().SetLocalScale({1.0f, 1.0f, 4.0f});
    wall.AddComponent<BoxCollider>();  // 4 long along its forward, which now points along X
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Left(), hit));
    // The box covers x from -12 to -8. Were the rotation or the scale lost, its face would be at
    // -9.5 instead.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    EXPECT_TRUE(WithinDistance(hit.normal, Vector3::Right(), 1e-3f));
    const Bounds bounds = wall.GetComponent<BoxCollider>()->GetBounds();
    EXPECT_NEAR(bounds.Max().x, -8.0f, 1e-3f);
}

} // namespace
} // namespace engine::physics_test
