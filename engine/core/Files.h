#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder, is flushed
// to disk and then renamed over the target (and the folder synced), so a crash or a failure
// mid-write leaves the old file whole.
#include <optional>
#include <string>

namespace engine {

class Files {
public:
    // Creates the missing folders on the way. A symbolic link is written through: its final
    // target gets the text and the link stays. A folder, device, FIFO or socket at the path is
    // refused and left alone. A file that is replaced keeps its permission bits. On failure
    // answers false and says why in `error` (the target is then unchanged, and no temporary
    // file is left behind).
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error);
    // The whole file, or none when it cannot be opened.
    [[nodiscard]] static std::optional<std::string> ReadAllText(const std::string& path);
};

} // namespace engine
