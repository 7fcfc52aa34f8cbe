#pragma once
// The importers as the authoring tool runs them: read a MIDI file of the source folder into a
// note-list or curve asset and save the asset's JSON under the asset root (an existing asset keeps
// its settings and, where the conversion leaves them, its curves). Needs the editor session.
#include <optional>
#include <string>

namespace Tamberlo {

inline constexpr const char* NOTE_LIST_ASSET_FOLDER = "Assets/__TamberloData/NoteLists/";
inline constexpr const char* CURVE_ASSET_FOLDER = "Assets/__TamberloData/Curves/";

struct NoteListImportRequest {
    std::string MidiFileName;  // inside the source MIDI folder
    std::string AssetName;     // file name without ".json"; empty: the MIDI file's stem
    std::optional<bool> VerboseLogging;
    std::optional<bool> LogMIDIEventTypes;
    bool LogNoteCounts = false;
};

struct CurveImportRequest {
    std::string MidiFileName;
    std::string AssetName;
    std::optional<bool> VerboseLogging;
    std::optional<float> PreOffKeyframeInterval; // fraction of the span, >= 0
    std::optional<float> PreOnKeyframeInterval;  // fraction of the span, >= 0
};

// Each answers the "Assets/..." path it saved. Throws engine::ArgumentException for a blank MIDI
// file name, a bad asset name or interval, engine::InvalidOperationException outside the editor
// session, and the reader's and the importer's errors.
std::string ImportNoteListAsset(const NoteListImportRequest& request);
std::string ImportCurveAsset(const CurveImportRequest& request);

} // namespace Tamberlo
