/*
 * Hands each new reverb zone to the current world's audio system.
 */
#include "engine/audio/AudioReverbZone.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioReverbZone::OnCreated() { World::Current().GetSystem<AudioSystem>().Register(*this); }

} // namespace engine
