#pragma once
// Makes a section easier after each death in it: when switched on, every box collider on its
// object and below (inactive ones included) shrinks by ReductionPerDeath once per death already
// recorded for the section in play. Section scenes load afresh for every attempt, so the factor
// always applies to the authored sizes (OnSwitchedOn).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Kestrane::UserHints {

class ColliderDeathTuner : public engine::Behaviour {
public:
    float ReductionPerDeath = 0.95f;                            // size factor per death
    std::vector<engine::Handle<engine::BoxCollider>> ChildColliders;  // filled when switched on

    void OnSwitchedOn() override;

    // ReductionPerDeath multiplied deaths times, in single precision; 1 for deaths <= 0.
    [[nodiscard]] static float SizeFactor(int deaths, float reductionPerDeath);
};

} // namespace Kestrane::UserHints
