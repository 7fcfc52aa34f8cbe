#pragma once
// A mesh and the asset name it is saved under; Output makes the fresh copy that is saved.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrane::Triangles {

class SaveableMesh {
public:
    // Throws ArgumentNullException without a mesh.
    SaveableMesh(std::shared_ptr<engine::Mesh> mesh, std::string name);

    [[nodiscard]] const std::vector<engine::Vector3>& Vertices() const noexcept { return _mesh->vertices; }
    [[nodiscard]] const std::vector<int>& Triangles() const noexcept { return _mesh->triangles; }
    void SetUVs(std::vector<engine::Vector2> uvs) { _mesh->uv = std::move(uvs); }

    // A new mesh with the wrapped one's vertices, triangles, normals and UVs, named after the
    // asset, with its normals recalculated.
    [[nodiscard]] std::shared_ptr<engine::Mesh> Output() const;

private:
    std::shared_ptr<engine::Mesh> _mesh;
    std::string _assetName;
};

} // namespace Kestrane::Triangles
