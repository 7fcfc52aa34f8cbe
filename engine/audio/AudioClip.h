#pragma once
// A sound asset: interleaved single-precision samples with a channel count and a rate. Clips are
// shared (std::shared_ptr) by the sources that play them; they are not world objects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // An empty (silent) clip of lengthSamples frames. Throws ArgumentException on a length < 1,
    // channels < 1 or a frequency < 1.
    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                                           int frequency, bool stream = false);
    // Decodes a WAV, OGG or FLAC file. Throws ArgumentException naming the file when it cannot.
    [[nodiscard]] static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);

    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] int Samples() const noexcept { return m_samples; }       // frames per channel
    [[nodiscard]] int Channels() const noexcept { return m_channels; }
    [[nodiscard]] int Frequency() const noexcept { return m_frequency; }   // frames per second
    [[nodiscard]] float Length() const noexcept { return static_cast<float>(m_samples) / m_frequency; } // seconds
    [[nodiscard]] bool IsStreamed() const noexcept { return m_stream; }
    [[nodiscard]] uint64_t Id() const noexcept { return m_id; }
    // Bumped by every SetData, so a device copy knows when to refresh.
    [[nodiscard]] uint64_t Revision() const noexcept { return m_revision; }

    // Writes interleaved samples starting at frame offsetSamples; what passes the end wraps to
    // the start. Returns false (and writes nothing) for an offset outside the clip.
    bool SetData(const float* data, size_t count, int offsetSamples);
    bool GetData(float* data, size_t count, int offsetSamples) const;
    [[nodiscard]] const std::vector<float>& Data() const noexcept { return m_data; }

private:
    AudioClip() = default;

    std::string m_name;
    int m_samples = 0;
    int m_channels = 1;
    int m_frequency = 44100;
    bool m_stream = false;
    uint64_t m_id = 0;
    uint64_t m_revision = 0;
    std::vector<float> m_data;
};

} // namespace engine
