#pragma once
// The scarab boss: a chaser that, every SpawnDelay seconds while the motion gate is open,
// shrinks, speeds up, spawns a faster minion and shortens the delay, until it is smaller than
// MinSize and dies. Uses OnSwitchedOn and a spawn routine.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Actors/Enemies/Scarab.h"

namespace Kestrane::Bosses {

class Scarabaeus : public Enemies::Scarab {
public:
    engine::Handle<engine::GameObject> MinionPrefab;   // required; its root carries an AbstractEnemy
    engine::Handle<engine::Transform> MinionSpawnPoint; // required
    float Size = 24.0f;         // shrinks with every spawn; read by nothing else
    float MinSize = 1.0f;       // the boss dies once its local scale x is below this
    float SpawnDelay = 3.0f;    // seconds of game time
    float IncreaseMult = 1.03f; // speed-up per spawn
    float DecreaseMult = 0.95f; // shrink of scale, size and delay per spawn

    void OnSwitchedOn() override;
    [[nodiscard]] Actors::ActorTypes TypeOfActor() const override { return Actors::ActorTypes::Boss; }

    [[nodiscard]] int MinionsSpawned() const noexcept { return m_minions; }

private:
    engine::Routine SpawnForever();
    void SpawnMinion();

    int m_minions = 0;
};

} // namespace Kestrane::Bosses
