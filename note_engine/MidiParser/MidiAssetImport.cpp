#include "note_engine/MidiParser/MidiAssetImport.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "note_engine/MidiParser/Midi2CurvesSO.h"
#include "note_engine/MidiParser/MidiParserSO.h"
#include "note_engine/MidiParser/WorkAside.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Tamberlo {

namespace {

using Quintaro::PlatformAware::BuildSafeEditorTools;

// Fewer warned notes than this are logged before the text is made: a thread's start costs about
// as much as logging a few thousand lines.
constexpr size_t WARNINGS_LOGGED_ASIDE = 4096;

std::string AssetPathFor(const std::string& folder, const std::string& midiFileName, const std::string& assetName) {
    if (!BuildSafeEditorTools::IsEditorSession()) {
        throw engine::InvalidOperationException("MIDI import runs only in the authoring tool");
    }
    if (IsBlankMidiFileName(midiFileName)) throw engine::ArgumentException("A MIDI file name is needed");
    std::string name = assetName.empty() ? std::filesystem::path(midiFileName).stem().string() : assetName;
    if (IsBlankMidiFileName(name)) throw engine::ArgumentException("A blank asset name: " + name);
    const std::string path = folder + name + ".json";
    (void)BuildSafeEditorTools::AssetFilePath(path); // refuses names leaving the asset folder
    return path;
}

void CheckInterval(const std::optional<float>& value, const char* what) {
    if (value && !(*value >= 0.0f && *value < 1.0f)) {
        throw engine::ArgumentException(std::string(what) + " must lie in 0..1 (a fraction of the span)");
    }
}

template <class T>
T LoadOrNew(const std::string& assetPath, T (*load)(const std::string&)) {
    const std::string file = BuildSafeEditorTools::AssetFilePath(assetPath);
    if (!std::filesystem::exists(file)) return T{};
    return load(file);
}

} // namespace

std::string ImportNoteListAsset(const NoteListImportRequest& request) {
    const std::string path = AssetPathFor(NOTE_LIST_ASSET_FOLDER, request.MidiFileName, request.AssetName);
    // The list is made anew: of an existing asset only the settings are kept.
    MidiParserSO asset = LoadOrNew<MidiParserSO>(path, &LoadMidiParserSOSettings);
    asset.MidiFileName = request.MidiFileName;
    if (request.VerboseLogging) asset.VerboseLogging = *request.VerboseLogging;
    if (request.LogMIDIEventTypes) asset.LogMIDIEventTypes = *request.LogMIDIEventTypes;
    std::vector<int> undefinedNotes;
    asset.ParseMidiFileDeferringWarnings(undefinedNotes);
    // A song can warn about tens of thousands of notes: those lines are logged on another thread
    // while the text is made and written, when nothing else is logged in between (and no
    // subscriber, which hears the log on the main thread, is there).
    const bool logAside = !request.LogNoteCounts && undefinedNotes.size() >= WARNINGS_LOGGED_ASIDE &&
                          !engine::Log::HasSubscribers();
    std::optional<WorkAside> logger;
    if (logAside) {
        logger.emplace([&] { MidiParserSO::LogUndefinedNotes(undefinedNotes); });
    } else {
        MidiParserSO::LogUndefinedNotes(undefinedNotes);
        if (request.LogNoteCounts) asset.OutputNoteCounts();
    }
    // Written as it is made: a long list's text is megabytes.
    const std::string file = BuildSafeEditorTools::AssetFilePath(path);
    std::string error;
    const bool saved = engine::Files::WriteTextAtomic(file, [&](engine::TextSink& sink) { asset.WriteAssetJson(sink); }, error);
    if (logger) logger->Join();
    if (!saved) throw engine::InvalidOperationException("Could not save asset " + path + ": " + error);
    engine::Log::Info("Saved asset " + path);
    return path;
}

std::string ImportCurveAsset(const CurveImportRequest& request) {
    const std::string path = AssetPathFor(CURVE_ASSET_FOLDER, request.MidiFileName, request.AssetName);
    CheckInterval(request.PreOffKeyframeInterval, "The pre-off interval");
    CheckInterval(request.PreOnKeyframeInterval, "The pre-on interval");
    Midi2CurvesSO asset = LoadOrNew<Midi2CurvesSO>(path, &LoadMidi2CurvesSO);
    asset.MidiFileName = request.MidiFileName;
    if (request.VerboseLogging) asset.VerboseLogging = *request.VerboseLogging;
    if (request.PreOffKeyframeInterval) asset.PreOffKeyframeInterval = *request.PreOffKeyframeInterval;
    if (request.PreOnKeyframeInterval) asset.PreOnKeyframeInterval = *request.PreOnKeyframeInterval;
    asset.ParseMidiToCurves();
    BuildSafeEditorTools::SaveOverExistingAsset(asset, path);
    return path;
}

} // namespace Tamberlo
