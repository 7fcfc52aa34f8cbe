#pragma once
// Every moving character: owns its mover and an ObstacleEnforcer (made in OnCreated), adopts the
// plane of the SceneRoot above it one frame after its first frame, and every physics step turns
// the mover's filtered wish into a rigid-body velocity in that plane. Contact reports rebuild
// the blocked sides. Uses OnCreated, OnSwitchedOn, OnFirstFrame (a routine), OnPhysicsStep and
// the contact steps.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/ActorMovers/HeroInputs/AntiGravityInput.h"
#include "game/ActorMovers/HeroInputs/BeatInput.h"
#include "game/ActorMovers/HeroInputs/CompositeInput.h"
#include "game/ActorMovers/HeroInputs/DisabledInput.h"
#include "game/ActorMovers/HeroInputs/GravityInput.h"
#include "game/ActorMovers/HeroInputs/JumpyInput.h"
#include "game/ActorMovers/HeroInputs/MouseTouchInput.h"
#include "game/ActorMovers/HeroInputs/RightwardFlightInput.h"
#include "game/ActorMovers/HeroInputs/SimpleAxisInput.h"
#include "game/ActorMovers/IActorMover.h"
#include "game/ActorMovers/ObstacleEnforcer.h"
#include "game/Actors/IActorController.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Projection/MotionProjector.h"
#include "game/Projection/ProjectionXYZExtensions_RBConstraints.h"

