#pragma once
// Shows the goo at the arriving hero a third into the camera blend, always in AliveColor, and
// hides it at 125 %.
#include "game/HeroTransitions/HeroTransitionGoo.h"

namespace Kestrane::HeroTransitions {

class HeroArrivalGoo : public HeroTransitionGoo {
public:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

} // namespace Kestrane::HeroTransitions
