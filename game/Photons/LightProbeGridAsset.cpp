/*
 * Converts probe positions to and from a JSON file, resolving the asset path the same way in both
 * directions. Save and Load must agree on the ProbePositions key and on the order x, y, z. Load
 * returns a list only when every entry has passed its checks.
 */
#include "game/Photons/LightProbeGridAsset.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <nlohmann/json.hpp>

namespace Kestrane::Photons {

using Quintaro::PlatformAware::BuildSafeEditorTools;

std::string LightProbeGridAsset::Save(const std::vector<engine::Vector3>& positions, std::string_view assetPath) {
    const std::string file = BuildSafeEditorTools::AssetFilePath(assetPath);
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Vector3& p : positions) list.push_back({p.x, p.y, p.z});
    std::string error;
    // The inner braces pair a string with a value, which makes a JSON object with one member;
    // dump(2) indents it by two spaces.
    if (!engine::Files::WriteAllTextAtomic(file, nlohmann::json{{"ProbePositions", list}}.dump(2), error)) {
        throw engine::InvalidOperationException("Could not write " + file + ": " + error);
    }
    return file;
}

std::vector<engine::Vector3> LightProbeGridAsset::Load(std::string_view assetPath) {
    const std::string file = BuildSafeEditorTools::AssetFilePath(assetPath);
    const auto text = engine::Files::ReadAllText(file);
    if (!text) throw engine::ArgumentException("Light-probe grid not found: " + std::string(assetPath));
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // the test below reports as an ArgumentException.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("ProbePositions") || !doc["ProbePositions"].is_array()) {
        throw engine::ArgumentException("Not a light-probe grid: " + std::string(assetPath));
    }
    std::vector<engine::Vector3> positions;
    for (const auto& p : doc["ProbePositions"]) {
        // One bad entry rejects the whole asset: [1, 2] throws because its size is 2. An empty
        // list passes and loads as no positions.
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
            throw engine::ArgumentException("Not a light-probe grid: " + std::string(assetPath));
        }
        positions.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
    return positions;
}

} // namespace Kestrane::Photons
