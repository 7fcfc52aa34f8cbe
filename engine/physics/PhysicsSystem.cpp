/*
 * Owns one world's simulation state and runs it, both for fixed steps and for ray queries.
 * Components register here and get back an id; later calls find the record through that id, and do
 * nothing when the lookup gives null. Changes mostly set flags such as dirty, checkAll and
 * needsRebuild, and Prepare brings shapes and placement up to date before the next step or query.
 * Removal is immediate, because the records hold raw pointers to the components.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyIntegrator.h"
#include "engine/physics/detail/EventDelivery.h"
#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/PoseSync.h"
#include "engine/physics/detail/RayCast.h"

#include <algorithm>
#include <cmath>

namespace engine {

using physics::Actor;
using physics::ActorKind;
using physics::ColliderRecord;

PhysicsSystem::PhysicsSystem() : m_state(std::make_unique<physics::PhysicsState>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Prepare() {
    physics::CheckShapes(*m_state);
    physics::Resolve(*m_state);
}

// The order matters. Commands are taken before poses are synced and bodies pushed, since those
// stages work from them; velocities must be in Bullet before it steps; and results are written
// back before events are delivered, so handlers see the state after the step.
void PhysicsSystem::OnSimulate(float fixedDeltaSeconds) {
    physics::PhysicsState& s = *m_state;
    if (s.bodies.empty() && s.colliders.empty()) return;
    Prepare();
    physics::TakeCommands(s);
    physics::SyncPoses(s, true);
    physics::PushBodies(s, fixedDeltaSeconds, m_gravity);
    s.bullet.Step(fixedDeltaSeconds);
    physics::WriteBack(s);
    physics::CollectEvents(s);
    physics::DeliverEvents(s);
}

// Takes the front of the sorted list from RaycastAll, so it costs as much as the full query. On a
// miss, hit is left untouched.
bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers,
                            RaycastHit& hit) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                                  bool hitTriggers) {
    const float length2 = direction.SqrMagnitude();
    // The comparisons are negated so that NaN fails them too. An infinite maxDistance passes, as
    // it is the default. Direction (0, 3, 4) gives length2 25 and is divided by 5 below, so
    // distances come out in world units whatever the length passed in.
    if (!(length2 > 0.0f) || !std::isfinite(length2) || !(maxDistance >= 0.0f) || !std::isfinite(origin.SqrMagnitude())) return {};
    Prepare();
    // Queries do not call TakeCommands, which would use up the forces and requests meant for the
    // next step.
    physics::SyncPoses(*m_state, false);
    return physics::CastRay(*m_state, origin, direction / std::sqrt(length2), maxDistance, layerMask, hitTriggers);
}

int PhysicsSystem::BodyCount() const noexcept { return static_cast<int>(m_state->bodies.size()); }
int PhysicsSystem::ColliderCount() const noexcept { return static_cast<int>(m_state->colliders.size()); }

BodyId PhysicsSystem::AddBody(Rigidbody& body) {
    physics::PhysicsState& s = *m_state;
    // A body that already has its own record gets its existing id back instead of a second record.
    if (Actor* known = s.BodyOf(body); known != nullptr && known->body == &body) return body.GetBodyId();
    auto actor = std::make_unique<Actor>();
    actor->kind = ActorKind::Body;
    actor->body = &body;
    actor->transform = &body.GetTransform();
    actor->bodyHandle = &body;
    actor->kinematic = body.GetIsKinematic();
    const BodyId id = s.bodyIds.Add(*actor);
    s.bodies.push_back(std::move(actor));
    s.dirty = true;
    return id;
}

void PhysicsSystem::RemoveBody(BodyId id) {
    physics::PhysicsState& s = *m_state;
    Actor* actor = s.bodyIds.Get(id);
    if (actor == nullptr) return;
    // The object leaves the Bullet world before it is freed, and the compound shape goes after the
    // object that uses it.
    s.bullet.Remove(*actor);
    actor->object.reset();
    actor->compound.reset();
    // Colliders outlive the body's record, so their pointers to it are cleared before erase_if
    // below frees it. The dirty flag then has them placed anew.
    for (auto& r : s.colliders) {
        if (r->actor == actor) r->actor = nullptr;
    }
    s.bodyIds.Remove(id);
    std::erase_if(s.bodies, [actor](const std::unique_ptr<Actor>& a) { return a.get() == actor; });
    s.dirty = true;
}

void PhysicsSystem::BodyChanged(BodyId id) {
    Actor* actor = m_state->bodyIds.Get(id);
    if (actor == nullptr) return;
    // A kinematic body whose mass changes needs no rebuild; a dynamic one does, and so does a body
    // that switches between the two.
    if (actor->kinematic != actor->body->GetIsKinematic() || actor->Dynamic()) {
        // Mass and kind are baked into the simulation object.
        actor->needsRebuild = true;
    }
    m_state->dirty = true;
}

ColliderId PhysicsSystem::AddCollider(Collider& collider) {
    physics::PhysicsState& s = *m_state;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->transform = &collider.GetTransform();
    record->handle = &collider;
    record->order = s.nextOrder++;
    record->kind = collider.GetShape().kind;
    const ColliderId id = s.colliderIds.Add(*record);
    // One above the slot index, so slot 0 gets tag 1 and no collider carries tag 0.
    record->tag = static_cast<int>(id.index) + 1;
    s.byOrder[record->order] = record.get();
    // Runs parallel to colliders: entry i of both lists belongs to the same collider, so they must
    // grow and shrink together.
    s.colliderTransforms.push_back(record->transform);
    s.colliders.push_back(std::move(record));
    s.checkAll = true;
    s.dirty = true;  // placed by the next step or query
    return id;
}

void PhysicsSystem::RemoveCollider(ColliderId id) {
    physics::PhysicsState& s = *m_state;
    ColliderRecord* record = s.colliderIds.Get(id);
    if (record == nullptr) return;
    // A collider with its own simulation object takes that object out of Bullet. One that is part
    // of a body has the body invalidated and is dropped from its children.
    if (record->own) {
        s.bullet.Remove(*record->own);
    } else if (record->actor != nullptr) {
        physics::Invalidate(s, *record->actor);
        std::erase(record->actor->children, record);
    }
    s.tracker.Forget(record->order);
    s.byOrder.erase(record->order);
    s.colliderIds.Remove(id);
    std::erase(s.movedColliders, record);
    const auto at = std::find_if(s.colliders.begin(), s.colliders.end(),
                                 [record](const std::unique_ptr<ColliderRecord>& r) { return r.get() == record; });
    // The position is worked out while the iterator is still valid, and the same index is removed
    // from both lists. Erasing from colliders comes last because it frees the record.
    s.colliderTransforms.erase(s.colliderTransforms.begin() + (at - s.colliders.begin()));
    s.colliders.erase(at);
    s.dirty = true;
}

void PhysicsSystem::ColliderChanged(ColliderId id) {
    ColliderRecord* record = m_state->colliderIds.Get(id);
    if (record == nullptr) return;
    record->shapeDirty = true;
    m_state->dirty = true;
}

} // namespace engine
