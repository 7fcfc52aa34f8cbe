/*
 * Holds a wish that the character's own code writes and the physics step later reads through the
 * IActorMover getters. A value stays in force until it is set again, so stopping takes an explicit
 * zero.
 */
#pragma once
// A mover written by its character's own logic (enemies, bosses).
#include "game/ActorMovers/IActorMover.h"

namespace Kestrane::ActorMovers::EnemyBrains {

class SelfMover : public IActorMover {
public:
    [[nodiscard]] float GetHorizontal01() override { return m_horizontal; }
    [[nodiscard]] float GetVertical01() override { return m_vertical; }
    [[nodiscard]] bool IsJumping() override { return m_isJumping; }

    // Stored clamped to -1..1.
    void SetHorizontal01(float value) noexcept { m_horizontal = Clamp(value); }
    void SetVertical01(float value) noexcept { m_vertical = Clamp(value); }
    void SetMotion01(float horizontal, float vertical) noexcept {
        SetHorizontal01(horizontal);
        SetVertical01(vertical);
    }
    void SetIsJumping(bool value) noexcept { m_isJumping = value; }

    // Limits to -1..1: 3 becomes 1, -0.4 stays as it is.
    [[nodiscard]] static float Clamp(float value) noexcept { return value < MIN ? MIN : (value > MAX ? MAX : value); }

private:
    float m_horizontal = NONE;
    float m_vertical = NONE;
    bool m_isJumping = false;
};

} // namespace Kestrane::ActorMovers::EnemyBrains
