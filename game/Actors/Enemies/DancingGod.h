#pragma once
// A god that dances in place: each physics step its current move becomes its wish and its
// picture is mirrored by the move's horizontal sign. Uses OnPhysicsStep.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/Actors/AbstractEnemy.h"
#include "game/Actors/Enemies/DanceMoves.h"

namespace Kestrane::Enemies {

class DancingGod : public Actors::AbstractEnemy {
public:
    static constexpr float MAX = 1.0f;
    static constexpr float MIN = -1.0f;
    static constexpr float NONE = 0.0f;
    static constexpr float BARELY = 1e-7f; // turns the figure without moving it sideways

    bool ReversedX = false;                          // the art faces left
    engine::Handle<engine::Transform> FlipTransform; // required

    void OnPhysicsStep() override;
    void HandleBeatHappened() { m_currentMove = BeatDancing::DanceMoves::StayStill; }

    // (horizontal, vertical) of one move.
    [[nodiscard]] static engine::Vector2 MoveWish(BeatDancing::DanceMoves move) noexcept;
    [[nodiscard]] BeatDancing::DanceMoves CurrentMove() const noexcept { return m_currentMove; }

private:
    BeatDancing::DanceMoves m_currentMove = BeatDancing::DanceMoves::StayStill;
    bool m_reportedMissingFlip = false;
};

} // namespace Kestrane::Enemies
