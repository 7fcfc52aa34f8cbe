// The renderer on the heaviest shipped section at 1280x720: the game is played from the main
// scene, the advance key walks the route section by section, and the section whose render list
// holds the most draw items is drawn. Reports, in one run, the renderer's CPU time per frame
// (building the list and submitting it to the GPU) and the whole frame, with a window on a
// private virtual display and headless. Skipped without Xvfb.
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/window/Window.h"
#include "tests/engine/window/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr float kDelta = 1.0f / 60.0f;

struct Played {
    engine::testing::Harness h{kDelta};

    Played() {
        engine::SceneManager::ClearRegistry();
        engine::StartupHooks::Clear();
        Kestrane::Content::RegisterContent();
        engine::StartupHooks::RunAll();
        h.LoadScene(1);
        h.StepSeconds(4.0f);
    }
    ~Played() {
        engine::SceneManager::ClearRegistry();
        engine::StartupHooks::Clear();
    }
    // The cheat looks at the held key once a second.
    void Advance() {
        h.Input().SetKey(engine::KeyCode::F8, true);
        h.StepSeconds(1.05f);
        h.Input().SetKey(engine::KeyCode::F8, false);
        h.StepSeconds(4.0f);
    }
    [[nodiscard]] size_t Items() const { return engine::RenderPipeline::LastList().Items.size(); }
};

// How many advances from the first section reach the heaviest one, and its item count.
std::pair<int, size_t> Heaviest() {
    static const std::pair<int, size_t> found = [] {
        Played run;
        std::pair<int, size_t> best{0, run.Items()};
        for (int advance = 1; advance <= 11; ++advance) {
            run.Advance();
            if (run.Items() > best.second) best = {advance, run.Items()};
        }
        return best;
    }();
    return found;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, double renderMs, double frameMs, size_t items) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["renderer_ms"] = renderMs / n;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["draw_items"] = static_cast<double>(items);
    state.counters["section_advances"] = Heaviest().first;
}

void BM_HeaviestSection_Headless(benchmark::State& state) {
    const auto [advances, items] = Heaviest();
    Played run;
    for (int i = 0; i < advances; ++i) run.Advance();
    double renderMs = 0, frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.h.Step();
        frameMs += Ms(std::chrono::steady_clock::now() - start);
        renderMs += engine::RenderPipeline::LastRenderSeconds() * 1000.0;
    }
    Report(state, renderMs, frameMs, run.Items());
}

void BM_HeaviestSection_Window1280x720(benchmark::State& state) {
    if (!engine::testing::Display().Ready()) {
        state.SkipWithError("no Xvfb");
        return;
    }
    const auto [advances, items] = Heaviest();
    Played run;
    std::string error;
    auto window = engine::Window::TryOpen({.Title = "bench", .Width = 1280, .Height = 720, .VSync = false}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    window->Attach(run.h.GetWorld());
    for (int i = 0; i < advances; ++i) run.Advance();
    double renderMs = 0, frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->PumpEvents();
        run.h.Step();
        window->Present();
        frameMs += Ms(std::chrono::steady_clock::now() - start);
        renderMs += engine::RenderPipeline::LastRenderSeconds() * 1000.0;
    }
    Report(state, renderMs, frameMs, run.Items());
}

} // namespace

BENCHMARK(BM_HeaviestSection_Headless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HeaviestSection_Window1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
