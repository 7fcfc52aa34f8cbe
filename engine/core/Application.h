#pragma once
// Application-wide facts and requests: quitting, the version text, the persistent data folder.
#include <string>

namespace engine {

class Application {
public:
    // Asks the frame loop to end after the current frame. The request and the data folder below
    // belong to the current world (a new world starts without them); the rest is the process's.
    static void Quit();
    [[nodiscard]] static bool IsQuitting();
    static void ResetQuit();

    [[nodiscard]] static std::string Version();
    static void SetVersion(std::string version);
    [[nodiscard]] static std::string ProductName();
    [[nodiscard]] static std::string Identifier();

    // The folder for files that outlive the process: $KESTRANE_DATA_HOME, else
    // $XDG_DATA_HOME/kestrane, else ~/.local/share/kestrane. Created on first use.
    [[nodiscard]] static std::string PersistentDataPath();
    // Tests point their world at a folder of its own; an empty text restores the default.
    static void SetPersistentDataPath(std::string path);

    // Whether a window and display are in use (false when headless).
    [[nodiscard]] static bool IsHeadless();
    static void SetHeadless(bool headless);
};

} // namespace engine
