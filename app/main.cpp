// The game executable: registers the content's scenes, runs the start-up hooks, loads scene 0 and
// runs the frame loop until the application quits (or, with --seconds, until that much game time
// has passed). It opens a window when a display is there, and runs headless otherwise or when
// asked.
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/systems/EngineSystems.h"
#include "engine/window/Window.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kestrane: a music-synchronised action game"};
    bool headless = false;
    double seconds = 0.0;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "Stop after this many seconds of game time (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    std::unique_ptr<engine::Window> window;
    if (!headless && DisplayAvailable()) {
        std::string error;
        window = engine::Window::TryOpen({}, error);
        if (!window) engine::Log::Warning("No window (" + error + "); running headless.");
    } else if (!headless) {
        // Straight to the terminal, whatever the log settings: otherwise a player sees nothing
        // happen and cannot tell why.
        std::fputs("No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game runs headless:\n"
                   "no window opens and no key reaches it, so it stays at the title screen.\n"
                   "To play in a window, run `make play` in a desktop session, or point DISPLAY at a running\n"
                   "X server (for example `DISPLAY=:0 make play`). Ctrl+C stops this run.\n",
                   stderr);
        std::fflush(stderr);
        engine::Log::Info("No display; running headless.");
    }
    engine::Application::SetHeadless(window == nullptr);

    engine::World world;
    engine::World::SetCurrent(&world);
    // $KESTRANE_AUDIO ("headless" or "openal") picks the audio output; otherwise a windowed run
    // plays through OpenAL (silently without a device) and a headless one is silent.
    const char* audio = std::getenv("KESTRANE_AUDIO");
    const std::string audioChoice = audio ? audio : "";
    engine::EngineSystemSettings systems;
    if (audioChoice == "openal" || (audioChoice.empty() && window)) systems.Audio = engine::AudioBackendKind::OpenAL;
    engine::AddEngineSystems(world, systems);
    auto& input = world.GetSystem<engine::InputSystem>();
    if (window) {
        input.SetDevice(window->GetInputDevice());
        window->Attach(world);  // the frame's render step draws into it
    }

    Kestrane::Content::RegisterContent();
    engine::StartupHooks::RunAll();
    world.LoadSceneNow(0);

    constexpr float kFrameDelta = 1.0f / 60.0f;
    const bool limited = seconds > 0.0;
    // A limited headless run goes as fast as it can; otherwise frames follow the wall clock.
    const bool paced = !(limited && !window);
    auto previous = std::chrono::steady_clock::now();
    auto next = previous;
    while (!engine::Application::IsQuitting()) {
        if (window && !window->PumpEvents()) break;
        float delta = kFrameDelta;
        if (window) {
            auto now = std::chrono::steady_clock::now();
            delta = std::clamp(std::chrono::duration<float>(now - previous).count(), 0.0f, 0.1f);
            previous = now;
        }
        world.Frame(delta);
        if (window) window->Present();
        if (limited && world.GetTime().UnscaledTime >= seconds) break;
        if (paced && !window) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    engine::Log::Info("Application ended.");
    engine::World::SetCurrent(nullptr);
    return 0;
}
