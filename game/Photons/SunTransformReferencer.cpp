#include "game/Photons/SunTransformReferencer.h"

#include "engine/core/StaticStores.h"

namespace Kestrane::Photons {

namespace {
engine::Handle<engine::Transform>& Slot() {
    static engine::Handle<engine::Transform> sun;
    static const bool registered = [] {
        engine::StaticStores::Register("Kestrane::Photons::SunTransformReferencer", [] { Slot() = nullptr; });
        return true;
    }();
    (void)registered;
    return sun;
}
} // namespace

engine::Transform* SunTransformReferencer::SunTransform() { return Slot().Get(); }

void SunTransformReferencer::SetSunTransform(engine::Transform* sun) { Slot() = sun; }

} // namespace Kestrane::Photons
