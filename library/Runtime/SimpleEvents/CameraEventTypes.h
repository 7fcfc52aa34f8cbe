/*
 * Defines the camera's event values and registers their names for EventBinder, which finds value
 * handlers by type name and number. The values hold no timing: the code that raises them decides
 * when each step is due.
 */
#pragma once
// Events of the camera transition timeline, the scene wipe and camera shakes. The one-third step
// (531) is declared before the half step (530) on purpose: that is the order they are raised in.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::SimpleEvents {

enum class CameraEventTypes : int32_t {
    InvalidIgnore = 0,
    SceneWipeShouldObscure = 451,
    SceneWipeShouldReveal = 452,
    TransitionBegan = 500,
    // Numeric order is not timeline order here, so code that tracks progress must not compare or
    // sort the numbers: 530 is less than 531 but comes after it.
    Transition33PctComplete = 531,
    Transition50PctComplete = 530,
    Transition66PctComplete = 532,
    Transition125PctComplete = 540,
    Transition150PctComplete = 541,
    TransitionComplete = 550,
    // Brings no strength or length along, since value handlers take no arguments.
    ShakeTriggered = 560,
};

} // namespace Quintaro::SimpleEvents

// Each row pairs a value with its name explicitly, so the rows need not follow the numbers.
ENGINE_ENUM_NAMES(Quintaro::SimpleEvents::CameraEventTypes, "CameraEventTypes",
                  {Quintaro::SimpleEvents::CameraEventTypes::InvalidIgnore, "InvalidIgnore"},
                  {Quintaro::SimpleEvents::CameraEventTypes::SceneWipeShouldObscure, "SceneWipeShouldObscure"},
                  {Quintaro::SimpleEvents::CameraEventTypes::SceneWipeShouldReveal, "SceneWipeShouldReveal"},
                  {Quintaro::SimpleEvents::CameraEventTypes::TransitionBegan, "TransitionBegan"},
                  {Quintaro::SimpleEvents::CameraEventTypes::Transition33PctComplete, "Transition33PctComplete"},
                  {Quintaro::SimpleEvents::CameraEventTypes::Transition50PctComplete, "Transition50PctComplete"},
                  {Quintaro::SimpleEvents::CameraEventTypes::Transition66PctComplete, "Transition66PctComplete"},
                  {Quintaro::SimpleEvents::CameraEventTypes::Transition125PctComplete, "Transition125PctComplete"},
                  {Quintaro::SimpleEvents::CameraEventTypes::Transition150PctComplete, "Transition150PctComplete"},
                  {Quintaro::SimpleEvents::CameraEventTypes::TransitionComplete, "TransitionComplete"},
                  {Quintaro::SimpleEvents::CameraEventTypes::ShakeTriggered, "ShakeTriggered"})
