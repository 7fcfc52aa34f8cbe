/*
 * Converts meshes to and from JSON through nlohmann's adl_serializer hook and loads them from
 * asset files. LoadMeshAsset reads the text and parses it; j.get then calls from_json, which reads
 * the fields, validates the mesh and only then hands it over.
 */
#include "game/Triangles/MeshAsset.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <string>

namespace nlohmann {

void adl_serializer<engine::Mesh>::to_json(json& j, const engine::Mesh& mesh) {
    json vertices = json::array(), normals = json::array(), uv = json::array();
    for (const auto& v : mesh.vertices) vertices.push_back({v.x, v.y, v.z});
    for (const auto& n : mesh.normals) normals.push_back({n.x, n.y, n.z});
    for (const auto& t : mesh.uv) uv.push_back({t.x, t.y});
    j = json{{"name", mesh.name}, {"vertices", vertices}, {"triangles", mesh.triangles}, {"normals", normals}, {"uv", uv}};
}

void adl_serializer<engine::Mesh>::from_json(const json& j, engine::Mesh& mesh) {
    // Filled apart from the target, so an exception while reading or validating leaves the
    // caller's mesh as it was.
    engine::Mesh read;
    try {
        read.name = j.at("name").get<std::string>();
        for (const auto& v : j.at("vertices")) read.vertices.emplace_back(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        read.triangles = j.at("triangles").get<std::vector<int>>();
        // Normals and uv may be absent and then stay empty, whereas name, vertices and triangles
        // are read with at(), which throws when the key is missing.
        for (const auto& n : j.value("normals", json::array())) read.normals.emplace_back(n.at(0).get<float>(), n.at(1).get<float>(), n.at(2).get<float>());
        for (const auto& t : j.value("uv", json::array())) read.uv.emplace_back(t.at(0).get<float>(), t.at(1).get<float>());
    } catch (const json::exception& e) {
        // Turns the library's missing-key and wrong-type errors into the engine's exception, so
        // callers need not catch nlohmann types.
        throw engine::ArgumentException(std::string("Malformed mesh asset: ") + e.what());
    }
    read.Validate();
    mesh = std::move(read);
}

} // namespace nlohmann

namespace Kestrane::Triangles {

std::shared_ptr<engine::Mesh> LoadMeshAsset(std::string_view assetPath) {
    const std::string file = Quintaro::PlatformAware::BuildSafeEditorTools::AssetFilePath(assetPath);
    const auto text = engine::Files::ReadAllText(file);
    if (!text) throw engine::ArgumentException("Mesh asset not found: " + std::string(assetPath));
    // The false turns parse exceptions off: bad text comes back as a discarded value, which the
    // next line tests.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw engine::ArgumentException("Mesh asset is not JSON: " + std::string(assetPath));
    auto mesh = std::make_shared<engine::Mesh>();
    *mesh = j.get<engine::Mesh>();
    return mesh;
}

} // namespace Kestrane::Triangles
