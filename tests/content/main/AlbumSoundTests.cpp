// The album plays without clicks: every clip, as the audio device gets it, changes from one
// sample to the next no faster than its own notes can, at note starts, at the loop seam and in
// between. A click is a step far steeper than any of its notes: a sum of sines no higher than
// f never slopes faster than 2 pi f times its peak, and a note's few-millisecond rise adds
// little to that.
#include "content/Album.h"
#include "content/Synth.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {
using Kestrane::Content::ClipScore;

std::map<std::string, std::shared_ptr<engine::AudioClip>> AlbumClipsByName() {
    auto album = Kestrane::Content::MakeAlbum();
    std::map<std::string, std::shared_ptr<engine::AudioClip>> byName;
    auto add = [&](const auto& pairs) {
        for (const auto& pair : pairs)
            for (const auto& clip : pair.value) byName[clip->GetName()] = clip;
    };
    add(album->MainsConfig);
    add(album->UndersConfig);
    add(album->ToppersConfig);
    add(album->StingersConfig);
    return byName;
}
} // namespace

TEST(DemoAlbum, NoClipStepsFasterThanItsNotes) {
    const auto clips = AlbumClipsByName();
    const auto& scores = Kestrane::Content::AlbumScores();
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(clips.size(), scores.size()) << "every clip has its score";
    constexpr float RATE = static_cast<float>(Kestrane::Content::SYNTH_RATE);
    constexpr float ATTACK = Kestrane::Content::ATTACK_SECONDS;
    for (const ClipScore& score : scores) {
        SCOPED_TRACE(score.Name);
        ASSERT_TRUE(clips.count(score.Name));
        const auto& clip = clips.at(score.Name);
        std::vector<float> x(static_cast<size_t>(clip->Samples()));
        ASSERT_TRUE(clip->GetData(x.data(), x.size(), 0));
        const int n = static_cast<int>(x.size());
        float fmax = 0.0f;
        std::vector<bool> rising(x.size(), false); // within a note's rise
        for (const auto& note : score.Notes) {
            fmax = std::max(fmax, note.Frequency);
            const int first = static_cast<int>(std::lround(note.Start * RATE));
            for (int k = -2; k < static_cast<int>(ATTACK * RATE) + 2; ++k) rising[static_cast<size_t>(((first + k) % n + n) % n)] = true;
        }
        // The sample before the first: the clip's own end when it loops, silence when it plays once.
        auto at = [&](int i) { return i < 0 ? (score.Loops ? x[static_cast<size_t>(n - 1)] : 0.0f) : i >= n ? (score.Loops ? x[0] : 0.0f) : x[static_cast<size_t>(i)]; };
        const int window = static_cast<int>(0.01f * RATE);
        float worst = 0.0f;
        int worstAt = 0;
        for (int i = 0; i <= n; ++i) {
            float peak = 1e-4f;
            for (int k = i - window; k <= i + window; ++k) peak = std::max(peak, std::fabs(at(k)));
            const float slope = 2.0f * std::numbers::pi_v<float> * fmax + (rising[static_cast<size_t>(i % n)] ? std::numbers::pi_v<float> / (2.0f * ATTACK) : 0.0f);
            const float ratio = std::fabs(at(i) - at(i - 1)) / (peak * slope / RATE);
            if (ratio > worst) worst = ratio, worstAt = i;
        }
        EXPECT_LT(worst, 1.25f) << "a step " << worst << " times the steepest its notes allow, at sample " << worstAt << " of " << n;
    }
}
