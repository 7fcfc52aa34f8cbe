#pragma once
// The simulation's records of colliders and bodies. A record points at its component only while
// the component is switched on: switching off takes the record out.
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyCommand.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Component;
class Rigidbody;
class Transform;
} // namespace engine

namespace engine::physics {

struct Actor;

// No revision seen yet: the first look always reads the transform.
inline constexpr uint64_t kUnseen = ~uint64_t{0};

struct ColliderRecord {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's, kept at hand
    Handle<Collider> handle;
    int order = 0;               // switch-on order: orders pairs and notifications
    int tag = 0;                 // the shapes' user index: the record's slot + 1
    Actor* actor = nullptr;      // where the shape lives: the owner's body, or `own`
    std::unique_ptr<Actor> own;  // a static or zone collider's own simulation object
    Rigidbody* owner = nullptr;  // attached body as placed
    uint64_t lastChain = 0;      // ancestors' identity: re-parenting anywhere above may change the owner
    // Transform revisions last seen: by the pose sync, and by the scale and parent check.
    uint64_t seenRevision = kUnseen;
    uint64_t checkedRevision = kUnseen;  // also the revision of the step under way
    bool placed = false;
    bool shapeDirty = true;
    ColliderShapeKind kind = ColliderShapeKind::Box;
    BuiltShape built;
    Vector3 builtScale = Vector3::One();
    btTransform childLocal = btTransform::getIdentity();
    int childIndex = -1;
};

enum class ActorKind { Body, Static, Zone };

// One simulation object: a body (compound of its solid colliders), or a single static or zone
// collider.
struct Actor {
    ActorKind kind = ActorKind::Static;
    Rigidbody* body = nullptr;  // Body: the body; Zone: the body it rides on, if any
    Transform* transform = nullptr;  // Body: the body's
    Handle<Rigidbody> bodyHandle;
    ColliderRecord* single = nullptr;       // Static / Zone
    std::vector<ColliderRecord*> children;  // Body: its solid colliders in switch-on order
    std::vector<ColliderRecord*> scratch;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool needsRebuild = true;
    bool kinematic = false;
    Vector3 lastPos = Vector3::Zero();
    Quaternion lastRot = Quaternion::Identity();
    uint64_t seenRevision = kUnseen;  // Body: of its transform, when lastPos / lastRot were taken
    BodyCommand command;  // Body: taken from the component at the start of the step
    Vector3 preVelocity = Vector3::Zero();
    bool poseChanged = false;  // the last sync moved the body: its children's poses are to be read again
    bool moved = false;        // kinematic: a move to write back after the step
    Vector3 movedPos;
    Quaternion movedRot;
    // The last orientation read back from the simulation, and the rotation it gave: most bodies
    // keep theirs through a step, and the conversion is the dearest part of the write-back.
    btMatrix3x3 readBasis;
    Quaternion readRotation;
    bool basisRead = false;

    [[nodiscard]] bool Dynamic() const { return kind == ActorKind::Body && !kinematic; }
    [[nodiscard]] btRigidBody* Rigid() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
};

// Which pairs of simulation objects are looked at: a body never with itself, a zone only with a
// body on one side, solids only with a dynamic body on one side.
[[nodiscard]] inline bool ShouldPair(const Actor& a, const Actor& b) {
    if (a.body != nullptr && a.body == b.body) return false;
    if (a.kind == ActorKind::Body && a.children.empty()) return false;
    if (b.kind == ActorKind::Body && b.children.empty()) return false;
    if (a.kind == ActorKind::Zone || b.kind == ActorKind::Zone) return a.body != nullptr || b.body != nullptr;
    return a.Dynamic() || b.Dynamic();
}

} // namespace engine::physics
