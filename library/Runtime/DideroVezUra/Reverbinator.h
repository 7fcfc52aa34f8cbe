#pragma once
// Holds the scene's reverb zone (on its own object) while enabled and lets anyone set its
// preset through the static ApplyPreset. The last enabled holder is the registered one.
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quintaro::DideroVezUra {

class Reverbinator : public engine::Behaviour {
public:
    [[nodiscard]] engine::AudioReverbZone* ReverbZone() const noexcept { return m_reverbZone.Get(); }
    [[nodiscard]] static Reverbinator* _instance();

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // False when no holder is registered, or (logged) when it has no reverb zone; otherwise the
    // zone is switched on with the preset.
    static bool ApplyPreset(engine::AudioReverbPreset preset);

private:
    engine::Handle<engine::AudioReverbZone> m_reverbZone;
};

} // namespace Quintaro::DideroVezUra
