/*
 * Keeps the playback state of one source, while the audio backend supplies the movement of time.
 * Calls that start, stop or move the clip raise m_command, which tells the OpenAL output to send
 * the state to the device again. Position then comes back through AdvanceBy on the frame clock or
 * SyncFromDevice from the device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Ids are unique across all sources, so a backend can key one-shots by id alone.
uint64_t NextOneShotId() {
    static uint64_t next = 1;
    return next++;
}
} // namespace

void AudioSource::OnCreated() { World::Current().GetSystem<AudioSystem>().Register(*this); }

void AudioSource::OnSwitchedOn() {
    if (PlayOnAwake && m_clip) Play();
}

void AudioSource::OnSwitchedOff() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves playback running.
    if (clip == m_clip) return;
    m_clip = std::move(clip);
    m_playing = false;
    m_position = 0.0;
    ++m_command;
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!m_clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (m_playing) m_position = 0.0;
    m_playing = true;
    ++m_command;
}

void AudioSource::Stop() {
    m_playing = false;
    m_position = 0.0;
    m_oneShots.clear();
    ++m_command;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    m_oneShots.push_back(OneShot{std::move(clip), volumeScale, 0.0, NextOneShotId()});
}

void AudioSource::SetTimeSamples(int samples) {
    const int length = m_clip ? m_clip->Samples() : 0;
    // The last valid frame is length - 1, so 50000 on a 44100-frame clip becomes 44099.
    m_position = length > 0 ? std::clamp(samples, 0, length - 1) : 0;
    ++m_command;
}

float AudioSource::GetTime() const noexcept {
    return m_clip ? static_cast<float>(std::floor(m_position) / m_clip->Frequency()) : 0.0f;
}

float AudioSource::EffectiveVolume() const {
    return m_volume * (OutputAudioMixerGroup ? OutputAudioMixerGroup->GetLevel() : 1.0f);
}

void AudioSource::AdvanceBy(double seconds) {
    if (m_playing && m_clip) {
        const double length = m_clip->Samples();
        m_position += seconds * m_clip->Frequency();
        if (m_position >= length) {
            if (Loop) {
                // Keeps the overshoot so loops do not drift: 44441 in a 44100-frame clip goes on
                // at 341.
                m_position = std::fmod(m_position, length);
            } else {
                m_playing = false;
                m_position = 0.0;
            }
        }
    }
    // One-shots advance even when the clip is stopped, each at its own clip's rate.
    for (OneShot& shot : m_oneShots) shot.Position += seconds * shot.Clip->Frequency();
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.Position >= s.Clip->Samples(); });
}

// Leaves m_command alone; raising it would make the next push restart the clip that was just read.
void AudioSource::SyncFromDevice(bool playing, double position) {
    m_playing = playing;
    m_position = playing ? position : 0.0;
}

} // namespace engine
