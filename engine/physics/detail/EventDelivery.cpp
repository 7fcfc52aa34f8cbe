/*
 * Turns the tracker's pair changes into events and calls the components that listen for them.
 * CollectEvents runs first: it feeds the step's touching points to the tracker, then copies the
 * points and changes into the lists of PhysicsState. DeliverEvents walks those lists and tells
 * both sides of each pair. Events hold handles and velocities by value, so an earlier receiver can
 * destroy objects without leaving a later event with dangling pointers. The receiver list and the
 * point buffer are scratch storage in PhysicsState, reused from one delivery to the next.
 */
#include "engine/physics/detail/EventDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

namespace {

// A collider without a body, or whose body has no record in this state, counts as standing still.
Vector3 VelocityBefore(const PhysicsState& state, const ColliderRecord& r) {
    if (r.owner == nullptr) return Vector3::Zero();
    const Actor* body = state.BodyOf(*r.owner);
    return body != nullptr ? body->preVelocity : Vector3::Zero();
}

// The components of the collider's object, then of the body's object when the body sits on an
// ancestor, whose class has one of `steps` (the others' steps do nothing). Handles, since a
// receiver may destroy any of them.
void CollectReceivers(std::vector<Handle<Component>>& receivers, Collider& self, Rigidbody* selfBody, uint8_t steps) {
    receivers.clear();
    auto add = [&](const GameObject& object) {
        const Transform* transform = &object.GetTransform();  // has no steps of its own
        object.ForEachComponent([&](Component& c) {
            // Whether the component is switched on is left to Tell, since an earlier receiver may
            // change that.
            if (c.OverridesAny(steps) && &c != transform) receivers.emplace_back(&c);
        });
    };
    add(self.GetGameObject());
    // Skipped when body and collider share an object, or its components would be told twice.
    if (selfBody != nullptr && &selfBody->GetGameObject() != &self.GetGameObject()) add(selfBody->GetGameObject());
}

// Each receiver is called only while both colliders of the pair are still alive.
template <class Call>
void Tell(const std::vector<Handle<Component>>& receivers, const Handle<Collider>& a, const Handle<Collider>& b, const char* step,
          const Call& call) {
    for (const Handle<Component>& receiver : receivers) {
        Component* c = receiver.Get();
        // Tested again before each call, because the call before may have destroyed this receiver
        // or one of the two colliders.
        if (c == nullptr || !c->IsSwitchedOn() || !a || !b) continue;
        World::Guard(step, [&] { call(*c); });
    }
}

const char* StepName(PairPhase phase, bool zone) {
    switch (phase) {
    case PairPhase::Begin: return zone ? "OnZoneEnter" : "OnContactBegin";
    case PairPhase::Stay: return zone ? "OnZoneStay" : "OnContactStay";
    // Leaves the switch for the return below, so an ended zone pair gives "OnZoneExit".
    case PairPhase::End: break;
    }
    return zone ? "OnZoneExit" : "OnContactEnd";
}

void Deliver(PhysicsState& state, const ContactEvent& ev) {
    const char* step = StepName(ev.phase, false);
    for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? ev.a : ev.b).Get();
        Collider* other = (side == 0 ? ev.b : ev.a).Get();
        // Handles are read anew for each side. If a receiver of the first side destroyed either
        // collider, the second side is not told at all.
        if (self == nullptr || other == nullptr) return;
        Rigidbody* selfBody = (side == 0 ? ev.bodyA : ev.bodyB).Get();
        Rigidbody* otherBody = (side == 0 ? ev.bodyB : ev.bodyA).Get();
        CollectReceivers(state.receivers, *self, selfBody, Component::kContactSteps);
        if (state.receivers.empty()) continue;
        // The points go out in one buffer, lent to the collision and taken back after.
        std::vector<ContactPoint> points = std::move(state.contactPoints);
        // The buffer still holds the points of the previous delivery; clearing drops them but
        // keeps the storage.
        points.clear();
        // With firstPoint 4 and pointCount 2 this reads eventPoints 4 and 5; a count of 0 leaves
        // the list empty.
        for (int i = ev.firstPoint; i < ev.firstPoint + ev.pointCount; ++i) {
            const PairPoint& p = state.eventPoints[static_cast<size_t>(i)];
            // The stored normal is the one side a sees: (0, 1, 0) reaches b as (0, -1, 0). The
            // separation is the same for both.
            points.push_back(ContactPoint{p.point, side == 0 ? p.normal : -p.normal, p.separation, self, other});
        }
        // The other's velocity minus one's own: with a at (3, 0, 0) and b at rest, a is given (-3,
        // 0, 0) and b (3, 0, 0).
        const Vector3 relative = side == 0 ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
        Collision collision(other, otherBody, std::move(points), relative);
        const Collision& seen = collision;
        Tell(state.receivers, ev.a, ev.b, step, [&](Component& c) {
            switch (ev.phase) {
            case PairPhase::Begin: c.OnContactBegin(seen); break;
            case PairPhase::Stay: c.OnContactStay(seen); break;
            case PairPhase::End: c.OnContactEnd(seen); break;
            }
        });
        // Without taking the buffer back, the next side would have to allocate a new one.
        state.contactPoints = std::move(collision).TakeContacts();
    }
}

