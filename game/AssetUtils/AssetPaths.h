#pragma once
// Where the authoring tools put what they generate (project-relative "Assets/..." paths).
#include <string_view>

namespace Kestrane::AssetUtils {

class AssetPaths {
public:
    static constexpr std::string_view GeneratedAssetBasePath = "Assets/__SectionMetadata/_Generated/";
};

} // namespace Kestrane::AssetUtils
