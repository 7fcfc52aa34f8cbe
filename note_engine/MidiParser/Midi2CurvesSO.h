#pragma once
// Curve asset made from one standard MIDI file by an authoring command: an amplitude curve
// (note-on velocity held until just before each note-off, 0 between notes) and a frequency curve
// (each note-on's pitch scaled into 0..1 between the file's lowest and highest note), both over
// the normalised axis 0..1 from the first note-on to the last note-off.
//
// Event times are measured from the start of the file, every track in parallel, so that the
// tracks of a part line up with each other.
#include "library/Runtime/DideroVezUra/MidiCurveSOBase.h"
#include "note_engine/MidiParser/SourceMidi.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tamberlo {

class Midi2CurvesSO : public Quintaro::DideroVezUra::MidiCurveSOBase {
public:
    static constexpr const char* MENU_NAME = "Tamberlo/MIDI to Curves SO";
    static constexpr const char* DEFAULT_FILE_NAME = "Midi2Curves_Blank";

    struct NoteEvent {
        float TimeSeconds = 0.0f; // from the start of the file
        int NoteNumber = 0;       // 0..127
        int Velocity = 0;         // 0..127; 0 for a note-off
        bool IsNoteOn = false;
    };

    std::string MidiFileName;
    std::string MidiInfo;             // summary of the last conversion
    bool VerboseLogging = false;
    float PreOffKeyframeInterval = 0.001f; // fraction of the converted span
    float PreOnKeyframeInterval = 0.001f;  // fraction of the converted span

    [[nodiscard]] std::string FullPathToSourceMidi() const { return MIDI_SOURCE_PATH + MidiFileName; }

    // Authoring command; nothing for a blank file name.
    void ParseMidiToCurves();
    // Throws the MIDI reader's error for a file it cannot read, leaving curves and MidiInfo alone.
    void BeginMidiToCurveParse();
    // Throws engine::InvalidOperationException, before touching a curve, when the list holds
    // note-offs but no note-on.
    void GenerateCurvesFromEvents(const std::vector<NoteEvent>& events);
    void GenerateAmplitudeCurve(const std::vector<NoteEvent>& events, float firstNoteTime, float totalDuration);
    void GenerateFrequencyCurve(const std::vector<NoteEvent>& events, float firstNoteTime, float totalDuration,
                                int minNote, int noteRange);
    // Seconds of `deltaTimeTicks` at the asset's current tempo and division.
    [[nodiscard]] float CalculateDeltaTime(int64_t deltaTimeTicks) const;

    [[nodiscard]] int64_t TempoInMicroseconds() const noexcept { return m_tempoInMicroseconds; }
    [[nodiscard]] double TicksPerQuarterNote() const noexcept { return m_ticksPerQuarterNote; }

    friend void to_json(nlohmann::json& j, const Midi2CurvesSO& asset);
    friend void from_json(const nlohmann::json& j, Midi2CurvesSO& asset);

private:
    int64_t m_tempoInMicroseconds = 500000;
    double m_ticksPerQuarterNote = 480;
};

// The asset's JSON file; throws engine::InvalidOperationException when it cannot be read and
// engine::FormatException (or the JSON library's error) when it is malformed.
[[nodiscard]] Midi2CurvesSO LoadMidi2CurvesSO(const std::string& filePath);

} // namespace Tamberlo
