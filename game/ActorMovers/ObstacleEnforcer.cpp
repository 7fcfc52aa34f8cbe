/*
 * Filters a mover's wish before it becomes motion. Contact points switch off single sides, the
 * side flags then zero the matching part of the wish, and a hold started at construction overrides
 * both.
 */
#include "game/ActorMovers/ObstacleEnforcer.h"

#include "engine/core/Exceptions.h"
#include "game/Sections/SectionTransitions.h"

namespace Kestrane::ActorMovers {

ObstacleEnforcer::ObstacleEnforcer(std::shared_ptr<IActorMover> mover)
    : m_waitToHaveMotion(MOTION_HOLD_SHARE * Sections::SectionTransitions::TransitionTime()), _actorMover(std::move(mover)) {
    if (!_actorMover) throw engine::ArgumentNullException("mover");
}

engine::Vector2 ObstacleEnforcer::GetMovement01() {
    // Both axes are read before the hold is tested, so the mover is still asked while motion is
    // held.
    const float horizontal = GetRawHorizontal();
    const float vertical = GetRawVertical();
    return GetMovement01(horizontal, vertical);
}

engine::Vector2 ObstacleEnforcer::GetMovement01(float horizRaw01, float vertiRaw01) const {
    if (m_waitToHaveMotion.NotDoneYet()) return engine::Vector2::Zero();
    return {GetRestrictedHorizontal01(horizRaw01), GetRestrictedVertical01(vertiRaw01)};
}

float ObstacleEnforcer::GetRestrictedHorizontal01(float horizRaw01) const noexcept {
    // A zero wish matches neither side and falls through to 0.
    const bool open = (horizRaw01 < 0.0f && LeftEnabled) || (horizRaw01 > 0.0f && RightEnabled);
    return HorizontalEnabled && open ? horizRaw01 : 0.0f;
}

float ObstacleEnforcer::GetRestrictedVertical01(float vertiRaw01) const noexcept {
    const bool open = (vertiRaw01 > 0.0f && UpEnabled) || (vertiRaw01 < 0.0f && DownEnabled);
    return VerticalEnabled && open ? vertiRaw01 : 0.0f;
}

void ObstacleEnforcer::UpdateConstraints(const engine::Vector3& player, std::span<const engine::Vector3> obstacles) {
    // Sides start free and points only block them, so an empty list leaves all four open.
    ClearConstraints();
    for (const engine::Vector3& obstacle : obstacles) UpdateConstraints(player, obstacle);
}

void ObstacleEnforcer::UpdateConstraints(const engine::Vector3& player, const engine::Vector3& obstacle) noexcept {
    // A point at (0.5, -0.05) from the player blocks only the right, since 0.05 is within the
    // threshold; one at (0.5, -0.5) blocks right and down.
    const float dx = obstacle.x - player.x;
    const float dy = obstacle.y - player.y;
    if (dx < -DIRECTIONAL_THRESHOLD) LeftEnabled = false;
    if (dx > DIRECTIONAL_THRESHOLD) RightEnabled = false;
    if (dy > DIRECTIONAL_THRESHOLD) UpEnabled = false;
    if (dy < -DIRECTIONAL_THRESHOLD) DownEnabled = false;
}

// Leaves HorizontalEnabled and VerticalEnabled alone, so an axis switched off there stays off
// across contacts.
void ObstacleEnforcer::ClearConstraints() noexcept { LeftEnabled = RightEnabled = UpEnabled = DownEnabled = true; }

void ObstacleEnforcer::FullyConstrain() noexcept { LeftEnabled = RightEnabled = UpEnabled = DownEnabled = false; }

} // namespace Kestrane::ActorMovers
