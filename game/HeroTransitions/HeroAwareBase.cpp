#include "game/HeroTransitions/HeroAwareBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticStores.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::HeroTransitions {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

namespace {
bool& DeadFlag() {
    static bool dead = false;
    static const bool registered = [] {
        engine::StaticStores::Register("Kestrane::HeroTransitions::HeroAwareBase", [] { DeadFlag() = false; });
        return true;
    }();
    (void)registered;
    return dead;
}
} // namespace

bool HeroAwareBase::HeroIsDead() { return DeadFlag(); }

void HeroAwareBase::SetHeroIsDead(bool dead) { DeadFlag() = dead; }

void HeroAwareBase::OnSwitchedOn() {
    EventBinder::Bind(HeroEventTypes::Died, this, &HeroAwareBase::MarkAsDead);
    EventBinder::Bind(HeroEventTypes::Spawned, this, &HeroAwareBase::MarkAsAlive);
}

void HeroAwareBase::OnSwitchedOff() {
    EventBinder::Unbind(HeroEventTypes::Died, this, &HeroAwareBase::MarkAsDead);
    EventBinder::Unbind(HeroEventTypes::Spawned, this, &HeroAwareBase::MarkAsAlive);
}

} // namespace Kestrane::HeroTransitions
