#pragma once
// The world's simulation (World::GetSystem<PhysicsSystem>()). Each fixed step, after every
// OnPhysicsStep:
//   1. poses moved by code (transform or parent moves, SetPosition/MovePosition) reach the bodies
//   2. the simulation advances by exactly one fixed step
//   3. dynamic bodies write their pose and velocities back
//   4. contacts and zone overlaps found by that step are delivered, pair by pair in the order
//      the colliders switched on (begin/enter, stay, end/exit)
// Contacts are found on the poses at the start of a step, so a touch made by a step's motion is
// reported by the next step. The first step of a pair reports begin/enter only; stay follows
// from the next step on. Solid pairs count within 0.01 units; zones need a real overlap, and a
// body (dynamic or kinematic) on at least one side. Pairs of static or kinematic solids report
// nothing.
// A collider or body switched off or destroyed leaves the simulation at once; pairs it was part
// of end silently (no end/exit notifications for them), as do pairs of a collider whose body
// changes (a new begin follows when still touching).
// A static collider moved by code turns kinematic: it travels to its new pose during the step,
// pushing dynamic bodies with the velocity of the move.
// The stages live in detail/: placement (which object each shape lives on), pose sync, body
// integration, the contact tracker, event delivery and ray casts, over one Bullet world.
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsIds.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
namespace physics {
struct PhysicsState;
}

class PhysicsSystem final : public WorldSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void OnSimulate(float fixedDeltaSeconds) override;

    // Queries bring poses moved by code and colliders switched on since the last step up to date.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers,
                 RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                       bool hitTriggers);

    [[nodiscard]] Vector3 GetGravity() const noexcept { return m_gravity; }
    void SetGravity(const Vector3& gravity) noexcept { m_gravity = gravity; }
    [[nodiscard]] bool GetQueriesHitTriggers() const noexcept { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) noexcept { m_queriesHitTriggers = hit; }

    // Counts for tests and diagnostics.
    [[nodiscard]] int BodyCount() const noexcept;
    [[nodiscard]] int ColliderCount() const noexcept;

    // Called by the components as they switch on and off; the ids they get back are all they
    // keep. An unknown id is ignored.
    [[nodiscard]] BodyId AddBody(Rigidbody& body);
    void RemoveBody(BodyId id);
    void BodyChanged(BodyId id);
    [[nodiscard]] ColliderId AddCollider(Collider& collider);
    void RemoveCollider(ColliderId id);
    void ColliderChanged(ColliderId id);

private:
    void Prepare();

    std::unique_ptr<physics::PhysicsState> m_state;
    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    bool m_queriesHitTriggers = true;
};

} // namespace engine
