/*
 * Switches a particle system's emission rate between a note-on and a note-off value; the system is
 * looked up at switch-on, and both handlers go through SetEmissionRate.
 */
#include "note_engine/NoteReactors/ParticleSystemReactor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tamberlo {

void ParticleSystemReactor::OnSwitchedOn() {
    AbstractNoteReactor::OnSwitchedOn();
    m_particleSystem = GetComponent<engine::ParticleSystem>();
    if (m_particleSystem.Get() == nullptr) engine::Log::Error("ParticleSystemReactor requires a ParticleSystem component.");
}

void ParticleSystemReactor::HandleNoteBegan() { SetEmissionRate(NoteOnEmissionRate); }

void ParticleSystemReactor::HandleNoteEnded() { SetEmissionRate(NoteOffEmissionRate); }

void ParticleSystemReactor::SetEmissionRate(float rate) {
    engine::ParticleSystem* system = m_particleSystem.Get();
    // The missing component was already logged at switch-on, so notes pass silently.
    if (system == nullptr) return;
    // The rate stays as it was, and each note warns again while emission is off.
    if (!system->EmissionEnabled) {
        engine::Log::Warning("Emission module is not enabled on the Particle System.");
        return;
    }
    system->RateOverTime = rate;
}

} // namespace Tamberlo
