#pragma once
// A particle emitter's settings and play state (drawing comes later).
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    bool EmissionEnabled = true;
    float RateOverTime = 10.0f;  // particles per second while playing and emitting
    bool PlayOnCreate = true;

    void OnCreated() override {
        if (PlayOnCreate) m_playing = true;
    }
    void Play() noexcept { m_playing = true; }
    void Stop() noexcept { m_playing = false; }
    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing; }
    [[nodiscard]] bool IsEmitting() const noexcept { return m_playing && EmissionEnabled && RateOverTime > 0.0f; }

private:
    bool m_playing = false;
};

} // namespace engine
