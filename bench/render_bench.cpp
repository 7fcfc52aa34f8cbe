// The renderer on the heaviest shipped section at 1280x720. Every section scene is loaded as the
// route places it and seen through its own section camera; the one whose render list holds the
// most draw items is drawn. Reports, in one run, the renderer's CPU time per frame (building the
// list and submitting it to the GPU) and the whole frame, with a window on a private virtual
// display and headless. The window case is skipped without Xvfb.
#include "content/sections/SectionScenes.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/window/Window.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Sections/SceneIndexes.h"
#include "tests/engine/window/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using Kestrane::Sections::SceneIndexes;

struct LoadedSection {
    engine::testing::Harness h{1.0f / 60.0f};

    explicit LoadedSection(SceneIndexes index) {
        Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
        engine::SceneManager::ClearRegistry();
        Kestrane::Content::RegisterSectionScenes();
        engine::GameObject& placeholder = engine::CreateObject("Placeholder");
        const auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(index));
        h.StepUntil([&] { return load->IsDone(); }, 10);
        auto* root = load->GetScene().GetRootGameObjects().front()->GetComponent<Kestrane::Physics2D3D::SceneRoot>();
        root->SetRootTransform(placeholder.GetTransform());
        // The section's own camera pose, seen through a real camera.
        if (auto* vcam = engine::FindObjectOfType<engine::VirtualCamera>()) {
            auto& camera = vcam->GetGameObject().AddComponent<engine::Camera>();
            camera.ClearFlags = engine::CameraClearFlags::SolidColor;
            camera.BackgroundColor = {0.09f, 0.07f, 0.12f, 1.0f};
        }
        h.StepSeconds(2.0f);
    }
    ~LoadedSection() { engine::SceneManager::ClearRegistry(); }
    [[nodiscard]] size_t Items() const { return engine::RenderPipeline::LastList().Items.size(); }
};

SceneIndexes Heaviest() {
    static const SceneIndexes found = [] {
        SceneIndexes best = SceneIndexes::LightTheWay;
        size_t most = 0;
        for (int i = static_cast<int>(SceneIndexes::LightTheWay); i <= static_cast<int>(SceneIndexes::HathorGoddess); ++i) {
            LoadedSection section(static_cast<SceneIndexes>(i));
            if (section.Items() > most) {
                most = section.Items();
                best = static_cast<SceneIndexes>(i);
            }
        }
        return best;
    }();
    return found;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, double renderMs, double frameMs, const LoadedSection& section) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["renderer_ms"] = renderMs / n;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["draw_items"] = static_cast<double>(section.Items());
    state.SetLabel(std::string(engine::EnumName(Heaviest())));
}

void BM_HeaviestSection_Headless(benchmark::State& state) {
    LoadedSection section(Heaviest());
    double renderMs = 0, frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        section.h.Step();
        frameMs += Ms(std::chrono::steady_clock::now() - start);
        renderMs += engine::RenderPipeline::LastRenderSeconds() * 1000.0;
    }
    Report(state, renderMs, frameMs, section);
}

void BM_HeaviestSection_Window1280x720(benchmark::State& state) {
    if (!engine::testing::Display().Ready()) {
        state.SkipWithError("no Xvfb");
        return;
    }
    LoadedSection section(Heaviest());
    std::string error;
    auto window = engine::Window::TryOpen({.Title = "bench", .Width = 1280, .Height = 720, .VSync = false}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    window->Attach(section.h.GetWorld());
    section.h.Step(30);  // uploads done, shader variants built
    double renderMs = 0, frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->PumpEvents();
        section.h.Step();
        window->Present();
        frameMs += Ms(std::chrono::steady_clock::now() - start);
        renderMs += engine::RenderPipeline::LastRenderSeconds() * 1000.0;
    }
    Report(state, renderMs, frameMs, section);
}

} // namespace

BENCHMARK(BM_HeaviestSection_Headless)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HeaviestSection_Window1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);
