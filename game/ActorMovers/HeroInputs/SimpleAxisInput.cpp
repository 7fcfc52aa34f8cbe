/*
 * Reads the named axes and cancels them when the gate reports no keyboard.
 */
#include "game/ActorMovers/HeroInputs/SimpleAxisInput.h"

#include "engine/input/Input.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"

namespace Kestrane::ActorMovers::HeroInputs {

using DeviceInputs::MobileInputGate;

// The multiplier is 1 or 0, so the axis passes unchanged or vanishes.
float SimpleAxisInput::GetHorizontal01() { return InputAxisHorizontal() * MobileInputGate::KeyboardInputMultiplier(); }
float SimpleAxisInput::GetVertical01() { return InputAxisVertical() * MobileInputGate::KeyboardInputMultiplier(); }
// Shares the vertical axis with GetVertical01, so pushing up both asks for upward motion and a
// jump.
bool SimpleAxisInput::IsJumping() { return MobileInputGate::HasKeyboard() && InputAxisVertical() > 0.0f; }

float SimpleAxisInput::InputAxisHorizontal() { return engine::Input::GetAxis(AXIS_HORI); }
float SimpleAxisInput::InputAxisVertical() { return engine::Input::GetAxis(AXIS_VERT); }

} // namespace Kestrane::ActorMovers::HeroInputs
