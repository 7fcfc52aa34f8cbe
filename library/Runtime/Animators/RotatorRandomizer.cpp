/*
 * Draws a speed per axis between MinRotation and MaxRotation and stores it in the Rotator on the
 * same object, which turns by it every frame; the Rotator's earlier Speed is lost.
 */
#include "library/Runtime/Animators/RotatorRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "library/Runtime/Animators/Rotator.h"

namespace Quintaro::Animators {

void RotatorRandomizer::OnSwitchedOn() {
    Rotator* rotator = GetComponent<Rotator>();
    if (rotator == nullptr) return;
    // x, y, z drawn in this order.
    rotator->Speed.x = engine::Random::Range(MinRotation.x, MaxRotation.x);
    rotator->Speed.y = engine::Random::Range(MinRotation.y, MaxRotation.y);
    rotator->Speed.z = engine::Random::Range(MinRotation.z, MaxRotation.z);
}

} // namespace Quintaro::Animators
