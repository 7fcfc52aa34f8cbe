#pragma once
// Turns its object every frame so that its forward axis points at a target, world up as up.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Kestrane::Cameras {

class AlwaysLookAtThing : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> ThingToLookAt;  // none: the object keeps its rotation

    void OnFrame() override;
};

} // namespace Kestrane::Cameras
