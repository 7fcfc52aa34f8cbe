#include "engine/physics/detail/BulletWorld.h"

#include "engine/physics/ContactTracker.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Records.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace engine::physics {

namespace {

// The collider (shape user index = its record's tag) a contact point lies on, so points of a compound
// body can be told apart.
int LeafTag(const btCollisionObjectWrapper* w) {
    for (; w != nullptr; w = w->m_parent) {
        const int tag = w->getCollisionShape()->getUserIndex();
        if (tag > 0) return tag;
    }
    return 0;
}

// Only annotates new points; nothing is delivered from inside the simulation.
bool TagContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int, int) {
    cp.m_partId0 = LeafTag(w0);
    cp.m_partId1 = LeafTag(w1);
    return false;
}

const Actor* ActorOf(const btCollisionObject* object) { return static_cast<const Actor*>(object->getUserPointer()); }

} // namespace

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const Actor* a = ActorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Actor* b = ActorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a != nullptr && b != nullptr && ShouldPair(*a, *b);
}

BulletWorld::BulletWorld() {
    m_world.setGravity(btVector3(0, 0, 0));  // gravity is per body (UseGravity)
    m_world.setForceUpdateAllAabbs(false);   // static objects update their box when moved
    m_world.getPairCache()->setOverlapFilterCallback(&m_filter);
    // Push overlaps apart by position only: folding the correction into the velocity would
    // send resting bodies drifting away from what they touch.
    m_world.getSolverInfo().m_splitImpulse = 1;
    m_world.getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    gContactAddedCallback = &TagContact;
}

void BulletWorld::Add(Actor& actor) {
    if (actor.inWorld || !actor.object) return;
    if (btRigidBody* body = actor.Rigid()) {
        m_world.addRigidBody(body);
    } else {
        m_world.addCollisionObject(actor.object.get());
    }
    actor.inWorld = true;
}

void BulletWorld::Remove(Actor& actor) {
    if (!actor.inWorld) return;
    if (btRigidBody* body = actor.Rigid()) {
        m_world.removeRigidBody(body);
    } else {
        m_world.removeCollisionObject(actor.object.get());
    }
    actor.inWorld = false;
}

void BulletWorld::MakeKinematic(Actor& actor) {
    btRigidBody* body = actor.Rigid();
    if (body == nullptr || actor.kinematic) return;
    m_world.removeRigidBody(body);
    body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
    m_world.addRigidBody(body);
    body->forceActivationState(DISABLE_DEACTIVATION);
    actor.kinematic = true;
}

void BulletWorld::ReadContacts(ContactTracker& tracker, const SlotTable<ColliderRecord, ColliderId>& records) const {
    // Points made before tagging (none expected): a single-collider object still tells.
    auto recordOf = [&](int tag, const btCollisionObject* object) -> const ColliderRecord* {
        if (tag > 0) {
            if (const ColliderRecord* r = records.At(static_cast<uint32_t>(tag - 1))) return r;
        }
        const Actor* a = ActorOf(object);
        return a != nullptr ? a->single : nullptr;
    };
    const int manifolds = m_dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = m_dispatcher.getManifoldByIndexInternal(i);
        const Actor* a0 = ActorOf(m->getBody0());
        const Actor* a1 = ActorOf(m->getBody1());
        if (a0 == nullptr || a1 == nullptr || !ShouldPair(*a0, *a1)) continue;
        const bool zone = a0->kind == ActorKind::Zone || a1->kind == ActorKind::Zone;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            const ColliderRecord* r0 = recordOf(p.m_partId0, m->getBody0());
            const ColliderRecord* r1 = recordOf(p.m_partId1, m->getBody1());
            if (r0 == nullptr || r1 == nullptr) continue;
            if (zone) {
                tracker.AddZonePoint(r0->order, r1->order, p.getDistance());
                continue;
            }
            // Bullet's normal points from body1 toward body0.
            const Vector3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
            tracker.AddContactPoint(r0->order, r1->order, point, FromBt(p.m_normalWorldOnB), p.getDistance());
        }
    }
}

} // namespace engine::physics
