/*
 * Holds decoded sound in memory as floats and fills it from a file, from a caller's buffer or with
 * silence. LoadFromFile binds libsndfile on first use and then goes through Create, so both routes
 * share the same checks, id and buffer sizing. SetData and GetData treat the buffer as a ring, and
 * SetData raises the revision by which the OpenAL output notices new samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include "engine/core/detail/LateLibrary.h"

#include <sndfile.h>

namespace engine {

namespace {
#define SNDFILE_FUNCTIONS(X) X(sf_open) X(sf_close) X(sf_readf_float) X(sf_strerror)
// libsndfile is opened with the first sound file read (see LateLibrary.h).
SNDFILE_FUNCTIONS(ENGINE_LATE_POINTER)

void LoadSndfile() {
    // The static runs its initialiser once, so a failed load is remembered and each later call
    // throws the same reason.
    static const std::string failure = [] {
        std::string why;
        void* library = detail::OpenLateLibrary({"libsndfile.so.1"}, why);
        if (library != nullptr) {
            SNDFILE_FUNCTIONS(ENGINE_LATE_BIND)
        }
        return why;
    }();
    if (!failure.empty()) throw Exception("The sound file library could not be loaded: " + failure);
}
} // namespace

namespace {
// Ids start at 1, which leaves 0 to mean no clip in the OpenAL output.
uint64_t NextClipId() {
    static uint64_t next = 1;
    return next++;
}

// Takes the clip's name from its path: music/theme.ogg gives theme, while .hidden stays whole
// because its only dot comes first.
std::string StemOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
    if (lengthSamples < 1) throw ArgumentException("Length of created clip must be larger than 0");
    if (channels < 1) throw ArgumentException("Number of channels in created clip must be greater than 0");
    if (frequency < 1) throw ArgumentException("Frequency in created clip must be greater than 0");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_samples = lengthSamples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_stream = stream;
    clip->m_id = NextClipId();
    clip->m_data.assign(static_cast<size_t>(lengthSamples) * channels, 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    LoadSndfile();
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        // With no file open, the null handle asks libsndfile for the error of the failed open.
        throw ArgumentException(Format("Could not read audio file '{0}': {1}", path, sf_strerror(nullptr)));
    }
    if (info.frames < 1 || info.channels < 1 || info.samplerate < 1) {
        sf_close(file);
        throw ArgumentException(Format("Audio file '{0}' holds no sound.", path));
    }
    std::shared_ptr<AudioClip> clip = Create(StemOf(path), static_cast<int>(info.frames), info.channels, info.samplerate);
    // Counts frames, not single samples; Create has already sized the buffer to fit them.
    const sf_count_t read = sf_readf_float(file, clip->m_data.data(), info.frames);
    sf_close(file);
    if (read != info.frames) throw ArgumentException(Format("Audio file '{0}' ended early.", path));
    return clip;
}

bool AudioClip::SetData(const float* data, size_t count, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= m_samples || data == nullptr) return false;
    const size_t total = m_data.size();
    size_t at = static_cast<size_t>(offsetSamples) * m_channels;
    // Stops after one full lap. With 4 stereo frames and offset 3, four values land at 6, 7, 0 and
    // 1.
    for (size_t i = 0; i < count && i < total; ++i) {
        m_data[at] = data[i];
        at = (at + 1) % total;
    }
    ++m_revision;
    return true;
}

bool AudioClip::GetData(float* data, size_t count, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= m_samples || data == nullptr) return false;
    const size_t total = m_data.size();
    size_t at = static_cast<size_t>(offsetSamples) * m_channels;
    // Has no cap as SetData does, so a count beyond the clip repeats it; data must have room for
    // count values.
    for (size_t i = 0; i < count; ++i) {
        data[i] = m_data[at];
        at = (at + 1) % total;
    }
    return true;
}

} // namespace engine
