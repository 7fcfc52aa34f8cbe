#pragma once
// Characters that record what zones and panels do to them, and a scene of real trigger colliders
// stepped one physics step per frame.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "game/Actors/Enemies/ITargetable.h"
#include "game/Actors/IActorController.h"

#include <string>

namespace mechanics_test {

using Kestrane::Actors::ActorTypes;

constexpr float kStep = 0.02f;

class RecordingActor : public engine::Behaviour, public Kestrane::Actors::IActorController {
public:
    ActorTypes Type = ActorTypes::Hero;
    float DamageTaken = 0.0f;
    int Hits = 0;
    int Deaths = 0;
    int Moves = 0;
    engine::Vector3 MovedTo;
    engine::Quaternion MovedRotation;
    engine::Vector3 MovedScale;

    void TakeDamage(float damage) override {
        DamageTaken += damage;
        ++Hits;
    }
    void Die() override { ++Deaths; }
    void MoveTo(const engine::Vector3& p, const engine::Quaternion& r, const engine::Vector3& s) override {
        ++Moves;
        MovedTo = p;
        MovedRotation = r;
        MovedScale = s;
    }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    [[nodiscard]] Kestrane::Actors::ProjectionXYZ Projection() const override {
        return Kestrane::Actors::ProjectionXYZ::Front_XplusYplus;
    }
    [[nodiscard]] ActorTypes TypeOfActor() const override { return Type; }
    [[nodiscard]] Kestrane::Actors::ActorMoverTypes ActorMoverType() const override {
        return Kestrane::Actors::ActorMoverTypes::Unknown;
    }
};

class TargetableActor : public RecordingActor, public Kestrane::Actors::Enemies::ITargetable {
public:
    engine::Transform* Target = nullptr;
    engine::Color Tint;
    int Retargets = 0;
    void SetTarget(engine::Transform* t) override {
        Target = t;
        ++Retargets;
    }
    void SetColor(const engine::Color& c) override { Tint = c; }
};

// Far from every zone; a character parked here is outside all of them.
inline const engine::Vector3 kAway{100.0f, 0.0f, 0.0f};

struct ZoneScene {
    engine::testing::Harness h{kStep};

    // A static trigger box of size 2 at `at` carrying zone T.
    template <class T>
    T& Zone(const engine::Vector3& at = {}, const std::string& name = "Zone") {
        engine::GameObject& o = engine::CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize({2.0f, 2.0f, 2.0f});
        box.SetIsTrigger(true);
        return o.AddComponent<T>();
    }

    // A body with a small sphere, parked away from the zones.
    template <class T = RecordingActor>
    T& Character(ActorTypes type = ActorTypes::Hero, const std::string& name = "Character") {
        engine::GameObject& o = engine::CreateObject(name);
        o.GetTransform().SetPosition(kAway);
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        T& actor = o.AddComponent<T>();
        actor.Type = type;
        return actor;
    }

    // Moves the character into (or out of) place and runs one physics step.
    void Place(engine::Behaviour& who, const engine::Vector3& at) {
        who.GetTransform().SetPosition(at);
        h.Step();
    }
    // Out and back in: a fresh entry.
    void Enter(engine::Behaviour& who, const engine::Vector3& at = {}) {
        Place(who, kAway);
        Place(who, at);
    }
};

} // namespace mechanics_test
