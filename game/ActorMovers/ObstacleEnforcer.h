#pragma once
// Wraps a character's mover: drops the parts of its wish that push into a side a contact blocks,
// and holds all motion at zero for 0.8 of the section transition time after creation (on the
// wall clock, so the hold runs while the game is paused).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ActorMovers/IActorMover.h"
#include "game/Chronos/Procrastinator.h"
#include "game/Projection/ProjectionXYZ.h"

#include <memory>
#include <span>

namespace Kestrane::ActorMovers {

class ObstacleEnforcer {
public:
    // How far (world units) a contact point must lie beyond the character on an axis to block.
    static constexpr float DIRECTIONAL_THRESHOLD = 0.1f;
    // Share of the section transition time for which a new character's motion is held.
    static constexpr float MOTION_HOLD_SHARE = 0.8f;

    Projection::ProjectionXYZ MoveAxis = Projection::ProjectionXYZ::Front_XplusYplus;
    bool HorizontalEnabled = true;
    bool LeftEnabled = true;
    bool RightEnabled = true;
    bool VerticalEnabled = true;
    bool UpEnabled = true;
    bool DownEnabled = true;

    // Reads the transition time now to start the hold. A null mover is an argument error.
    explicit ObstacleEnforcer(std::shared_ptr<IActorMover> mover);

    [[nodiscard]] IActorMover& ActorMover() const noexcept { return *_actorMover; }
    [[nodiscard]] const std::shared_ptr<IActorMover>& ActorMoverShared() const noexcept { return _actorMover; }

    [[nodiscard]] float GetRawHorizontal() { return _actorMover->GetHorizontal01(); }
    [[nodiscard]] float GetRawVertical() { return _actorMover->GetVertical01(); }
    // Both raw answers are read first, also while the hold runs.
    [[nodiscard]] engine::Vector2 GetMovement01();
    [[nodiscard]] engine::Vector2 GetMovement01(float horizRaw01, float vertiRaw01) const;
    [[nodiscard]] float GetRestrictedHorizontal01(float horizRaw01) const noexcept;
    [[nodiscard]] float GetRestrictedVertical01(float vertiRaw01) const noexcept;

    // Points in the scene root's unrotated frame (x horizontal, y vertical; z ignored). Frees all
    // four sides, then lets every point block the sides it lies beyond.
    void UpdateConstraints(const engine::Vector3& player, std::span<const engine::Vector3> obstacles);
    // Only ever blocks sides.
    void UpdateConstraints(const engine::Vector3& player, const engine::Vector3& obstacle) noexcept;
    void ClearConstraints() noexcept;
    void FullyConstrain() noexcept;

    void SkipMotionDelay() { m_waitToHaveMotion.ForceDone(); }
    [[nodiscard]] const Chronos::Procrastinator& MotionHold() const noexcept { return m_waitToHaveMotion; }

private:
    Chronos::Procrastinator m_waitToHaveMotion;
    std::shared_ptr<IActorMover> _actorMover;
};

} // namespace Kestrane::ActorMovers
