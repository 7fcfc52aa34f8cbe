/*
 * Binds two different causes, a death and a section exit, to the same RevealGoo, and lets the dead
 * flag tell them apart by colour. The hiding event is the one on which HeroArrivalGoo reveals its
 * own goo, so one takes over from the other.
 */
#include "game/HeroTransitions/HeroDepartureGoo.h"

#include "engine/core/GameObject.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::HeroTransitions {

using namespace Quintaro::SimpleEvents;

void HeroDepartureGoo::OnSwitchedOn() {
    // The base binds Died first, so RevealGoo on Died already sees the hero dead.
    HeroAwareBase::OnSwitchedOn();
    // On an exit with a living hero this gives AliveColor, black by default.
    m_useAliveDeadColors = true;
    EventBinder::Bind(HeroEventTypes::Died, this, &HeroDepartureGoo::RevealGoo);
    EventBinder::Bind(SectionEventTypes::Exited, this, &HeroDepartureGoo::RevealGoo);
    EventBinder::Bind(CameraEventTypes::Transition33PctComplete, this, &HeroDepartureGoo::HideGoo);
}

void HeroDepartureGoo::OnSwitchedOff() {
    EventBinder::Unbind(HeroEventTypes::Died, this, &HeroDepartureGoo::RevealGoo);
    EventBinder::Unbind(SectionEventTypes::Exited, this, &HeroDepartureGoo::RevealGoo);
    EventBinder::Unbind(CameraEventTypes::Transition33PctComplete, this, &HeroDepartureGoo::HideGoo);
    HeroAwareBase::OnSwitchedOff();
}

} // namespace Kestrane::HeroTransitions
