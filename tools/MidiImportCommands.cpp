// `midi-notes` and `midi-curves`: import a MIDI file of the source folder
// (Assets/__TamberloData/SourceMidi/) into a note-list or curve asset under the asset root.
#include "note_engine/MidiParser/MidiAssetImport.h"
#include "tools/ToolCommand.h"

#include <iostream>
#include <memory>

namespace {

using namespace Kestrane::Tools;

// None makes main skip AddEngineSystems. The world, authoring mode, editor session and asset root
// are still set up, so the import must get by with those alone.
const CommandRegistrar kNotes{
    "midi-notes", "Imports a MIDI file into a note-list asset (Assets/__TamberloData/NoteLists/)",
    [](CLI::App& sub) -> RunFunction {
        // Shared with the run function, because the options below hold references into it that are
        // written only when main parses the command line.
        auto request = std::make_shared<Tamberlo::NoteListImportRequest>();
        sub.add_option("midi", request->MidiFileName, "MIDI file name inside Assets/__TamberloData/SourceMidi/")
            ->required();
        // Left out, the field keeps its initial value and the importer picks the name; nothing
        // here derives the stem.
        sub.add_option("--name", request->AssetName, "Asset file name without .json (default: the MIDI file's stem)");
        // Takes a value, as in --verbose false, so it can be switched either way; --counts below
        // is a bare flag.
        sub.add_option("--verbose", request->VerboseLogging, "Log every note read and the list (true/false)");
        sub.add_option("--log-event-types", request->LogMIDIEventTypes, "Log the kind of every MIDI event (true/false)");
        sub.add_flag("--counts", request->LogNoteCounts, "Log how often each note occurs");
        return [request](const ToolContext&) {
            // An exception from the import skips the return, and main turns it into an error
            // message and a non-zero exit code.
            std::cout << Tamberlo::ImportNoteListAsset(*request) << '\n';
            return kExitOk;
        };
    },
    WorldSystems::None};

// Follows the same path as midi-notes but with its own request type; the two commands share no
// state.
const CommandRegistrar kCurves{
    "midi-curves", "Converts a MIDI file into amplitude and frequency curves (Assets/__TamberloData/Curves/)",
    [](CLI::App& sub) -> RunFunction {
        auto request = std::make_shared<Tamberlo::CurveImportRequest>();
        sub.add_option("midi", request->MidiFileName, "MIDI file name inside Assets/__TamberloData/SourceMidi/")
            ->required();
        sub.add_option("--name", request->AssetName, "Asset file name without .json (default: the MIDI file's stem)");
        sub.add_option("--verbose", request->VerboseLogging, "Log a summary of the conversion (true/false)");
        sub.add_option("--pre-off", request->PreOffKeyframeInterval, "Hold key distance before a note-off (fraction of the span)");
        sub.add_option("--pre-on", request->PreOnKeyframeInterval, "Zero key distance before a note-on (fraction of the span)");
        return [request](const ToolContext&) {
            std::cout << Tamberlo::ImportCurveAsset(*request) << '\n';
            return kExitOk;
        };
    },
    WorldSystems::None};

} // namespace
