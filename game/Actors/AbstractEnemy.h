#pragma once
// An opponent: an actor whose SelfMover its own logic writes. Dying leaves a copy of its death
// animation under the scene root and removes the enemy's object at the end of the frame.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/Actors/AbstractActor.h"

namespace Kestrane::Actors {

class AbstractEnemy : public AbstractActor<ActorMovers::EnemyBrains::SelfMover> {
public:
    // An object template; may be none.
    engine::Handle<engine::GameObject> DeathAnimPrefab;

    void TakeDamage(float damage) override { AbstractActor::TakeDamage(damage); }
    void Die() override;

    [[nodiscard]] std::string_view ACTOR_TAG() const override { return "ENEMY"; }
    [[nodiscard]] ActorTypes TypeOfActor() const override { return ActorTypes::Enemy; }
};

} // namespace Kestrane::Actors
