#pragma once
// Gives the camera on its object the renderer configuration the platform asks for, once, in
// OnCreated.
#include "engine/core/Component.h"

namespace Kestrane::Cameras {

class PlatformCameraSetup : public engine::Behaviour {
public:
    // Throws MissingComponentException when the object has no Camera.
    void OnCreated() override;
};

} // namespace Kestrane::Cameras
