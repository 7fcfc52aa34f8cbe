/*
 * Cross-fades one music layer by swapping the roles of two audio sources. PlayClip swaps them and
 * starts the new clip during the call itself, then returns the Fade routine that moves the volumes
 * over time. A fade that runs to its end retires the spare source; one that is stopped early
 * leaves that to CleanupAfterCancelledFade or to a later PlayClip.
 */
#include "library/Runtime/DideroVezUra/MusicChannel.h"

#include "engine/core/World.h"

namespace Quintaro::DideroVezUra {

namespace {
engine::AudioSource& NewLoopingSource(engine::GameObject& owner, const std::shared_ptr<engine::AudioMixerGroup>& group) {
    auto& source = owner.AddComponent<engine::AudioSource>();
    source.PlayOnAwake = false;
    source.Loop = true;
    if (group) source.OutputAudioMixerGroup = group;
    return source;
}

// Clearing the clip also drops this source's reference to it; PlayClip enables the source again
// when its turn comes.
void Retire(engine::AudioSource& source) {
    source.Stop();
    source.SetEnabled(false);
    source.SetClip(nullptr);
}
} // namespace

std::shared_ptr<MusicChannel> MusicChannel::Create(engine::GameObject& owner,
                                                   std::shared_ptr<engine::AudioMixerGroup> outputGroup) {
    // The private constructor rules out std::make_shared. The object must be owned by a shared_ptr
    // because PlayClip calls shared_from_this.
    std::shared_ptr<MusicChannel> channel(new MusicChannel());
    channel->m_outputGroup = std::move(outputGroup);
    channel->m_active = &NewLoopingSource(owner, channel->m_outputGroup);
    channel->m_spare = &NewLoopingSource(owner, channel->m_outputGroup);
    return channel;
}

engine::Routine MusicChannel::PlayClip(AudioClipPtr clipToStart, MoodConfig::MixModes mixMode, float maxVolume) {
    m_maxVolume = maxVolume;
    engine::AudioSource* active = m_active.Get();
    engine::AudioSource* spare = m_spare.Get();
    // A null self makes Fade end at once, so the caller gets a routine to run even when there is
    // nothing to do.
    if (active == nullptr || spare == nullptr) return Fade(nullptr, nullptr, nullptr, 0.0f, maxVolume);

    if (!clipToStart || clipToStart == active->GetClip()) {
        // Nothing new to play. A spare still sounding means an earlier fade was cut short:
        // finish it from where the volumes stand rather than leave both clips looping.
        if (spare->IsPlayingClip()) return Fade(shared_from_this(), m_active, m_spare, active->GetVolume(), maxVolume);
        return Fade(nullptr, nullptr, nullptr, 0.0f, maxVolume);
    }

    // From here the spare is the source that was playing, so the position read below belongs to
    // the replaced clip.
    std::swap(m_active, m_spare);
    active = m_active.Get();
    spare = m_spare.Get();

    const int position = spare->GetClip() ? spare->GetTimeSamples() : 0;
    // Silenced before Play so the new clip is not heard at the volume left from its last use.
    active->SetVolume(0.0f);
    active->SetClip(clipToStart);
    active->SetEnabled(true);
    active->Stop(); // a source taken over mid-fade may still hold this clip and play it
    // With the old clip at sample 500000 and a new one of 480000 samples, playback starts at
    // sample 20000.
    active->SetTimeSamples(mixMode == MoodConfig::MixModes::KeepInSync ? position % clipToStart->Samples() : 0);
    active->Play();
    // The handles are passed by value, so a later swap of the members does not redirect this fade.
    return Fade(shared_from_this(), m_active, m_spare, 0.0f, maxVolume);
}

engine::Routine MusicChannel::Fade(std::shared_ptr<MusicChannel> self, engine::Handle<engine::AudioSource> active,
                                   engine::Handle<engine::AudioSource> spare, float activeFrom, float maxVolume) {
    if (!self) co_return;
    const float spareFrom = spare ? spare->GetVolume() : 0.0f;
    for (int i = 0; i <= FADE_STEPS; ++i) {
        // Fetched anew on each pass because the sources may be destroyed during the wait.
        engine::AudioSource* a = active.Get();
        engine::AudioSource* s = spare.Get();
        if (a == nullptr || s == nullptr) co_return; // the layer's sources are gone
        const float k = static_cast<float>(i) / FADE_STEPS;
        // With spareFrom 0.8, activeFrom 0 and maxVolume 1, step 5 sets the spare to 0.4 and the
        // active source to 0.5.
        s->SetVolume((1.0f - k) * spareFrom);
        a->SetVolume(activeFrom + k * (maxVolume - activeFrom));
        co_await engine::WaitSeconds(FADE_DELAY());
    }
    if (engine::AudioSource* s = spare.Get()) Retire(*s);
}

// Scales the maxVolume of the latest PlayClip call. A fade still running overwrites the result at
// its next step.
void MusicChannel::SetVolumeImmediately(float volumeFraction) {
    if (engine::AudioSource* active = m_active.Get()) active->SetVolume(m_maxVolume * volumeFraction);
}

void MusicChannel::CleanupAfterCancelledFade() {
    if (engine::AudioSource* spare = m_spare.Get()) Retire(*spare);
}

// Clips and volumes stay as they are, unlike in Retire.
void MusicChannel::StopPlaying() {
    if (engine::AudioSource* a = m_active.Get()) a->Stop();
    if (engine::AudioSource* s = m_spare.Get()) s->Stop();
}

std::shared_ptr<MusicChannel> MusicChannel::DestroyAndReturnNull() {
    if (engine::AudioSource* a = m_active.Get()) engine::World::Current().Destroy(*a);
    if (engine::AudioSource* s = m_spare.Get()) engine::World::Current().Destroy(*s);
    // With the handles cleared, later calls on this channel find no sources and do nothing.
    m_active = nullptr;
    m_spare = nullptr;
    return nullptr;
}

} // namespace Quintaro::DideroVezUra
