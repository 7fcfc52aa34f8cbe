#pragma once
// Calls that do editor work in the authoring tool and have fixed, harmless forms in the game,
// so that code calling them builds and runs in both.
//
// The game (default) gets the play-time forms: not an editor build, selection does nothing,
// asset names read "unknown-asset-name", saving an asset saves nothing. The authoring tool
// turns the editor session on at start (SetEditorSession(true)) and gets the authoring forms:
// selection is remembered, an asset's name is its `name`/`Name` field, and SaveOverExistingAsset
// writes the asset's JSON to a file under the asset root ("Assets/..." paths; the root defaults
// to "Assets/" in the working directory and is a setting for tests).
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quintaro::PlatformAware {

namespace detail {
template <class T>
struct Pointee {
    using Type = T;
    static const T* Get(const T& value) { return &value; }
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
    using Type = T;
    static const T* Get(const std::shared_ptr<T>& value) { return value.get(); }
};
template <class T>
concept HasLowerName = requires(const T& t) { std::string(t.name); };
template <class T>
concept HasUpperName = requires(const T& t) { std::string(t.Name); };
template <class T>
concept JsonAsset = requires(const T& t) { nlohmann::json(t); };
} // namespace detail

class BuildSafeEditorTools {
public:
    static constexpr const char* UNKNOWN_ASSET_NAME = "unknown-asset-name";

    // The authoring tool's switch; off in the game.
    static void SetEditorSession(bool on) noexcept;
    [[nodiscard]] static bool IsEditorSession() noexcept;

    [[nodiscard]] static bool IsEditorBuild() noexcept { return IsEditorSession(); }
    [[nodiscard]] static bool IsPlayerBuild() noexcept { return !IsEditorSession(); }

    static void SelectObject(engine::GameObject* selectMe);
    // The object selected in the authoring tool, or null.
    [[nodiscard]] static engine::GameObject* SelectedObject();

    // Asks the host to end the application (the tool ends its session the same way).
    static void StopPlaybackQuitGame();

    template <class T>
    [[nodiscard]] static std::string GetAssetName(const T& asset) {
        if (!IsEditorBuild()) return UNKNOWN_ASSET_NAME;
        using U = typename detail::Pointee<T>::Type;
        const U* target = detail::Pointee<T>::Get(asset);
        if (target == nullptr) return UNKNOWN_ASSET_NAME;
        if constexpr (detail::HasLowerName<U>) {
            return std::string(target->name);
        } else if constexpr (detail::HasUpperName<U>) {
            return std::string(target->Name);
        } else {
            return UNKNOWN_ASSET_NAME;
        }
    }

    // Play-time: returns newAsset and saves nothing. Authoring: writes its JSON over the file at
    // assetPath and returns it; throws ArgumentException for a path outside "Assets/",
    // NotImplementedException for an asset without a JSON form, InvalidOperationException when
    // the file cannot be written.
    template <class T>
    static T SaveOverExistingAsset(const T& newAsset, std::string_view assetPath) {
        if (!IsEditorBuild()) return newAsset;
        using U = typename detail::Pointee<T>::Type;
        const U* target = detail::Pointee<T>::Get(newAsset);
        if (target == nullptr) throw engine::ArgumentNullException("newAsset");
        if constexpr (requires { { target->AssetJsonText() } -> std::convertible_to<std::string>; }) {
            // A large asset writes its JSON text itself, without building the document first.
            WriteAsset(assetPath, target->AssetJsonText());
        } else if constexpr (detail::JsonAsset<U>) {
            WriteAsset(assetPath, nlohmann::json(*target).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        } else {
            throw engine::NotImplementedException("This asset type has no saved form: " + std::string(assetPath));
        }
        return newAsset;
    }

    // The folder that "Assets/" paths live in.
    static void SetAssetRoot(std::string folder);
    [[nodiscard]] static std::string AssetRoot();
    // The file of an "Assets/..." path under the asset root; throws ArgumentException for a
    // path that is absolute, leaves "Assets/" or climbs out with "..".
    [[nodiscard]] static std::string AssetFilePath(std::string_view assetPath);

private:
    static void WriteAsset(std::string_view assetPath, const std::string& text);
};

} // namespace Quintaro::PlatformAware
