#pragma once
// Saves what a render texture holds as a PNG placeholder image under the generated assets.
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kestrane::AssetUtils {

class PlaceholderImageSaver {
public:
    static constexpr std::string_view FILE_EXT = ".png";

    [[nodiscard]] static std::string ImageAssetsBasePath();

    // Logs the error "RenderTexture is not assigned." without a texture. Writes
    // ImageAssetsBasePath() + assetName + ".png" under the asset root; throws ArgumentException
    // for a name that would leave that folder, InvalidOperationException when it cannot write.
    static void SaveRenderTextureToFile(engine::RenderTexture* renderTexture, std::string_view assetName);
    // A new 8-bit RGBA copy of the render texture's pixels; the active render target is
    // cleared afterwards.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2D(engine::RenderTexture& renderTexture);
};

} // namespace Kestrane::AssetUtils
