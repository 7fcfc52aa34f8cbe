/*
 * Turns a mood record into clips on three music layers, a reverb preset and a beat speed, and
 * plays one-shot stingers that duck the mix. Static calls find the director through the handle in
 * DirectorState, and the ones that change the music go through Ready, so they need an album as
 * well. A layer change records its key, stops that layer's fade and starts the next one as a
 * routine on the director. Switching on registers the director before anything can play; switching
 * off unbinds the events and clears the handle before the channels go.
 */
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldContext.h"
#include "engine/core/World.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/DideroVezUra/Reverbinator.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Quintaro::DideroVezUra {

using SimpleEvents::CameraEventTypes;
using SimpleEvents::EventBinder;
using SimpleEvents::HeroEventTypes;

namespace {
// Held through WorldState and not in the component, so the last keys and the room shape can still
// be read once the director is switched off.
struct DirectorState {
    engine::Handle<TurnTable> Instance;
    // Cleared by the first record that finds a ready director and set again by each OnSwitchedOn.
    bool IsFirstPlay = true;
    MoodConfig::Unders CurrentUnder = MoodConfig::Unders::Silent;
    MoodConfig::Mains CurrentMain = MoodConfig::Mains::Silent;
    MoodConfig::Toppers CurrentTopper = MoodConfig::Toppers::Silent;
    MoodConfig::RoomShapes CurrentRoomShape = MoodConfig::RoomShapes::Neutral;
};

DirectorState& State() { return engine::WorldState<DirectorState>(); }

// The registered director when it has an album, else null.
TurnTable* Ready() {
    TurnTable* director = State().Instance.Get();
    return director != nullptr && director->AlbumConfig() != nullptr ? director : nullptr;
}
} // namespace

// --- static operations -----------------------------------------------------------------------

bool TurnTable::PutARecordOn(const MoodConfig& config) {
    TurnTable* director = Ready();
    if (director == nullptr) return false;
    DirectorState& s = State();
    // Only the first record after switching on restarts the beat; later ones change just its speed
    // factor. A call that returned early for want of an album has not used up the flag.
    if (s.IsFirstPlay) {
        s.IsFirstPlay = false;
        Metronome::RestartTheBeat(Metronome::DEFAULT_BPM);
    }
    s.CurrentRoomShape = config.RoomShape;
    (void)Reverbinator::ApplyPreset(director->AlbumConfig()->GetReverbForRoomShape(config.RoomShape));
    // Each layer is updated even when its key has not changed. The mains step may also play a
    // transition stinger.
    director->UpdateUndersChannel(config.Under, config.MixMode);
    director->UpdateMainsChannel(config.MainScore, config.MixMode);
    director->UpdateToppersChannel(config.Topper, config.MixMode);
    Metronome::SetSpeedFactor(config.BeatMultiplier);
    return true;
}

// Leaves the other layers, the room shape and the speed factor alone. A full record brings its own
// mix mode; here it is fixed to KeepInSync.
void TurnTable::ChangeMainsOnly(MoodConfig::Mains newMain) {
    if (TurnTable* d = Ready()) d->UpdateMainsChannel(newMain, MoodConfig::MixModes::KeepInSync);
}

void TurnTable::ChangeUndersOnly(MoodConfig::Unders newUnder) {
    if (TurnTable* d = Ready()) d->UpdateUndersChannel(newUnder, MoodConfig::MixModes::KeepInSync);
}

void TurnTable::ChangeToppersOnly(MoodConfig::Toppers newTopper) {
    if (TurnTable* d = Ready()) d->UpdateToppersChannel(newTopper, MoodConfig::MixModes::KeepInSync);
}

// Channel and fade handle must stay paired: mains with m_moodFade, unders with m_pacingFade,
// toppers with m_themeFade. A mixed pair would stop another layer's fade.
void TurnTable::SetMainsVolume(float v) {
    if (TurnTable* d = Ready()) d->SetLayerVolume(d->m_mainsChannel, d->m_moodFade, v);
}

void TurnTable::SetUndersVolume(float v) {
    if (TurnTable* d = Ready()) d->SetLayerVolume(d->m_pacingsChannel, d->m_pacingFade, v);
}

void TurnTable::SetToppersVolume(float v) {
    if (TurnTable* d = Ready()) d->SetLayerVolume(d->m_themesChannel, d->m_themeFade, v);
}

