#include "content/Content.h"

#include "content/Scenes.h"
#include "content/sections/SectionScenes.h"
#include "engine/scene/Scene.h"
#include "game/Sections/SceneIndexes.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"

namespace Kestrane::Content {

void RegisterContent() {
    using Sections::SceneIndexes;
    Quintaro::PlatformAware::RegisterPlatformHooks();
    engine::SceneManager::RegisterScene(static_cast<int>(SceneIndexes::BootScene), engine::EnumName(SceneIndexes::BootScene),
                                        BuildBootScene);
    engine::SceneManager::RegisterScene(static_cast<int>(SceneIndexes::Torvane), engine::EnumName(SceneIndexes::Torvane),
                                        BuildTorvane);
    RegisterSectionScenes();
}

} // namespace Kestrane::Content