void Deliver(PhysicsState& state, const ZoneEvent& ev) {
    const char* step = StepName(ev.phase, true);
    for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? ev.a : ev.b).Get();
        Collider* other = (side == 0 ? ev.b : ev.a).Get();
        if (self == nullptr || other == nullptr) return;
        Rigidbody* selfBody = (side == 0 ? ev.bodyA : ev.bodyB).Get();
        CollectReceivers(state.receivers, *self, selfBody, Component::kZoneSteps);
        Tell(state.receivers, ev.a, ev.b, step, [&](Component& c) {
            switch (ev.phase) {
            case PairPhase::Begin: c.OnZoneEnter(*other); break;
            case PairPhase::Stay: c.OnZoneStay(*other); break;
            case PairPhase::End: c.OnZoneExit(*other); break;
            }
        });
    }
}

} // namespace

void CollectEvents(PhysicsState& state) {
    state.bullet.ReadContacts(state.tracker, state.colliderIds);
    // Must come after the last point is read and before the changes are asked for.
    state.tracker.Finish();
    state.contactEvents.clear();
    state.zoneEvents.clear();
    const auto points = state.tracker.Points();
    state.eventPoints.assign(points.begin(), points.end());
    for (const ContactChange& c : state.tracker.ContactChanges()) {
        // at() throws on an unknown order, so byOrder must still hold both colliders of each
        // reported pair, ended ones included.
        const ColliderRecord& a = *state.byOrder.at(c.pair.a);
        const ColliderRecord& b = *state.byOrder.at(c.pair.b);
        // The velocities are copied now, so a handler that changes a body does not alter what
        // later events report.
        state.contactEvents.push_back(ContactEvent{c.phase, a.handle, b.handle, a.owner, b.owner, c.firstPoint, c.pointCount,
                                                   VelocityBefore(state, a), VelocityBefore(state, b)});
    }
    for (const ZoneChange& c : state.tracker.ZoneChanges()) {
        const ColliderRecord& a = *state.byOrder.at(c.pair.a);
        const ColliderRecord& b = *state.byOrder.at(c.pair.b);
        state.zoneEvents.push_back(ZoneEvent{c.phase, a.handle, b.handle, a.owner, b.owner});
    }
}

void DeliverEvents(PhysicsState& state) {
    // Handlers may switch colliders on or off but never run a step, so the lists stay put.
    for (const ContactEvent& ev : state.contactEvents) Deliver(state, ev);
    for (const ZoneEvent& ev : state.zoneEvents) Deliver(state, ev);
}

} // namespace engine::physics
