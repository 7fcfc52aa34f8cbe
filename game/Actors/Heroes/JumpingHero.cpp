#include "game/Actors/Heroes/JumpingHero.h"

#include "engine/core/Time.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::Actors::Heroes {

void JumpingHero::ResetJumpState() {
    m_jumpState = JumpStates::OnGround;
    m_jumpTimer = 2.0f * MaxJumpUptime;
}

engine::Vector2 JumpingHero::DetermineMotion() {
    if (IsOnGround()) ResetJumpState();
    const engine::Vector2 m = AbstractHero::DetermineMotion();
    m_jumpTimer += engine::Time::GetFixedDeltaTime();

    if (m_jumpState == JumpStates::OnGround) {
        if (WantsToJump()) {
            m_jumpState = JumpStates::Ascending;
            m_jumpTimer = 0.0f;
        }
    } else {
        // The timer is not reset in the air: a jump released early may resume until it runs out.
        m_jumpState = CanStillAscendAndWantsTo() ? JumpStates::Ascending : JumpStates::Falling;
    }

    // The rise comes after the enforcer and the gate, so neither reduces it.
    const float vertical = m_jumpState == JumpStates::Ascending ? 1.0f : m.y;
    if (AffectUndersMixing) {
        Quintaro::DideroVezUra::TurnTable::SetUndersVolume(std::max(std::fabs(m.x), std::fabs(vertical)));
    }
    return {m.x, vertical};
}

} // namespace Kestrane::Actors::Heroes
