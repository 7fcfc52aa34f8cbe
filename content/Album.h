#pragma once
// The demo's music album: short generated chords for every main, under and topper key a mood
// can name, stingers, a reverb per room shape, and beat-shaped curves for the clock's MIDI
// channels. The clips are made once per run and shared; each album gets fresh clip lists.
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"

#include "content/Synth.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Kestrane::Content {

[[nodiscard]] std::shared_ptr<Quintaro::DideroVezUra::AlbumConfigSO> MakeAlbum();

// A soft rising sweep (0.4 s) for the screen wipe's slides; made once per run.
[[nodiscard]] std::shared_ptr<engine::AudioClip> WipeSlideSound();

// What a clip of the album is synthesized from.
struct ClipScore {
    std::string Name; // the clip's name
    std::vector<SynthNote> Notes;
    float Seconds = 0.0f;
    bool Loops = true; // music layers loop; stingers play once
};

// The scores of every music clip of the album (layers and stingers), made with the clips.
[[nodiscard]] const std::vector<ClipScore>& AlbumScores();

// Seconds per clip of a music layer: one bar at 120 beats per minute.
inline constexpr float BAR_SECONDS = 2.0f;

} // namespace Kestrane::Content
