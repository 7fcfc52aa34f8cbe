/*
 * Drives the cow's speed from two sides: a looping routine multiplies SpeedAxes, and a hit puts
 * back the value saved at switch-on. Each speed change also refreshes the toppers volume from the
 * hero's distance.
 */
#include "game/Actors/Bosses/HathorCow.h"

#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::Bosses {

using ActorMovers::DeviceInputs::MobileInputGate;
using Quintaro::DideroVezUra::TurnTable;

void HathorCow::OnSwitchedOn() {
    HathorBase::OnSwitchedOn();
    // Saved before the routine starts, because hits return to this value.
    m_startingSpeed = SpeedAxes;
    ActorMover().SetMotion01(1.0f, -1.0f);
    StartRoutine(SpeedUpForever());
}

engine::Routine HathorCow::SpeedUpForever() {
    for (;;) {
        co_await engine::WaitSeconds(SpeedupDelay);
        IncreaseMovementSpeed();
    }
}

void HathorCow::IncreaseMovementSpeed() {
    if (!MobileInputGate::MotionIsEnabled()) return;
    SpeedAxes = SpeedAxes * SpeedupMultiplier;
    UpdateToppersVolume();
}

void HathorCow::ResetMovementSpeed() {
    SpeedAxes = m_startingSpeed;
    UpdateToppersVolume();
}

engine::Vector2 HathorCow::DetermineMotion() {
    // A closed gate leaves a tenth of the movement rather than stopping the cow.
    return WallEnforcer().GetMovement01() * (MobileInputGate::MotionIsEnabled() ? 1.0f : 0.1f);
}

void HathorCow::TakeDamage(float damage) {
    HathorBase::TakeDamage(damage);
    // Comes after the inherited handling, so a death caused there already silences the toppers
    // through HasDied().
    SpeedAxes = m_startingSpeed;
    UpdateToppersVolume();
}

void HathorCow::UpdateToppersVolume() {
    TurnTable::SetToppersVolume(HasDied() ? ZERO : CalculateCowThreat01());
}

float HathorCow::CalculateCowThreat01() const {
    if (!Actors::Heroes::HeroFinder::ThereIsAHero()) return ZERO;
    const engine::Vector3 hero = Actors::Heroes::HeroFinder::HeroWorldPosition();
    const engine::Vector3 cow = GetTransform().GetPosition();
    // A row of height 6.25 counts as 25 units; halves round to even (1.5 -> 2, 0.5 -> 0).
    const float rows = std::nearbyint(std::fabs(hero.y - cow.y) / 6.25f);
    // Hero 10 across and 7 up: 7 / 6.25 rounds to one row, d = 10 + 25 = 35, threat = 0.3.
    const float d = std::fabs(hero.x - cow.x) + 25.0f * rows;
    return 1.0f - std::min(d, 50.0f) / 50.0f;
}

} // namespace Kestrane::Bosses
