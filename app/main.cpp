// The game executable: registers the content's scenes, runs the start-up hooks, loads scene 0 and
// runs the frame loop until the application quits (or, with --seconds, until that much game time
// has passed).
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>

int main(int argc, char** argv) {
    CLI::App cli{"Kestrane: a music-synchronised action game"};
    bool headless = false;
    double seconds = 0.0;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "Stop after this many seconds of game time (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    engine::Application::SetHeadless(true);
    engine::World world;
    engine::World::SetCurrent(&world);

    Kestrane::Content::RegisterContent();
    engine::StartupHooks::RunAll();
    world.LoadSceneNow(0);

    constexpr float kFrameDelta = 1.0f / 60.0f;
    const bool paced = seconds <= 0.0;
    auto next = std::chrono::steady_clock::now();
    while (!engine::Application::IsQuitting()) {
        world.Frame(kFrameDelta);
        if (!paced && world.GetTime().UnscaledTime >= seconds) break;
        if (paced) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    engine::Log::Info("Application ended.");
    engine::World::SetCurrent(nullptr);
    return 0;
}
