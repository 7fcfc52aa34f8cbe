/*
 * Wraps a shared mesh and builds separate named copies of it, so recalculating normals for output
 * leaves the wrapped mesh untouched.
 */
#include "game/Triangles/SaveableMesh.h"

#include "engine/core/Exceptions.h"
#include "game/Triangles/MeshNormals.h"

namespace Kestrane::Triangles {

SaveableMesh::SaveableMesh(std::shared_ptr<engine::Mesh> mesh, std::string name)
    : _mesh(std::move(mesh)), _assetName(std::move(name)) {
    // Tests the member, since the parameter has already been moved from. The accessors and Output
    // dereference _mesh unchecked and rely on this.
    if (!_mesh) throw engine::ArgumentNullException("mesh");
}

std::shared_ptr<engine::Mesh> SaveableMesh::Output() const {
    auto out = std::make_shared<engine::Mesh>();
    out->vertices = _mesh->vertices;
    out->triangles = _mesh->triangles;
    out->normals = _mesh->normals;
    out->uv = _mesh->uv;
    out->name = _assetName;
    RecalculateNormals(*out);
    return out;
}

} // namespace Kestrane::Triangles
