#pragma once
// A light-probe grid saved as a JSON asset, {"ProbePositions": [[x, y, z], ...]}, so that what
// the authoring tool lays out is what the game loads into its LightProbeGroup.
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Photons {

class LightProbeGridAsset {
public:
    inline static const char* GENERATED_FOLDER = "Assets/__SectionMetadata/_Generated/";

    // Writes the positions at an "Assets/..." path under the asset root; returns the file written.
    // Throws ArgumentException for a path outside "Assets/", InvalidOperationException when the
    // file cannot be written.
    static std::string Save(const std::vector<engine::Vector3>& positions, std::string_view assetPath);
    // Throws ArgumentException naming the asset when it is missing or not a probe grid.
    [[nodiscard]] static std::vector<engine::Vector3> Load(std::string_view assetPath);
};

} // namespace Kestrane::Photons
