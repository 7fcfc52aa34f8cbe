#pragma once
// The Bullet world underneath one physics system: its configuration, the rule of which pairs
// are looked at, and the objects in it. Bullet types stay inside engine/physics.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsIds.h"
#include "engine/physics/detail/SlotTable.h"

namespace engine {
class ContactTracker;
}

namespace engine::physics {

struct Actor;
struct ColliderRecord;

class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void Add(Actor& actor);
    void Remove(Actor& actor);
    // A static collider moved by code turns kinematic, so that it travels and pushes.
    void MakeKinematic(Actor& actor);
    void UpdateBox(btCollisionObject& object) { m_world.updateSingleAabb(&object); }

    // Exactly one fixed step.
    void Step(float seconds) { m_world.stepSimulation(seconds, 0, seconds); }

    // Hands the touching points of the last step to the tracker, by collider order.
    void ReadContacts(ContactTracker& tracker, const SlotTable<ColliderRecord, ColliderId>& records) const;

    [[nodiscard]] btCollisionShape& EmptyShape() noexcept { return m_emptyShape; }
    [[nodiscard]] btBroadphaseInterface& Broadphase() noexcept { return m_broadphase; }

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    btDefaultCollisionConfiguration m_config;
    btCollisionDispatcher m_dispatcher{&m_config};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_config};
    PairFilter m_filter;
    btEmptyShape m_emptyShape;
};

} // namespace engine::physics
