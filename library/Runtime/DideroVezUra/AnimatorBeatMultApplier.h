#pragma once
// Sets the animator's playback speed on this object once, when switched on (OnSwitchedOn).
#include "engine/core/Component.h"

namespace Quintaro::DideroVezUra {

class AnimatorBeatMultApplier : public engine::Behaviour {
public:
    static constexpr const char* SpeedModifierTooltip = "Additional multiplier to apply to the beat multiplier";
    float SpeedModifier = 1.0f;

    void OnSwitchedOn() override;
};

} // namespace Quintaro::DideroVezUra
