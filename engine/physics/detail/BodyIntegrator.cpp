/*
 * Moves each body's component state into its Bullet object just before the step. TakeCommands
 * copies the pending requests into the actors, and PushBodies later turns them into velocities,
 * torques, gravity and activation, then clears them. Both pass over bodies that have no Bullet
 * object.
 */
#include "engine/physics/detail/BodyIntegrator.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {

namespace {

// Gives 0 for a locked axis and 1 for a free one, to be multiplied into a velocity.
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

void PushDynamic(Actor& a, btRigidBody& body, float dt, const Vector3& gravity) {
    const Rigidbody& rb = *a.body;
    const BodyCommand& c = a.command;
    const RigidbodyConstraints locks = rb.GetConstraints();
    const btVector3 linearFactor =
        Factor(locks, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
    const btVector3 angularFactor =
        Factor(locks, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
    // Force becomes a velocity change before drag is applied. Force 10 on mass 2 with dt 0.02 adds
    // 0.1; drag 1 then divides the sum by 1.02.
    Vector3 v = rb.GetVelocity() + c.force * (dt / rb.GetMass());
    Vector3 w = rb.GetAngularVelocity() + c.angularAcceleration * dt;
    v *= 1.0f / (1.0f + rb.GetDrag() * dt);
    w *= 1.0f / (1.0f + rb.GetAngularDrag() * dt);
    const btVector3 bv = ToBt(v) * linearFactor;
    const btVector3 bw = ToBt(w) * angularFactor;
    // Set only on a change: the setters cost more than the check (setLinearFactor also rescales
    // the inverse mass), and most bodies keep their locks.
    if (body.getLinearFactor() != linearFactor) body.setLinearFactor(linearFactor);
    if (body.getAngularFactor() != angularFactor) body.setAngularFactor(angularFactor);
    const bool woken = c.sleep == SleepRequest::Wake;
    // Worked out before the setters below overwrite the velocities it compares with. A body whose
    // values have not changed is not activated, so it can fall asleep.
    const bool wake = woken || bv != body.getLinearVelocity() || bw != body.getAngularVelocity() || c.torque != Vector3::Zero() ||
                      c.torqueImpulse != Vector3::Zero();
    body.setLinearVelocity(bv);
    body.setAngularVelocity(bw);
    if (c.torque != Vector3::Zero()) body.applyTorque(ToBt(c.torque));
    // Must follow setAngularVelocity, which would overwrite the change in velocity this makes.
    if (c.torqueImpulse != Vector3::Zero()) body.applyTorqueImpulse(ToBt(c.torqueImpulse));
    if (const btVector3 g = rb.GetUseGravity() ? ToBt(gravity) : btVector3(0, 0, 0); body.getGravity() != g) body.setGravity(g);
    if (rb.GetUseGravity() && gravity != Vector3::Zero() && woken) body.activate(true);
    // Sleep wins over everything pushed above: velocities are zeroed again, including any spin
    // from a torque impulse.
    if (c.sleep == SleepRequest::Sleep) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
    } else if (wake) {
        body.activate(true);
    }
    // Read back from Bullet, so it holds the velocity after forces, drag, locks and sleep, but
    // before the step itself.
    a.preVelocity = FromBt(body.getLinearVelocity());
}

} // namespace

void TakeCommands(PhysicsState& state) {
    for (auto& bp : state.bodies) {
        // A body without a Bullet object keeps its command on the component, so requests are not
        // lost before it has one.
        if (bp->Rigid() != nullptr) bp->command = bp->body->TakeCommand();
    }
}

void PushBodies(PhysicsState& state, float seconds, const Vector3& gravity) {
    for (auto& bp : state.bodies) {
        Actor& a = *bp;
        btRigidBody* body = a.Rigid();
        if (body == nullptr) continue;
        if (a.kinematic) {
            // Forces and torques in the command are not applied to kinematic bodies.
            a.preVelocity = a.body->GetVelocity();
        } else {
            PushDynamic(a, *body, seconds, gravity);
        }
        // Cleared for kinematic bodies too, so nothing carries over into the next step.
        a.command = BodyCommand{};
    }
}

} // namespace engine::physics