#include <cmath>
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kestrane::Actors {

template <class TActorMover>
concept ActorMoverClass = std::derived_from<TActorMover, ActorMovers::IActorMover> && std::default_initializable<TActorMover>;

template <ActorMoverClass TActorMover>
class AbstractActor : public engine::Behaviour, public IActorController {
public:
    static constexpr float ZDRIFT_THRESHOLD = 0.001f;
    static constexpr float DEFAULT_ACTOR_SPEED = 5.0f;
    static constexpr float DEFAULT_ACTOR_HEALTH = 1.0f;

    // World units per second along the plane's horizontal (x) and vertical (y) direction.
    engine::Vector2 SpeedAxes{DEFAULT_ACTOR_SPEED, DEFAULT_ACTOR_SPEED};
    float StartingHealth = DEFAULT_ACTOR_HEALTH;
    // Set to StartingHealth each time the actor is switched on.
    float CurrentHealth = DEFAULT_ACTOR_HEALTH;
    // The scene root among the parents, found by the start routine.
    engine::Handle<Physics2D3D::SceneRoot> Root;

    AbstractActor() = default;
    AbstractActor(const AbstractActor&) = default;

    [[nodiscard]] float SpeedX() const noexcept { return SpeedAxes.x; }
    [[nodiscard]] float SpeedY() const noexcept { return SpeedAxes.y; }
    [[nodiscard]] bool HasDied() const noexcept { return m_hasDied; }

    // Made when the actor is created; throws MissingReferenceException before that.
    [[nodiscard]] ActorMovers::ObstacleEnforcer& WallEnforcer() const {
        if (!m_wallEnforcer) throw engine::MissingReferenceException("The actor's ObstacleEnforcer is made when the actor is created.");
        return *m_wallEnforcer;
    }
    [[nodiscard]] TActorMover& ActorMover() const {
        if (!m_actorMover) throw engine::MissingReferenceException("The actor's mover is made when the actor is created.");
        return *m_actorMover;
    }

    // --- IActorController ---
    void TakeDamage(float damage) override {
        CurrentHealth -= damage;
        if (CurrentHealth < 0.0f) {
            CurrentHealth = 0.0f;
            Die();
        } else if (CurrentHealth == 0.0f) {
            Die();
        }
    }
    void Die() override { m_hasDied = true; }
    // The body moves there with the next physics step; rotation and scale are ignored.
    void MoveTo(const engine::Vector3& position, const engine::Quaternion& /*rotation*/, const engine::Vector3& /*scale*/) override {
        if (engine::Rigidbody* body = m_rigidbody.Get()) body->MovePosition(position);
    }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] ProjectionXYZ Projection() const override { return m_projection; }
    [[nodiscard]] ActorMoverTypes ActorMoverType() const override { return m_actorMoverType; }

    [[nodiscard]] virtual std::string_view ACTOR_TAG() const = 0;

    // --- lifecycle ---
    void OnCreated() override {
        m_actorMover = std::make_shared<TActorMover>();
        m_wallEnforcer = std::make_shared<ActorMovers::ObstacleEnforcer>(m_actorMover);
    }
    void OnSwitchedOn() override { CurrentHealth = StartingHealth; }
    void OnSwitchedOff() override {}
    void OnFrame() override {}
    void OnFirstFrame() override { StartRoutine(StartSteps()); }
    void OnPhysicsStep() override {
        const engine::Vector2 motion = DetermineMotion();
        ApplyMotionWithSpeed(Kestrane::Projection::MotionProjector::Project(WallEnforcer().MoveAxis, motion.x, motion.y));
        ResetZDrift();
    }
    void OnContactBegin(const engine::Collision& collision) override { HandleCollision(collision); }
    void OnContactStay(const engine::Collision& collision) override { HandleCollision(collision); }
    void OnContactEnd(const engine::Collision& /*collision*/) override { WallEnforcer().ClearConstraints(); }

    virtual engine::Vector2 DetermineMotion() { return WallEnforcer().GetMovement01(); }

    // Speeds take the plane's axes with their signs dropped: the signs come from the motion.
    virtual void ApplyMotionWithSpeed(const engine::Vector3& remappedMotion01) {
        engine::Rigidbody* body = m_rigidbody.Get();
        if (body == nullptr) return;
        const engine::Vector3 s =
            Kestrane::Projection::MotionProjector::Project(WallEnforcer().MoveAxis, SpeedAxes.x, SpeedAxes.y);
        body->SetVelocity({remappedMotion01.x * std::fabs(s.x), remappedMotion01.y * std::fabs(s.y),
                           remappedMotion01.z * std::fabs(s.z)});
    }

    // The mover kind of the exact class; a subclass of a listed class is Unknown.
    [[nodiscard]] static constexpr ActorMoverTypes DetectActorMoverType() noexcept {
        using namespace ActorMovers::HeroInputs;
        using ActorMovers::EnemyBrains::SelfMover;
        if constexpr (std::is_same_v<TActorMover, RightwardFlightInput>) return ActorMoverTypes::RightwardFlightInput;
        else if constexpr (std::is_same_v<TActorMover, AntiGravityInput>) return ActorMoverTypes::AntiGravityInput;
        else if constexpr (std::is_same_v<TActorMover, GravityInput>) return ActorMoverTypes::GravityInput;
        else if constexpr (std::is_same_v<TActorMover, JumpyInput>) return ActorMoverTypes::JumpyInput;
        else if constexpr (std::is_same_v<TActorMover, BeatInput>) return ActorMoverTypes::BeatInput;
        else if constexpr (std::is_same_v<TActorMover, CompositeInput>) return ActorMoverTypes::CompositeInput;
        else if constexpr (std::is_same_v<TActorMover, DisabledInput>) return ActorMoverTypes::DisabledInput;
        else if constexpr (std::is_same_v<TActorMover, MouseTouchInput>) return ActorMoverTypes::MouseTouchInput;
        else if constexpr (std::is_same_v<TActorMover, SimpleAxisInput>) return ActorMoverTypes::SimpleAxisInput;
        else if constexpr (std::is_same_v<TActorMover, SelfMover>) return ActorMoverTypes::SelfMover;
        else return ActorMoverTypes::Unknown;
    }

protected:
    // The start routine: depth 0, body cached with every rotation locked, root found; one frame
    // later the root's plane is adopted. Subclasses may await it from their own start routine.
    virtual engine::Routine StartSteps() {
        engine::Transform& t = GetTransform();
        engine::Vector3 local = t.GetLocalPosition();
        local.z = 0.0f;
        t.SetLocalPosition(local);
        m_rigidbody = GetComponent<engine::Rigidbody>();
        if (engine::Rigidbody* body = m_rigidbody.Get()) {
            body->SetConstraints(static_cast<engine::RigidbodyConstraints>(
                Kestrane::Projection::ProjectionXYZExtensions_RBConstraints::FreezeAllRotation));
        } else {
            engine::Log::ErrorFormat("{0} on {1} has no Rigidbody to move.", TypeName(), GetGameObject().GetName());
        }
        Root = GetComponentInParent<Physics2D3D::SceneRoot>();
        co_await engine::NextFrame();

        if (Physics2D3D::SceneRoot* root = Root.Get()) {
            WallEnforcer().MoveAxis = root->Projection;
            m_projection = root->Projection;
            if (engine::Rigidbody* body = m_rigidbody.Get()) {
                body->SetConstraints(static_cast<engine::RigidbodyConstraints>(
                    Kestrane::Projection::ProjectionXYZExtensions_RBConstraints::GetRigidbodyConstraints(m_projection, false)));
            }
        }
    }

    void ResetZDrift() {
        engine::Transform& t = GetTransform();
        engine::Vector3 local = t.GetLocalPosition();
        if (std::fabs(local.z) > ZDRIFT_THRESHOLD) {
            local.z = 0.0f;
            t.SetLocalPosition(local);
        }
    }

    // Each report rebuilds the sides from this collision's points alone, in the root's unrotated
    // frame. Without a root the world frame stands in (the actor moves in the front plane then).
    void HandleCollision(const engine::Collision& collision) {
        std::vector<engine::Vector3> points = ExtractContactPoints(collision);
        RemoveRootRotation(points);
        ActorMovers::ObstacleEnforcer& enforcer = WallEnforcer();
        enforcer.ClearConstraints();
        engine::Vector3 position = GetTransform().GetPosition();
        if (Physics2D3D::SceneRoot* root = Root.Get()) position = root->RemoveRootRotation(position);
        enforcer.UpdateConstraints(position, points);
    }

    [[nodiscard]] static std::vector<engine::Vector3> ExtractContactPoints(const engine::Collision& collision) {
        std::vector<engine::Vector3> points;
        points.reserve(collision.GetContacts().size());
        for (const engine::ContactPoint& contact : collision.GetContacts()) points.push_back(contact.point);
        return points;
    }

    void RemoveRootRotation(std::vector<engine::Vector3>& points) const {
        Physics2D3D::SceneRoot* root = Root.Get();
        if (root == nullptr) return;
        for (engine::Vector3& p : points) p = root->RemoveRootRotation(p);
    }

    [[nodiscard]] engine::Rigidbody* Body() const noexcept { return m_rigidbody.Get(); }

    bool m_hasDied = false;
    ProjectionXYZ m_projection = ProjectionXYZ::Front_XplusYplus;

private:
    ActorMoverTypes m_actorMoverType = DetectActorMoverType();
    std::shared_ptr<TActorMover> m_actorMover;
    std::shared_ptr<ActorMovers::ObstacleEnforcer> m_wallEnforcer;
    engine::Handle<engine::Rigidbody> m_rigidbody;
};

} // namespace Kestrane::Actors
