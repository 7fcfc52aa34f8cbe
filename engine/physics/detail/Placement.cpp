/*
 * Decides which simulation object carries each collider's shape and builds those objects.
 * CheckShapes compares transforms with what was last built and raises the dirty flag; Resolve does
 * nothing until that flag is set. Resolve then works in passes over all records: place the
 * colliders, gather each body's children, take stale objects out of the world, rebuild shapes, and
 * last rebuild the objects. The order matters because Bullet objects and compounds hold plain
 * pointers to shapes that the collider records own.
 */
#include "engine/physics/detail/Placement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

#include <algorithm>

namespace engine::physics {

namespace {

// Below these speeds for a while a body falls asleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
constexpr float kFriction = 0.6f;

// A fingerprint of a transform's ancestors (order-sensitive).
uint64_t Chain(const Transform& t) {
    uint64_t h = 1469598103934665603ull;
    // Starts at the parent, so a transform without one keeps the start value. Multiplying after
    // each xor is what makes the order count.
    for (const Transform* p = t.GetParent(); p != nullptr; p = p->GetParent()) {
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    }
    return h;
}

// The nearest body of this simulation on the collider's object or an ancestor.
Rigidbody* FindOwner(const PhysicsState& state, const Collider& c) {
    for (Transform* t = &c.GetTransform(); t != nullptr; t = t->GetParent()) {
        if (Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>()) {
            // A body without a record in this state is passed over, and the search goes on upward.
            if (state.BodyOf(*body) != nullptr) return body;
        }
    }
    return nullptr;
}

// Reads r.owner, so Place must have run before. The dirty mark goes even when no shape results, as
// for a mesh collider without mesh.
void Build(ColliderRecord& r) {
    r.shapeDirty = false;
    const ColliderShape shape = r.collider->GetShape();
    const Vector3 scale = r.transform->GetLossyScale();
    // True only for a solid collider on a body that is not kinematic. Resolve marks mesh shapes
    // dirty when the body's kinematic setting flips, because this value flips with it.
    const bool dynamicSolid = r.owner != nullptr && !r.owner->GetIsKinematic() && !r.collider->GetIsTrigger();
    r.kind = shape.kind;
    r.built = {};  // the old shape goes before the new one is made
    r.built = BuildShape(shape, scale, dynamicSolid, r.tag);
    // CheckShapes compares against this scale to notice a later change.
    r.builtScale = scale;
}

void RebuildBody(PhysicsState& state, Actor& a) {
    Rigidbody& rb = *a.body;
    const Transform& t = *a.transform;
    a.lastPos = t.GetPosition();
    a.lastRot = t.GetRotation();
    const btTransform pose = Pose(a.lastPos, a.lastRot);
    std::vector<ColliderRecord*> shaped;
    for (ColliderRecord* r : a.children) {
        // Stays -1 for a collider without shape, which the pose sync then passes over.
        r->childIndex = -1;
        if (r->built.shape) shaped.push_back(r);
    }
    btCollisionShape* shape = &state.bullet.EmptyShape();
    const int count = static_cast<int>(shaped.size());
    // A Bullet shape has no offset of its own, so the shortcut needs a zero centre on the body's
    // own transform. A centre of (0, 1, 0) takes the compound path even for a single collider.
    if (count == 1 && shaped[0]->transform == &t && shaped[0]->built.center == Vector3::Zero()) {
        // One collider on the body's own object: its shape directly, no compound.
        shaped[0]->childLocal = btTransform::getIdentity();
        shaped[0]->childIndex = 0;
        shape = shaped[0]->built.shape.get();
    } else if (count > 0) {
        a.compound = std::make_unique<btCompoundShape>(true, count);
        for (ColliderRecord* r : shaped) {
            r->childLocal = ChildLocal(*r, pose);
            // Read before the child is added, so it is the index the child is about to get: 0 for
            // the first.
            r->childIndex = a.compound->getNumChildShapes();
            a.compound->addChildShape(r->childLocal, r->built.shape.get());
        }
        shape = a.compound.get();
    }
    a.kinematic = rb.GetIsKinematic();
    // Bullet takes a body of zero mass as one that forces cannot move, which a kinematic body must
    // be.
    const float mass = a.kinematic ? 0.0f : rb.GetMass();
    btVector3 inertia(0, 0, 0);
    if (!a.kinematic) {
        if (count > 0) {
            shape->calculateLocalInertia(mass, inertia);
        } else {
            // Zero inertia would stop torques from turning the body. Mass 2 gives 0.2 per axis, as
            // for a solid ball of radius 0.5: 0.4 * 2 * 0.25.
            const float i = 0.1f * mass;  // a body without shape: a small ball's inertia
            inertia.setValue(i, i, i);
        }
    }
    // Without a motion state the pose lives in the body's world transform alone, where the pose
    // sync writes and reads it.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    info.m_friction = kFriction;
    info.m_restitution = 0.0f;
    auto body = std::make_unique<btRigidBody>(info);
    // Bullet calls the contact-added callback only when an object of the pair has this flag; that
    // callback writes the collider tags into the points.
    int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (a.kinematic) {
        // Zero mass marks the body static; kinematic is a different kind.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    body->setCollisionFlags(flags);
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic term: a spin stays as set
    // Must be set before Add: the pair filter refuses any object whose user pointer is null.
    body->setUserPointer(&a);
    a.object = std::move(body);
    state.bullet.Add(a);
}

void RebuildSingle(PhysicsState& state, Actor& a) {
    ColliderRecord& r = *a.single;
    // Leaves the actor without an object, so Place asks for a rebuild again at each Resolve.
    if (!r.built.shape) return;  // a mesh collider without mesh: nothing to simulate
    const Transform& t = *r.transform;
    a.lastPos = t.GetPosition();
    a.lastRot = t.GetRotation();
    btTransform local = btTransform::getIdentity();
    local.setOrigin(ToBt(r.built.center));
    r.childLocal = local;
    r.childIndex = 0;
    btCollisionShape* shape = r.built.shape.get();
    // The compound carries the centre offset, so the object's pose stays the plain pose of the
    // transform and the pose sync can write it unchanged.
    if (r.built.center != Vector3::Zero()) {
        a.compound = std::make_unique<btCompoundShape>(true, 1);
        a.compound->addChildShape(local, r.built.shape.get());
        shape = a.compound.get();
    }
    a.kinematic = false;
    if (a.kind == ActorKind::Static && a.body == nullptr) {
        // A massless body, so that moving it by code can turn it kinematic (pushing what it meets).
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        info.m_startWorldTransform = Pose(a.lastPos, a.lastRot);
        info.m_friction = kFriction;
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT |
                                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        body->setUserPointer(&a);
        a.object = std::move(body);
        state.bullet.Add(a);
        return;
    }
    // Only zones get here, since Place makes a collider Static only when it has no owner.
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(Pose(a.lastPos, a.lastRot));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Overlaps are still found and reported, but nothing is pushed.
    if (a.kind == ActorKind::Zone) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (a.body != nullptr) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // rides on a body: keep it awake
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Bullet skips a pair when neither object is active, so a resting zone costs little beside
        // sleeping bodies and still meets awake ones.
        object->setActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    object->setUserPointer(&a);
    a.object = std::move(object);
    state.bullet.Add(a);
}

void Rebuild(PhysicsState& state, Actor& a) {
    // World first, then the object, then the compound: each one refers to what goes after it.
    state.bullet.Remove(a);
    a.needsRebuild = false;
    a.object.reset();
    a.compound.reset();
    if (a.kind == ActorKind::Body) {
        RebuildBody(state, a);
    } else {
        RebuildSingle(state, a);
    }
}

// Where the record's shape goes now; a record whose owner changed loses its pairs.
void Place(PhysicsState& state, ColliderRecord& r) {
    Rigidbody* owner = FindOwner(state, *r.collider);
    // CheckShapes compares with this to notice a change of parents.
    r.lastChain = Chain(*r.transform);
    const bool zone = r.collider->GetIsTrigger();
    const bool ownerChanged = owner != r.owner;
    // A collider placed for the first time has no pairs to forget.
    if (r.placed && ownerChanged) state.tracker.Forget(r.order);
    r.owner = owner;
    r.placed = true;
    // A solid collider on a body becomes part of that body and gives up its own object. A zone
    // keeps its own object even with an owner, and only rides along.
    if (owner != nullptr && !zone) {
        if (r.own) {
            state.bullet.Remove(*r.own);
            r.own.reset();
        }
        r.actor = state.BodyOf(*owner);
        // Marks the new body only. The body it left is caught in Resolve, where its list of
        // children no longer matches.
        if (r.shapeDirty || ownerChanged) r.actor->needsRebuild = true;
        return;
    }
    const ActorKind kind = zone ? ActorKind::Zone : ActorKind::Static;
    if (!r.own) {
        r.own = std::make_unique<Actor>();
        r.own->single = &r;
    }
    Actor& own = *r.own;
    // The missing-object test covers both an actor just made and one that had no shape to build
    // from last time.
    if (own.kind != kind || own.body != owner || r.shapeDirty || !own.object) {
        own.kind = kind;
        own.body = owner;
        own.bodyHandle = owner;
        own.needsRebuild = true;
    }
    r.actor = &own;
}

} // namespace

Actor* PhysicsState::BodyOf(const Rigidbody& body) const { return bodyIds.Get(body.GetBodyId()); }

// Pose takes position and rotation only, so no scale is applied here. With an unrotated body at
// (10, 0, 0), an unrotated collider at (10, 2, 0) and a centre of (0, 1, 0), the result lies at
// (0, 3, 0).
btTransform ChildLocal(const ColliderRecord& r, const btTransform& bodyPose) {
    const Transform& t = *r.transform;
    btTransform world = Pose(t.GetPosition(), t.GetRotation());
    world.setOrigin(world * ToBt(r.built.center));
    return bodyPose.inverse() * world;
}

void Invalidate(PhysicsState& state, Actor& a) {
    state.bullet.Remove(a);
    a.object.reset();
    a.compound.reset();
    a.needsRebuild = true;
    state.dirty = true;
}

void CheckShapes(PhysicsState& state) {
    const bool all = state.checkAll;
    // Kept apart from checkedUpTo until the loop ends. With checkedUpTo at 40 and colliders at 45
    // and then 42, raising it at once would pass over the second.
    uint64_t newest = state.checkedUpTo;
    for (size_t i = 0; i < state.colliders.size(); ++i) {
        const Transform& t = *state.colliderTransforms[i];
        const uint64_t revision = t.Revision();
        // A collider that came since may have an old revision, say 12 against a checkedUpTo of 40;
        // checkAll keeps it from being missed.
        if (revision <= state.checkedUpTo && !all) continue;  // looked at already, at this revision
        newest = std::max(newest, revision);
        ColliderRecord* rp = state.colliders[i].get();
        // WriteBack also records revisions here, so a child that moved only with its simulated
        // body is not reported as moved.
        if (revision == rp->checkedRevision) continue;
        rp->checkedRevision = revision;
        state.movedColliders.push_back(rp);
        if (Chain(t) != rp->lastChain) state.dirty = true;
        if (t.GetLossyScale() != rp->builtScale) {
            rp->shapeDirty = true;
            state.dirty = true;
        }
    }
    state.checkedUpTo = newest;
    state.checkAll = false;
}

void Resolve(PhysicsState& state) {
    if (!state.dirty) return;
    state.dirty = false;
    for (auto& rp : state.colliders) Place(state, *rp);
    for (auto& bp : state.bodies) bp->scratch.clear();
    // Walks in switch-on order, so an unchanged set of children gives an equal list in the
    // comparison below.
    for (auto& rp : state.colliders) {
        if (rp->actor != nullptr && rp->actor->kind == ActorKind::Body) rp->actor->scratch.push_back(rp.get());
    }
    for (auto& bp : state.bodies) {
        Actor& a = *bp;
        std::vector<ColliderRecord*> children = std::move(a.scratch);
        a.scratch.clear();
        // Catches colliders that left as well as those that joined.
        if (children != a.children) a.needsRebuild = true;
        if (a.kinematic != a.body->GetIsKinematic()) {
            // A mesh on a body collides as triangles only while the body is kinematic.
            a.needsRebuild = true;
            for (ColliderRecord* r : children) {
                if (r->kind == ColliderShapeKind::Mesh) r->shapeDirty = true;
            }
        }
        a.children = std::move(children);
        if (a.needsRebuild) Invalidate(state, a);
    }
    // Everything stale must be out of the world before the Build pass, which frees shapes these
    // objects still point to.
    for (auto& rp : state.colliders) {
        if (rp->own && rp->own->needsRebuild) Invalidate(state, *rp->own);
    }
    state.dirty = false;  // Invalidate flags it again
    for (auto& rp : state.colliders) {
        if (rp->shapeDirty) Build(*rp);
    }
    // Runs after all shapes are built, since a body's compound and inertia come from its
    // children's shapes.
    for (auto& bp : state.bodies) {
        if (bp->needsRebuild) Rebuild(state, *bp);
    }
    for (auto& rp : state.colliders) {
        if (rp->own && rp->own->needsRebuild) Rebuild(state, *rp->own);
    }
}

} // namespace engine::physics
