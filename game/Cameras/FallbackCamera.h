#pragma once
// Keeps the camera on its object switched on exactly when no other camera is: a routine started
// at every switch-on checks the enabled cameras once a frame.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Kestrane::Cameras {

class FallbackCamera : public engine::Behaviour {
public:
    void OnSwitchedOn() override;

private:
    // Ends after its first frame when the object has no camera.
    engine::Routine CheckCameras();

    engine::Handle<engine::Camera> _fallbackCam;
};

} // namespace Kestrane::Cameras
