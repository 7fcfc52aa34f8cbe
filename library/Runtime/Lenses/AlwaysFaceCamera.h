#pragma once
// Turns its object every frame so that its forward axis points from the main camera to it
// (billboards, labels). The camera is the main camera at switch-on.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Quintaro::Lenses {

class AlwaysFaceCamera : public engine::Behaviour {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;

private:
    engine::Handle<engine::Transform> m_mainCamTransform;
};

} // namespace Quintaro::Lenses
