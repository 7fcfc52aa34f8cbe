#pragma once
// A hero that falls, walks and jumps: a small state machine rises at full vertical speed for at
// most MaxJumpUptime seconds per jump and re-arms on touching ground. Its motion can also set
// the music's pacing-layer volume. Overrides DetermineMotion (called from OnPhysicsStep).
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "game/ActorMovers/HeroInputs/JumpyInput.h"
#include "game/Actors/AbstractHero.h"

#include <cstdint>

namespace Kestrane::Actors::Heroes {

class JumpingHero : public AbstractHero<ActorMovers::HeroInputs::JumpyInput> {
public:
    enum class JumpStates : int32_t { OnGround = 0, Ascending = 1, Falling = 2 };

    bool AutoJump = false;           // want to jump at every step, whatever the input
    bool AffectUndersMixing = true;  // the motion sets the unders volume
    float MaxJumpUptime = 1.0f;      // seconds of rise per jump

    // A contact below blocks downward motion.
    [[nodiscard]] bool IsOnGround() const { return !WallEnforcer().DownEnabled; }
    [[nodiscard]] bool WantsToJump() const { return AutoJump || ActorMover().IsJumping(); }
    [[nodiscard]] bool CanStillAscendAndWantsTo() const { return WantsToJump() && m_jumpTimer <= MaxJumpUptime; }
    void ResetJumpState();

    engine::Vector2 DetermineMotion() override;

    [[nodiscard]] JumpStates JumpState() const noexcept { return m_jumpState; }
    [[nodiscard]] float JumpTimer() const noexcept { return m_jumpTimer; } // seconds since the jump began

private:
    JumpStates m_jumpState = JumpStates::Falling;
    float m_jumpTimer = 0.0f;
};

} // namespace Kestrane::Actors::Heroes

ENGINE_ENUM_NAMES(Kestrane::Actors::Heroes::JumpingHero::JumpStates, "JumpStates",
                  {Kestrane::Actors::Heroes::JumpingHero::JumpStates::OnGround, "OnGround"},
                  {Kestrane::Actors::Heroes::JumpingHero::JumpStates::Ascending, "Ascending"},
                  {Kestrane::Actors::Heroes::JumpingHero::JumpStates::Falling, "Falling"})
