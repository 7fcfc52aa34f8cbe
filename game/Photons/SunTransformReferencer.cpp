/*
 * Keeps the sun's handle in engine::WorldState; Slot returns it by reference, so the getter and
 * the setter work on the same stored handle.
 */
#include "game/Photons/SunTransformReferencer.h"

#include "engine/core/WorldContext.h"

namespace Kestrane::Photons {

namespace {
struct SunState {
    engine::Handle<engine::Transform> Sun;
};

engine::Handle<engine::Transform>& Slot() { return engine::WorldState<SunState>().Sun; }
} // namespace

engine::Transform* SunTransformReferencer::SunTransform() { return Slot().Get(); }

void SunTransformReferencer::SetSunTransform(engine::Transform* sun) { Slot() = sun; }

} // namespace Kestrane::Photons
