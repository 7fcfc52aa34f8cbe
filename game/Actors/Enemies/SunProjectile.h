#pragma once
// The fireball the human boss throws: a chaser that brings in the fireball pacing layer while it
// exists. A re-target zone turns it (twice as fast at each turn) and recolours it.
// Uses OnSwitchedOn and OnSwitchedOff besides the chaser's steps.
#include "game/Actors/Enemies/ChaserBase.h"

namespace Kestrane::Enemies {

class SunProjectile : public ChaserBase {
public:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // Every call doubles the speeds again.
    void SetTarget(engine::Transform* t) override;
    // The sprite on this object, and the first light on it or its children.
    void SetColor(const engine::Color& c) override;
};

} // namespace Kestrane::Enemies
