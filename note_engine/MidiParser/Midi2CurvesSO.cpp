/*
 * Turns the notes of a MIDI file into two looping piecewise-linear curves and keeps the result as
 * JSON. ParseMidiToCurves hands a non-blank file name to BeginMidiToCurveParse, which flattens the
 * reader's events into NoteEvents for GenerateCurvesFromEvents. That method fixes one start time
 * and one duration, and both generators scale by this pair, so one instant has the same x in both
 * curves. Keys gather in a std::map until LinearCurve makes keyframes of them, which gives sorted,
 * unique positions.
 */
#include "note_engine/MidiParser/Midi2CurvesSO.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/AnimationCurveJson.h"
#include "note_engine/MidiParser/MidiFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>

namespace Tamberlo {

namespace {

// One key per x, every segment a straight line, looping outside the key range.
std::shared_ptr<engine::AnimationCurve> LinearCurve(const std::map<float, float>& points) {
    std::vector<engine::Keyframe> keys;
    for (const auto& [x, v] : points) keys.push_back({x, v, 0.0f, 0.0f});
    for (size_t i = 0; i < keys.size(); ++i) {
        // The map's keys strictly increase, so the time difference is never zero. Both tangents
        // along a segment get its slope: from (0, 0.5) to (0.25, 1.0) it is 2. The first key's
        // in-tangent and the last key's out-tangent stay 0.
        if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size()) keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    auto curve = std::make_shared<engine::AnimationCurve>(std::move(keys));
    curve->PreWrapMode = engine::WrapMode::Loop;
    curve->PostWrapMode = engine::WrapMode::Loop;
    return curve;
}

// Needs totalDuration > 0. With the first note-on at 2 s and a duration of 8 s, an event at 4 s
// lands at 0.25. A note-off before the first note-on comes out negative, and a note-on after the
// last note-off can exceed 1.
float AxisOf(const Midi2CurvesSO::NoteEvent& e, float firstNoteTime, float totalDuration) {
    return (e.TimeSeconds - firstNoteTime) / totalDuration;
}

} // namespace

void Midi2CurvesSO::ParseMidiToCurves() {
    if (IsBlankMidiFileName(MidiFileName)) return;
    engine::Log::Info("Midi expected at " + FullPathToSourceMidi());
    BeginMidiToCurveParse();
}

void Midi2CurvesSO::BeginMidiToCurveParse() {
    const MidiFile file = MidiFile::ReadFile(SourceMidiFilePath(MidiFileName));
    // An SMPTE file has no ticks per quarter note, so the previous value stays. This field and the
    // tempo do not shape the curves, as the events already carry seconds; CalculateDeltaTime uses
    // them.
    if (file.DivisionIsTicksPerQuarterNote) m_ticksPerQuarterNote = file.TicksPerQuarterNote;
    m_tempoInMicroseconds = file.FinalTempoMicroseconds();
    std::vector<NoteEvent> events;
    for (const MidiEvent& e : file.NoteEventsInTimeOrder()) {
        const bool on = e.Kind == MidiEventKind::NoteOn;
        events.push_back({static_cast<float>(e.TimeSeconds), e.NoteNumber, on ? e.Velocity : 0, on});
    }
    GenerateCurvesFromEvents(events);
}

void Midi2CurvesSO::GenerateCurvesFromEvents(const std::vector<NoteEvent>& events) {
    // This exit and the one for an invalid time range replace MidiInfo but keep the existing
    // curves.
    if (events.empty()) {
        engine::Log::Warning("No note events found in MIDI file");
        MidiInfo = "No note events found";
        return;
    }
    float firstNoteTime = std::numeric_limits<float>::infinity();
    float lastOff = -std::numeric_limits<float>::infinity();
    float lastAny = -std::numeric_limits<float>::infinity();
    // Starting at the opposite ends of 0..127 lets the first event set both. Note-offs widen the
    // pitch range too.
    int minNote = 127, maxNote = 0, ons = 0, offs = 0;
    for (const NoteEvent& e : events) {
        if (e.IsNoteOn) {
            firstNoteTime = std::min(firstNoteTime, e.TimeSeconds);
            ++ons;
        } else {
            lastOff = std::max(lastOff, e.TimeSeconds);
            ++offs;
        }
        lastAny = std::max(lastAny, e.TimeSeconds);
        minNote = std::min(minNote, e.NoteNumber);
        maxNote = std::max(maxNote, e.NoteNumber);
    }
    // Without a note-on, firstNoteTime would still be infinity and no x could be computed.
    if (ons == 0) throw engine::InvalidOperationException("No note-on events found in MIDI file: cannot place the curves");

    // With no note-offs the list's last event ends the span, so the order of the list matters
    // here. If that end is not after the first note-on, the latest event of either kind is taken:
    // note-ons at 2 s and 3 s with a note-off at 1 s give a span of 1 s.
    float endTime = offs > 0 ? lastOff : events.back().TimeSeconds;
    if (firstNoteTime >= endTime) endTime = lastAny;
    const float totalDuration = endTime - firstNoteTime;
    if (totalDuration <= 0.0f) {
        engine::Log::Warning("Invalid time range for curve generation");
        MidiInfo = "Invalid time range";
        return;
    }
    const int noteRange = maxNote - minNote;
    GenerateAmplitudeCurve(events, firstNoteTime, totalDuration);
    GenerateFrequencyCurve(events, firstNoteTime, totalDuration, minNote, noteRange);

    MidiInfo = engine::Format("Events: {0} ", static_cast<int>(events.size())) +
               engine::Format("(On: {0}, Off: {1})\n", ons, offs) + fmt::format("Duration: {:.2f}s\n", totalDuration) +
               engine::Format("Note Range: {0}-{1} ", minNote, maxNote) + engine::Format("(span: {0})", noteRange);
    if (VerboseLogging) {
        engine::Log::Info(engine::Format("Generated curves: {0} events, ", static_cast<int>(events.size())) +
                          fmt::format("duration {:.2f}s, ", totalDuration) +
                          engine::Format("note range {0}-{1}", minNote, maxNote));
    }
}

void Midi2CurvesSO::GenerateAmplitudeCurve(const std::vector<NoteEvent>& events, float firstNoteTime,
                                           float totalDuration) {
    std::map<float, float> keys, noteOns, extras;
    for (const NoteEvent& e : events) {
        const float x = AxisOf(e, firstNoteTime, totalDuration);
        const float v = e.IsNoteOn ? static_cast<float>(e.Velocity) / 127.0f : 0.0f;
        // Of several events at one x, the last in the list sets the key.
        keys[x] = v;
        if (e.IsNoteOn) noteOns[x] = v;
    }
    // Hold the level of the latest earlier note-on until just before each note-off; the note-on
    // at x = 0 does not count.
    for (const NoteEvent& e : events) {
        if (e.IsNoteOn) continue;
        const float x = AxisOf(e, firstNoteTime, totalDuration);
        // Stepping back from lower_bound gives a note-on strictly before x. Pitch is not compared,
        // so the level is that of the latest note of any number.
        auto it = noteOns.lower_bound(x);
        if (it == noteOns.begin()) continue;
        --it;
        const float k = it->first;
        if (k <= 0.0f) continue;
        const float y = x - PreOffKeyframeInterval;
        // A note no longer than the interval gets no hold key, which would otherwise fall on or
        // before its note-on. For a note-on at 0.2 and a note-off at 0.5, the default interval
        // puts the key at 0.499.
        if (y > k && y > 0.0f) extras[y] = it->second;
    }
    // Drop to 0 just before every note-on but the first in time.
    std::vector<float> onTimes;
    for (const NoteEvent& e : events) {
        if (e.IsNoteOn) onTimes.push_back(AxisOf(e, firstNoteTime, totalDuration));
    }
    // Sorting makes index 0 the earliest note-on whatever the list's order.
    std::stable_sort(onTimes.begin(), onTimes.end());
    for (size_t i = 1; i < onTimes.size(); ++i) {
        const float y = onTimes[i] - PreOnKeyframeInterval;
        // Runs after the hold pass so that 0 wins a shared position: with equal intervals, a
        // note-off and a note-on both at 0.5 both write 0.499.
        if (y > 0.0f) extras[y] = 0.0f;
    }
    for (const auto& [x, v] : extras) keys[x] = v;
    AmplitudeCurve = LinearCurve(keys);
}

void Midi2CurvesSO::GenerateFrequencyCurve(const std::vector<NoteEvent>& events, float firstNoteTime,
                                           float totalDuration, int minNote, int noteRange) {
    std::map<float, float> keys;
    for (const NoteEvent& e : events) {
        if (!e.IsNoteOn) continue;
        // With notes 60 to 72, note 66 gives 0.5. A single pitch gives 0 instead of dividing by
        // zero. In a chord the last note-on listed sets the key.
        keys[AxisOf(e, firstNoteTime, totalDuration)] =
            noteRange > 0 ? static_cast<float>(e.NoteNumber - minNote) / static_cast<float>(noteRange) : 0.0f;
    }
    FrequencyCurve = LinearCurve(keys);
}

float Midi2CurvesSO::CalculateDeltaTime(int64_t deltaTimeTicks) const {
    // Computed in double and narrowed at the end: 240 ticks at 500000 microseconds and 480 ticks
    // per quarter note give 0.25 s.
    return static_cast<float>(static_cast<double>(deltaTimeTicks) * static_cast<double>(m_tempoInMicroseconds) /
                              (m_ticksPerQuarterNote * 1000000.0));
}

void to_json(nlohmann::json& j, const Midi2CurvesSO& asset) {
    j = nlohmann::json{{"MidiFileName", asset.MidiFileName},
                       {"MidiInfo", asset.MidiInfo},
                       {"VerboseLogging", asset.VerboseLogging},
                       {"PreOffKeyframeInterval", asset.PreOffKeyframeInterval},
                       {"PreOnKeyframeInterval", asset.PreOnKeyframeInterval},
                       {"m_tempoInMicroseconds", asset.m_tempoInMicroseconds},
                       {"m_ticksPerQuarterNote", asset.m_ticksPerQuarterNote}};
    // A missing curve is written as null, which from_json skips.
    j["AmplitudeCurve"] = asset.AmplitudeCurve ? nlohmann::json(*asset.AmplitudeCurve) : nlohmann::json();
    j["FrequencyCurve"] = asset.FrequencyCurve ? nlohmann::json(*asset.FrequencyCurve) : nlohmann::json();
}

void from_json(const nlohmann::json& j, Midi2CurvesSO& asset) {
    if (!j.is_object()) throw engine::FormatException("A MIDI curve asset must be a JSON object");
    // Filled apart from the target, so an exception while reading leaves `asset` unchanged.
    Midi2CurvesSO loaded;
    loaded.MidiFileName = j.value("MidiFileName", std::string());
    loaded.MidiInfo = j.value("MidiInfo", std::string());
    loaded.VerboseLogging = j.value("VerboseLogging", false);
    // These fallbacks for absent keys repeat the member initialisers in the class; change both
    // together.
    loaded.PreOffKeyframeInterval = j.value("PreOffKeyframeInterval", 0.001f);
    loaded.PreOnKeyframeInterval = j.value("PreOnKeyframeInterval", 0.001f);
    loaded.m_tempoInMicroseconds = j.value("m_tempoInMicroseconds", int64_t{500000});
    loaded.m_ticksPerQuarterNote = j.value("m_ticksPerQuarterNote", 480.0);
    for (auto [name, curve] : {std::pair{"AmplitudeCurve", &loaded.AmplitudeCurve},
                               std::pair{"FrequencyCurve", &loaded.FrequencyCurve}}) {
        if (j.contains(name) && !j.at(name).is_null()) {
            *curve = std::make_shared<engine::AnimationCurve>(j.at(name).get<engine::AnimationCurve>());
        }
    }
    asset = std::move(loaded);
}

Midi2CurvesSO LoadMidi2CurvesSO(const std::string& filePath) {
    auto text = engine::Files::ReadAllText(filePath);
    if (!text) throw engine::InvalidOperationException("Could not read MIDI curve asset: " + filePath);
    return nlohmann::json::parse(*text).get<Midi2CurvesSO>();
}

} // namespace Tamberlo
