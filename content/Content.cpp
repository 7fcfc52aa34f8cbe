#include "content/Content.h"

#include "content/Scenes.h"
#include "engine/scene/Scene.h"
#include "game/Sections/SceneIndexes.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"

#if __has_include("content/sections/SectionScenes.h")
#include "content/sections/SectionScenes.h"
#define KESTRANE_HAS_SECTION_SCENES 1
#endif

namespace Kestrane::Content {

void RegisterContent() {
    using Sections::SceneIndexes;
    Quintaro::PlatformAware::RegisterPlatformHooks();
    engine::SceneManager::RegisterScene(static_cast<int>(SceneIndexes::BootScene), engine::EnumName(SceneIndexes::BootScene),
                                        BuildBootScene);
    engine::SceneManager::RegisterScene(static_cast<int>(SceneIndexes::Torvane), engine::EnumName(SceneIndexes::Torvane),
                                        BuildTorvane);
#if KESTRANE_HAS_SECTION_SCENES
    RegisterSectionScenes();
#endif
}

} // namespace Kestrane::Content
