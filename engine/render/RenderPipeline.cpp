#include "engine/render/RenderPipeline.h"

#include "engine/core/Log.h"
#include "engine/core/StaticStores.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct Entry {
    uint64_t Id = 0;
    RenderPipeline::EndCameraCallback Callback;
};

struct Store {
    std::vector<Entry> Entries;
    uint64_t NextId = 1;
};

Store& TheStore() {
    static Store store;
    static const bool registered = [] {
        StaticStores::Register("engine::RenderPipeline", [] { TheStore() = Store(); });
        return true;
    }();
    (void)registered;
    return store;
}

class RenderLoopSystem final : public WorldSystem {
public:
    void OnRender() override { RenderPipeline::RenderCameras(); }
};

} // namespace

uint64_t RenderPipeline::AddEndCameraRendering(EndCameraCallback callback) {
    Store& store = TheStore();
    const uint64_t id = store.NextId++;
    store.Entries.push_back({id, std::move(callback)});
    if (World* world = World::CurrentOrNull()) world->GetSystem<RenderLoopSystem>();
    return id;
}

void RenderPipeline::RemoveEndCameraRendering(uint64_t id) noexcept {
    auto& entries = TheStore().Entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; }),
                  entries.end());
}

size_t RenderPipeline::EndCameraCallbackCount() noexcept { return TheStore().Entries.size(); }

void RenderPipeline::RenderCameras() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    RenderContext context;
    context.FrameCount = static_cast<uint64_t>(Time::GetFrameCount());
    std::vector<Handle<Camera>> handles(cameras.begin(), cameras.end());
    for (Handle<Camera>& handle : handles) {
        // A callback may have destroyed or switched off a later camera.
        Camera* camera = handle.Get();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) continue;
        InvokeEndCameraRendering(context, *camera);
    }
}

void RenderPipeline::InvokeEndCameraRendering(RenderContext& context, Camera& camera) {
    // Walk a copy of the ids; skip any removed meanwhile.
    std::vector<uint64_t> ids;
    for (const Entry& e : TheStore().Entries) ids.push_back(e.Id);
    for (uint64_t id : ids) {
        auto& entries = TheStore().Entries;
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
        if (it == entries.end()) continue;
        EndCameraCallback callback = it->Callback;
        World::Guard("EndCameraRendering", [&] { callback(context, camera); });
    }
}

} // namespace engine
