/*
 * Ties the inherited RevealGoo and HideGoo to two points of the camera blend, for as long as the
 * component is switched on. Each binding here has its matching unbinding in OnSwitchedOff.
 */
#include "game/HeroTransitions/HeroArrivalGoo.h"

#include "engine/core/GameObject.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::HeroTransitions {

using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

void HeroArrivalGoo::OnSwitchedOn() {
    HeroAwareBase::OnSwitchedOn();
    // With false, RevealGoo never consults the dead flag, so an arrival after a death is not red.
    m_useAliveDeadColors = false;
    EventBinder::Bind(CameraEventTypes::Transition33PctComplete, this, &HeroArrivalGoo::RevealGoo);
    EventBinder::Bind(CameraEventTypes::Transition125PctComplete, this, &HeroArrivalGoo::HideGoo);
}

void HeroArrivalGoo::OnSwitchedOff() {
    EventBinder::Unbind(CameraEventTypes::Transition33PctComplete, this, &HeroArrivalGoo::RevealGoo);
    EventBinder::Unbind(CameraEventTypes::Transition125PctComplete, this, &HeroArrivalGoo::HideGoo);
    HeroAwareBase::OnSwitchedOff();
}

} // namespace Kestrane::HeroTransitions
