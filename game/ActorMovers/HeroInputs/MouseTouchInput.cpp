/*
 * Turns the held pointer's position into a wish by scaling it to -1..1 around the screen centre
 * and passing that through the curve. Both axes need pointer button 0 held and a screen with a
 * size; jumping is decided apart from these conditions.
 */
#include "game/ActorMovers/HeroInputs/MouseTouchInput.h"

#include "engine/input/Input.h"

namespace Kestrane::ActorMovers::HeroInputs {

namespace {
// A minimised window has no screen: the pointer's offset from its centre means nothing then
// (and dividing by its size would read as a full wish).
bool HasScreen() { return engine::Input::ScreenWidth() > 0 && engine::Input::ScreenHeight() > 0; }
} // namespace

MouseTouchInput::MouseTouchInput()
    : curve({engine::Keyframe{-0.2f, -1.0f, 0.0f, 0.0f}, engine::Keyframe{0.0f, 0.0f, 0.0f, 0.0f},
             engine::Keyframe{0.2f, 1.0f, 0.0f, 0.0f}}) {
    // Clamping holds the end values, so offsets beyond 0.2 stay at full wish instead of repeating
    // the curve.
    curve.PreWrapMode = engine::WrapMode::Clamp;
    curve.PostWrapMode = engine::WrapMode::Clamp;
}

float MouseTouchInput::GetHorizontal01() {
    if (NotTouching() || !HasScreen()) return NONE;
    // On a screen 1000 pixels wide, x = 500 gives offset 0 and no wish, and x = 600 gives 0.2 and
    // a full wish to the right.
    return curve.Evaluate(TouchX() / ScreenWidth() * 2.0f - 1.0f);
}

float MouseTouchInput::GetVertical01() {
    if (NotTouching() || !HasScreen()) return NONE;
    return curve.Evaluate(TouchY() / ScreenHeight() * 2.0f - 1.0f);
}

bool MouseTouchInput::IsJumping() {
    // Exactly two touches count; a third ends this condition.
    return engine::Input::TouchCount() == TOUCHES_TO_JUMP || engine::Input::GetMouseButton(RIGHT_MOUSE_BUTTON) ||
           engine::Input::GetButton(SUBMIT_BUTTON);
}

bool MouseTouchInput::NotTouching() { return !IsTouching(); }
bool MouseTouchInput::IsTouching() { return engine::Input::GetMouseButton(LEFT_MOUSE_BUTTON); }
float MouseTouchInput::TouchX() { return engine::Input::MousePosition().x; }
float MouseTouchInput::TouchY() { return engine::Input::MousePosition().y; }
float MouseTouchInput::ScreenWidth() { return static_cast<float>(engine::Input::ScreenWidth()); }
float MouseTouchInput::ScreenHeight() { return static_cast<float>(engine::Input::ScreenHeight()); }

} // namespace Kestrane::ActorMovers::HeroInputs