// A missing director, source or clip ends the call quietly. Ducking comes last, so the music is
// lowered only once a stinger has been started.
void TurnTable::PlayStinger(MoodConfig::Stingers stinger) {
    TurnTable* director = Ready();
    if (director == nullptr) return;
    engine::AudioSource* source = director->m_stingersSource.Get();
    if (source == nullptr) return;
    AudioClipPtr clip = director->AlbumConfig()->GetClipForStinger(stinger);
    if (!clip) return;
    source->PlayOneShot(clip);
    director->DuckMixerVolume(clip);
}

// Uses the registered director directly and not Ready, so a fade can be stopped even when no album
// is set.
void TurnTable::StopFadeRoutine(const engine::RoutineHandle& routine) {
    if (!routine.IsValid()) return;
    if (TurnTable* director = State().Instance.Get()) director->StopRoutine(routine);
}

MoodConfig::Unders TurnTable::CurrentUnder() { return State().CurrentUnder; }
MoodConfig::Mains TurnTable::CurrentMain() { return State().CurrentMain; }
MoodConfig::Toppers TurnTable::CurrentTopper() { return State().CurrentTopper; }
MoodConfig::RoomShapes TurnTable::CurrentRoomShape() { return State().CurrentRoomShape; }
TurnTable* TurnTable::_instance() { return State().Instance.Get(); }
bool TurnTable::IsFirstPlay() { return State().IsFirstPlay; }
bool TurnTable::IsReady() { return Ready() != nullptr; }
float TurnTable::BeatMultiplier() { return Metronome::SpeedFactor(); }

// --- instance --------------------------------------------------------------------------------

IAlbumConfig* TurnTable::AlbumConfig() const {
    // The returned pointer is borrowed: the shared_ptr member keeps the album alive, so callers
    // should not hold it across a change of album.
    if (m_albumConfigSerialized) return m_albumConfigSerialized.get();
    return m_albumInjected.get();
}

void TurnTable::ApplyConfig() { PutARecordOn(testConfig); }

// The order matters: ApplyConfig at the end finds the director through the handle set first, and
// UpdateLayer skips a channel that does not exist yet.
void TurnTable::OnSwitchedOn() {
    State().Instance = this;
    engine::GameObject& owner = GetGameObject();
    m_mainsChannel = MusicChannel::Create(owner, OutputAudioMixerGroup);
    m_pacingsChannel = MusicChannel::Create(owner, OutputAudioMixerGroup);
    m_themesChannel = MusicChannel::Create(owner, OutputAudioMixerGroup);
    // Stingers play outside the mixer group, so the snapshots that duck the music never lower them.
    auto& stingers = owner.AddComponent<engine::AudioSource>();
    stingers.PlayOnAwake = false;
    stingers.Loop = false;
    m_stingersSource = &stingers;
    State().IsFirstPlay = true;

    // Each binding here has its counterpart in OnSwitchedOff; a new one has to be added in both
    // places.
    EventBinder::Bind(CameraEventTypes::SceneWipeShouldObscure, this, &TurnTable::FadeToSilence);
    EventBinder::Bind(HeroEventTypes::Died, this, &TurnTable::PlayDeathStinger);
    EventBinder::Bind(HeroEventTypes::GainedLifePoints, this, &TurnTable::PlayPowerUpStinger);

    // Shuffled before ApplyConfig, so that the opening clips already come from the new order.
    if (IAlbumConfig* album = AlbumConfig()) album->ShuffleAllClips();
    if (PlayOnEnable) ApplyConfig();
}

void TurnTable::OnSwitchedOff() {
    EventBinder::Unbind(CameraEventTypes::SceneWipeShouldObscure, this, &TurnTable::FadeToSilence);
    EventBinder::Unbind(HeroEventTypes::Died, this, &TurnTable::PlayDeathStinger);
    EventBinder::Unbind(HeroEventTypes::GainedLifePoints, this, &TurnTable::PlayPowerUpStinger);
    Metronome::ResetSpeedFactor();
    // From here on the static calls find no director, so none of them can reach a channel that is
    // being destroyed.
    State().Instance = nullptr;
    // The fades keep running (the object stays active); they end at their next step once
    // their sources are gone.
    if (m_mainsChannel) m_mainsChannel = m_mainsChannel->DestroyAndReturnNull();
    if (m_pacingsChannel) m_pacingsChannel = m_pacingsChannel->DestroyAndReturnNull();
    if (m_themesChannel) m_themesChannel = m_themesChannel->DestroyAndReturnNull();
    if (engine::AudioSource* stingers = m_stingersSource.Get()) engine::World::Current().Destroy(*stingers);
    m_stingersSource = nullptr;
}

