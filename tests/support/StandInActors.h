#pragma once
// Stand-in actors for tests that need a character but not a real one's behaviour.
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/Actors/AbstractHero.h"
#include "game/Actors/IActorController.h"

namespace TestSupport {

// Just enough of a character for the hero registry and the code that asks about the hero; what
// it answers is the test's to set.
class StandInHero : public engine::Behaviour, public Kestrane::Actors::IActorController {
public:
    Kestrane::Actors::ProjectionXYZ Plane = Kestrane::Actors::ProjectionXYZ::Front_XplusYplus;
    Kestrane::Actors::ActorTypes Type = Kestrane::Actors::ActorTypes::Invalid;
    Kestrane::Actors::ActorMoverTypes Mover = Kestrane::Actors::ActorMoverTypes::Unknown;

    void TakeDamage(float) override {}
    void Die() override {}
    void MoveTo(const engine::Vector3&, const engine::Quaternion&, const engine::Vector3&) override {}
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] Kestrane::Actors::ProjectionXYZ Projection() const override { return Plane; }
    [[nodiscard]] Kestrane::Actors::ActorTypes TypeOfActor() const override { return Type; }
    [[nodiscard]] Kestrane::Actors::ActorMoverTypes ActorMoverType() const override { return Mover; }
};

// A real hero that walks where the test tells it, at once.
class WalkingHero : public Kestrane::Actors::AbstractHero<Kestrane::ActorMovers::EnemyBrains::SelfMover> {
public:
    void Walk(float h) {
        ActorMover().SetMotion01(h, 0.0f);
        WallEnforcer().SkipMotionDelay();
    }
};

} // namespace TestSupport
