#pragma once
// The saved form of a mesh: a JSON file {"name", "vertices": [[x,y,z]..], "triangles": [..],
// "normals": [[x,y,z]..], "uv": [[u,v]..]} that the authoring tools write and the game reads.
// Include it wherever a mesh goes through BuildSafeEditorTools::SaveOverExistingAsset, so that
// every instantiation of that template sees the same saved form.
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace nlohmann {
template <>
struct adl_serializer<engine::Mesh> {
    static void to_json(json& j, const engine::Mesh& mesh);
    // Throws ArgumentException on a malformed or inconsistent mesh.
    static void from_json(const json& j, engine::Mesh& mesh);
};
} // namespace nlohmann

namespace Kestrane::Triangles {

// Reads the mesh asset at an "Assets/..." path under the asset root. Throws ArgumentException
// when it is missing or malformed.
[[nodiscard]] std::shared_ptr<engine::Mesh> LoadMeshAsset(std::string_view assetPath);

} // namespace Kestrane::Triangles
