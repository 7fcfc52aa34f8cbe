/*
 * Keeps application settings in two stores: a static that lasts as long as the process, and a
 * record that WorldState hands back for the current world. Quit only raises a flag for others to
 * read through IsQuitting. The data path is worked out again on each request, so a changed
 * override or environment variable counts from the next call.
 */
#include "engine/core/Application.h"

#include "engine/core/WorldContext.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
// Facts of the process, set before any world exists.
struct AppState {
    std::string version = "0.1.0";
    bool headless = true;
};
AppState& State() {
    static AppState state;
    return state;
}

// What a run of the game asks for: each world starts without a quit request and with the default
// data folder.
struct RunState {
    bool quitting = false;
    std::string dataOverride;
};
RunState& Run() { return WorldState<RunState>(); }

std::string DefaultDataPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice. This
    // one is used exactly as given, with no subfolder added.
    if (const char* home = std::getenv("KESTRANE_DATA_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/kestrane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/kestrane";
    return (std::filesystem::temp_directory_path() / "kestrane").string();
}
} // namespace

void Application::Quit() { Run().quitting = true; }
bool Application::IsQuitting() { return Run().quitting; }
void Application::ResetQuit() { Run().quitting = false; }
std::string Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
std::string Application::ProductName() { return "Kestrane"; }
std::string Application::Identifier() { return "com.kestrane.game"; }

std::string Application::PersistentDataPath() {
    std::string path = Run().dataOverride.empty() ? DefaultDataPath() : Run().dataOverride;
    // With an error code the call does not throw on failure, and the path is returned even if the
    // folder could not be made.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

void Application::SetPersistentDataPath(std::string path) { Run().dataOverride = std::move(path); }
bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

} // namespace engine
