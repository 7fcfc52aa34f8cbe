#pragma once
// The wheel's score: four bars at 120 beats per minute, a bass note per bar and a melody in
// quarter notes, on the notes the note reactors know (MIDI keys 24..47). The content ships it
// as a standard MIDI file made from these notes; the authoring tool turns that file into the
// note list the game plays, and the clip the player hears is synthesized from that list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}
namespace Tamberlo {
class MidiParserSO;
}

namespace Kestrane::Content {

inline constexpr int SCORE_TICKS_PER_BEAT = 480;
inline constexpr int SCORE_BEATS = 16;
inline constexpr const char* WHEEL_SCORE_MIDI = "WheelScore.mid";
inline constexpr const char* WHEEL_SCORE_NOTES = "Assets/__TamberloData/NoteLists/WheelScore.json";

struct ScoreNote {
    int Key = 36;
    int StartTick = 0;
    int LengthTicks = SCORE_TICKS_PER_BEAT;
};

[[nodiscard]] const std::vector<ScoreNote>& WheelScore();

// A format-0 standard MIDI file of the notes (120 beats per minute, channel 1, velocity 100),
// ending with the last note-off.
[[nodiscard]] std::vector<uint8_t> ScoreToMidi(const std::vector<ScoreNote>& notes);

// The note list as the game loads it, or null (with an error logged) when the asset cannot be
// read. Read once per run.
[[nodiscard]] std::shared_ptr<Tamberlo::MidiParserSO> WheelScoreNotes();

// The score's sound, synthesized from the entries of the note list: each note sounded three
// octaves up (the reactors' notes lie too low for small speakers), a clip as long as the list
// that loops without a seam.
[[nodiscard]] std::shared_ptr<engine::AudioClip> ScoreClip(const std::string& name, const Tamberlo::MidiParserSO& notes);

} // namespace Kestrane::Content
