#pragma once
// One music layer: two looping sources on the owner's object, an active one and a spare one,
// between which a new clip is cross-faded in eleven volume steps 0.2 s apart, from its start or
// at the replaced clip's position. The sources are held by handle, so a fade whose sources are
// gone simply ends; the routine keeps the channel alive while it runs.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"
#include "library/Runtime/DideroVezUra/ShuffleablePair.h"

#include <memory>

namespace Quintaro::DideroVezUra {

class MusicChannel : public std::enable_shared_from_this<MusicChannel> {
public:
    static constexpr int FADE_STEPS = 10;
    static constexpr float FADE_SECONDS = 2.0f;
    [[nodiscard]] static constexpr float FADE_DELAY() { return FADE_SECONDS / FADE_STEPS; } // seconds per step

    // Adds both sources to owner (play-on-creation off, looping, routed to outputGroup).
    [[nodiscard]] static std::shared_ptr<MusicChannel> Create(engine::GameObject& owner,
                                                              std::shared_ptr<engine::AudioMixerGroup> outputGroup);

    [[nodiscard]] engine::AudioSource* ActiveSource() const noexcept { return m_active.Get(); }
    [[nodiscard]] engine::AudioSource* SpareSource() const noexcept { return m_spare.Get(); }
    [[nodiscard]] float MaxVolume() const noexcept { return m_maxVolume; }

    // The cross-fade; the owner runs it as its own routine and stops the previous one first.
    // A clip that is none or already active changes nothing, except that a fade cut short
    // earlier is completed: the layer never keeps two clips looping together.
    [[nodiscard]] engine::Routine PlayClip(AudioClipPtr clipToStart, MoodConfig::MixModes mixMode, float maxVolume);
    // volumeFraction of the layer's full volume, at once (0..1).
    void SetVolumeImmediately(float volumeFraction);
    // The spare stops, is switched off and emptied (after a fade was stopped).
    void CleanupAfterCancelledFade();
    void StopPlaying();
    // Destroys both sources; returns none for the owner to store.
    std::shared_ptr<MusicChannel> DestroyAndReturnNull();

private:
    MusicChannel() = default;
    static engine::Routine Fade(std::shared_ptr<MusicChannel> self, engine::Handle<engine::AudioSource> active,
                                engine::Handle<engine::AudioSource> spare, float activeFrom, float maxVolume);

    float m_maxVolume = 1.0f;
    std::shared_ptr<engine::AudioMixerGroup> m_outputGroup;
    engine::Handle<engine::AudioSource> m_active;
    engine::Handle<engine::AudioSource> m_spare;
};

} // namespace Quintaro::DideroVezUra
