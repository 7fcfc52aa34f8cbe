// OpenAL Soft output: one AL source per audio source and per sounding one-shot, one AL buffer
// per clip, and one auxiliary slot carrying the active reverb preset (EFX EAX reverb).
#include "engine/audio/detail/AudioBackend.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

#include "engine/core/detail/LateLibrary.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace engine::detail {

namespace {

// One list of names drives both the pointer declarations and the binding in LoadOpenAL, so a
// function added here gets both.
#define OPENAL_FUNCTIONS(X)                                                                             \
    X(alBufferData) X(alDeleteBuffers) X(alDeleteSources) X(alGenBuffers) X(alGenSources) X(alGetError)  \
    X(alGetProcAddress) X(alGetSourcei) X(alSource3f) X(alSource3i) X(alSourcePlay) X(alSourceRewind)    \
    X(alSourceStop) X(alSourcef) X(alSourcei) X(alcCloseDevice) X(alcCreateContext) X(alcDestroyContext) \
    X(alcIsExtensionPresent) X(alcMakeContextCurrent) X(alcOpenDevice)
// OpenAL is opened with the first output device (see LateLibrary.h).
OPENAL_FUNCTIONS(ENGINE_LATE_POINTER)

void LoadOpenAL() {
    // Runs once and keeps the outcome, so after a failed load each later attempt throws the same
    // reason without trying again.
    static const std::string failure = [] {
        std::string why;
        void* library = OpenLateLibrary({"libopenal.so.1"}, why);
        if (library != nullptr) {
            OPENAL_FUNCTIONS(ENGINE_LATE_BIND)
        }
        return why;
    }();
    if (!failure.empty()) throw Exception("OpenAL could not be loaded: " + failure);
}

// Returns null for Off and for values outside the table, which ApplyReverb takes as no reverb.
const EFXEAXREVERBPROPERTIES* PresetProperties(AudioReverbPreset preset) {
    static const EFXEAXREVERBPROPERTIES table[] = {
        EFX_REVERB_PRESET_GENERIC,     EFX_REVERB_PRESET_PADDEDCELL,      EFX_REVERB_PRESET_ROOM,
        EFX_REVERB_PRESET_BATHROOM,    EFX_REVERB_PRESET_LIVINGROOM,      EFX_REVERB_PRESET_STONEROOM,
        EFX_REVERB_PRESET_AUDITORIUM,  EFX_REVERB_PRESET_CONCERTHALL,     EFX_REVERB_PRESET_CAVE,
        EFX_REVERB_PRESET_ARENA,       EFX_REVERB_PRESET_HANGAR,          EFX_REVERB_PRESET_CARPETEDHALLWAY,
        EFX_REVERB_PRESET_HALLWAY,     EFX_REVERB_PRESET_STONECORRIDOR,   EFX_REVERB_PRESET_ALLEY,
        EFX_REVERB_PRESET_FOREST,      EFX_REVERB_PRESET_CITY,            EFX_REVERB_PRESET_MOUNTAINS,
        EFX_REVERB_PRESET_QUARRY,      EFX_REVERB_PRESET_PLAIN,           EFX_REVERB_PRESET_PARKINGLOT,
        EFX_REVERB_PRESET_SEWERPIPE,   EFX_REVERB_PRESET_UNDERWATER,      EFX_REVERB_PRESET_DRUGGED,
        EFX_REVERB_PRESET_DIZZY,       EFX_REVERB_PRESET_PSYCHOTIC,
    };
    // The table has no row for Off, so its order must follow the enum shifted by one: Generic (1)
    // reads row 0, Cave (9) row 8 and Psychotic (26) row 25.
    const int index = static_cast<int>(preset) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(table))) return nullptr;
    return &table[index];
}

// EFX is an extension, so its functions are looked up by name at run time instead of through the
// list above.
struct Efx {
    LPALGENEFFECTS GenEffects = nullptr;
    LPALDELETEEFFECTS DeleteEffects = nullptr;
    LPALEFFECTI Effecti = nullptr;
    LPALEFFECTF Effectf = nullptr;
    LPALEFFECTFV Effectfv = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS GenSlots = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS DeleteSlots = nullptr;
    LPALAUXILIARYEFFECTSLOTI Sloti = nullptr;

