#pragma once
// The world's audio: keeps the live sources and reverb zones and, once a frame, either advances
// them on the game's unscaled frame clock (headless: exact and silent) or hands them to the
// OpenAL device (mixing, reverb) and reads back where the device has got to.
//   OnBeginFrame: advance / read back positions. OnAfterLateFrame: push this frame's changes.
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {

namespace detail {
class AudioBackend;
}

enum class AudioBackendKind : int32_t { Headless = 0, OpenAL = 1 };

class AudioSystem : public WorldSystem {
public:
    // Starts on the given backend; OpenAL without a device falls back to headless (logged).
    explicit AudioSystem(AudioBackendKind backend = AudioBackendKind::Headless);
    ~AudioSystem() override;

    void Register(AudioSource& source);
    void Register(AudioReverbZone& zone);

    [[nodiscard]] AudioBackendKind GetBackendKind() const noexcept { return m_kind; }
    // Switches the output; the sources keep their state. Answers whether the asked backend is
    // now in use (OpenAL without a device logs an error and stays headless). Leaving OpenAL
    // closes the device, which finishes any file it writes.
    bool SetBackend(AudioBackendKind kind);

    // The preset of the most recently created enabled reverb zone, Off without one.
    [[nodiscard]] AudioReverbPreset ActiveReverbPreset() const;
    [[nodiscard]] std::vector<AudioSource*> Sources() const;

    void OnBeginFrame() override;
    void OnAfterLateFrame() override;

private:
    struct SourceEntry {
        Handle<AudioSource> Source;
        uint64_t Id = 0;
    };
    void Sweep();

    AudioBackendKind m_kind = AudioBackendKind::Headless;
    std::unique_ptr<detail::AudioBackend> m_backend;
    std::vector<SourceEntry> m_sources;
    std::vector<Handle<AudioReverbZone>> m_zones;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::AudioBackendKind, "AudioBackendKind", {engine::AudioBackendKind::Headless, "Headless"},
                  {engine::AudioBackendKind::OpenAL, "OpenAL"})
