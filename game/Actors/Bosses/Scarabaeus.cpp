/*
 * A routine waits, checks the motion gate and calls SpawnMinion(), which changes the boss first
 * and then derives the minion's speed from the result.
 */
#include "game/Actors/Bosses/Scarabaeus.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"

namespace Kestrane::Bosses {

using ActorMovers::DeviceInputs::MobileInputGate;

void Scarabaeus::OnSwitchedOn() {
    Scarab::OnSwitchedOn();
    StartRoutine(SpawnForever());
}

engine::Routine Scarabaeus::SpawnForever() {
    for (;;) {
        co_await engine::WaitSeconds(SpawnDelay);
        // A closed gate skips this spawn, and the next check comes a full SpawnDelay later.
        if (MobileInputGate::MotionIsEnabled()) SpawnMinion();
    }
}

void Scarabaeus::SpawnMinion() {
    engine::GameObject* prefab = MinionPrefab.Get();
    engine::Transform* spawn = MinionSpawnPoint.Get();
    if (prefab == nullptr) throw engine::MissingReferenceException("Scarabaeus needs a MinionPrefab.");
    if (spawn == nullptr) throw engine::MissingReferenceException("Scarabaeus needs a MinionSpawnPoint.");

    // Changes begin only after both references are checked, so a missing one throws with the boss
    // unaltered.
    SpawnDelay *= DecreaseMult;
    Size *= DecreaseMult;
    SpeedAxes = SpeedAxes * IncreaseMult;
    engine::Transform& own = GetTransform();
    own.SetLocalScale(own.GetLocalScale() * DecreaseMult);

    engine::Transform* parent = Root ? &Root->GetTransform() : nullptr;
    engine::GameObject& minion = engine::Instantiate(*prefab, spawn->GetPosition(), spawn->GetRotation(), parent);
    ++m_minions;
    minion.SetName(engine::Format("Minion #{0}", m_minions));
    auto* enemy = minion.GetComponent<Actors::AbstractEnemy>();
    if (enemy == nullptr) throw engine::MissingComponentException("Scarabaeus's MinionPrefab carries no AbstractEnemy.");
    // Uses the speed raised above: the first minion gets 1.03 * 1.3 = 1.339 times the boss's
    // starting speed.
    enemy->SpeedAxes = SpeedAxes * 1.3f;
    enemy->WallEnforcer().SkipMotionDelay();

    // Tested last, so the final shrink still yields a minion. From a scale of 24 with the
    // defaults, the 62nd spawn is the first below 1.
    if (own.GetLocalScale().x < MinSize) AbstractEnemy::Die();
}

} // namespace Kestrane::Bosses
