#pragma once
// Removes its object DelaySeconds of game time after it is switched on (each switch-on starts
// another countdown). Uses OnSwitchedOn.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Kestrane::Actors {

class SelfDestructor : public engine::Behaviour {
public:
    // Seconds of game time.
    float DelaySeconds = 5.0f;

    void OnSwitchedOn() override;

private:
    engine::Routine DestroyAfterDelay();
};

} // namespace Kestrane::Actors
