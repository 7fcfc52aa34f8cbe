/*
 * Joins a world's sources and zones to whichever output is in use. Objects register themselves as
 * they are created and are kept as handles, so a destroyed one shows up as an empty handle. Both
 * frame hooks sweep those out first and then pass the live sources to the backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/detail/AudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <string>

namespace engine {

AudioSystem::AudioSystem(AudioBackendKind backend) : m_backend(detail::MakeHeadlessBackend()) { SetBackend(backend); }

// Defined here because the header only forward-declares AudioBackend, and destroying the
// unique_ptr needs the full type.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Register(AudioSource& source) { m_sources.push_back({Handle<AudioSource>(source), source.InstanceId()}); }

void AudioSystem::Register(AudioReverbZone& zone) { m_zones.emplace_back(zone); }

bool AudioSystem::SetBackend(AudioBackendKind kind) {
    if (kind == m_kind) return true;
    if (kind == AudioBackendKind::OpenAL) {
        try {
            auto backend = detail::MakeOpenALBackend();
            // Replaces the old output only after the new one was built, so a throw leaves the
            // headless one running.
            m_backend = std::move(backend);
            m_kind = kind;
            return true;
        } catch (const Exception& e) {
            Log::Error("Audio output unavailable, playing silently: " + DescribeException(e));
            return false;
        }
    }
    m_backend = detail::MakeHeadlessBackend();
    m_kind = kind;
    return true;
}

AudioReverbPreset AudioSystem::ActiveReverbPreset() const {
    // Zones are stored in order of creation, so the reverse walk meets the newest first.
    for (auto it = m_zones.rbegin(); it != m_zones.rend(); ++it) {
        const AudioReverbZone* zone = it->Get();
        if (zone != nullptr && zone->IsActiveAndEnabled()) return zone->ReverbPreset;
    }
    return AudioReverbPreset::Off;
}

std::vector<AudioSource*> AudioSystem::Sources() const {
    std::vector<AudioSource*> live;
    live.reserve(m_sources.size());
    for (const SourceEntry& e : m_sources) {
        if (AudioSource* s = e.Source.Get()) live.push_back(s);
    }
    return live;
}

void AudioSystem::Sweep() {
    std::erase_if(m_sources, [this](const SourceEntry& e) {
        if (e.Source) return false;
        // The id was stored at registration because a destroyed source can no longer supply it.
        m_backend->Forget(e.Id);
        return true;
    });
    std::erase_if(m_zones, [](const Handle<AudioReverbZone>& z) { return !z; });
}

void AudioSystem::OnBeginFrame() {
    Sweep();
    m_backend->BeginFrame(Sources(), World::Current().GetTime().UnscaledDeltaTime);
}

void AudioSystem::OnAfterLateFrame() {
    Sweep();
    m_backend->Push(Sources(), ActiveReverbPreset());
}

} // namespace engine
