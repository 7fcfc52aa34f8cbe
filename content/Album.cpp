#include "content/Album.h"
#include "content/Synth.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumNames.h"
#include "engine/math/AnimationCurve.h"
#include "library/Runtime/DideroVezUra/MidiCurveSOBase.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace Kestrane::Content {

namespace {
using Quintaro::DideroVezUra::AlbumConfigSO;
using Quintaro::DideroVezUra::AudioClipPtr;
using Quintaro::DideroVezUra::Metronome;
using Quintaro::DideroVezUra::MidiCurvesPair;
using Quintaro::DideroVezUra::MoodConfig;

constexpr int RATE = SYNTH_RATE;

// How the notes of a clip are struck.
enum class Voicing { Pad, Bass, Arpeggio, RisingSting, FallingSting };

float Semitones(float root, int steps) { return root * std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

// Every note rings a little past the next strike, so each one decays into the next.
constexpr float OVERLAP = RELEASE_SECONDS;

// The notes of a chord on `root` (Hz; minor when `minor`) over `seconds`, struck per voicing, at a
// level that leaves room for three layers and a stinger together.
std::vector<SynthNote> ChordNotes(float root, bool minor, Voicing voicing, float seconds) {
    const float third = Semitones(root, minor ? 3 : 4);
    const float fifth = Semitones(root, 7);
    const float notes[3] = {root, third, fifth};
    const float beat = 0.5f;
    std::vector<SynthNote> out;
    switch (voicing) {
    case Voicing::Pad:
        // All three notes, swelling on every beat.
        for (float at = 0.0f; at < seconds - 1e-4f; at += beat)
            for (float f : notes) out.push_back({at, beat + OVERLAP, f, 0.25f / 3.0f, 1.2f});
        break;
    case Voicing::Bass: {
        // Root and fifth an octave down, on eighth notes.
        const float step = beat * 0.5f;
        int n = 0;
        for (float at = 0.0f; at < seconds - 1e-4f; at += step, ++n)
            out.push_back({at, step + OVERLAP, (n % 2 == 0 ? root : fifth) * 0.5f, 0.25f, 6.0f / step});
        break;
    }
    case Voicing::Arpeggio: {
        // The notes an octave up in turn, on sixteenths.
        const float step = beat * 0.25f;
        int n = 0;
        for (float at = 0.0f; at < seconds - 1e-4f; at += step, ++n)
            out.push_back({at, step + OVERLAP, notes[n % 3] * 2.0f, 0.25f * 0.7f, 8.0f / step});
        break;
    }
    case Voicing::RisingSting:
    case Voicing::FallingSting: {
        // Four notes, each quieter than the last; the last one closes at the clip's end.
        const float step = seconds / 4.0f;
        for (int i = 0; i < 4; ++i) {
            const int n = voicing == Voicing::FallingSting ? 3 - i : i;
            const float at = step * static_cast<float>(i);
            out.push_back({at, i == 3 ? step : step + OVERLAP, n == 3 ? root * 2.0f : notes[n],
                           0.25f * (1.0f - at / seconds), 3.0f / step});
        }
        break;
    }
    }
    return out;
}

// Every clip's score, in the order made.
std::vector<ClipScore>& Scores() {
    static std::vector<ClipScore> scores;
    return scores;
}

AudioClipPtr Chord(const std::string& name, float root, bool minor, Voicing voicing, float seconds) {
    const bool loops = voicing != Voicing::RisingSting && voicing != Voicing::FallingSting;
    ClipScore score{name, ChordNotes(root, minor, voicing, seconds), seconds, loops};
    AudioClipPtr clip = SynthClip(name, score.Notes, seconds, loops);
    Scores().push_back(std::move(score));
    return clip;
}

// Two variations per key: the chord and the same chord a fourth up, so shuffles are audible.
template <class TKey>
std::vector<AudioClipPtr> Variations(const char* layer, TKey key, float root, bool minor, Voicing voicing) {
    const std::string name = std::string(layer) + " " + engine::EnumName(key);
    return {Chord(name + " A", root, minor, voicing, BAR_SECONDS), Chord(name + " B", Semitones(root, 5), minor, voicing, BAR_SECONDS)};
}

// Each key's root: distinct roots spread over an octave and a half, minor on odd positions.
template <class TKey>
void ForEachKey(const std::function<void(TKey, float, bool)>& fn) {
    int position = 0;
    for (TKey key : engine::EnumValues<TKey>()) {
        if (static_cast<int>(key) == 0) continue;  // Silent has no clip
        fn(key, Semitones(196.0f, (position * 5) % 19), position % 2 == 1);
        ++position;
    }
}

struct Clips {
    std::map<MoodConfig::Mains, std::vector<AudioClipPtr>> Mains;
    std::map<MoodConfig::Unders, std::vector<AudioClipPtr>> Unders;
    std::map<MoodConfig::Toppers, std::vector<AudioClipPtr>> Toppers;
    std::map<MoodConfig::Stingers, std::vector<AudioClipPtr>> Stingers;
};

const Clips& AllClips() {
    static const Clips clips = [] {
        Clips c;
        ForEachKey<MoodConfig::Mains>([&](MoodConfig::Mains k, float root, bool minor) {
            c.Mains[k] = Variations("Main", k, root, minor, Voicing::Pad);
        });
        ForEachKey<MoodConfig::Unders>([&](MoodConfig::Unders k, float root, bool minor) {
            c.Unders[k] = Variations("Under", k, root, minor, Voicing::Bass);
        });
        ForEachKey<MoodConfig::Toppers>([&](MoodConfig::Toppers k, float root, bool minor) {
            c.Toppers[k] = Variations("Topper", k, root, minor, Voicing::Arpeggio);
        });
        ForEachKey<MoodConfig::Stingers>([&](MoodConfig::Stingers k, float root, bool minor) {
            const Voicing v = k == MoodConfig::Stingers::Death ? Voicing::FallingSting : Voicing::RisingSting;
            c.Stingers[k] = {Chord("Stinger " + engine::EnumName(k), root * 2.0f, minor, v, 0.8f)};
        });
        return c;
    }();
    return clips;
}

// A curve over one bar (axis 0..1) that jumps to `peak` on each of `hits` even strikes and
// decays to 0 before the next.
std::shared_ptr<engine::AnimationCurve> Strikes(int hits, float peak) {
    auto curve = std::make_shared<engine::AnimationCurve>();
    const float step = 1.0f / static_cast<float>(hits);
    for (int i = 0; i < hits; ++i) {
        const float at = step * static_cast<float>(i);
        curve->AddKey(at, peak);
        curve->AddKey(at + step * 0.6f, 0.0f);
    }
    curve->AddKey(1.0f, peak);
    return curve;
}

std::shared_ptr<Quintaro::DideroVezUra::MidiCurveSOBase> CurveAsset(std::shared_ptr<engine::AnimationCurve> amplitude,
                                                                   std::shared_ptr<engine::AnimationCurve> frequency) {
    auto asset = std::make_shared<Quintaro::DideroVezUra::MidiCurveSOBase>();
    asset->AmplitudeCurve = std::move(amplitude);
    asset->FrequencyCurve = std::move(frequency);
    return asset;
}
} // namespace

std::shared_ptr<engine::AudioClip> WipeSlideSound() {
    static const AudioClipPtr clip = [] {
        constexpr float SECONDS = 0.4f;
        const int frames = static_cast<int>(SECONDS * RATE);
        std::vector<float> samples(static_cast<size_t>(frames));
        float phase = 0.0f;
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / RATE;
            const float f = 220.0f + 660.0f * (t / SECONDS);
            phase += 2.0f * std::numbers::pi_v<float> * f / RATE;
            samples[static_cast<size_t>(i)] = 0.12f * std::sin(phase) * std::sin(std::numbers::pi_v<float> * t / SECONDS);
        }
        AudioClipPtr c = engine::AudioClip::Create("Wipe Slide", frames, 1, RATE);
        c->SetData(samples.data(), samples.size(), 0);
        return c;
    }();
    return clip;
}

