/*
 * Turns joystick, mouse and keyboard input into calls of HandleButtonPress. Joystick and keyboard
 * share PressSubmit and its one-time flag, while a click is traced through the scene and goes to
 * whichever handler it meets.
 */
#include "game/Interactions/ButtonPressListener.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ActorMovers/DeviceInputs/TrooperJoystick.h"
#include "game/Interactions/PointerRay.h"

#include <string>

namespace Kestrane::Interactions {

using ActorMovers::DeviceInputs::TrooperJoystick;
using engine::Input;
using engine::KeyCode;

void ButtonPressListener::OnFrame() {
    if (!SubmitButtonHandler) return;

    if (!alreadyLoading && TrooperJoystick::AnyTealDown()) PressSubmit();

    // Each clicked handler guards itself, so clicks ignore alreadyLoading. A missing camera
    // throws out of this frame's step before the keyboard is read.
    if (Input::GetMouseButtonDown(LEFT_MOUSE_BUTTON)) ClickThroughPointer();

    // Tests the flag again because the joystick branch may have set it earlier in this same frame;
    // a teal button and Return going down together submit once.
    if (!alreadyLoading && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))) PressSubmit();
}

void ButtonPressListener::PressSubmit() {
    // Set before the handler runs and not cleared in this class, so one listener submits a single
    // time.
    alreadyLoading = true;
    SubmitButtonHandler->HandleButtonPress();
}

void ButtonPressListener::ClickThroughPointer() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) throw engine::Exception(std::string(NO_CAMERA_ERROR));
    const PointerRay ray =
        PointerRay::FromScreenPoint(*camera, Input::MousePosition(), Input::ScreenWidth(), Input::ScreenHeight());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.Origin, ray.Direction, MAX_CLICK_DISTANCE, layerMask, hit)) return;
    if (hit.collider == nullptr) return;
    // Looked up by interface, so any kind of handler on the hit object reacts, including the
    // submit button itself. A hit on an object without one does nothing.
    if (auto* handler = hit.collider->GetGameObject().GetComponent<IButtonHandler>()) handler->HandleButtonPress();
}

} // namespace Kestrane::Interactions
