#pragma once
// Everything one physics system holds, shared by its stages (placement, pose sync, body
// integration, contact events, ray casts).
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/Records.h"
#include "engine/physics/detail/SlotTable.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::physics {

struct ContactEvent {
    PairPhase phase;
    Handle<Collider> a, b;
    Handle<Rigidbody> bodyA, bodyB;
    int firstPoint = 0;  // into PhysicsState::eventPoints
    int pointCount = 0;
    Vector3 velocityA, velocityB;
};

struct ZoneEvent {
    PairPhase phase;
    Handle<Collider> a, b;
    Handle<Rigidbody> bodyA, bodyB;
};

struct PhysicsState {
    BulletWorld bullet;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;  // switch-on order
    std::unordered_map<int, ColliderRecord*> byOrder;
    std::vector<std::unique_ptr<Actor>> bodies;              // switch-on order
    SlotTable<ColliderRecord, ColliderId> colliderIds;
    SlotTable<Actor, BodyId> bodyIds;
    int nextOrder = 1;
    bool dirty = false;  // placement to redo before the next step or query

    // The colliders' transforms, beside `colliders`: the shape check passes over unmoved ones
    // without reading their records.
    std::vector<const Transform*> colliderTransforms;
    // The shape check has looked at every collider at each transform revision up to this one
    // (revisions come from one rising clock), unless a collider came since.
    uint64_t checkedUpTo = 0;
    bool checkAll = true;
    // Colliders the shape check found with a new revision, for the pose sync to look at.
    std::vector<ColliderRecord*> movedColliders;

    ContactTracker tracker;
    // The last step's events, kept between steps so their storage is reused.
    std::vector<ContactEvent> contactEvents;
    std::vector<ZoneEvent> zoneEvents;
    std::vector<PairPoint> eventPoints;
    std::vector<Handle<Component>> receivers;  // scratch of the delivery
    std::vector<ContactPoint> contactPoints;    // lent to each delivered collision

    PhysicsState() = default;
    PhysicsState(const PhysicsState&) = delete;
    PhysicsState& operator=(const PhysicsState&) = delete;
    // The records own the Bullet objects: they leave the world before the world goes.
    ~PhysicsState() {
        for (auto& b : bodies) bullet.Remove(*b);
        for (auto& c : colliders) {
            if (c->own) bullet.Remove(*c->own);
        }
    }

    [[nodiscard]] Actor* BodyOf(const Rigidbody& body) const;
};

} // namespace engine::physics