const std::vector<ClipScore>& AlbumScores() {
    (void)AllClips();
    return Scores();
}

std::shared_ptr<AlbumConfigSO> MakeAlbum() {
    auto album = std::make_shared<AlbumConfigSO>();
    const Clips& clips = AllClips();
    for (const auto& [k, v] : clips.Mains) album->MainsConfig.emplace_back(k, v);
    for (const auto& [k, v] : clips.Unders) album->UndersConfig.emplace_back(k, v);
    for (const auto& [k, v] : clips.Toppers) album->ToppersConfig.emplace_back(k, v);
    for (const auto& [k, v] : clips.Stingers) {
        Quintaro::DideroVezUra::StingersPair pair;
        pair.key = k;
        pair.value = v;
        album->StingersConfig.push_back(std::move(pair));
    }

    using Room = MoodConfig::RoomShapes;
    album->RoomShapesConfig = {{Room::Neutral, engine::AudioReverbPreset::Off},
                               {Room::Claustrophobic, engine::AudioReverbPreset::Room},
                               {Room::WideOpen, engine::AudioReverbPreset::Arena}};

    // The kick on every beat, the bassline on eighths with a walking pitch, the timpani on beats
    // one and three, one crash at the top of the bar.
    auto pitch = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.8f));
    auto kick = CurveAsset(Strikes(4, 1.0f), std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f)));
    auto bass = CurveAsset(Strikes(8, 0.8f), pitch);
    auto timpani = CurveAsset(Strikes(2, 0.9f), pitch);
    auto crash = CurveAsset(Strikes(1, 1.0f), nullptr);
    using Ch = Metronome::ChannelIds;
    using Use = MidiCurvesPair::UsableCurves;
    const auto pair = [&](Ch ch, const std::shared_ptr<Quintaro::DideroVezUra::MidiCurveSOBase>& asset, Use use) {
        MidiCurvesPair p;
        p.key = ch;
        p.value = asset;
        p.durationSeconds = BAR_SECONDS;
        p.curveToUse = use;
        album->MidiCurvesConfig.push_back(p);
    };
    pair(Ch::KickVelocity, kick, Use::Velocity);
    pair(Ch::KickFrequency, kick, Use::Frequency);
    pair(Ch::BasslineVelocity, bass, Use::Velocity);
    pair(Ch::BasslineFrequency, bass, Use::Frequency);
    pair(Ch::TimpaniVelocity, timpani, Use::Velocity);
    pair(Ch::TimpaniFrequency, timpani, Use::Frequency);
    pair(Ch::TransitionCrash, crash, Use::Velocity);

    // A bridge into the boss fights' score.
    album->TransitionStingers.push_back({MoodConfig::Mains::HighStakes, MoodConfig::Mains::FuryClash, MoodConfig::Stingers::Victory});
    return album;
}

} // namespace Kestrane::Content
