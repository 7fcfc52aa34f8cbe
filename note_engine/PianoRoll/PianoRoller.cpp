/*
 * Runs a routine that starts a clip, then waits out and dispatches the note entries one by one.
 * Switching on or BeginPianoRoll starts it, and StopPianoRoll ends it together with the audio. The
 * start time recorded for each pass is the reference from which the correction of the waits
 * measures drift.
 */
#include "note_engine/PianoRoll/PianoRoller.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "note_engine/NoteReactors/AbstractNoteReactor.h"

namespace Tamberlo {

void PianoRoller::OnSwitchedOn() {
    m_audioSource = GetComponent<engine::AudioSource>();
    engine::AudioSource* source = m_audioSource.Get();
    if (source == nullptr) throw engine::MissingComponentException("PianoRoller requires an AudioSource component.");
    // Playback is left to Roll, which starts it only after the clip has been set.
    source->PlayOnAwake = false;
    source->Stop();
    if (AutoPlay) BeginPianoRoll();
}

void PianoRoller::OnSwitchedOff() { StopPianoRoll(); }

void PianoRoller::BeginPianoRoll() {
    if (!AudioToPlay || !ParsedMidi) return;
    StartRoutine(Roll(AudioToPlay, ParsedMidi));
}

void PianoRoller::StopPianoRoll() {
    if (engine::AudioSource* source = m_audioSource.Get()) source->Stop();
    StopAllRoutines();
}

float PianoRoller::RealTimeElapsed() const { return engine::Time::GetTime() - m_startTime; }

float PianoRoller::CorrectedWait(const NoteInfoWithTime& entry) const {
    float wait = entry.DeltaTimeSeconds;
    // Where the pass should stand now: the entry's time less the wait still ahead of it.
    const float drift = RealTimeElapsed() - (entry.ElapsedTimeSeconds - wait);
    // An entry at 2.0 s with a delta of 0.5 s should begin its wait at 1.5 s. Begun at 1.6 s, the
    // drift is 0.1 s and the wait shrinks to 0.325 s.
    if (drift > LATE_THRESHOLD) {
        wait *= LATE_CORRECTION_FACTOR;
    } else if (drift < EARLY_THRESHOLD) {
        wait *= EARLY_CORRECTION_FACTOR;
    }
    return wait;
}

engine::Routine PianoRoller::Roll(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<MidiParserSO> notes) {
    if (engine::AudioSource* source = m_audioSource.Get()) source->SetClip(clip);
    co_await engine::NextFrame();
    // Clock and playback start in the same frame, so elapsed times match the audio.
    m_startTime = engine::Time::GetTime();
    if (engine::AudioSource* source = m_audioSource.Get()) {
        source->SetTimeSamples(0);
        source->Play();
    }
    while (true) {
        bool waited = false;
        for (size_t i = 0; i < notes->ParsedNotes.size(); ++i) {
            const NoteInfoWithTime entry = notes->ParsedNotes[i]; // the list may be re-imported while we wait
            if (entry.DeltaTimeSeconds > 0.0f) {
                co_await engine::WaitSeconds(CorrectedWait(entry));
                waited = true;
            }
            AbstractNoteReactor::ReactToNote(entry);
        }
        if (!LoopEndlessly) co_return;
        // A pass that never waited must still give the frame loop its turn.
        if (!waited) co_await engine::NextFrame();
        // Entry times count from the start of a pass, so the reference moves with each one.
        m_startTime = engine::Time::GetTime();
    }
}

} // namespace Tamberlo
