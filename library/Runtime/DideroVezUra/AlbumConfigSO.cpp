/*
 * Answers an album's music look-ups by scanning its pair lists. The four clip getters share
 * ClipFor, which calls GetNext on the matching pair, while the reverb and curve getters only read
 * a stored value. CreateMissingKeys fills up the keyed lists for authoring and leaves
 * TransitionStingers alone.
 */
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Quintaro::DideroVezUra {

namespace {
// Returns null when no pair has the key. Only the first match is asked, so clips in a later pair
// with the same key are not reached.
template <class Pair, class Key>
AudioClipPtr ClipFor(std::vector<Pair>& pairs, Key key) {
    for (Pair& pair : pairs) {
        if (pair.key == key) return pair.GetNext();
    }
    return nullptr;
}

template <class Pair>
void ShuffleEach(std::vector<Pair>& pairs) {
    for (Pair& pair : pairs) pair.Shuffle();
}

// Existing pairs keep their place and content; new ones go to the end in order of numeric key
// value. With keys 0, 1, 2 and a list holding only 1, the result is 1, 0, 2. Running it again adds
// nothing.
template <class Key, class Pair, class Make>
void AddMissing(std::vector<Pair>& pairs, Make make) {
    std::vector<Key> keys = engine::EnumValues<Key>();
    std::stable_sort(keys.begin(), keys.end(),
                     [](Key a, Key b) { return engine::ToUnderlying(a) < engine::ToUnderlying(b); });
    for (Key k : keys) {
        // Tests the list as it grows, so a value that occurred twice in keys would still get one
        // pair.
        const bool present = std::any_of(pairs.begin(), pairs.end(), [k](const Pair& p) { return p.key == k; });
        if (present) continue;
        // make must return a pair whose key is k, or the key would count as missing again on the
        // next run.
        pairs.push_back(make(k));
        engine::Log::Info(engine::Format("Was missing key {0} so created it", engine::EnumName(k)));
    }
}

template <class Pair, class Key>
Pair ClipPair(Key k) {
    Pair pair;
    pair.key = k;
    pair.value = {nullptr}; // one empty slot to fill in
    return pair;
}
} // namespace

AudioClipPtr AlbumConfigSO::GetClipForPacing(MoodConfig::Unders pacing) { return ClipFor(UndersConfig, pacing); }
AudioClipPtr AlbumConfigSO::GetClipForMood(MoodConfig::Mains mood) { return ClipFor(MainsConfig, mood); }
AudioClipPtr AlbumConfigSO::GetClipForTheme(MoodConfig::Toppers theme) { return ClipFor(ToppersConfig, theme); }
AudioClipPtr AlbumConfigSO::GetClipForStinger(MoodConfig::Stingers stinger) { return ClipFor(StingersConfig, stinger); }

engine::AudioReverbPreset AlbumConfigSO::GetReverbForRoomShape(MoodConfig::RoomShapes roomShape) {
    for (const RoomShapesPair& pair : RoomShapesConfig) {
        if (pair.key == roomShape) return pair.value;
    }
    return engine::AudioReverbPreset::Off;
}

void AlbumConfigSO::ShuffleAllClips() {
    ShuffleEach(MainsConfig);
    ShuffleEach(UndersConfig);
    ShuffleEach(ToppersConfig);
    ShuffleEach(StingersConfig);
}

std::shared_ptr<MidiCurveSOBase> AlbumConfigSO::GetSOWithCurvesForChannel(Metronome::ChannelIds channel) const {
    for (const MidiCurvesPair& pair : MidiCurvesConfig) {
        if (pair.key == channel) return pair.value;
    }
    return nullptr;
}

void AlbumConfigSO::CreateMissingKeys() {
    AddMissing<MoodConfig::Mains>(MainsConfig, [](auto k) { return ClipPair<MainsPair>(k); });
    AddMissing<MoodConfig::Unders>(UndersConfig, [](auto k) { return ClipPair<UndersPair>(k); });
    AddMissing<MoodConfig::Toppers>(ToppersConfig, [](auto k) { return ClipPair<ToppersPair>(k); });
    AddMissing<MoodConfig::Stingers>(StingersConfig, [](auto k) { return ClipPair<StingersPair>(k); });
    // A new pair keeps the default Off, the same answer GetReverbForRoomShape gives for a shape
    // without a pair.
    AddMissing<MoodConfig::RoomShapes>(RoomShapesConfig, [](auto k) {
        RoomShapesPair pair;
        pair.key = k;
        return pair;
    });
    // A new pair has no curve asset, so AlbumConfigInstance logs a warning for its channel at
    // switch-on and registers nothing.
    AddMissing<Metronome::ChannelIds>(MidiCurvesConfig, [](auto k) {
        MidiCurvesPair pair;
        pair.key = k;
        return pair;
    });
}

} // namespace Quintaro::DideroVezUra
