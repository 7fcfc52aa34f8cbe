#pragma once
// Gives the first section the same camera timeline as every section change: runs it once on the
// next hero Spawned, then removes itself (its object stays).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Kestrane::Cameras {

class FakeInitialCameraTransition : public engine::Behaviour {
public:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void OnHeroSpawned();
    engine::Routine RunOnceThenRemove();
};

} // namespace Kestrane::Cameras
