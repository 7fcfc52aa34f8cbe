/*
 * Gives static callers access to one registered reverb zone per world. Switching a holder on looks
 * up its zone and registers it, and ApplyPreset then works through that registration.
 */
#include "library/Runtime/DideroVezUra/Reverbinator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"

namespace Quintaro::DideroVezUra {

namespace {
struct ReverbinatorState {
    engine::Handle<Reverbinator> Instance;
};

// Returns a reference so that the switch-on and switch-off methods can assign to it.
engine::Handle<Reverbinator>& Instance() { return engine::WorldState<ReverbinatorState>().Instance; }
} // namespace

Reverbinator* Reverbinator::_instance() { return Instance().Get(); }

void Reverbinator::OnSwitchedOn() {
    // Looked up only here, so a zone added while the holder is on is not found until the next
    // switch-on.
    m_reverbZone = GetGameObject().GetComponent<engine::AudioReverbZone>();
    Instance() = this;
}

void Reverbinator::OnSwitchedOff() {
    m_reverbZone = nullptr;
    Instance() = nullptr;
}

bool Reverbinator::ApplyPreset(engine::AudioReverbPreset preset) {
    Reverbinator* holder = _instance();
    if (holder == nullptr) return false;
    engine::AudioReverbZone* zone = holder->ReverbZone();
    if (zone == nullptr) {
        engine::Log::Error("Reverbinator on '" + holder->GetGameObject().GetName() +
                           "' has no AudioReverbZone on its object; the reverb preset was not applied.");
        return false;
    }
    zone->SetEnabled(true);
    zone->ReverbPreset = preset;
    return true;
}

} // namespace Quintaro::DideroVezUra
