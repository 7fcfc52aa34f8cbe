/*
 * Hands the engine the demo's scene builders and shader folder, and maps asset paths to files.
 * RegisterContent passes builder functions rather than built scenes; ContentAssetFile is
 * independent of it and keeps no state.
 */
#include "content/Content.h"

#include "content/Scenes.h"
#include "content/sections/SectionScenes.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/Scene.h"
#include "game/Sections/SceneIndexes.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"

#include <cstdlib>
#include <filesystem>

namespace Kestrane::Content {

void RegisterContent() {
    using Sections::SceneIndexes;
    Quintaro::PlatformAware::RegisterPlatformHooks();
    engine::SceneManager::RegisterScene(static_cast<int>(SceneIndexes::BootScene), engine::EnumName(SceneIndexes::BootScene),
                                        BuildBootScene);
    engine::SceneManager::RegisterScene(static_cast<int>(SceneIndexes::Torvane), engine::EnumName(SceneIndexes::Torvane),
                                        BuildTorvane);
    RegisterSectionScenes();
    engine::ShaderLibrary::AddDirectory(KESTRANE_CONTENT_SHADER_DIR);
}

std::string ContentAssetFile(std::string_view assetPath) {
    constexpr std::string_view PREFIX = "Assets/";
    // Only a leading prefix is cut, and only once: "Assets/Fonts/a.ttf" becomes Fonts/a.ttf under
    // the root, and a path without it is joined unchanged.
    if (assetPath.substr(0, PREFIX.size()) == PREFIX) assetPath.remove_prefix(PREFIX.size());
    const char* env = std::getenv("KESTRANE_CONTENT_ASSETS");
    // A variable set to an empty string counts as unset.
    const std::filesystem::path root = env != nullptr && *env != '\0' ? env : KESTRANE_CONTENT_ASSETS;
    // Normalising works on the text alone, so the file need not exist.
    return (root / assetPath).lexically_normal().string();
}

} // namespace Kestrane::Content
