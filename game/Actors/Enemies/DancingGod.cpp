/*
 * Turns the current move into a two-axis wish once per physics step and uses that one value both
 * to mirror the figure and to drive the mover, before the shared enemy step runs.
 */
#include "game/Actors/Enemies/DancingGod.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Actors/Heroes/MirrorByInput.h"

namespace Kestrane::Enemies {

using BeatDancing::DanceMoves;

// Right and Left carry only a tiny x whose sign picks the facing: Left gives -1e-7, which
// MirrorByInput counts as below zero. StayStill and InvalidDefault share the default, a plain
// downward wish.
engine::Vector2 DancingGod::MoveWish(DanceMoves move) noexcept {
    switch (move) {
        case DanceMoves::Up: return {NONE, MAX};
        case DanceMoves::UpRight: return {MAX, MAX};
        case DanceMoves::Right: return {BARELY, MIN};
        case DanceMoves::DownRight:
        case DanceMoves::Down:
        case DanceMoves::DownLeft: return {NONE, MIN};
        case DanceMoves::Left: return {-BARELY, MIN};
        case DanceMoves::UpLeft: return {MIN, MAX};
        default: return {NONE, MIN};
    }
}

void DancingGod::OnPhysicsStep() {
    const engine::Vector2 wish = MoveWish(m_currentMove);
    if (engine::Transform* flip = FlipTransform.Get()) {
        Actors::Heroes::MirrorByInput(*flip, wish.x, ReversedX);
    } else if (!m_reportedMissingFlip) {
        m_reportedMissingFlip = true;
        engine::Log::ErrorFormat("DancingGod on {0} has no FlipTransform.", GetGameObject().GetName());
    }
    ActorMover().SetMotion01(wish.x, wish.y);
    AbstractEnemy::OnPhysicsStep();
}

} // namespace Kestrane::Enemies
