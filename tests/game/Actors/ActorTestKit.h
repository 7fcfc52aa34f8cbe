#pragma once
// Small concrete characters for the actor-core tests.
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/Actors/AbstractEnemy.h"
#include "game/Actors/AbstractHero.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"

// A hero whose wish the test writes; remembers whether its body was cached by its first physics
// step.
class ScriptedHero : public Kestrane::Actors::AbstractHero<Kestrane::ActorMovers::EnemyBrains::SelfMover> {
public:
    int PhysicsSteps = 0;
    bool BodyCachedAtFirstStep = false;

    void OnPhysicsStep() override {
        if (PhysicsSteps++ == 0) BodyCachedAtFirstStep = Body() != nullptr;
        AbstractHero::OnPhysicsStep();
    }
    void Wish(float h, float v) {
        ActorMover().SetMotion01(h, v);
        WallEnforcer().SkipMotionDelay();
    }
};

class ScriptedEnemy : public Kestrane::Actors::AbstractEnemy {};

// A scene root rotated onto a plane's preset, and a character with a body under it.
struct ActorScene {
    engine::GameObject* RootObject = nullptr;
    Kestrane::Physics2D3D::SceneRoot* Root = nullptr;

    explicit ActorScene(const engine::Quaternion& rotation, const engine::Vector3& position = {}) {
        RootObject = &engine::CreateObject("SceneRoot");
        RootObject->GetTransform().SetPositionAndRotation(position, rotation);
        Root = &RootObject->AddComponent<Kestrane::Physics2D3D::SceneRoot>();
        Root->Projection = Kestrane::Physics2D3D::TransformToProjection::From(rotation);
    }

    template <class Actor>
    Actor& Spawn(const char* name, const engine::Vector3& localPosition = {}, bool underRoot = true) {
        engine::GameObject& o = engine::CreateObject(name, underRoot ? &RootObject->GetTransform() : nullptr);
        o.GetTransform().SetLocalPosition(localPosition);
        o.AddComponent<engine::Rigidbody>();
        return o.AddComponent<Actor>();
    }
};
