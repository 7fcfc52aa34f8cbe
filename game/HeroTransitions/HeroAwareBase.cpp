/*
 * Keeps the dead flag in the engine's world state, not in a component, so it is shared and
 * outlasts the switching off of whichever component set it.
 */
#include "game/HeroTransitions/HeroAwareBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldContext.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::HeroTransitions {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

namespace {
struct DeadState {
    bool Dead = false;
};

bool& DeadFlag() { return engine::WorldState<DeadState>().Dead; }
} // namespace

bool HeroAwareBase::HeroIsDead() { return DeadFlag(); }

void HeroAwareBase::SetHeroIsDead(bool dead) { DeadFlag() = dead; }

// Several components may be bound at once; they write the same value, so repeats do no harm. Both
// handlers are virtual: an override that skips the base version leaves the flag unset by that
// component.
void HeroAwareBase::OnSwitchedOn() {
    EventBinder::Bind(HeroEventTypes::Died, this, &HeroAwareBase::MarkAsDead);
    EventBinder::Bind(HeroEventTypes::Spawned, this, &HeroAwareBase::MarkAsAlive);
}

void HeroAwareBase::OnSwitchedOff() {
    EventBinder::Unbind(HeroEventTypes::Died, this, &HeroAwareBase::MarkAsDead);
    EventBinder::Unbind(HeroEventTypes::Spawned, this, &HeroAwareBase::MarkAsAlive);
}

} // namespace Kestrane::HeroTransitions
