#pragma once
// One music key with its interchangeable clips, handed out in turn from a shuffled order.
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quintaro::DideroVezUra {

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

template <class TKey>
class ShuffleablePair {
public:
    TKey key{};
    std::vector<AudioClipPtr> value; // the variations; an entry may be empty (no clip)
    int currentIndex = 0;            // run-time cursor of the next variation

    virtual ~ShuffleablePair() = default;

    // The entry at the cursor (possibly none), moving the cursor on; none for an empty list.
    AudioClipPtr GetNext() {
        if (value.empty()) return nullptr;
        const int count = static_cast<int>(value.size());
        if (currentIndex < 0 || currentIndex >= count) currentIndex = 0;
        AudioClipPtr clip = value[currentIndex];
        currentIndex = (currentIndex + 1) % count;
        return clip;
    }

    // Fisher-Yates on the shared generator; lists under two entries keep their cursor.
    void Shuffle() {
        const int count = static_cast<int>(value.size());
        if (count < 2) return;
        for (int n = count; n >= 2; --n) {
            const int j = engine::Random::Range(0, n);
            std::swap(value[n - 1], value[j]);
        }
        currentIndex = 0;
    }

protected:
    ShuffleablePair() = default;
    ShuffleablePair(TKey k, std::vector<AudioClipPtr> clips) : key(k), value(std::move(clips)) {}
};

class MainsPair : public ShuffleablePair<MoodConfig::Mains> {
public:
    MainsPair() = default;
    MainsPair(MoodConfig::Mains k, std::vector<AudioClipPtr> clips) : ShuffleablePair(k, std::move(clips)) {}
};
class UndersPair : public ShuffleablePair<MoodConfig::Unders> {
public:
    UndersPair() = default;
    UndersPair(MoodConfig::Unders k, std::vector<AudioClipPtr> clips) : ShuffleablePair(k, std::move(clips)) {}
};
class ToppersPair : public ShuffleablePair<MoodConfig::Toppers> {
public:
    ToppersPair() = default;
    ToppersPair(MoodConfig::Toppers k, std::vector<AudioClipPtr> clips) : ShuffleablePair(k, std::move(clips)) {}
};
class StingersPair : public ShuffleablePair<MoodConfig::Stingers> {
public:
    StingersPair() = default;
    StingersPair(MoodConfig::Stingers k, std::vector<AudioClipPtr> clips) : ShuffleablePair(k, std::move(clips)) {}
};

} // namespace Quintaro::DideroVezUra