    bool Load() {
        GenEffects = reinterpret_cast<LPALGENEFFECTS>(alGetProcAddress("alGenEffects"));
        DeleteEffects = reinterpret_cast<LPALDELETEEFFECTS>(alGetProcAddress("alDeleteEffects"));
        Effecti = reinterpret_cast<LPALEFFECTI>(alGetProcAddress("alEffecti"));
        Effectf = reinterpret_cast<LPALEFFECTF>(alGetProcAddress("alEffectf"));
        Effectfv = reinterpret_cast<LPALEFFECTFV>(alGetProcAddress("alEffectfv"));
        GenSlots = reinterpret_cast<LPALGENAUXILIARYEFFECTSLOTS>(alGetProcAddress("alGenAuxiliaryEffectSlots"));
        DeleteSlots = reinterpret_cast<LPALDELETEAUXILIARYEFFECTSLOTS>(alGetProcAddress("alDeleteAuxiliaryEffectSlots"));
        Sloti = reinterpret_cast<LPALAUXILIARYEFFECTSLOTI>(alGetProcAddress("alAuxiliaryEffectSloti"));
        // One missing function rejects the whole set, so later code can test a single flag and not
        // each pointer.
        return GenEffects && DeleteEffects && Effecti && Effectf && Effectfv && GenSlots && DeleteSlots && Sloti;
    }
};

// Mirrors the sources' state onto OpenAL objects. BeginFrame reads the device back, scripts then
// change the sources, and Push sends the changes; the command numbers decide which side is newer.
// The maps hold raw AL names, which this class must delete itself.
class OpenALBackend final : public AudioBackend {
public:
    OpenALBackend() {
        LoadOpenAL();
        m_device = alcOpenDevice(nullptr);
        if (m_device == nullptr) throw Exception("No OpenAL output device could be opened.");
        const bool efx = alcIsExtensionPresent(m_device, "ALC_EXT_EFX") == ALC_TRUE;
        // Asks for one auxiliary send per source, enough for the single reverb slot; the zero ends
        // the list.
        const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 1, 0};
        m_context = alcCreateContext(m_device, efx ? attributes : nullptr);
        if (m_context == nullptr || alcMakeContextCurrent(m_context) != ALC_TRUE) {
            // The destructor does not run when a constructor throws, so the context and device are
            // released by hand here.
            if (m_context) alcDestroyContext(m_context);
            alcCloseDevice(m_device);
            throw Exception("No OpenAL context could be created.");
        }
        if (efx && m_efx.Load()) {
            m_efx.GenSlots(1, &m_slot);
            m_efx.GenEffects(1, &m_effect);
            m_efx.Effecti(m_effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
            // Set only when the slot and effect were made without error; the later EFX calls
            // depend on it, and without it sound plays dry.
            m_hasEfx = alGetError() == AL_NO_ERROR;
        }
    }

