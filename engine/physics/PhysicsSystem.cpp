#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

// Below these speeds for a while a body falls asleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// Rays longer than this are cut (keeps the broadphase arithmetic finite).
constexpr float kMaxRayLength = 1.0e6f;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A fingerprint of a transform's ancestors (order-sensitive).
uint64_t Chain(const Transform& t) {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* p = t.GetParent(); p != nullptr; p = p->GetParent()) {
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    }
    return h;
}

bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Same(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

struct Actor;

// One registered collider.
struct Entry {
    Collider* collider = nullptr;
    Handle<Collider> handle;
    int id = 0;                       // switch-on order; orders pairs and notifications
    Actor* actor = nullptr;           // where the shape lives: the owner's body, or `own`
    std::unique_ptr<Actor> own;       // a static or zone collider's own simulation object
    Rigidbody* owner = nullptr;       // attached body as placed
    uint64_t lastChain = 0;  // ancestors' identity: re-parenting anywhere above may change the owner
    bool placed = false;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    Vector3 builtScale = Vector3::One();
    Vector3 center = Vector3::Zero();  // scaled local centre offset
    btTransform childLocal = btTransform::getIdentity();
    int childIndex = -1;
};

enum class ActorKind { Body, Static, Zone };

// One simulation object: a body (compound of its solid colliders), or a single static or zone
// collider.
struct Actor {
    ActorKind kind = ActorKind::Static;
    Rigidbody* body = nullptr;  // Body: the body; Zone: the body it rides on, if any
    Handle<Rigidbody> bodyHandle;
    Entry* single = nullptr;    // Static / Zone
    std::vector<Entry*> children;  // Body: its solid colliders in id order
    std::vector<Entry*> scratch;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool needsRebuild = true;
    bool kinematic = false;
    Vector3 lastPos = Vector3::Zero();
    Quaternion lastRot = Quaternion::Identity();
    Vector3 preVelocity = Vector3::Zero();
    bool moved = false;  // kinematic: a move to writeback after the step
    Vector3 movedPos;
    Quaternion movedRot;

    [[nodiscard]] Rigidbody* Carrier() const { return body; }
    [[nodiscard]] bool Dynamic() const { return kind == ActorKind::Body && !kinematic; }
    [[nodiscard]] btRigidBody* Rigid() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
};

// Which broadphase pairs the narrowphase looks at.
bool ShouldPair(const Actor& a, const Actor& b) {
    if (a.body != nullptr && a.body == b.body) return false;
    if (a.kind == ActorKind::Body && a.children.empty()) return false;
    if (b.kind == ActorKind::Body && b.children.empty()) return false;
    if (a.kind == ActorKind::Zone || b.kind == ActorKind::Zone) return a.body != nullptr || b.body != nullptr;
    return a.Dynamic() || b.Dynamic();
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const auto* a = static_cast<const Actor*>(o0->getUserPointer());
        const auto* b = static_cast<const Actor*>(o1->getUserPointer());
        return a != nullptr && b != nullptr && ShouldPair(*a, *b);
    }
};

// Tags each new contact point with the colliders (shape user index = entry id) it lies on, so
// points of a compound body can be told apart. Only annotates; nothing is delivered from here.
int LeafId(const btCollisionObjectWrapper* w) {
    for (; w != nullptr; w = w->m_parent) {
        const int id = w->getCollisionShape()->getUserIndex();
        if (id > 0) return id;
    }
    return 0;
}

bool TagContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int, int) {
    cp.m_partId0 = LeafId(w0);
    cp.m_partId1 = LeafId(w1);
    return false;
}

using PairKey = std::pair<int, int>;  // entry ids, lower first

struct RawPoint {
    Vector3 point;
    Vector3 normal;  // toward the lower-id side
    float separation;
};

struct BroadRay final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& found;
    BroadRay(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& out) : found(out) {
        const btVector3 dir = (to - from).normalized();
        m_rayDirectionInverse.setValue(dir[0] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[0], dir[1] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[1],
                                       dir[2] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[2]);
        m_signs[0] = m_rayDirectionInverse[0] < 0.0f;
        m_signs[1] = m_rayDirectionInverse[1] < 0.0f;
        m_signs[2] = m_rayDirectionInverse[2] < 0.0f;
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

enum class EventKind { Begin, Stay, End };

struct ContactEvent {
    EventKind kind;
    Handle<Collider> a, b;
    Handle<Rigidbody> bodyA, bodyB;
    std::vector<RawPoint> points;
    Vector3 velocityA, velocityB;
};

struct ZoneEvent {
    EventKind kind;
    Handle<Collider> a, b;
    Handle<Rigidbody> bodyA, bodyB;
};

} // namespace

