#pragma once
// Shows the goo where the hero left, on a death (red) or a section exit, and hides it a third
// into the camera blend.
#include "game/HeroTransitions/HeroTransitionGoo.h"

namespace Kestrane::HeroTransitions {

class HeroDepartureGoo : public HeroTransitionGoo {
public:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

} // namespace Kestrane::HeroTransitions
