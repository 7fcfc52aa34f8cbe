/*
 * Answers from the current input and platform state at each call and stores nothing itself.
 */
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"

#include "engine/input/Input.h"
#include "game/ActorMovers/DeviceInputs/PlatformKeyboard.h"

namespace Kestrane::ActorMovers::DeviceInputs {

bool MobileInputGate::HasKeyboard() {
    // The override is tested first, so while it is set the platform is not asked.
    return !ForceDisableKeyboard && PlatformReportsPhysicalKeyboard();
}

bool MobileInputGate::MotionIsEnabled() {
    return ForceGateOn || HasKeyboard() || TouchDetected();
}

// With no keyboard, no touch and ForceGateOn false this gives 0.1; any one of them gives 1.
float MobileInputGate::MotionMultiplier() { return MotionIsEnabled() ? MAX_MULTIPLIER : MIN_MULTIPLIER; }

float MobileInputGate::KeyboardInputMultiplier() { return HasKeyboard() ? 1.0f : 0.0f; }

bool MobileInputGate::TouchDetected() { return engine::Input::GetMouseButton(LEFT_MOUSE_BUTTON); }

} // namespace Kestrane::ActorMovers::DeviceInputs