struct PhysicsSystem::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<Entry>> entries;  // id order
    std::unordered_map<int, Entry*> byId;
    std::vector<std::unique_ptr<Actor>> bodies;    // registration order
    int nextId = 1;
    bool dirty = false;

    ContactTracker tracker;

    Impl() {
        world.setGravity(btVector3(0, 0, 0));  // gravity is per body (UseGravity)
        world.setForceUpdateAllAabbs(false);   // static objects update their box when moved
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Push overlaps apart by position only: folding the correction into the velocity would
        // send resting bodies drifting away from what they touch.
        world.getSolverInfo().m_splitImpulse = 1;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
        gContactAddedCallback = &TagContact;
    }

    ~Impl() {
        for (auto& b : bodies) RemoveFromWorld(*b);
        for (auto& e : entries) {
            if (e->own) RemoveFromWorld(*e->own);
        }
    }

    // --- structure ----------------------------------------------------------------------------

    void RemoveFromWorld(Actor& a) {
        if (!a.inWorld) return;
        if (btRigidBody* rb = a.Rigid()) {
            world.removeRigidBody(rb);
        } else {
            world.removeCollisionObject(a.object.get());
        }
        a.inWorld = false;
    }

    // Takes the actor out until the next Resolve rebuilds it (its compound may hold shapes that
    // are about to go).
    void Invalidate(Actor& a) {
        RemoveFromWorld(a);
        a.object.reset();
        a.compound.reset();
        a.needsRebuild = true;
        dirty = true;
    }

    Actor* BodyActor(Rigidbody& body) { return static_cast<Actor*>(body.m_actor); }

    Rigidbody* FindOwner(const Collider& c, const PhysicsSystem* self) const {
        for (Transform* t = &c.GetTransform(); t != nullptr; t = t->GetParent()) {
            if (Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>()) {
                if (body->m_system == self && body->m_actor != nullptr) return body;
            }
        }
        return nullptr;
    }

    void PurgePairs(int id) { tracker.Forget(id); }

    void BuildShape(Entry& e) {
        e.shape.reset();
        e.triangles.reset();
        e.shapeDirty = false;
        const Vector3 scale = e.collider->GetTransform().GetLossyScale();
        const Vector3 absScale = Abs(scale);
        e.builtScale = scale;
        e.center = Vector3::Zero();
        if (auto* box = dynamic_cast<BoxCollider*>(e.collider)) {
            const Vector3 half = Vector3::Scale(box->GetSize(), absScale) * 0.5f;
            auto shape = std::make_unique<btBoxShape>(ToBt(half));
            const float smallest = std::min({half.x, half.y, half.z});
            shape->setMargin(std::min(std::clamp(smallest * 0.2f, 1e-4f, 0.04f), smallest));  // a flat box has none
            e.shape = std::move(shape);
            e.center = Vector3::Scale(box->GetCenter(), scale);
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(e.collider)) {
            const float r = sphere->GetRadius() * std::max({absScale.x, absScale.y, absScale.z});
            e.shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
            e.center = Vector3::Scale(sphere->GetCenter(), scale);
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(e.collider)) {
            const float r = std::max(capsule->ScaledRadius(scale), 1e-4f);
            const float h = capsule->ScaledHalfSegment(scale) * 2.0f;
            switch (capsule->GetDirection()) {
            case 0: e.shape = std::make_unique<btCapsuleShapeX>(r, h); break;
            case 2: e.shape = std::make_unique<btCapsuleShapeZ>(r, h); break;
            default: e.shape = std::make_unique<btCapsuleShape>(r, h); break;
            }
            e.center = Vector3::Scale(capsule->GetCenter(), scale);
        } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(e.collider)) {
            const std::shared_ptr<Mesh>& mesh = meshCollider->GetSharedMesh();
            if (!mesh || mesh->vertices.empty()) return;
            // Triangles only collide as a static or kinematic surface; a dynamic body gets the hull.
            const bool hull = meshCollider->GetConvex() || (e.owner != nullptr && !e.owner->GetIsKinematic() && !e.collider->GetIsTrigger());
            if (hull || mesh->triangles.empty()) {
                auto shape = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : mesh->vertices) shape->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                shape->recalcLocalAabb();
                shape->setMargin(0.005f);
                e.shape = std::move(shape);
            } else {
                e.triangles = std::make_unique<btTriangleMesh>(true, false);
                const auto& vs = mesh->vertices;
                const auto& tris = mesh->triangles;
                for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                    e.triangles->addTriangle(ToBt(Vector3::Scale(vs[tris[i]], scale)), ToBt(Vector3::Scale(vs[tris[i + 1]], scale)),
                                             ToBt(Vector3::Scale(vs[tris[i + 2]], scale)));
                }
                e.shape = std::make_unique<btBvhTriangleMeshShape>(e.triangles.get(), true);
            }
        }
        if (e.shape) e.shape->setUserIndex(e.id);
    }

    // The collider's pose relative to its body, centre offset included.
    btTransform ChildLocal(const Entry& e, const btTransform& bodyPose) const {
        const Transform& t = e.collider->GetTransform();
        btTransform world = Pose(t.GetPosition(), t.GetRotation());
        world.setOrigin(world * ToBt(e.center));
        return bodyPose.inverse() * world;
    }

    void Rebuild(Actor& a) {
        RemoveFromWorld(a);
        a.needsRebuild = false;
        a.object.reset();
        a.compound.reset();
        if (a.kind == ActorKind::Body) {
            Rigidbody& rb = *a.body;
            const Transform& t = rb.GetTransform();
            a.lastPos = t.GetPosition();
            a.lastRot = t.GetRotation();
            const btTransform pose = Pose(a.lastPos, a.lastRot);
            std::vector<Entry*> shaped;
            for (Entry* e : a.children) {
                e->childIndex = -1;
                if (e->shape) shaped.push_back(e);
            }
            btCollisionShape* shape = &emptyShape;
            const int index = static_cast<int>(shaped.size());
            if (index == 1 && &shaped[0]->collider->GetTransform() == &t && shaped[0]->center == Vector3::Zero()) {
                // One collider on the body's own object: its shape directly, no compound.
                shaped[0]->childLocal = btTransform::getIdentity();
                shaped[0]->childIndex = 0;
                shape = shaped[0]->shape.get();
            } else if (index > 0) {
                a.compound = std::make_unique<btCompoundShape>(true, index);
                for (Entry* e : shaped) {
                    e->childLocal = ChildLocal(*e, pose);
                    e->childIndex = a.compound->getNumChildShapes();
                    a.compound->addChildShape(e->childLocal, e->shape.get());
                }
                shape = a.compound.get();
            }
            a.kinematic = rb.GetIsKinematic();
            const float mass = a.kinematic ? 0.0f : rb.GetMass();
            btVector3 inertia(0, 0, 0);
            if (!a.kinematic) {
                if (index > 0) {
                    shape->calculateLocalInertia(mass, inertia);
                } else {
                    const float i = 0.1f * mass;  // a body without shape: a small ball's inertia
                    inertia.setValue(i, i, i);
                }
            }
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            info.m_startWorldTransform = pose;
            info.m_linearDamping = 0.0f;
            info.m_angularDamping = 0.0f;
            info.m_linearSleepingThreshold = kSleepLinear;
            info.m_angularSleepingThreshold = kSleepAngular;
            info.m_friction = 0.6f;
            info.m_restitution = 0.0f;
            auto body = std::make_unique<btRigidBody>(info);
            int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
            if (a.kinematic) {
                // Zero mass marks the body static; kinematic is a different kind.
                flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
                body->setActivationState(DISABLE_DEACTIVATION);
            }
            body->setCollisionFlags(flags);
            body->setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic term: a spin stays as set
            body->setUserPointer(&a);
            a.object = std::move(body);
            world.addRigidBody(a.Rigid());
            a.inWorld = true;
            return;
        }
        Entry& e = *a.single;
        if (!e.shape) return;  // a mesh collider without mesh: nothing to simulate
        const Transform& t = e.collider->GetTransform();
        a.lastPos = t.GetPosition();
        a.lastRot = t.GetRotation();
        btTransform local = btTransform::getIdentity();
        local.setOrigin(ToBt(e.center));
        e.childLocal = local;
        e.childIndex = 0;
        btCollisionShape* shape = e.shape.get();
        if (e.center != Vector3::Zero()) {
            a.compound = std::make_unique<btCompoundShape>(true, 1);
            a.compound->addChildShape(local, e.shape.get());
            shape = a.compound.get();
        }
        a.kinematic = false;
        if (a.kind == ActorKind::Static && a.body == nullptr) {
            // A massless body, so that moving it by code can turn it kinematic (pushing what it meets).
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
            info.m_startWorldTransform = Pose(a.lastPos, a.lastRot);
            info.m_friction = 0.6f;
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT |
                                    btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            body->setUserPointer(&a);
            a.object = std::move(body);
            world.addRigidBody(a.Rigid());
            a.inWorld = true;
            return;
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setWorldTransform(Pose(a.lastPos, a.lastRot));
        object->setInterpolationWorldTransform(object->getWorldTransform());
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (a.kind == ActorKind::Zone) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (a.body != nullptr) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // rides on a body: keep it awake
            object->setActivationState(DISABLE_DEACTIVATION);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            object->setActivationState(ISLAND_SLEEPING);
        }
        object->setCollisionFlags(flags);
        object->setUserPointer(&a);
        a.object = std::move(object);
        world.addCollisionObject(a.object.get());
        a.inWorld = true;
    }

    // Places every collider on the right simulation object and rebuilds what changed.
    void Resolve(const PhysicsSystem* self) {
        if (!dirty) return;
        dirty = false;
        for (auto& ep : entries) {
            Entry& e = *ep;
            Rigidbody* owner = FindOwner(*e.collider, self);
            e.lastChain = Chain(e.collider->GetTransform());
            const bool zone = e.collider->GetIsTrigger();
            if (e.placed && owner != e.owner) PurgePairs(e.id);
            const bool ownerChanged = owner != e.owner;
            e.owner = owner;
            e.placed = true;
            if (owner != nullptr && !zone) {
                if (e.own) {
                    RemoveFromWorld(*e.own);
                    e.own.reset();
                }
                e.actor = BodyActor(*owner);
                if (e.shapeDirty || ownerChanged) BodyActor(*owner)->needsRebuild = true;
            } else {
                const ActorKind kind = zone ? ActorKind::Zone : ActorKind::Static;
                if (!e.own) {
                    e.own = std::make_unique<Actor>();
                    e.own->single = &e;
                }
                Actor& own = *e.own;
                if (own.kind != kind || own.body != owner || e.shapeDirty || !own.object) {
                    own.kind = kind;
                    own.body = owner;
                    own.bodyHandle = owner;
                    own.needsRebuild = true;
                }
                e.actor = &own;
            }
        }
        for (auto& bp : bodies) bp->scratch.clear();
        for (auto& ep : entries) {
            if (ep->actor != nullptr && ep->actor->kind == ActorKind::Body) ep->actor->scratch.push_back(ep.get());
        }
        for (auto& bp : bodies) {
            Actor& a = *bp;
            std::vector<Entry*> children = std::move(a.scratch);
            a.scratch.clear();
            if (children != a.children) a.needsRebuild = true;
            if (a.kinematic != a.body->GetIsKinematic()) {
                a.needsRebuild = true;
                for (Entry* e : children) {
                    if (dynamic_cast<MeshCollider*>(e->collider) != nullptr) e->shapeDirty = true;
                }
            }
            a.children = std::move(children);
            if (a.needsRebuild) Invalidate(a);
        }
        for (auto& ep : entries) {
            if (ep->own && ep->own->needsRebuild) Invalidate(*ep->own);
        }
        dirty = false;  // Invalidate flags it again
        for (auto& ep : entries) {
            if (ep->shapeDirty) BuildShape(*ep);
        }
        for (auto& bp : bodies) {
            if (bp->needsRebuild) Rebuild(*bp);
        }
        for (auto& ep : entries) {
            if (ep->own && ep->own->needsRebuild) Rebuild(*ep->own);
        }
    }

    // --- poses --------------------------------------------------------------------------------

    // Scale and parent changes need shapes rebuilt / colliders re-placed.
    void CheckShapes() {
        for (auto& ep : entries) {
            const Transform& t = ep->collider->GetTransform();
            if (Chain(t) != ep->lastChain) dirty = true;
            if (t.GetLossyScale() != ep->builtScale) {
                ep->shapeDirty = true;
                dirty = true;
            }
        }
    }

    static void Place(btCollisionObject& object, const btTransform& pose, bool teleport) {
        object.setWorldTransform(pose);
        if (teleport) object.setInterpolationWorldTransform(pose);
    }

    // Brings poses moved by code into the simulation. With `step`, pending SetPosition /
    // MovePosition requests are applied too.
    void SyncPoses(bool step) {
        for (auto& bp : bodies) {
            Actor& a = *bp;
            btRigidBody* body = a.Rigid();
            if (body == nullptr) continue;
            Rigidbody& rb = *a.body;
            const Transform& t = rb.GetTransform();
            Vector3 pos = t.GetPosition();
            Quaternion rot = t.GetRotation();
            bool changed = pos != a.lastPos || !Same(rot, a.lastRot);
            bool teleport = changed && !a.kinematic;
            a.moved = false;
            if (step) {
                if (rb.m_teleportPosition || rb.m_teleportRotation) {
                    if (rb.m_teleportPosition) pos = *rb.m_teleportPosition;
                    if (rb.m_teleportRotation) rot = *rb.m_teleportRotation;
                    rb.m_teleportPosition.reset();
                    rb.m_teleportRotation.reset();
                    changed = teleport = true;
                    a.moved = true;
                }
                if (rb.m_movePosition || rb.m_moveRotation) {
                    if (rb.m_movePosition) pos = *rb.m_movePosition;
                    if (rb.m_moveRotation) rot = *rb.m_moveRotation;
                    rb.m_movePosition.reset();
                    rb.m_moveRotation.reset();
                    changed = true;
                    teleport = teleport || !a.kinematic;
                    a.moved = true;
                }
            }
            if (changed) {
                Place(*body, Pose(pos, rot), teleport);
                if (!a.kinematic) body->activate(true);
                world.updateSingleAabb(body);
                a.lastPos = pos;
                a.lastRot = rot;
                a.movedPos = pos;
                a.movedRot = rot;
            }
            // Colliders on child objects moved relative to the body.
            bool childMoved = false;
            const btTransform pose = body->getWorldTransform();
            for (Entry* e : a.children) {
                if (e->childIndex < 0 || !a.compound || &e->collider->GetTransform() == &t) continue;
                const btTransform local = ChildLocal(*e, pose);
                if (!Same(local, e->childLocal)) {
                    e->childLocal = local;
                    a.compound->updateChildTransform(e->childIndex, local, false);
                    childMoved = true;
                }
            }
            if (childMoved) {
                a.compound->recalculateLocalAabb();
                world.updateSingleAabb(body);
            }
        }
        for (auto& ep : entries) {
            Actor* a = ep->own.get();
            if (a == nullptr || !a->inWorld) continue;
            const Transform& t = ep->collider->GetTransform();
            const Vector3 pos = t.GetPosition();
            const Quaternion rot = t.GetRotation();
            if (pos == a->lastPos && Same(rot, a->lastRot)) continue;
            if (btRigidBody* body = a->Rigid()) {
                // A static collider moved by code becomes kinematic: it travels, with velocity.
                if (!a->kinematic) {
                    world.removeRigidBody(body);
                    body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                            btCollisionObject::CF_KINEMATIC_OBJECT);
                    world.addRigidBody(body);
                    body->forceActivationState(DISABLE_DEACTIVATION);
                    a->kinematic = true;
                }
                Place(*body, Pose(pos, rot), false);
            } else {
                Place(*a->object, Pose(pos, rot), true);
            }
            world.updateSingleAabb(a->object.get());
            a->lastPos = pos;
            a->lastRot = rot;
        }
    }

    void PushBodies(float dt, const Vector3& gravity) {
        for (auto& bp : bodies) {
            Actor& a = *bp;
            btRigidBody* body = a.Rigid();
            if (body == nullptr) continue;
            Rigidbody& rb = *a.body;
            const RigidbodyConstraints c = rb.m_constraints;
            const btVector3 linearFactor(HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                         HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                         HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
            const btVector3 angularFactor(HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                          HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                          HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
            if (a.kinematic) {
                a.preVelocity = rb.m_velocity;
            } else {
                Vector3 v = rb.m_velocity + rb.m_force * (dt / rb.m_mass);
                Vector3 w = rb.m_angularVelocity + rb.m_angularAcceleration * dt;
                v *= 1.0f / (1.0f + rb.m_drag * dt);
                w *= 1.0f / (1.0f + rb.m_angularDrag * dt);
                const btVector3 bv = ToBt(v) * linearFactor;
                const btVector3 bw = ToBt(w) * angularFactor;
                body->setLinearFactor(linearFactor);
                body->setAngularFactor(angularFactor);
                const bool wake = rb.m_sleepRequest > 0 || bv != body->getLinearVelocity() || bw != body->getAngularVelocity() ||
                                  rb.m_torque != Vector3::Zero() || rb.m_torqueImpulse != Vector3::Zero();
                body->setLinearVelocity(bv);
                body->setAngularVelocity(bw);
                if (rb.m_torque != Vector3::Zero()) body->applyTorque(ToBt(rb.m_torque));
                if (rb.m_torqueImpulse != Vector3::Zero()) body->applyTorqueImpulse(ToBt(rb.m_torqueImpulse));
                body->setGravity(rb.m_useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
                if (rb.m_useGravity && gravity != Vector3::Zero() && rb.m_sleepRequest > 0) body->activate(true);
                if (rb.m_sleepRequest < 0) {
                    body->setLinearVelocity(btVector3(0, 0, 0));
                    body->setAngularVelocity(btVector3(0, 0, 0));
                    body->setActivationState(ISLAND_SLEEPING);
                } else if (wake) {
                    body->activate(true);
                }
                a.preVelocity = FromBt(body->getLinearVelocity());
            }
            rb.m_force = rb.m_torque = rb.m_torqueImpulse = rb.m_angularAcceleration = Vector3::Zero();
            rb.m_sleepRequest = 0;
        }
    }

    void WriteBack() {
        for (auto& bp : bodies) {
            Actor& a = *bp;
            btRigidBody* body = a.Rigid();
            if (body == nullptr) continue;
            Rigidbody& rb = *a.body;
            Transform& t = rb.GetTransform();
            if (a.kinematic) {
                if (a.moved) t.SetPositionAndRotation(a.movedPos, a.movedRot);
            } else {
                const btTransform& w = body->getWorldTransform();
                const Vector3 pos = FromBt(w.getOrigin());
                const Quaternion rot = FromBt(w.getRotation());
                if (a.moved || pos != a.lastPos || !Same(rot, a.lastRot)) t.SetPositionAndRotation(pos, rot);
            }
            a.lastPos = t.GetPosition();
            a.lastRot = t.GetRotation();
            rb.m_velocity = FromBt(body->getLinearVelocity());
            rb.m_angularVelocity = FromBt(body->getAngularVelocity());
            rb.m_sleeping = !body->isActive();
        }
    }

    // --- notifications ------------------------------------------------------------------------

    Entry* EntryOf(int id, const btCollisionObject* object) const {
        if (auto it = byId.find(id); it != byId.end()) return it->second;
        // Points made before tagging (none expected): a single-collider object still tells.
        const auto* a = static_cast<const Actor*>(object->getUserPointer());
        return a != nullptr ? a->single : nullptr;
    }

    void Collect(std::vector<ContactEvent>& contactEvents, std::vector<ZoneEvent>& zoneEvents) {
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const auto* a0 = static_cast<const Actor*>(m->getBody0()->getUserPointer());
            const auto* a1 = static_cast<const Actor*>(m->getBody1()->getUserPointer());
            if (a0 == nullptr || a1 == nullptr || !ShouldPair(*a0, *a1)) continue;
            const bool zone = a0->kind == ActorKind::Zone || a1->kind == ActorKind::Zone;
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                Entry* e0 = EntryOf(p.m_partId0, m->getBody0());
                Entry* e1 = EntryOf(p.m_partId1, m->getBody1());
                if (e0 == nullptr || e1 == nullptr) continue;
                if (zone) {
                    tracker.AddZonePoint(e0->id, e1->id, p.getDistance());
                    continue;
                }
                // Bullet's normal points from body1 toward body0.
                const Vector3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
                tracker.AddContactPoint(e0->id, e1->id, point, FromBt(p.m_normalWorldOnB), p.getDistance());
            }
        }
        tracker.Finish();
        auto velocityOf = [](const Entry& e) {
            if (e.owner == nullptr || e.owner->m_actor == nullptr) return Vector3::Zero();
            return static_cast<Actor*>(e.owner->m_actor)->preVelocity;
        };
        for (const ContactChange& c : tracker.ContactChanges()) {
            Entry& a = *byId.at(c.pair.a);
            Entry& b = *byId.at(c.pair.b);
            std::vector<RawPoint> points;
            for (const PairPoint& p : tracker.PointsOf(c)) points.push_back(RawPoint{p.point, p.normal, p.separation});
            contactEvents.push_back(ContactEvent{static_cast<EventKind>(c.phase), a.handle, b.handle, a.owner, b.owner, std::move(points),
                                                 velocityOf(a), velocityOf(b)});
        }
        for (const ZoneChange& c : tracker.ZoneChanges()) {
            Entry& a = *byId.at(c.pair.a);
            Entry& b = *byId.at(c.pair.b);
            zoneEvents.push_back(ZoneEvent{static_cast<EventKind>(c.phase), a.handle, b.handle, a.owner, b.owner});
        }
    }
};

