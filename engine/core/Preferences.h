#pragma once
// The application's key-value preference store of texts. Every entry lives in one JSON file,
// "preferences.json" in Application::PersistentDataPath(). Each change is written through at
// once, atomically (a temporary file renamed over the old one), so a crash mid-write leaves the
// previous file whole.
//
// What a player has saved is never lost:
// - a file that exists but cannot be read (no permission, no file handles left, an I/O error) is
//   reported once and never written over; changes stay in memory and are written, on top of
//   the file's entries, as soon as it reads again;
// - a damaged file (truncated, not a JSON object) is renamed aside, with the time in its name,
//   before a new one is started; one warning names both;
// - entries that are not texts are invisible here but written back unchanged, DeleteAll included;
// - texts are kept byte for byte (see StoredText): invalid UTF-8 and NUL survive a reload.
// A failed write is logged as an error; the entry stays in memory and the next change (or Save)
// tries again.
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
    // The key must be valid UTF-8 (ArgumentException otherwise); the value may hold any bytes.
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key, in text order.
    [[nodiscard]] static std::vector<std::string> Keys();
    // Writes the file if an earlier write failed or was held back; answers whether the file is up
    // to date.
    static bool Save();

    // The file the store lives in.
    [[nodiscard]] static std::string FilePath();
    // Drops what is held in memory; the next access reads the file again.
    static void Reload();
};

} // namespace engine
