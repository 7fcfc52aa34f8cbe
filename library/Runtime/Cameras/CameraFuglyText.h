#pragma once
// The single text overlay on the camera: a world-space text mesh placed in front of it, reached
// through static operations (credits, pause notice). The last instance switched on is the
// registered one; switching any instance off clears the registration. The static operations do
// nothing while none is registered, so callers never check.
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Quintaro::Cameras {

class CameraFuglyText : public engine::Behaviour {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

    static void DisplayText(const std::string& text);
    static void ClearText();
    // Local y = the registered instance's local y at its switch-on + localYOffset.
    static void SetVerticalPosition(float localYOffset);
    // Local units per second; 0 stops. Stored even while none is registered.
    static void SetVerticalScrollSpeed(float newSpeed);

    // For tests and tools.
    [[nodiscard]] static CameraFuglyText* Instance();
    [[nodiscard]] static float ScrollSpeed();
};

} // namespace Quintaro::Cameras