    ~OpenALBackend() override {
        // AL calls act on the current context, so this one is made current before its objects are
        // deleted.
        alcMakeContextCurrent(m_context);
        // Sources go before the buffers and the slot, since AL refuses to delete either while a
        // source still uses it.
        for (auto& [id, s] : m_sources) Release(s);
        for (auto& [id, al] : m_oneShots) alDeleteSources(1, &al);
        for (auto& [id, b] : m_buffers) alDeleteBuffers(1, &b.Buffer);
        if (m_hasEfx) {
            m_efx.Sloti(m_slot, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
            m_efx.DeleteEffects(1, &m_effect);
            m_efx.DeleteSlots(1, &m_slot);
        }
        // A context must not be current when it is destroyed, and the device closes after its
        // context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    void BeginFrame(const std::vector<AudioSource*>& sources, double) override {
        for (AudioSource* source : sources) {
            auto it = m_sources.find(source->InstanceId());
            // Not on the device yet, or a command given since the last push: the source's own
            // state is the newer one.
            if (it == m_sources.end() || it->second.Command != source->Command()) continue;
            ALint state = AL_STOPPED;
            alGetSourcei(it->second.Al, AL_SOURCE_STATE, &state);
            ALint offset = 0;
            alGetSourcei(it->second.Al, AL_SAMPLE_OFFSET, &offset);
            // A clip that ran out on the device shows as not playing, which resets the source to
            // stopped at 0.
            if (source->IsPlayingClip()) source->SyncFromDevice(state == AL_PLAYING, offset);
            std::erase_if(source->OneShots(), [this](const AudioSource::OneShot& shot) {
                auto found = m_oneShots.find(shot.Id);
                // Not on the device yet: it was added after the last push and must stay for the
                // next one.
                if (found == m_oneShots.end()) return false;
                ALint st = AL_STOPPED;
                alGetSourcei(found->second, AL_SOURCE_STATE, &st);
                if (st == AL_PLAYING) return false;
                // The one-shot leaves the map and the source's list together; if the source kept
                // it, the next Push would find no AL source and play it again.
                alDeleteSources(1, &found->second);
                m_oneShots.erase(found);
                return true;
            });
        }
    }

    void Push(const std::vector<AudioSource*>& sources, AudioReverbPreset preset) override {
        ApplyReverb(preset);
        for (AudioSource* source : sources) {
            SourceState& s = m_sources[source->InstanceId()];
            if (s.Al == 0) {
                alGenSources(1, &s.Al);
                Configure(s.Al);
            }
            const auto& clip = source->GetClip();
            const uint64_t clipId = clip ? clip->Id() : 0;
            const uint64_t revision = clip ? clip->Revision() : 0;
            // Catches both a different clip and new samples written to the same clip by SetData.
            if (clipId != s.ClipId || revision != s.ClipRevision) {
                // AL rejects a buffer change on a playing source, so it is stopped first.
                alSourceStop(s.Al);
                alSourcei(s.Al, AL_BUFFER, 0);
                if (clip) alSourcei(s.Al, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
                s.ClipId = clipId;
                s.ClipRevision = revision;
                // Swapping the buffer stopped the sound, so a command number no source reaches
                // forces the block below to start it again at the source's position.
                s.Command = ~0ull;
            }
            // Gain and looping are sent on each push because Loop, the volume and the mixer levels
            // change without raising the command.
            alSourcef(s.Al, AL_GAIN, source->EffectiveVolume());
            alSourcei(s.Al, AL_LOOPING, source->Loop ? AL_TRUE : AL_FALSE);
            if (s.Command != source->Command()) {
                s.Command = source->Command();
                if (source->IsPlayingClip() && clip) {
                    alSourcePlay(s.Al);
                    // The offset follows the play call because alSourcePlay restarts a playing
                    // source from its beginning and would lose an offset set before.
                    alSourcei(s.Al, AL_SAMPLE_OFFSET, source->GetTimeSamples());
                } else {
                    alSourceStop(s.Al);
                    alSourceRewind(s.Al);
                }
            }
            // One-shots: start new ones; keep gains in step with the source's volume and group.
            std::vector<uint64_t> live;
            for (const AudioSource::OneShot& shot : source->OneShots()) {
                live.push_back(shot.Id);
                // A new id yields 0 here, and alGenSources writes the AL name straight into the
                // map through this reference.
                ALuint& al = m_oneShots[shot.Id];
                if (al == 0) {
                    alGenSources(1, &al);
                    Configure(al);
                    alSourcei(al, AL_BUFFER, static_cast<ALint>(BufferFor(shot.Clip)));
                    alSourcef(al, AL_GAIN, source->EffectiveVolume() * shot.VolumeScale);
                    alSourcePlay(al);
                } else {
                    alSourcef(al, AL_GAIN, source->EffectiveVolume() * shot.VolumeScale);
                }
            }
            // One-shots the source dropped (Stop) are silenced here.
            for (uint64_t id : s.OneShots) {
                // s.OneShots holds the ids of the last push; those still in the source's list keep
                // sounding.
                if (std::find(live.begin(), live.end(), id) != live.end()) continue;
                auto it = m_oneShots.find(id);
                if (it == m_oneShots.end()) continue;
                alDeleteSources(1, &it->second);
                m_oneShots.erase(it);
            }
            s.OneShots = std::move(live);
        }
        CollectBuffers();
    }

    // A source destroyed before its first push has no entry, so an unknown id is ignored.
    void Forget(uint64_t sourceId) override {
        auto it = m_sources.find(sourceId);
        if (it == m_sources.end()) return;
        Release(it->second);
        m_sources.erase(it);
    }

private:
    // What the device was last told about one source; Push compares the clip and command with it
    // to find what must be sent.
    struct SourceState {
        ALuint Al = 0;
        uint64_t ClipId = 0;
        uint64_t ClipRevision = 0;
        // Source commands count up from 0, so this start value differs from them and the first
        // push sends the state.
        uint64_t Command = ~0ull;
        std::vector<uint64_t> OneShots;
    };
    struct BufferState {
        ALuint Buffer = 0;
        uint64_t Revision = 0;
        // Weak, so the cache does not keep a clip alive; expiry tells CollectBuffers that the clip
        // is gone.
        std::weak_ptr<const AudioClip> Clip;
    };

    void Configure(ALuint al) {
        // Music and cues play without position: listener-relative at the origin.
        alSourcei(al, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(al, AL_POSITION, 0.0f, 0.0f, 0.0f);
        // Send 0 is the one requested with the context. While the slot has no effect attached, it
        // adds nothing to the sound.
        if (m_hasEfx) alSource3i(al, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(m_slot), 0, AL_FILTER_NULL);
    }

    // Deletes the source's one-shots as well, so a destroyed source falls silent at once. The map
    // entry is left to the caller.
    void Release(SourceState& s) {
        for (uint64_t id : s.OneShots) {
            auto it = m_oneShots.find(id);
            if (it == m_oneShots.end()) continue;
            alDeleteSources(1, &it->second);
            m_oneShots.erase(it);
        }
        if (s.Al != 0) {
            alSourceStop(s.Al);
            alDeleteSources(1, &s.Al);
        }
        s.Al = 0;
    }

    // Returns the AL buffer shared by the sources that play a clip, and converts the samples only
    // when the clip is new here or its revision has moved.
    ALuint BufferFor(const std::shared_ptr<AudioClip>& shared) {
        const AudioClip& clip = *shared;
        BufferState& b = m_buffers[clip.Id()];
        b.Clip = shared;
        if (b.Buffer != 0 && b.Revision == clip.Revision()) return b.Buffer;
        if (b.Buffer == 0) alGenBuffers(1, &b.Buffer);
        // 16-bit PCM: mono as is, stereo as is, more channels folded onto the first two.
        const int channels = std::min(clip.Channels(), 2);
        const int frames = clip.Samples();
        std::vector<int16_t> pcm(static_cast<size_t>(frames) * channels);
        const std::vector<float>& data = clip.Data();
        for (int f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) {
                // The read index steps by the clip's own channel count and the write index by the
                // output's. In a 6-channel clip, frame 2 with c = 1 reads value 13 and writes
                // value 5; channels 2 to 5 are not read.
                const float v = std::clamp(data[static_cast<size_t>(f) * clip.Channels() + c], -1.0f, 1.0f);
                // The clamp above keeps the result within 16 bits: 0.25 becomes 8192, and both 1.0
                // and 1.5 become 32767.
                pcm[static_cast<size_t>(f) * channels + c] = static_cast<int16_t>(std::lrint(v * 32767.0f));
            }
        }
        // The size is in bytes: 44100 stereo frames make 44100 * 2 * 2 = 176400. AL copies the
        // samples, so pcm may go out of scope afterwards.
        alBufferData(b.Buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.Frequency());
        b.Revision = clip.Revision();
        return b.Buffer;
    }

    void CollectBuffers() {
        // A buffer is kept while any AL source refers to its clip; only clips that no source
        // plays any more are dropped (AL refuses to delete a buffer in use).
        for (auto it = m_buffers.begin(); it != m_buffers.end();) {
            bool used = false;
            for (const auto& [id, s] : m_sources) used = used || s.ClipId == it->first;
            // m_oneShots does not record which clip a one-shot plays, so a single sounding one
            // holds back all deletions. A clip still owned elsewhere also keeps its buffer, which
            // saves converting it again.
            if (!used && m_oneShots.empty() && it->second.Clip.expired()) {
                alDeleteBuffers(1, &it->second.Buffer);
                it = m_buffers.erase(it);
            } else {
                ++it;
            }
        }
    }

    void ApplyReverb(AudioReverbPreset preset) {
        // m_preset starts at Off and a new slot has no effect, so the two agree before the first
        // change.
        if (!m_hasEfx || preset == m_preset) return;
        // Recorded before the work, so a preset that fails warns once and not on each frame.
        m_preset = preset;
        const EFXEAXREVERBPROPERTIES* p = PresetProperties(preset);
        if (p == nullptr) {
            m_efx.Sloti(m_slot, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
            return;
        }
        // These calls only fill the effect object; the slot goes on with its previous settings
        // until the effect is attached below.
        m_efx.Effectf(m_effect, AL_EAXREVERB_DENSITY, p->flDensity);
        m_efx.Effectf(m_effect, AL_EAXREVERB_DIFFUSION, p->flDiffusion);
        m_efx.Effectf(m_effect, AL_EAXREVERB_GAIN, p->flGain);
        m_efx.Effectf(m_effect, AL_EAXREVERB_GAINHF, p->flGainHF);
        m_efx.Effectf(m_effect, AL_EAXREVERB_GAINLF, p->flGainLF);
        m_efx.Effectf(m_effect, AL_EAXREVERB_DECAY_TIME, p->flDecayTime);
        m_efx.Effectf(m_effect, AL_EAXREVERB_DECAY_HFRATIO, p->flDecayHFRatio);
        m_efx.Effectf(m_effect, AL_EAXREVERB_DECAY_LFRATIO, p->flDecayLFRatio);
        m_efx.Effectf(m_effect, AL_EAXREVERB_REFLECTIONS_GAIN, p->flReflectionsGain);
        m_efx.Effectf(m_effect, AL_EAXREVERB_REFLECTIONS_DELAY, p->flReflectionsDelay);
        m_efx.Effectfv(m_effect, AL_EAXREVERB_REFLECTIONS_PAN, p->flReflectionsPan);
        m_efx.Effectf(m_effect, AL_EAXREVERB_LATE_REVERB_GAIN, p->flLateReverbGain);
        m_efx.Effectf(m_effect, AL_EAXREVERB_LATE_REVERB_DELAY, p->flLateReverbDelay);
        m_efx.Effectfv(m_effect, AL_EAXREVERB_LATE_REVERB_PAN, p->flLateReverbPan);
        m_efx.Effectf(m_effect, AL_EAXREVERB_ECHO_TIME, p->flEchoTime);
        m_efx.Effectf(m_effect, AL_EAXREVERB_ECHO_DEPTH, p->flEchoDepth);
        m_efx.Effectf(m_effect, AL_EAXREVERB_MODULATION_TIME, p->flModulationTime);
        m_efx.Effectf(m_effect, AL_EAXREVERB_MODULATION_DEPTH, p->flModulationDepth);
        m_efx.Effectf(m_effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p->flAirAbsorptionGainHF);
        m_efx.Effectf(m_effect, AL_EAXREVERB_HFREFERENCE, p->flHFReference);
        m_efx.Effectf(m_effect, AL_EAXREVERB_LFREFERENCE, p->flLFReference);
        m_efx.Effectf(m_effect, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p->flRoomRolloffFactor);
        m_efx.Effecti(m_effect, AL_EAXREVERB_DECAY_HFLIMIT, p->iDecayHFLimit);
        // The slot copies the effect's settings when it is (re)attached.
        m_efx.Sloti(m_slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(m_effect));
        // AL keeps the first error until it is read, so one check covers the whole run of calls
        // above.
        if (alGetError() != AL_NO_ERROR) Log::Warning("The reverb preset could not be applied.");
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    Efx m_efx;
    bool m_hasEfx = false;
    ALuint m_slot = 0;
    ALuint m_effect = 0;
    AudioReverbPreset m_preset = AudioReverbPreset::Off;
    std::unordered_map<uint64_t, SourceState> m_sources;
    // Keyed by one-shot id across all sources; each SourceState lists the ids that belong to it.
    std::unordered_map<uint64_t, ALuint> m_oneShots;
    std::map<uint64_t, BufferState> m_buffers;
};

} // namespace

// Exceptions from the constructor pass through to AudioSystem::SetBackend, which logs them and
// keeps the headless output.
std::unique_ptr<AudioBackend> MakeOpenALBackend() { return std::make_unique<OpenALBackend>(); }

} // namespace engine::detail
