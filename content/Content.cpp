#include "content/Content.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"

namespace Kestrane::Content {

namespace {
// Stands in for the title scene until the demo scenes are built.
class TitlePlaceholder final : public engine::Behaviour {
public:
    void OnFirstFrame() override { engine::Log::Info("Title scene ready (placeholder content)."); }
};
} // namespace

void RegisterContent() {
    Quintaro::PlatformAware::RegisterPlatformHooks();
    engine::SceneManager::RegisterScene(0, "BootScene", [] {
        auto& title = engine::CreateObject("Title");
        title.AddComponent<TitlePlaceholder>();
    });
}

} // namespace Kestrane::Content
