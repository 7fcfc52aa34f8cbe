/*
 * Holds a body's settings and velocities and collects what code asks of it between steps. Setters
 * act on the component at once or write into m_command, which the simulation empties through
 * TakeCommand at the next step; ReceiveState then brings back velocities and sleep state.
 * Kinematic and mass changes also go through Changed, which tells the PhysicsSystem while the body
 * is registered. Velocities set here are masked by the constraints, so a frozen axis reads 0
 * straight away.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Zeroes the components whose flag is set in c. With FreezePositionX and FreezePositionZ set, (3,
// 4, 5) becomes (0, 4, 0).
Vector3 Masked(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy, RigidbodyConstraints fz) {
    if (HasAny(c, fx)) v.x = 0.0f;
    if (HasAny(c, fy)) v.y = 0.0f;
    if (HasAny(c, fz)) v.z = 0.0f;
    return v;
}

Vector3 MaskLinear(const Vector3& v, RigidbodyConstraints c) {
    return Masked(v, c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                  RigidbodyConstraints::FreezePositionZ);
}

Vector3 MaskAngular(const Vector3& v, RigidbodyConstraints c) {
    return Masked(v, c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                  RigidbodyConstraints::FreezeRotationZ);
}

void CheckNonNegative(float value, const char* what) {
    // NaN fails the negated comparison, and infinity, which would pass it, is caught by isfinite.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException(std::string(what) + " must be a finite value of at least 0.");
    }
}

} // namespace

// The id, the pending command and the sleep state keep their defaults: sharing the id would let
// the copy remove or change the original's record.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_velocity(other.m_velocity),
      m_angularVelocity(other.m_angularVelocity),
      m_kinematic(other.m_kinematic),
      m_useGravity(other.m_useGravity),
      m_mass(other.m_mass),
      m_drag(other.m_drag),
      m_angularDrag(other.m_angularDrag),
      m_constraints(other.m_constraints) {}

// Switching off, which always comes before destruction, has taken the body out.
Rigidbody::~Rigidbody() = default;

void Rigidbody::Changed() {
    // Without an id there is no record to update; AddBody reads the kinematic setting when the
    // body is switched on.
    if (!m_id) return;
    if (PhysicsSystem* system = GetGameObject().GetWorld().FindSystem<PhysicsSystem>()) system->BodyChanged(m_id);
}

// Hands over the command and resets it, so a force or teleport is acted on once and not again in
// the next step.
BodyCommand Rigidbody::TakeCommand() noexcept {
    const BodyCommand command = m_command;
    m_command = BodyCommand{};
    return command;
}

void Rigidbody::ReceiveState(const BodyState& state) noexcept {
    m_velocity = state.velocity;
    m_angularVelocity = state.angularVelocity;
    m_sleeping = state.sleeping;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    m_velocity = MaskLinear(velocity, m_constraints);
    m_command.sleep = SleepRequest::Wake;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    m_angularVelocity = MaskAngular(radiansPerSecond, m_constraints);
    m_command.sleep = SleepRequest::Wake;
}

// Only a teleport counts as the current position. After MovePosition the transform's pose is still
// returned, since the body has yet to travel.
Vector3 Rigidbody::GetPosition() const {
    return m_command.positionRequest == PoseRequest::Teleport ? m_command.position : GetTransform().GetPosition();
}

Quaternion Rigidbody::GetRotation() const {
    return m_command.rotationRequest == PoseRequest::Teleport ? m_command.rotation : GetTransform().GetRotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    m_command.positionRequest = PoseRequest::Teleport;
    m_command.position = position;
    m_command.sleep = SleepRequest::Wake;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    m_command.rotationRequest = PoseRequest::Teleport;
    m_command.rotation = rotation.Normalized();
    m_command.sleep = SleepRequest::Wake;
}

// Shares its slot with SetPosition, so the last call before the step wins. Position and rotation
// have separate requests and can be mixed.
void Rigidbody::MovePosition(const Vector3& position) {
    m_command.positionRequest = PoseRequest::Move;
    m_command.position = position;
    m_command.sleep = SleepRequest::Wake;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    m_command.rotationRequest = PoseRequest::Move;
    m_command.rotation = rotation.Normalized();
    m_command.sleep = SleepRequest::Wake;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again neither wakes the body nor triggers a rebuild.
    if (m_kinematic == kinematic) return;
    m_kinematic = kinematic;
    m_command.sleep = SleepRequest::Wake;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    m_command.sleep = SleepRequest::Wake;
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused as well, because AddForce and the step divide by the mass.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw ArgumentOutOfRangeException("Mass must be a finite value greater than 0.");
    }
    if (m_mass == mass) return;
    m_mass = mass;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    CheckNonNegative(drag, "Drag");
    m_drag = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    CheckNonNegative(angularDrag, "Angular drag");
    m_angularDrag = angularDrag;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // 126 is the sum of the six axis flags (2 + 4 + 8 + 16 + 32 + 64), so any other bit is
    // dropped.
    m_constraints = constraints & static_cast<RigidbodyConstraints>(126u);
    m_velocity = MaskLinear(m_velocity, m_constraints);
    m_angularVelocity = MaskAngular(m_angularVelocity, m_constraints);
    m_command.sleep = SleepRequest::Wake;  // the axis factors are handed over every step: no rebuild
}

// Continuous modes add up in the command until the next step, while instant modes change the
// velocity now. With mass 2, an Impulse of 10 adds 5 to the velocity, and an Acceleration of 3 is
// stored as force 6, which the step divides by the mass again.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_kinematic) return;
    switch (mode) {
    case ForceMode::Force: m_command.force += force; break;
    case ForceMode::Acceleration: m_command.force += force * m_mass; break;
    case ForceMode::Impulse: m_velocity = MaskLinear(m_velocity + force / m_mass, m_constraints); break;
    case ForceMode::VelocityChange: m_velocity = MaskLinear(m_velocity + force, m_constraints); break;
    }
    m_command.sleep = SleepRequest::Wake;
}

// Force and Impulse wait in the command because their effect depends on the body's inertia, which
// Bullet holds. Acceleration waits only for the step's length, and VelocityChange needs neither.
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_kinematic) return;
    switch (mode) {
    case ForceMode::Force: m_command.torque += torque; break;
    case ForceMode::Acceleration: m_command.angularAcceleration += torque; break;
    case ForceMode::Impulse: m_command.torqueImpulse += torque; break;
    case ForceMode::VelocityChange: m_angularVelocity = MaskAngular(m_angularVelocity + torque, m_constraints); break;
    }
    m_command.sleep = SleepRequest::Wake;
}

void Rigidbody::WakeUp() { m_command.sleep = SleepRequest::Wake; }

// The request shares one field with waking, so a later setter or AddForce in the same interval
// replaces it with Wake. The zeroed velocities remain.
void Rigidbody::Sleep() {
    m_command.sleep = SleepRequest::Sleep;
    m_velocity = Vector3::Zero();
    m_angularVelocity = Vector3::Zero();
}

void Rigidbody::OnSwitchedOn() {
    if (m_id) return;
    m_id = GetGameObject().GetWorld().GetSystem<PhysicsSystem>().AddBody(*this);
}

// The id is cleared even when the world has no PhysicsSystem to tell, so a repeated call does
// nothing and a later OnSwitchedOn registers anew.
void Rigidbody::OnSwitchedOff() {
    if (!m_id) return;
    if (PhysicsSystem* system = GetGameObject().GetWorld().FindSystem<PhysicsSystem>()) system->RemoveBody(m_id);
    m_id = {};
}

} // namespace engine
