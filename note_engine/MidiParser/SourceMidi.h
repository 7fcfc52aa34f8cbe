#pragma once
// Where the importers find their source MIDI files.
#include <string>
#include <string_view>

namespace Tamberlo {

inline constexpr const char* MIDI_SOURCE_PATH = "Assets/__TamberloData/SourceMidi/";

// True for an empty or white-space name.
[[nodiscard]] bool IsBlankMidiFileName(std::string_view name) noexcept;
// The file of MIDI_SOURCE_PATH + name under the asset root; throws engine::ArgumentException for a
// name that would leave the asset folder (absolute, or climbing out with "..").
[[nodiscard]] std::string SourceMidiFilePath(std::string_view midiFileName);

} // namespace Tamberlo
