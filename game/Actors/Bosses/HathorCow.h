#pragma once
// The cow goddess: charges right and falls, gets faster every SpeedupDelay seconds while the
// motion gate is open, and slows back to its starting speed on every hit. Its closeness to the
// hero sets the toppers volume. Uses OnSwitchedOn and a speed-up routine.
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Actors/Bosses/HathorBase.h"

namespace Kestrane::Bosses {

class HathorCow : public HathorBase {
public:
    static constexpr float ZERO = 0.0f;

    float SpeedupMultiplier = 1.1f;
    float SpeedupDelay = 1.0f; // seconds of game time

    void OnSwitchedOn() override;
    engine::Vector2 DetermineMotion() override;
    void TakeDamage(float damage) override;

    void IncreaseMovementSpeed();
    void ResetMovementSpeed();
    void UpdateToppersVolume();
    // 1 at the hero, 0 from 50 units of "threat distance" on; 0 without a hero.
    [[nodiscard]] float CalculateCowThreat01() const;

private:
    engine::Routine SpeedUpForever();

    engine::Vector2 m_startingSpeed;
};

} // namespace Kestrane::Bosses
