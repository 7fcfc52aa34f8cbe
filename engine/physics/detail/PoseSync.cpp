#include "engine/physics/detail/PoseSync.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Placement.h"

#include <cstring>

namespace engine::physics {

namespace {

void Place(btCollisionObject& object, const btTransform& pose, bool teleport) {
    object.setWorldTransform(pose);
    if (teleport) object.setInterpolationWorldTransform(pose);
}

void SyncBody(PhysicsState& state, Actor& a, btRigidBody& body, bool step) {
    const Transform& t = *a.transform;
    // An unchanged revision means the transform is still at lastPos / lastRot.
    Vector3 pos = a.lastPos;
    Quaternion rot = a.lastRot;
    bool changed = false;
    if (const uint64_t revision = t.Revision(); revision != a.seenRevision) {
        a.seenRevision = revision;
        pos = t.GetPosition();
        rot = t.GetRotation();
        changed = pos != a.lastPos || !Same(rot, a.lastRot);
    }
    bool teleport = changed && !a.kinematic;
    a.moved = false;
    if (step) {
        const BodyCommand& c = a.command;
        if (c.positionRequest == PoseRequest::Teleport || c.rotationRequest == PoseRequest::Teleport) {
            if (c.positionRequest == PoseRequest::Teleport) pos = c.position;
            if (c.rotationRequest == PoseRequest::Teleport) rot = c.rotation;
            changed = teleport = true;
            a.moved = true;
        }
        if (c.positionRequest == PoseRequest::Move || c.rotationRequest == PoseRequest::Move) {
            if (c.positionRequest == PoseRequest::Move) pos = c.position;
            if (c.rotationRequest == PoseRequest::Move) rot = c.rotation;
            changed = true;
            teleport = teleport || !a.kinematic;
            a.moved = true;
        }
    }
    if (changed) {
        Place(body, Pose(pos, rot), teleport);
        if (!a.kinematic) body.activate(true);
        state.bullet.UpdateBox(body);
        a.lastPos = pos;
        a.lastRot = rot;
        a.movedPos = pos;
        a.movedRot = rot;
    }
    a.poseChanged = changed;
    // Colliders on child objects moved relative to the body.
    bool childMoved = false;
    const btTransform pose = body.getWorldTransform();
    for (ColliderRecord* r : a.children) {
        if (r->childIndex < 0 || !a.compound || r->transform == &t) continue;
        const uint64_t revision = r->checkedRevision;  // read by the shape check of this step
        if (revision == r->seenRevision && !changed) continue;
        r->seenRevision = revision;
        const btTransform local = ChildLocal(*r, pose);
        if (!Same(local, r->childLocal)) {
            r->childLocal = local;
            a.compound->updateChildTransform(r->childIndex, local, false);
            childMoved = true;
        }
    }
    if (childMoved) {
        a.compound->recalculateLocalAabb();
        state.bullet.UpdateBox(body);
    }
}

void SyncSingle(PhysicsState& state, ColliderRecord& r, Actor& a) {
    const Transform& t = *r.transform;
    const uint64_t revision = r.checkedRevision;  // read by the shape check of this step
    if (revision == r.seenRevision) return;
    r.seenRevision = revision;
    const Vector3 pos = t.GetPosition();
    const Quaternion rot = t.GetRotation();
    if (pos == a.lastPos && Same(rot, a.lastRot)) return;
    if (a.Rigid() != nullptr) {
        // A static collider moved by code becomes kinematic: it travels, with velocity.
        state.bullet.MakeKinematic(a);
        Place(*a.object, Pose(pos, rot), false);
    } else {
        Place(*a.object, Pose(pos, rot), true);
    }
    state.bullet.UpdateBox(*a.object);
    a.lastPos = pos;
    a.lastRot = rot;
}

// The basis's rotation; the same bits as last time give the same rotation.
Quaternion RotationOf(Actor& a, const btMatrix3x3& basis) {
    if (!a.basisRead || std::memcmp(&basis, &a.readBasis, sizeof basis) != 0) {
        btQuaternion q;
        basis.getRotation(q);
        a.readBasis = basis;
        a.readRotation = FromBt(q);
        a.basisRead = true;
    }
    return a.readRotation;
}

} // namespace

void SyncPoses(PhysicsState& state, bool step) {
    for (auto& bp : state.bodies) {
        if (btRigidBody* body = bp->Rigid()) SyncBody(state, *bp, *body, step);
    }
    // Only a collider whose revision the shape check saw move can have moved (in collider order,
    // as the check found them): a collider that enters the world later reads its pose then.
    for (ColliderRecord* r : state.movedColliders) {
        Actor* a = r->own.get();
        if (a != nullptr && a->inWorld) SyncSingle(state, *r, *a);
    }
    state.movedColliders.clear();
}

void WriteBack(PhysicsState& state) {
    for (auto& bp : state.bodies) {
        Actor& a = *bp;
        btRigidBody* body = a.Rigid();
        if (body == nullptr) continue;
        Rigidbody& rb = *a.body;
        Transform& t = *a.transform;
        if (a.kinematic) {
            if (a.moved) t.SetPositionAndRotation(a.movedPos, a.movedRot);
        } else {
            const btTransform& w = body->getWorldTransform();
            const Vector3 pos = FromBt(w.getOrigin());
            const Quaternion rot = RotationOf(a, w.getBasis());
            // Each part only when it moved: most bodies turn far less often than they travel.
            if (a.moved || pos != a.lastPos) t.SetPosition(pos);
            if (a.moved || !Same(rot, a.lastRot)) t.SetRotation(rot);
        }
        a.lastPos = t.GetPosition();
        a.lastRot = t.GetRotation();
        // Nothing else moved since the sync: the body's own write is not a move by code, and
        // its children kept their places on it (unless the sync moved the body under them).
        a.seenRevision = t.Revision();
        for (ColliderRecord* r : a.children) {
            r->checkedRevision = r->transform->Revision();  // a pose write changes neither scale nor parents
            if (!a.poseChanged) r->seenRevision = r->checkedRevision;
        }
        rb.ReceiveState(BodyState{FromBt(body->getLinearVelocity()), FromBt(body->getAngularVelocity()), !body->isActive()});
    }
}

} // namespace engine::physics
