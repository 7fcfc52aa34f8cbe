#pragma once
// A smoke that plays during the camera blend in the hero's alive-or-dead colour, and drifts
// against the framing offset of the camera taking over: out over a third of the transition
// time, a 2 s hold, back over 1 s. Needs a particle system (with a renderer beside it) on its
// object or below.
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/HeroTransitions/HeroAwareBase.h"

#include <memory>

namespace Kestrane::HeroTransitions {

class HeroTransitionSmoke : public HeroAwareBase {
public:
    inline static const char* SMOKE_SHADER_PROPERTY = "_BaseColor";

    // Seconds of the outward move: a third of the transition time.
    [[nodiscard]] static float MoveTime();

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void StartEmittingSmoke();
    void StopEmittingSmoke();
    void OffsetRigToMatchVCam();

private:
    engine::Handle<engine::ParticleSystem> m_particles;
    std::shared_ptr<engine::Material> m_material;
};

} // namespace Kestrane::HeroTransitions
