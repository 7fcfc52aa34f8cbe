#pragma once
// Note reactor that sets the emission rate of the particle system of its object.
// Lifecycle: OnSwitchedOn (files itself, takes the particle system).
#include "engine/render/ParticleSystem.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

namespace Tamberlo {

class ParticleSystemReactor : public AbstractNoteReactor {
public:
    // Particle Emission Settings (particles per second)
    float NoteOffEmissionRate = 10.0f;
    float NoteOnEmissionRate = 50.0f;

    void OnSwitchedOn() override;
    void HandleNoteBegan() override;
    void HandleNoteEnded() override;

private:
    void SetEmissionRate(float rate);
    engine::Handle<engine::ParticleSystem> m_particleSystem;
};

} // namespace Tamberlo
