#pragma once
// The two outputs of the audio system. Internal to engine/audio.
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"

#include <memory>
#include <vector>

namespace engine::detail {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Frame start: move every source on by the frame's seconds, or read the device back.
    virtual void BeginFrame(const std::vector<AudioSource*>& sources, double unscaledSeconds) = 0;
    // After the frame's scripts: make the output match the sources.
    virtual void Push(const std::vector<AudioSource*>& sources, AudioReverbPreset preset) = 0;
    // A source was destroyed: release what the backend holds for it.
    virtual void Forget(uint64_t /*sourceId*/) {}
};

std::unique_ptr<AudioBackend> MakeHeadlessBackend();
// Throws engine::Exception when no OpenAL device opens.
std::unique_ptr<AudioBackend> MakeOpenALBackend();

} // namespace engine::detail
