#pragma once
// Switches a target object on and off in bursts: RepeatCountBeforeExtraDelay blinks (off, then
// on), then a longer pause, forever, on the game clock. The routine starts at each switch-on
// and ends with the object's deactivation (the component does not stop it itself).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Quintaro::Animators {

class Blinker : public engine::Behaviour {
public:
    float OffSeconds = 1.0f;              // seconds off before each blink
    float OnSeconds = 1.0f;               // seconds on per blink
    int RepeatCountBeforeExtraDelay = 3;  // blinks per burst
    float ExtraDelaySeconds = 1.0f;       // pause after each burst
    engine::Handle<engine::GameObject> BlinkTarget;

    void OnSwitchedOn() override;

    // Inspector command: logs the timing settings.
    void LogBlinkConfiguration() const;
    // Switches the target; without one, ends the blinking.
    void SafeSetActive(bool makeActive);

private:
    engine::Routine BlinkRoutine();
};

} // namespace Quintaro::Animators
