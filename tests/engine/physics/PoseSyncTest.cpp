// Only what moved is brought into the simulation: these are the moves that must not be missed,
// made anywhere on the way to the root, before and after the simulation wrote poses itself.
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace engine::physics_test {
namespace {

// The height at which a ray straight down at (x, z) meets a collider, if it does.
std::optional<float> HitHeight(float x, float z) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 50.0f, z}, Vector3::Down(), 100.0f, Physics::AllLayers, hit)) return std::nullopt;
    return hit.point.y;
}

// grandparent / parent / leaf, a unit box on the leaf; a body (without gravity) on `parent`
// when `body` is set, which makes the leaf's box a child of a compound body.
struct Chain {
    GameObject& grandparent = CreateObject("grandparent");
    GameObject& parent = CreateObject("parent", &grandparent.GetTransform());
    GameObject& leaf = CreateObject("leaf", &parent.GetTransform());
    Rigidbody* body = nullptr;

    explicit Chain(bool withBody) {
        leaf.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        leaf.AddComponent<BoxCollider>();
        if (withBody) body = &parent.AddComponent<Rigidbody>();
    }
};

TEST(PoseSync, MovesAnywhereAboveAColliderReachTheSimulation) {
    const struct {
        const char* name;
        bool body;
        std::function<void(Chain&)> move;
        float x, z;     // where to look afterwards
        float top;      // the box's top there
    } cases[] = {
        {"grandparent of a static collider moves", false,
         [](Chain& c) { c.grandparent.GetTransform().SetPosition({4.0f, 0.0f, 0.0f}); }, 4.0f, 0.0f, 1.5f},
        {"grandparent of a static collider scales", false,
         [](Chain& c) { c.grandparent.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f}); }, 0.0f, 0.0f, 4.5f},
        {"static collider re-parented to a moved object", false,
         [](Chain& c) {
             GameObject& other = CreateObject("other");
             other.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
             c.leaf.GetTransform().SetParent(&other.GetTransform(), false);
         },
         0.0f, 6.0f, 1.5f},
        {"collider on a body's child moves on the body", true,
         [](Chain& c) { c.leaf.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f}); }, 0.0f, 0.0f, 2.5f},
        {"body's grandparent moves", true, [](Chain& c) { c.grandparent.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f}); }, -3.0f,
         0.0f, 1.5f},
        {"body teleported", true, [](Chain& c) { c.body->SetPosition({0.0f, 0.0f, -5.0f}); }, 0.0f, -5.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        Chain chain(c.body);
        if (chain.body != nullptr) chain.body->SetVelocity({0.0f, 0.0f, 0.0f});
        w.h.Step(3);  // the simulation has written the body's pose a few times
        ASSERT_TRUE(HitHeight(0.0f, 0.0f).has_value());
        EXPECT_NEAR(*HitHeight(0.0f, 0.0f), 1.5f, 1e-3f);
        c.move(chain);
        w.h.Step(2);
        const std::optional<float> top = HitHeight(c.x, c.z);
        ASSERT_TRUE(top.has_value());
        EXPECT_NEAR(*top, c.top, 1e-3f);
        if (c.x != 0.0f || c.z != 0.0f) {
            EXPECT_FALSE(HitHeight(0.0f, 0.0f).has_value());  // and left the old place
        }
        // Still there after more steps (nothing reads a stale pose back).
        w.h.Step(3);
        ASSERT_TRUE(HitHeight(c.x, c.z).has_value());
        EXPECT_NEAR(*HitHeight(c.x, c.z), c.top, 1e-3f);
    }
}

} // namespace
} // namespace engine::physics_test
