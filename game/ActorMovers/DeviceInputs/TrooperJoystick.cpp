/*
 * Turns the controller's button names into yes or no answers, one query per button plus some fixed
 * combinations. Every answer goes through Held, which asks the engine's input anew, so nothing is
 * remembered between calls and a button held down keeps answering true.
 */
#include "game/ActorMovers/DeviceInputs/TrooperJoystick.h"

#include "engine/input/Input.h"

namespace Kestrane::ActorMovers::DeviceInputs {

namespace {
bool Held(std::string_view button) { return engine::Input::GetButton(button); }
} // namespace

bool TrooperJoystick::LeftTealDown() { return Held(LEFT_TEAL_BUTTON); }
bool TrooperJoystick::RightTealDown() { return Held(RIGHT_TEAL_BUTTON); }
// One held button is enough, and the right one is asked only when the left is up.
bool TrooperJoystick::AnyTealDown() { return Held(LEFT_TEAL_BUTTON) || Held(RIGHT_TEAL_BUTTON); }
bool TrooperJoystick::BothTealDown() { return Held(LEFT_TEAL_BUTTON) && Held(RIGHT_TEAL_BUTTON); }
bool TrooperJoystick::LeftTopDown() { return Held(TOP_LEFT_TRIGGER); }
bool TrooperJoystick::RightTopDown() { return Held(TOP_RIGHT_TRIGGER); }
bool TrooperJoystick::LeftBottomDown() { return Held(BOT_LEFT_TRIGGER); }
bool TrooperJoystick::RightBottomDown() { return Held(BOT_RIGHT_TRIGGER); }
// The teal buttons play no part here.
bool TrooperJoystick::AllTriggersDown() {
    return Held(TOP_LEFT_TRIGGER) && Held(TOP_RIGHT_TRIGGER) && Held(BOT_LEFT_TRIGGER) && Held(BOT_RIGHT_TRIGGER);
}
bool TrooperJoystick::BothTopTriggersDown() { return Held(TOP_LEFT_TRIGGER) && Held(TOP_RIGHT_TRIGGER); }
bool TrooperJoystick::BothBottomTriggersDown() { return Held(BOT_LEFT_TRIGGER) && Held(BOT_RIGHT_TRIGGER); }

} // namespace Kestrane::ActorMovers::DeviceInputs
