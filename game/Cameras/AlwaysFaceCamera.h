#pragma once
// Billboard: turns its object every frame so that its forward axis points from the main camera
// to it, world up as up. The camera is the main camera at switch-on.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Kestrane::Cameras {

class AlwaysFaceCamera : public engine::Behaviour {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;

private:
    engine::Handle<engine::Transform> m_mainCamTransform;
};

} // namespace Kestrane::Cameras
