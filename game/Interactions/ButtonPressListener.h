#pragma once
// Presses buttons (OnFrame): its SubmitButtonHandler once by a teal joystick button, Return or
// Space; and whatever button a click (a tap) ray from the main camera hits. Without a
// SubmitButtonHandler it does nothing at all.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Interactions/SceneLoadButton.h"

#include <string_view>

namespace Kestrane::Interactions {

class ButtonPressListener : public engine::Behaviour {
public:
    static constexpr float MAX_CLICK_DISTANCE = 50.0f;  // world units
    static constexpr int LEFT_MOUSE_BUTTON = 0;
    static constexpr std::string_view NO_CAMERA_ERROR = "Couldn't find the main camera.";

    int layerMask = 0;  // layers the click ray may hit
    engine::Handle<SceneLoadButton> SubmitButtonHandler;

    void OnFrame() override;

    [[nodiscard]] bool IsAlreadyLoading() const noexcept { return alreadyLoading; }

private:
    void PressSubmit();
    void ClickThroughPointer() const;

    bool alreadyLoading = false;
};

} // namespace Kestrane::Interactions
