#pragma once
// Plays a clip on the audio source of its object and, in step with it, dispatches the entries of
// a note list to the note reactors. Each entry fires once its own delta has passed after the
// entry before it, so it lands at its elapsed time; a drift of more than 0.05 s from that schedule
// shortens (late) or lengthens (early) the next wait.
// Lifecycle: OnSwitchedOn (takes the audio source, starts the roll when AutoPlay), OnSwitchedOff
// (stops audio and roll).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "note_engine/MidiParser/MidiParserSO.h"

#include <memory>

namespace Tamberlo {

class PianoRoller : public engine::Behaviour {
public:
    static constexpr float LATE_THRESHOLD = 0.05f;          // s
    static constexpr float LATE_CORRECTION_FACTOR = 0.65f;
    static constexpr float EARLY_THRESHOLD = -0.05f;        // s
    static constexpr float EARLY_CORRECTION_FACTOR = 1.2f;

    bool AutoPlay = true;
    bool LoopEndlessly = true;
    std::shared_ptr<engine::AudioClip> AudioToPlay;
    std::shared_ptr<MidiParserSO> ParsedMidi;

    // Throws engine::MissingComponentException when the object has no audio source.
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // Starts a roll when both the clip and the note list are set (a second call runs a second
    // roll beside the first).
    void BeginPianoRoll();
    void StopPianoRoll();

    // Game seconds since the current pass began.
    [[nodiscard]] float RealTimeElapsed() const;
    // The wait before an entry, corrected for the drift from its schedule (seconds).
    [[nodiscard]] float CorrectedWait(const NoteInfoWithTime& entry) const;

private:
    engine::Routine Roll(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<MidiParserSO> notes);

    engine::Handle<engine::AudioSource> m_audioSource;
    float m_startTime = 0.0f;
};

} // namespace Tamberlo
