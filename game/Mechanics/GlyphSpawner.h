#pragma once
// Glyph rain: after initialDelay, drops a copy of glyphPrefab rainHeight above the player every
// SpawnTimer seconds of game time, skipping the drop (not the tick) while the motion gate is
// closed. Uses OnSwitchedOn (starts the rain when spawnOnEnable).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics {

class GlyphSpawner : public engine::Behaviour {
public:
    // A template carrying a FallingGlyph.
    engine::Handle<engine::GameObject> glyphPrefab;
    engine::Handle<engine::GameObject> playerGO;
    // Seconds of game time between ticks; two beats of the clock when made.
    float SpawnTimer;
    // World units above the player.
    float rainHeight = 0.0f;
    // Seconds of game time before the first tick.
    float initialDelay = 0.0f;
    bool spawnOnEnable = true;
    int SpawnCount = 0;

    GlyphSpawner();
    GlyphSpawner(const GlyphSpawner&) = default;

    void OnSwitchedOn() override;

    // Starts another rain routine, beside any running one.
    void StartSpawning();
    // Drops one glyph under the spawner and returns it; throws MissingReferenceException
    // without glyphPrefab or playerGO.
    engine::GameObject& SpawnGlyph();

private:
    engine::Routine SpawnRoutine();
};

} // namespace Kestrane::Mechanics