namespace {

// The objects told about a collider's pairs: its own, then its body's when that sits above.
std::vector<GameObject*> Receivers(Collider& collider, Rigidbody* body) {
    std::vector<GameObject*> objects{&collider.GetGameObject()};
    if (body != nullptr && &body->GetGameObject() != &collider.GetGameObject()) objects.push_back(&body->GetGameObject());
    return objects;
}

// Each receiver is called only while both colliders of the pair are still alive.
template <class Call>
void Tell(const std::vector<GameObject*>& objects, const Handle<Collider>& a, const Handle<Collider>& b, const char* step,
          const Call& call) {
    std::vector<Handle<Component>> receivers;
    for (GameObject* object : objects) {
        for (Component* c : object->GetAllComponents()) receivers.emplace_back(c);
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* c = receiver.Get();
        if (c == nullptr || !c->IsSwitchedOn() || !a || !b) continue;
        World::Guard(step, [&] { call(*c); });
    }
}

void Deliver(const ContactEvent& ev) {
    const char* step = ev.kind == EventKind::Begin ? "OnContactBegin" : ev.kind == EventKind::Stay ? "OnContactStay" : "OnContactEnd";
    for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? ev.a : ev.b).Get();
        Collider* other = (side == 0 ? ev.b : ev.a).Get();
        if (self == nullptr || other == nullptr) return;
        Rigidbody* selfBody = (side == 0 ? ev.bodyA : ev.bodyB).Get();
        Rigidbody* otherBody = (side == 0 ? ev.bodyB : ev.bodyA).Get();
        std::vector<ContactPoint> points;
        points.reserve(ev.points.size());
        for (const RawPoint& p : ev.points) {
            points.push_back(ContactPoint{p.point, side == 0 ? p.normal : -p.normal, p.separation, self, other});
        }
        const Vector3 relative = side == 0 ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
        const Collision collision(other, otherBody, std::move(points), relative);
        Tell(Receivers(*self, selfBody), ev.a, ev.b, step, [&](Component& c) {
            switch (ev.kind) {
            case EventKind::Begin: c.OnContactBegin(collision); break;
            case EventKind::Stay: c.OnContactStay(collision); break;
            case EventKind::End: c.OnContactEnd(collision); break;
            }
        });
    }
}

