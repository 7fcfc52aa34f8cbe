#pragma once
// The application's key-value preference store of strings. Every entry lives in one JSON file,
// "preferences.json" in Application::PersistentDataPath(). Each change is written through at
// once, atomically (a temporary file renamed over the old one), so a crash mid-write leaves the
// previous file whole.
//
// Reading never throws: a missing file is an empty store; a truncated or malformed file, or an
// entry that is not a string, is logged once (a warning) and read as absent, and the next change
// writes a sound file again. A failed write is logged as an error; the entry stays in memory and
// the next change (or Save) tries again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Preferences {
public:
    [[nodiscard]] static bool HasKey(std::string_view key);
    // The text under the key, or none.
    [[nodiscard]] static std::optional<std::string> GetString(std::string_view key);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key, in text order.
    [[nodiscard]] static std::vector<std::string> Keys();
    // Writes the file if an earlier write failed; answers whether the file is up to date.
    static bool Save();

    // The file the store lives in.
    [[nodiscard]] static std::string FilePath();
    // Drops what is held in memory; the next access reads the file again.
    static void Reload();
};

} // namespace engine
