/*
 * Forwards static calls to the PhysicsSystem of the world that is current at the moment of the
 * call. Nothing is kept here, so gravity and the trigger setting live in that system and belong to
 * its world. The Raycast overloads all end in the first one, which turns the trigger option into a
 * plain bool before the system sees it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

PhysicsSystem& System() { return World::Current().GetSystem<PhysicsSystem>(); }

// Ignore and Collide decide by themselves; UseGlobal leaves the switch and reads the system's
// setting, so a later SetQueriesHitTriggers affects only queries made with UseGlobal.
bool HitTriggers(PhysicsSystem& system, QueryTriggerInteraction triggers) {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
    }
    return system.GetQueriesHitTriggers();
}

} // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
    PhysicsSystem& system = System();
    return system.Raycast(origin, direction, maxDistance, layerMask, HitTriggers(system, triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

// For callers who need just yes or no: the hit goes into a local and is dropped.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsSystem& system = System();
    return system.RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(system, triggers));
}

Vector3 Physics::GetGravity() { return System().GetGravity(); }
void Physics::SetGravity(const Vector3& gravity) { System().SetGravity(gravity); }
bool Physics::GetQueriesHitTriggers() { return System().GetQueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { System().SetQueriesHitTriggers(hit); }

} // namespace engine