void Deliver(const ZoneEvent& ev) {
    const char* step = ev.kind == EventKind::Begin ? "OnZoneEnter" : ev.kind == EventKind::Stay ? "OnZoneStay" : "OnZoneExit";
    for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? ev.a : ev.b).Get();
        Collider* other = (side == 0 ? ev.b : ev.a).Get();
        if (self == nullptr || other == nullptr) return;
        Rigidbody* selfBody = (side == 0 ? ev.bodyA : ev.bodyB).Get();
        Tell(Receivers(*self, selfBody), ev.a, ev.b, step, [&](Component& c) {
            switch (ev.kind) {
            case EventKind::Begin: c.OnZoneEnter(*other); break;
            case EventKind::Stay: c.OnZoneStay(*other); break;
            case EventKind::End: c.OnZoneExit(*other); break;
            }
        });
    }
}

} // namespace

PhysicsSystem::PhysicsSystem() : m_impl(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    for (auto& b : m_impl->bodies) {
        b->body->m_system = nullptr;
        b->body->m_actor = nullptr;
    }
    for (auto& e : m_impl->entries) {
        e->collider->m_system = nullptr;
        e->collider->m_entry = nullptr;
    }
}

void PhysicsSystem::OnSimulate(float fixedDeltaSeconds) {
    Impl& s = *m_impl;
    if (s.bodies.empty() && s.entries.empty()) return;
    s.CheckShapes();
    s.Resolve(this);
    s.SyncPoses(true);
    s.PushBodies(fixedDeltaSeconds, m_gravity);
    s.world.stepSimulation(fixedDeltaSeconds, 0, fixedDeltaSeconds);
    s.WriteBack();
    std::vector<ContactEvent> contactEvents;
    std::vector<ZoneEvent> zoneEvents;
    s.Collect(contactEvents, zoneEvents);
    // Handlers may switch colliders off or destroy objects: events hold handles, and the pair
    // tables are already up to date.
    for (const ContactEvent& ev : contactEvents) Deliver(ev);
    for (const ZoneEvent& ev : zoneEvents) Deliver(ev);
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers,
                            RaycastHit& hit) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                                  bool hitTriggers) {
    std::vector<RaycastHit> hits;
    const float length2 = direction.SqrMagnitude();
    if (!(length2 > 0.0f) || !std::isfinite(length2) || !(maxDistance >= 0.0f) || !std::isfinite(origin.SqrMagnitude())) return hits;
    Impl& s = *m_impl;
    s.CheckShapes();
    s.Resolve(this);
    s.SyncPoses(false);
    const Vector3 dir = direction / std::sqrt(length2);
    const float length = std::min(maxDistance, kMaxRayLength);
    if (length <= 0.0f) return hits;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    std::vector<const btCollisionObject*> candidates;
    BroadRay broad(from, to, candidates);
    s.broadphase.rayTest(from, to, broad);
    std::vector<std::pair<int, RaycastHit>> found;  // entry id, hit
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    for (const btCollisionObject* object : candidates) {
        const auto* a = static_cast<const Actor*>(object->getUserPointer());
        if (a == nullptr || a->object == nullptr) continue;
        const std::vector<Entry*> single{a->single};
        const std::vector<Entry*>& entries = a->kind == ActorKind::Body ? a->children : single;
        for (Entry* e : entries) {
            if (e == nullptr || e->childIndex < 0 || !e->shape) continue;
            Collider& c = *e->collider;
            if ((layerMask & (1 << (c.GetGameObject().GetLayer() & 31))) == 0) continue;
            if (c.GetIsTrigger() && !hitTriggers) continue;
            const btTransform childPose =
                a->compound ? object->getWorldTransform() * a->compound->getChildTransform(e->childIndex) : object->getWorldTransform();
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(object), e->shape.get(), childPose, result);
            if (!result.hasHit()) continue;
            RaycastHit h;
            h.point = FromBt(result.m_hitPointWorld);
            Vector3 normal = FromBt(result.m_hitNormalWorld).Normalized();
            if (Vector3::Dot(normal, dir) > 0.0f) normal = -normal;
            h.normal = normal;
            h.distance = result.m_closestHitFraction * length;
            h.collider = &c;
            h.rigidbody = e->owner;
            h.transform = e->owner != nullptr ? &e->owner->GetTransform() : &c.GetTransform();
            found.emplace_back(e->id, h);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        return x.first < y.first;
    });
    hits.reserve(found.size());
    for (auto& [id, h] : found) hits.push_back(h);
    return hits;
}

