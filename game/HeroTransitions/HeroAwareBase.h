#pragma once
// Base of the hero transition effects: keeps one game-wide flag, whether the hero is dead, set
// on HeroEventTypes::Died and cleared on Spawned while any hero-aware component is switched on.
// Subclasses call the base OnSwitchedOn/OnSwitchedOff inside their own.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Kestrane::HeroTransitions {

class HeroAwareBase : public engine::Behaviour {
public:
    engine::Color DeadColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color AliveColor{0.0f, 0.0f, 0.0f, 1.0f};

    [[nodiscard]] static bool HeroIsDead();
    static void SetHeroIsDead(bool dead);

    [[nodiscard]] engine::Color AliveOrDeadColor() const { return HeroIsDead() ? DeadColor : AliveColor; }
    [[nodiscard]] engine::Color InverseAliveOrDeadColor() const { return HeroIsDead() ? AliveColor : DeadColor; }

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    virtual void MarkAsDead() { SetHeroIsDead(true); }
    virtual void MarkAsAlive() { SetHeroIsDead(false); }
};

} // namespace Kestrane::HeroTransitions
