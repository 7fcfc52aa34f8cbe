#pragma once
// Asks the platform to set up the cursor at switch-on, and the screen STARTUP_DELAY seconds
// after the first frame.
#include "engine/core/Component.h"

namespace Kestrane::Cameras {

class ResolutionSetterMouseHider : public engine::Behaviour {
public:
    static constexpr float STARTUP_DELAY = 0.1f;  // seconds of game time from the first frame

    void OnSwitchedOn() override;
    void OnFirstFrame() override;

private:
    engine::Routine SetUpScreen();
};

} // namespace Kestrane::Cameras
