#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"

#include "engine/core/StaticStores.h"
#include "engine/input/Input.h"
#include "game/ActorMovers/DeviceInputs/PlatformKeyboard.h"

namespace Kestrane::ActorMovers::DeviceInputs {

namespace {
void RegisterReset() {
    static const bool registered = [] {
        engine::StaticStores::Register("MobileInputGate", [] {
            MobileInputGate::ForceDisableKeyboard = false;
            MobileInputGate::ForceGateOn = false;
        });
        return true;
    }();
    (void)registered;
}
} // namespace

bool MobileInputGate::HasKeyboard() {
    RegisterReset();
    return !ForceDisableKeyboard && PlatformReportsPhysicalKeyboard();
}

bool MobileInputGate::MotionIsEnabled() {
    RegisterReset();
    return ForceGateOn || HasKeyboard() || TouchDetected();
}

float MobileInputGate::MotionMultiplier() { return MotionIsEnabled() ? MAX_MULTIPLIER : MIN_MULTIPLIER; }

float MobileInputGate::KeyboardInputMultiplier() { return HasKeyboard() ? 1.0f : 0.0f; }

bool MobileInputGate::TouchDetected() { return engine::Input::GetMouseButton(LEFT_MOUSE_BUTTON); }

} // namespace Kestrane::ActorMovers::DeviceInputs
