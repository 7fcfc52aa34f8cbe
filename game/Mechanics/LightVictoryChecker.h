#pragma once
// Keeps VictoryZone active exactly while every light zone is lit, checking on its first frame and
// then every CheckSeconds of game time. Uses OnFirstFrame (starts the routine).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics {

class LightVictoryChecker : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> VictoryZone;
    // Seconds of game time between checks.
    float CheckSeconds = 1.0f;

    void OnFirstFrame() override;

private:
    engine::Routine CheckRoutine();
};

} // namespace Kestrane::Mechanics
