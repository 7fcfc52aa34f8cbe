#pragma once
// Shows the light-the-way progress: LitIndicator scaled to the lit share every frame;
// TotalIndicator hidden once every zone is lit. Uses OnFrame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics {

class LightProgress : public engine::Behaviour {
public:
    // Optional.
    engine::Handle<engine::GameObject> TotalIndicator;
    // Required: a missing one throws MissingReferenceException each frame.
    engine::Handle<engine::GameObject> LitIndicator;

    void OnFrame() override;
};

} // namespace Kestrane::Mechanics