int PhysicsSystem::BodyCount() const noexcept { return static_cast<int>(m_impl->bodies.size()); }
int PhysicsSystem::ColliderCount() const noexcept { return static_cast<int>(m_impl->entries.size()); }

void PhysicsSystem::AddBody(Rigidbody& body) {
    if (body.m_system == this) return;
    auto actor = std::make_unique<Actor>();
    actor->kind = ActorKind::Body;
    actor->body = &body;
    actor->bodyHandle = &body;
    actor->kinematic = body.GetIsKinematic();
    body.m_system = this;
    body.m_actor = actor.get();
    m_impl->bodies.push_back(std::move(actor));
    m_impl->dirty = true;
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
    if (body.m_system != this) return;
    Impl& s = *m_impl;
    Actor* actor = static_cast<Actor*>(body.m_actor);
    s.RemoveFromWorld(*actor);
    actor->object.reset();
    actor->compound.reset();
    for (auto& e : s.entries) {
        if (e->actor == actor) e->actor = nullptr;
    }
    std::erase_if(s.bodies, [actor](const std::unique_ptr<Actor>& a) { return a.get() == actor; });
    body.m_system = nullptr;
    body.m_actor = nullptr;
    s.dirty = true;
}

void PhysicsSystem::BodyChanged(Rigidbody& body) {
    if (body.m_system != this) return;
    Actor* actor = static_cast<Actor*>(body.m_actor);
    if (actor->kinematic != body.GetIsKinematic() || actor->Dynamic()) {
        // Mass and kind are baked into the simulation object.
        actor->needsRebuild = true;
    }
    m_impl->dirty = true;
}