// Takes the same path as any other record, so the current keys read Silent afterwards and an album
// may even supply a transition stinger for the change.
void TurnTable::FadeToSilence() {
    MoodConfig silence; // every key Silent, Neutral room, speed factor 1, KeepInSync
    PutARecordOn(silence);
}

void TurnTable::PlayDeathStinger() { PlayStinger(MoodConfig::Stingers::Death); }
void TurnTable::PlayPowerUpStinger() { PlayStinger(MoodConfig::Stingers::PowerUp); }

// Needs an album, because the result of AlbumConfig is used unchecked; the callers ensure this
// through Ready. The old fade is stopped before UpdateLayer overwrites its handle, otherwise two
// fades could drive one channel and the first could no longer be stopped.
void TurnTable::UpdateUndersChannel(MoodConfig::Unders key, MoodConfig::MixModes mixMode) {
    State().CurrentUnder = key;
    StopFadeRoutine(m_pacingFade);
    UpdateLayer(m_pacingsChannel, m_pacingFade, AlbumConfig()->GetClipForPacing(key), mixMode);
}

void TurnTable::UpdateMainsChannel(MoodConfig::Mains key, MoodConfig::MixModes mixMode) {
    State().CurrentMain = key;
    StopFadeRoutine(m_moodFade);
    UpdateLayer(m_mainsChannel, m_moodFade, AlbumConfig()->GetClipForMood(key), mixMode);
    // No transition for the first main, which has no predecessor, nor for a repeated key. The
    // previous main is not cleared on switching off, so it carries over to the next switch-on.
    if (m_previousMain.has_value() && *m_previousMain != key) {
        // The transition list belongs to AlbumConfigSO, so an injected album of another type plays
        // no transitions.
        if (auto* album = dynamic_cast<AlbumConfigSO*>(AlbumConfig())) {
            const MoodConfig::Mains previous = *m_previousMain;
            for (const TransitionStingerConfig& entry : album->TransitionStingers) {
                // Direction counts: an entry from A to B does not serve B to A. The first match
                // wins, so a later duplicate has no effect.
                if (entry.destination == key && entry.source == previous) {
                    PlayStinger(entry.transition);
                    break;
                }
            }
        }
    }
    // Stored only after the search, which still needs the old key.
    m_previousMain = key;
}

void TurnTable::UpdateToppersChannel(MoodConfig::Toppers key, MoodConfig::MixModes mixMode) {
    State().CurrentTopper = key;
    StopFadeRoutine(m_themeFade);
    UpdateLayer(m_themesChannel, m_themeFade, AlbumConfig()->GetClipForTheme(key), mixMode);
}

void TurnTable::UpdateLayer(const std::shared_ptr<MusicChannel>& channel, engine::RoutineHandle& fade, AudioClipPtr clip,
                            MoodConfig::MixModes mixMode) {
    // Without a channel no routine starts and the fade handle keeps its old value.
    if (!channel) return;
    // Every layer fades to full volume; the record's maximum fields are not read.
    fade = StartRoutine(channel->PlayClip(std::move(clip), mixMode, 1.0f));
}

// The fade is stopped first, since one still running could overwrite v at its next step.
void TurnTable::SetLayerVolume(const std::shared_ptr<MusicChannel>& channel, engine::RoutineHandle& fade, float v) {
    StopFadeRoutine(fade);
    if (!channel) return;
    channel->CleanupAfterCancelledFade();
    channel->SetVolumeImmediately(v);
}

// Expects a clip that is not null, as PlayStinger has checked. The restore waits for the clip's
// length, or one second if that is zero: a 2.5 s stinger starts the way back after 2.5 s.
void TurnTable::DuckMixerVolume(const AudioClipPtr& clip) {
    if (!DuckedSnapshot) return;
    DuckedSnapshot->TransitionTo(0.05f);
    const float length = clip->Length();
    StartRoutine(RestoreFullVolumeAfterDelay(length > 0.0f ? length : 1.0f));
}

// The delay is taken by value, so it lives in the coroutine and stays valid after DuckMixerVolume
// has returned. FullSnapshot is read after the wait, so the one set at that moment is used.
engine::Routine TurnTable::RestoreFullVolumeAfterDelay(float delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    if (FullSnapshot) FullSnapshot->TransitionTo(0.1f);
}

} // namespace Quintaro::DideroVezUra
