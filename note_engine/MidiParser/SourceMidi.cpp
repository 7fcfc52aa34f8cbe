/*
 * Recognises blank MIDI file names and turns a name into its path under the asset root.
 */
#include "note_engine/MidiParser/SourceMidi.h"

#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <algorithm>
#include <cctype>

namespace Tamberlo {

bool IsBlankMidiFileName(std::string_view name) noexcept {
    // An empty name has no character to fail the test, so it counts as blank too; isspace needs
    // the unsigned value.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string SourceMidiFilePath(std::string_view midiFileName) {
    return Quintaro::PlatformAware::BuildSafeEditorTools::AssetFilePath(std::string(MIDI_SOURCE_PATH) +
                                                                        std::string(midiFileName));
}

} // namespace Tamberlo
