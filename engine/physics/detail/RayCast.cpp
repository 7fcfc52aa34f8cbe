/*
 * Casts a ray in two passes: Bullet's broadphase gathers the objects whose boxes the ray crosses,
 * then the colliders of those objects that pass the filters are tested one by one against their
 * real shapes. Testing by collider rather than by object lets a compound body report several hits.
 * Poses are read as the simulation holds them, so they must be synced beforehand. Hits carry their
 * switch-on order until the final sort, because candidates don't arrive by distance.
 */
#include "engine/physics/detail/RayCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

#include <algorithm>

namespace engine::physics {

namespace {

// Rays longer than this are cut (keeps the broadphase arithmetic finite).
constexpr float kMaxRayLength = 1.0e6f;

// Collects every object whose box the ray crosses.
struct BroadRay final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& found;
    // The broadphase reads the inverse direction, the signs and the length from the base class, so
    // they must be set before rayTest. An axis the ray doesn't move along gets a huge inverse
    // instead of a division by zero.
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

} // namespace

std::vector<RaycastHit> CastRay(PhysicsState& state, const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                bool hitTriggers) {
    std::vector<RaycastHit> hits;
    const Vector3& dir = direction;
    const float length = std::min(maxDistance, kMaxRayLength);
    // An infinite distance has been cut to kMaxRayLength by now; zero or less finds nothing.
    if (length <= 0.0f) return hits;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    std::vector<const btCollisionObject*> candidates;
    BroadRay broad(from, to, candidates);
    state.bullet.Broadphase().rayTest(from, to, broad);
    std::vector<std::pair<int, RaycastHit>> found;  // collider order, hit
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    for (const btCollisionObject* object : candidates) {
        const auto* a = static_cast<const Actor*>(object->getUserPointer());
        if (a == nullptr || a->object == nullptr) continue;
        const std::vector<ColliderRecord*> single{a->single};
        // A body lists its solid colliders, a static or zone object has just one; the wrapper lets
        // one loop serve both.
        const std::vector<ColliderRecord*>& records = a->kind == ActorKind::Body ? a->children : single;
        for (ColliderRecord* r : records) {
            if (r == nullptr || r->childIndex < 0 || !r->built.shape) continue;
            Collider& c = *r->collider;
            if ((layerMask & (1 << (c.GetGameObject().GetLayer() & 31))) == 0) continue;
            if (c.GetIsTrigger() && !hitTriggers) continue;
            // A compound's child is placed relative to the body, so its world pose is the body's
            // pose times the child's.
            const btTransform childPose =
                a->compound ? object->getWorldTransform() * a->compound->getChildTransform(r->childIndex) : object->getWorldTransform();
            // A fresh result for each collider: a shared one would keep only the closest hit of
            // all.
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(object), r->built.shape.get(), childPose,
                                            result);
            if (!result.hasHit()) continue;
            RaycastHit h;
            h.point = FromBt(result.m_hitPointWorld);
            Vector3 normal = FromBt(result.m_hitNormalWorld).Normalized();
            // The normal is turned to face the ray's origin: with direction (0, 0, 1), a normal of
            // (0, 0, 1) becomes (0, 0, -1).
            if (Vector3::Dot(normal, dir) > 0.0f) normal = -normal;
            h.normal = normal;
            // The fraction is of the cut length, not of maxDistance: 0.25 along a 40 unit ray is
            // 10.
            h.distance = result.m_closestHitFraction * length;
            h.collider = &c;
            h.rigidbody = r->owner;
            h.transform = r->owner != nullptr ? &r->owner->GetTransform() : &c.GetTransform();
            found.emplace_back(r->order, h);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        // Equal distances fall back to switch-on order, which keeps the result the same from run
        // to run.
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        return x.first < y.first;
    });
    hits.reserve(found.size());
    for (auto& [order, h] : found) hits.push_back(h);
    return hits;
}

} // namespace engine::physics
