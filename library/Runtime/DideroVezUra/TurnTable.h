#pragma once
// The music director: three cross-fading music layers (mains, pacings = unders, themes =
// toppers) and a stinger source, fed from an album. The game reaches it through static calls
// that act on the enabled director and do nothing without one. It hears the scene wipe (fade
// to the silent mood), hero deaths and gained lives (stingers). Builds its channels and binds
// in OnSwitchedOn; unbinds and destroys its sources in OnSwitchedOff.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"
#include "library/Runtime/DideroVezUra/MusicChannel.h"

#include <memory>
#include <optional>

namespace Quintaro::DideroVezUra {

class TurnTable : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioMixerGroup> OutputAudioMixerGroup;
    std::shared_ptr<engine::AudioMixerSnapshot> FullSnapshot;   // the normal mix
    std::shared_ptr<engine::AudioMixerSnapshot> DuckedSnapshot; // the mix while a stinger sounds
    bool PlayOnEnable = false;
    MoodConfig testConfig; // "Dev Testing": a mood for trying the album

    // --- static operations on the enabled director ------------------------------------------
    static bool PutARecordOn(const MoodConfig& config);
    static void ChangeMainsOnly(MoodConfig::Mains newMain);
    static void ChangeUndersOnly(MoodConfig::Unders newUnder);
    static void ChangeToppersOnly(MoodConfig::Toppers newTopper);
    // v is a fraction of the layer's full volume, 0..1; cuts the layer's running fade.
    static void SetMainsVolume(float v);
    static void SetUndersVolume(float v);
    static void SetToppersVolume(float v);
    static void PlayStinger(MoodConfig::Stingers stinger);
    static void StopFadeRoutine(const engine::RoutineHandle& routine);

    [[nodiscard]] static MoodConfig::Unders CurrentUnder();
    [[nodiscard]] static MoodConfig::Mains CurrentMain();
    [[nodiscard]] static MoodConfig::Toppers CurrentTopper();
    [[nodiscard]] static MoodConfig::RoomShapes CurrentRoomShape();
    [[nodiscard]] static TurnTable* _instance();
    [[nodiscard]] static bool IsFirstPlay();
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] static float BeatMultiplier();

    // --- instance ---------------------------------------------------------------------------
    // The album asset set on the placed director.
    void SetAlbumConfigAsset(std::shared_ptr<AlbumConfigSO> album) { m_albumConfigSerialized = std::move(album); }
    void InjectAlbumConfig(std::shared_ptr<IAlbumConfig> config) { m_albumInjected = std::move(config); }
    // The asset when set, else the injected album.
    [[nodiscard]] IAlbumConfig* AlbumConfig() const;
    void ApplyConfig();

    [[nodiscard]] const std::shared_ptr<MusicChannel>& MainsChannel() const noexcept { return m_mainsChannel; }
    [[nodiscard]] const std::shared_ptr<MusicChannel>& PacingsChannel() const noexcept { return m_pacingsChannel; }
    [[nodiscard]] const std::shared_ptr<MusicChannel>& ThemesChannel() const noexcept { return m_themesChannel; }
    [[nodiscard]] engine::AudioSource* StingersSource() const noexcept { return m_stingersSource.Get(); }

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void FadeToSilence();
    void PlayDeathStinger();
    void PlayPowerUpStinger();
    void UpdateMainsChannel(MoodConfig::Mains key, MoodConfig::MixModes mixMode);
    void UpdateUndersChannel(MoodConfig::Unders key, MoodConfig::MixModes mixMode);
    void UpdateToppersChannel(MoodConfig::Toppers key, MoodConfig::MixModes mixMode);
    void UpdateLayer(const std::shared_ptr<MusicChannel>& channel, engine::RoutineHandle& fade, AudioClipPtr clip,
                     MoodConfig::MixModes mixMode);
    void SetLayerVolume(const std::shared_ptr<MusicChannel>& channel, engine::RoutineHandle& fade, float v);
    void DuckMixerVolume(const AudioClipPtr& clip);
    engine::Routine RestoreFullVolumeAfterDelay(float delaySeconds);

    std::shared_ptr<AlbumConfigSO> m_albumConfigSerialized;
    std::shared_ptr<IAlbumConfig> m_albumInjected;
    std::shared_ptr<MusicChannel> m_mainsChannel;
    std::shared_ptr<MusicChannel> m_pacingsChannel;
    std::shared_ptr<MusicChannel> m_themesChannel;
    engine::Handle<engine::AudioSource> m_stingersSource;
    std::optional<MoodConfig::Mains> m_previousMain;
    engine::RoutineHandle m_pacingFade;
    engine::RoutineHandle m_moodFade;
    engine::RoutineHandle m_themeFade;
};

} // namespace Quintaro::DideroVezUra
