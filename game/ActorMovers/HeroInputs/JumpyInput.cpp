/*
 * Reduces the vertical wish to full up or full down.
 */
#include "game/ActorMovers/HeroInputs/JumpyInput.h"

#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"

namespace Kestrane::ActorMovers::HeroInputs {

float JumpyInput::GetVertical01() {
    if (DeviceInputs::MobileInputGate::HasKeyboard()) return MIN;
    return FlyingModeVertical();
}

// The comparison is strict: exactly 0.2 still gives -1.
float JumpyInput::FlyingModeVertical() { return CompositeInput::GetVertical01() > JUMP_SENSE_THRESHOLD ? MAX : MIN; }

} // namespace Kestrane::ActorMovers::HeroInputs
