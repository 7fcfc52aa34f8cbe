/*
 * Copies a render texture into a Texture2D, encodes it as PNG and writes it under the generated
 * assets folder. The name is checked before pixels are read or a file is written, so a rejected
 * name leaves nothing behind.
 */
#include "game/AssetUtils/PlaceholderImageSaver.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/AssetUtils/AssetPaths.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <filesystem>

namespace Kestrane::AssetUtils {

std::string PlaceholderImageSaver::ImageAssetsBasePath() {
    return std::string(AssetPaths::GeneratedAssetBasePath) + "PlaceholderImages/";
}

void PlaceholderImageSaver::SaveRenderTextureToFile(engine::RenderTexture* renderTexture, std::string_view assetName) {
    if (renderTexture == nullptr) {
        engine::Log::Error("RenderTexture is not assigned.");
        return;
    }
    // Only builds the string; the check below runs before the path is used. The name "sun" ends in
    // PlaceholderImages/sun.png, while "a/sun" has a parent path and is refused.
    const std::string assetPath = ImageAssetsBasePath() + std::string(assetName) + std::string(FILE_EXT);
    // The name is one file in the placeholder folder, never a path that climbs out of it.
    if (assetName.empty() || std::filesystem::path(assetName).has_parent_path() || assetName == "." || assetName == "..") {
        throw engine::ArgumentException("Placeholder image name must be a plain file name: " + std::string(assetName));
    }
    const std::string file = Quintaro::PlatformAware::BuildSafeEditorTools::AssetFilePath(assetPath);
    const std::vector<uint8_t> png = RenderTextureToTexture2D(*renderTexture)->EncodeToPNG();
    std::string error;
    // The string is built from an iterator range, so zero bytes inside the PNG data are kept
    // rather than ending the text early.
    if (!engine::Files::WriteAllTextAtomic(file, std::string(png.begin(), png.end()), error)) {
        throw engine::InvalidOperationException("Could not save " + assetPath + ": " + error);
    }
}

std::shared_ptr<engine::Texture2D> PlaceholderImageSaver::RenderTextureToTexture2D(engine::RenderTexture& renderTexture) {
    auto texture = std::make_shared<engine::Texture2D>(renderTexture.Width(), renderTexture.Height());
    // ReadPixels takes its pixels from the active render target, so this must come first.
    engine::RenderTexture::SetActive(&renderTexture);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(renderTexture.Width()), static_cast<float>(renderTexture.Height())), 0, 0);
    texture->Apply();
    // An earlier active target is not restored; a caller that relies on one must set it again.
    engine::RenderTexture::SetActive(nullptr);
    return texture;
}

} // namespace Kestrane::AssetUtils
