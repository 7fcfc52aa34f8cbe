/*
 * An endless coroutine asks the motion gate at each tick and calls SpawnGlyph when it is open.
 * SpawnGlyph itself does not consult the gate, so a direct call drops a glyph regardless.
 */
#include "game/Mechanics/GlyphSpawner.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

namespace Kestrane::Mechanics {

// The tempo is read once, at construction: 0.5 seconds between beats gives a 1 second interval.
GlyphSpawner::GlyphSpawner() : SpawnTimer(2.0f * Quintaro::DideroVezUra::Metronome::SecondsBetweenBeats()) {}

void GlyphSpawner::OnSwitchedOn() {
    if (spawnOnEnable) StartSpawning();
}

void GlyphSpawner::StartSpawning() { StartRoutine(SpawnRoutine()); }

engine::GameObject& GlyphSpawner::SpawnGlyph() {
    engine::GameObject* prefab = glyphPrefab.Get();
    engine::GameObject* player = playerGO.Get();
    if (prefab == nullptr || player == nullptr) {
        throw engine::MissingReferenceException("GlyphSpawner needs its glyphPrefab and playerGO.");
    }
    // Counted after the reference check, so a call refused for a missing reference leaves
    // SpawnCount unchanged.
    ++SpawnCount;
    engine::Transform& self = GetTransform();
    // With the player at y 2 and rainHeight 8, the glyph starts at y 12 - 2 = 10.
    const engine::Vector3 at = player->GetTransform().GetPosition() + engine::Vector3{0.0f, rainHeight, 0.0f};
    return engine::Instantiate(*prefab, at, self.GetRotation(), &self);
}

engine::Routine GlyphSpawner::SpawnRoutine() {
    co_await engine::WaitSeconds(initialDelay);
    while (true) {
        if (ActorMovers::DeviceInputs::MobileInputGate::MotionIsEnabled()) SpawnGlyph();
        co_await engine::WaitSeconds(SpawnTimer);
    }
}

} // namespace Kestrane::Mechanics
