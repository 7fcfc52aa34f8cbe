/*
 * Runs the render step: it rebuilds the scene's list, then draws each live, enabled camera and
 * calls the end-of-camera callbacks for it, between the backend's BeginFrame and EndFrame.
 * Callbacks, the attached backend and the last timing share one Store reached through WorldState.
 * With no backend the same loop runs and just the backend calls drop out.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/WorldContext.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    uint64_t Id = 0;
    RenderPipeline::EndCameraCallback Callback;
};

struct Store {
    std::vector<Entry> Entries;
    std::vector<uint64_t> Ids;  // scratch for one camera's walk
    // Starts at 1 and only grows, so 0 never names a callback and a removed id is not handed out
    // again.
    uint64_t NextId = 1;
    double LastSeconds = 0.0;
    // Set and cleared together with Backend: SetBackend leaves both filled or both null.
    const World* BackendWorld = nullptr;
    RenderBackend* Backend = nullptr;
};

Store& TheStore() { return WorldState<Store>(); }

} // namespace

uint64_t RenderPipeline::AddEndCameraRendering(EndCameraCallback callback) {
    Store& store = TheStore();
    const uint64_t id = store.NextId++;
    store.Entries.push_back({id, std::move(callback)});
    // Asking for the scene gives the world the system whose OnRender runs the render step, even if
    // no render component has been created yet.
    if (World* world = World::CurrentOrNull()) (void)RenderScene::Of(*world);
    return id;
}

void RenderPipeline::RemoveEndCameraRendering(uint64_t id) noexcept {
    auto& entries = TheStore().Entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; }),
                  entries.end());
}

size_t RenderPipeline::EndCameraCallbackCount() noexcept { return TheStore().Entries.size(); }

void RenderPipeline::SetBackend(World* world, RenderBackend* backend) noexcept {
    Store& store = TheStore();
    store.BackendWorld = backend ? world : nullptr;
    store.Backend = world ? backend : nullptr;
    if (world != nullptr && backend != nullptr) (void)RenderScene::Of(*world);
}

RenderBackend* RenderPipeline::BackendOf(const World& world) noexcept {
    const Store& store = TheStore();
    return store.BackendWorld == &world ? store.Backend : nullptr;
}

void RenderPipeline::RenderCameras() {
    if (World* world = World::CurrentOrNull()) RenderFrame(RenderScene::Of(*world));
}

void RenderPipeline::RenderFrame(RenderScene& scene, RenderBackend* backend) {
    const auto start = std::chrono::steady_clock::now();
    if (backend == nullptr) backend = BackendOf(scene.GetWorld());
    RenderList& list = scene.List;
    // With no backend to ask, the list is built for a screen of 1280 x 720 pixels.
    list.Build(scene.GetWorld(), backend ? backend->ScreenWidth() : 1280, backend ? backend->ScreenHeight() : 720);
    RenderContext context;
    context.FrameCount = list.FrameCount;
    if (backend) backend->BeginFrame(list);
    for (const CameraDraw& draw : list.Cameras) {
        // A callback may have destroyed or switched off a later camera; the list's cameras were
        // alive when it was built, and destruction waits for the end of the frame.
        Camera* camera = draw.Source.Get();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) continue;
        if (backend) backend->DrawCamera(list, draw);
        InvokeEndCameraRendering(context, *camera);
    }
    if (backend) backend->EndFrame(list);
    TheStore().LastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double RenderPipeline::LastRenderSeconds() noexcept { return TheStore().LastSeconds; }

const RenderList& RenderPipeline::LastList() { return RenderScene::Of(World::Current()).List; }

void RenderPipeline::InvokeEndCameraRendering(RenderContext& context, Camera& camera) {
    Store& store = TheStore();
    if (store.Entries.empty()) return;
    // Walk a copy of the ids (kept from call to call); skip any removed meanwhile.
    std::vector<uint64_t> ids = std::move(store.Ids);
    // The moved vector still holds the ids of the previous call; clearing drops them but keeps the
    // storage.
    ids.clear();
    for (const Entry& e : store.Entries) ids.push_back(e.Id);
    for (uint64_t id : ids) {
        // Looked up afresh for every id, because a callback may add or remove entries and so
        // invalidate references into the vector. With ids 1, 2, 3, if callback 1 removes 2 and
        // adds 4, this walk runs 1 and 3, and the next camera gets 1, 3 and 4.
        auto& entries = TheStore().Entries;
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
        if (it == entries.end()) continue;
        // A copy, so a callback that removes itself does not destroy the function object while it
        // runs.
        EndCameraCallback callback = it->Callback;
        World::Guard("EndCameraRendering", [&] { callback(context, camera); });
    }
    // Hands the storage back for the next camera.
    TheStore().Ids = std::move(ids);
}

} // namespace engine
