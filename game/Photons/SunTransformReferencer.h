#pragma once
// The static registry of the scene's sun: its transform while its component is switched on.
// The last sun switched on wins; switching any sun off clears the registry.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Kestrane::Photons {

class SunTransformReferencer : public engine::Behaviour {
public:
    // Null when none is set or the transform is gone.
    [[nodiscard]] static engine::Transform* SunTransform();
    static void SetSunTransform(engine::Transform* sun);
    [[nodiscard]] static bool IsReady() { return SunTransform() != nullptr; }

    void OnSwitchedOn() override { SetSunTransform(&GetTransform()); }
    void OnSwitchedOff() override { SetSunTransform(nullptr); }
};

} // namespace Kestrane::Photons
