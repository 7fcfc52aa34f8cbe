#pragma once
// Plays a clip, looping or once, at a volume, routed into an optional mixer group; one-shots
// overlap on top of it without touching the clip. The sample position can be set before Play
// and advances while playing (on the device, or on the game's unscaled frame clock when
// headless). Switching the source off stops it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    bool Loop = false;
    bool PlayOnAwake = true;  // play the clip each time the source is switched on
    std::shared_ptr<AudioMixerGroup> OutputAudioMixerGroup;

    [[nodiscard]] const std::shared_ptr<AudioClip>& GetClip() const noexcept { return m_clip; }
    // A new clip stops what plays and rewinds to sample 0.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] float GetVolume() const noexcept { return m_volume; }
    void SetVolume(float volume); // 0..1, clamped

    // Starts the clip at the present sample position (0 after Stop), or from 0 when it already
    // plays. Nothing without a clip; a warning on a switched-off source.
    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Plays a clip once on top, at volume × volumeScale; overlapping one-shots all sound.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing || !m_oneShots.empty(); }
    [[nodiscard]] bool IsPlayingClip() const noexcept { return m_playing; }
    [[nodiscard]] int OneShotCount() const noexcept { return static_cast<int>(m_oneShots.size()); }
    // Position in sample frames of the clip; setting it clamps into the clip.
    [[nodiscard]] int GetTimeSamples() const noexcept { return static_cast<int>(m_position); }
    void SetTimeSamples(int samples);
    [[nodiscard]] float GetTime() const noexcept;  // seconds
    // The gain sent to the output: volume × the group's level.
    [[nodiscard]] float EffectiveVolume() const;

    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // --- for the audio backends ---------------------------------------------------------
    struct OneShot {
        std::shared_ptr<AudioClip> Clip;
        float VolumeScale = 1.0f;
        double Position = 0.0;  // frames
        uint64_t Id = 0;
    };
    [[nodiscard]] std::vector<OneShot>& OneShots() noexcept { return m_oneShots; }
    // Bumped when playback starts, stops or jumps, so a device knows to re-sync.
    [[nodiscard]] uint64_t Command() const noexcept { return m_command; }
    void AdvanceBy(double seconds);     // headless clock
    void SyncFromDevice(bool playing, double position);

private:
    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_playing = false;
    double m_position = 0.0;
    uint64_t m_command = 0;
    std::vector<OneShot> m_oneShots;
};

} // namespace engine
