#pragma once
// A simulated body. Colliders on its object and on child objects (down to the next body) form
// its shape; the centre of mass is the object's origin. Units: world units, seconds, radians for
// angular values. Settings and velocities live on the component, so they can be read and set
// before the body enters a simulation. Contacts use friction 0.6 and no bounce.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyCommand.h"
#include "engine/physics/PhysicsIds.h"

#include <cstdint>

namespace engine {

// How AddForce / AddTorque read their argument.
enum class ForceMode {
    Force,          // continuous, mass-dependent: applied over the next step
    Acceleration,   // continuous, ignores mass: applied over the next step
    Impulse,        // instant, mass-dependent
    VelocityChange, // instant, ignores mass: added to the velocity at once
};

// Freezes motion along / rotation about world axes.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) noexcept {
    return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) & 126u);
}
[[nodiscard]] constexpr bool HasAny(RigidbodyConstraints value, RigidbodyConstraints flags) noexcept {
    return (static_cast<uint32_t>(value) & static_cast<uint32_t>(flags)) != 0;
}

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    // Copies the settings and velocities; the copy enters its own world's simulation.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // World units per second.
    [[nodiscard]] Vector3 GetVelocity() const noexcept { return m_velocity; }
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    [[nodiscard]] Vector3 GetAngularVelocity() const noexcept { return m_angularVelocity; }
    void SetAngularVelocity(const Vector3& radiansPerSecond);

    // The body's pose: a pending SetPosition/SetRotation target, else the transform's world pose.
    [[nodiscard]] Vector3 GetPosition() const;
    [[nodiscard]] Quaternion GetRotation() const;
    // Teleport: the body is placed there at the next step (no velocity from the jump).
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    // Move to the pose at the next step. A kinematic body travels there (pushing dynamic bodies
    // with the velocity of the move); a dynamic body is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Kinematic bodies are moved only by code, never by forces or contacts.
    [[nodiscard]] bool GetIsKinematic() const noexcept { return m_kinematic; }
    void SetIsKinematic(bool kinematic);
    // Off by default: the body ignores Physics::GetGravity() until switched on.
    [[nodiscard]] bool GetUseGravity() const noexcept { return m_useGravity; }
    void SetUseGravity(bool useGravity);
    // Greater than zero; throws ArgumentOutOfRangeException otherwise. Default 1.
    [[nodiscard]] float GetMass() const noexcept { return m_mass; }
    void SetMass(float mass);
    // Each step velocity is scaled by 1 / (1 + drag * dt). Not negative. Defaults 0 and 0.05.
    [[nodiscard]] float GetDrag() const noexcept { return m_drag; }
    void SetDrag(float drag);
    [[nodiscard]] float GetAngularDrag() const noexcept { return m_angularDrag; }
    void SetAngularDrag(float angularDrag);
    [[nodiscard]] RigidbodyConstraints GetConstraints() const noexcept { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps (stops simulating) until something touches or moves it.
    [[nodiscard]] bool IsSleeping() const noexcept { return m_sleeping; }
    void WakeUp();
    void Sleep();

    // The body's record in its world's simulation while switched on, else none.
    [[nodiscard]] BodyId GetBodyId() const noexcept { return m_id; }
    // The simulation's side, once per step: it takes what was asked since the last step, and
    // hands back the velocities and sleep state the step left.
    [[nodiscard]] BodyCommand TakeCommand() noexcept;
    void ReceiveState(const BodyState& state) noexcept;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void Changed();

    // settings
    Vector3 m_velocity = Vector3::Zero();
    Vector3 m_angularVelocity = Vector3::Zero();
    bool m_kinematic = false;
    bool m_useGravity = false;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;

    // pending work for the next step (not copied)
    BodyCommand m_command;
    bool m_sleeping = false;

    BodyId m_id;
};

} // namespace engine