void PhysicsSystem::AddCollider(Collider& collider) {
    if (collider.m_system == this) return;
    Impl& s = *m_impl;
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->handle = &collider;
    entry->id = s.nextId++;
    collider.m_system = this;
    collider.m_entry = entry.get();
    s.byId[entry->id] = entry.get();
    s.entries.push_back(std::move(entry));
    s.dirty = true;  // placed by the next step or query
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    if (collider.m_system != this) return;
    Impl& s = *m_impl;
    Entry* entry = static_cast<Entry*>(collider.m_entry);
    if (entry->own) {
        s.RemoveFromWorld(*entry->own);
    } else if (entry->actor != nullptr) {
        s.Invalidate(*entry->actor);
        std::erase(entry->actor->children, entry);
    }
    s.PurgePairs(entry->id);
    s.byId.erase(entry->id);
    std::erase_if(s.entries, [entry](const std::unique_ptr<Entry>& e) { return e.get() == entry; });
    collider.m_system = nullptr;
    collider.m_entry = nullptr;
    s.dirty = true;
}

void PhysicsSystem::ColliderChanged(Collider& collider) {
    if (collider.m_system != this) return;
    Entry* entry = static_cast<Entry*>(collider.m_entry);
    entry->shapeDirty = true;
    m_impl->dirty = true;
}

} // namespace engine
