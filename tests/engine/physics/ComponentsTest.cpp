/*
 * Checks collider geometry and the refusal of bad settings directly on the components, without
 * stepping the world. Positions, scales and shapes are set by code, and bounds and closest points
 * are read back at once in world space, so these answers have to follow the Transform without a
 * physics step. A Harness comes first in the tests because the objects are created in its world.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColliderShapes, BoundsFollowTransformScaleAndRotation) {
    engine::testing::Harness h;
    GameObject& o = CreateObject("box");
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize({2.0f, 4.0f, 6.0f});
    box.SetCenter({1.0f, 0.0f, 0.0f});
    o.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    o.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    Bounds b = box.GetBounds();
    // Scale applies to the centre offset as well as to the size. The centre is 10 + 1 * 2 = 12 on
    // X, and half of the size (2, 4, 6) with X doubled gives (2, 2, 3).
    EXPECT_TRUE(Vector3::Approximately(b.center, {12.0f, 0.0f, 0.0f}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(b.extents, {2.0f, 2.0f, 3.0f}, 1e-4f));
    o.GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The bounds are a copy and have to be asked for again after the turn. A quarter turn about Y
    // swaps the X and Z extents.
    b = box.GetBounds();
    EXPECT_TRUE(Vector3::Approximately(b.extents, {3.0f, 2.0f, 2.0f}, 1e-4f));
}

TEST(ColliderShapes, ClosestPointPerShape) {
    engine::testing::Harness h;
    GameObject& o = CreateObject("shapes");
    o.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.SetRadius(1.0f);
    EXPECT_TRUE(Vector3::Approximately(sphere.ClosestPoint({5.0f, 1.0f, 0.0f}), {1.0f, 1.0f, 0.0f}, 1e-4f));
    // A point inside the shape is its own closest point and is not pushed out to the surface.
    EXPECT_TRUE(Vector3::Approximately(sphere.ClosestPoint({0.2f, 1.0f, 0.0f}), {0.2f, 1.0f, 0.0f}, 1e-5f));

    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3.0f);  // caps centred at y = +-1 around the object
    // The height includes the caps, so the top is 1 + 3 / 2 = 2.5. The straight part runs from y =
    // 0 to y = 2, so the next point, at 1.5, is simply pulled in sideways to the radius.
    EXPECT_TRUE(Vector3::Approximately(capsule.ClosestPoint({0.0f, 10.0f, 0.0f}), {0.0f, 2.5f, 0.0f}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(capsule.ClosestPoint({3.0f, 1.5f, 0.0f}), {0.5f, 1.5f, 0.0f}, 1e-4f));
    // 0 lays the capsule along X, where it reaches 1.5 from the centre. The value 3 names no axis
    // and is refused.
    capsule.SetDirection(0);
    EXPECT_TRUE(Vector3::Approximately(capsule.ClosestPoint({10.0f, 1.0f, 0.0f}), {1.5f, 1.0f, 0.0f}, 1e-4f));
    EXPECT_THROW(capsule.SetDirection(3), ArgumentOutOfRangeException);

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}};
    mesh->triangles = {0, 1, 2};
    auto& meshCollider = o.AddComponent<MeshCollider>();
    meshCollider.SetSharedMesh(mesh);
    // The triangle is flat at the object's height, y = 1, and the point lies straight above its
    // inside.
    EXPECT_TRUE(Vector3::Approximately(meshCollider.ClosestPoint({0.0f, 5.0f, 0.0f}), {0.0f, 1.0f, 0.0f}, 1e-4f));
}

TEST(ColliderShapes, BadShapeSettingsAreRejected) {
    engine::testing::Harness h;
    GameObject& o = CreateObject("bad");
    EXPECT_THROW(o.AddComponent<BoxCollider>().SetSize({-1.0f, 1.0f, 1.0f}), ArgumentOutOfRangeException);
    EXPECT_THROW(o.AddComponent<SphereCollider>().SetRadius(-0.1f), ArgumentOutOfRangeException);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 2 points past the two vertices, so the mesh is refused when it is assigned.
    mesh->triangles = {0, 1, 2};
    EXPECT_THROW(o.AddComponent<MeshCollider>().SetSharedMesh(mesh), ArgumentException);
    auto& body = o.AddComponent<Rigidbody>();
    EXPECT_THROW(body.SetMass(0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(body.SetDrag(-1.0f), ArgumentOutOfRangeException);
}

} // namespace
} // namespace engine
