/*
 * Holds the editor session flag, the selected object and the asset root in one per-world state,
 * and maps "Assets/..." names to files under that root. SaveOverExistingAsset in the header
 * produces the text and passes it to WriteAsset, which resolves the name through AssetFilePath
 * before it writes. The flag starts off, so the tool has to switch it on before selecting or
 * saving has an effect.
 */
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"

#include <filesystem>

namespace Quintaro::PlatformAware {

namespace {

constexpr std::string_view ASSET_PREFIX = "Assets/";

struct EditorState {
    bool EditorSession = false;
    std::string AssetRoot = "Assets/";
    engine::Handle<engine::GameObject> Selection;
};

EditorState& State() { return engine::WorldState<EditorState>(); }

} // namespace

void BuildSafeEditorTools::SetEditorSession(bool on) noexcept { State().EditorSession = on; }
bool BuildSafeEditorTools::IsEditorSession() noexcept { return State().EditorSession; }

void BuildSafeEditorTools::SelectObject(engine::GameObject* selectMe) {
    if (!IsEditorBuild()) return;
    State().Selection = selectMe;
}

engine::GameObject* BuildSafeEditorTools::SelectedObject() { return State().Selection.Get(); }

void BuildSafeEditorTools::StopPlaybackQuitGame() { engine::Application::Quit(); }

void BuildSafeEditorTools::SetAssetRoot(std::string folder) {
    // An empty folder restores the default root; it does not mean the working directory.
    State().AssetRoot = folder.empty() ? std::string(ASSET_PREFIX) : std::move(folder);
}

std::string BuildSafeEditorTools::AssetRoot() { return State().AssetRoot; }

std::string BuildSafeEditorTools::AssetFilePath(std::string_view assetPath) {
    auto refuse = [&] {
        throw engine::ArgumentException("Asset path must lie under " + std::string(ASSET_PREFIX) + ": " +
                                        std::string(assetPath));
    };
    if (!assetPath.starts_with(ASSET_PREFIX)) refuse();
    // The prefix is cut off because the root takes its place: with root "out",
    // "Assets/Maps/a.json" becomes "out/Maps/a.json".
    std::filesystem::path relative(assetPath.substr(ASSET_PREFIX.size()));
    // Joining an absolute path would replace the root, and "Assets/Maps/" names no file to write.
    if (relative.empty() || relative.is_absolute() || !relative.has_filename()) refuse();
    // Done before normalising, which would fold ".." away. "Assets/a/../b.json" is refused too,
    // although it would stay under the root.
    for (const auto& part : relative) {
        if (part == "..") refuse();
    }
    return (std::filesystem::path(State().AssetRoot) / relative).lexically_normal().string();
}

void BuildSafeEditorTools::WriteAsset(std::string_view assetPath, const std::string& text) {
    std::string file = AssetFilePath(assetPath);
    std::string error;
    if (!engine::Files::WriteAllTextAtomic(file, text, error)) {
        throw engine::InvalidOperationException("Could not save asset " + std::string(assetPath) + ": " + error);
    }
    engine::Log::Info("Saved asset " + std::string(assetPath));
}

} // namespace Quintaro::PlatformAware
