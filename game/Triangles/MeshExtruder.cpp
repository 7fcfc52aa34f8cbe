/*
 * Builds the side walls of an extruded flat mesh. The vertices are doubled with a copy shifted by
 * zDepth, each triangle edge becomes a quad between the two layers, and UVs and normals are filled
 * in last. The result holds walls only, without front or back faces, and the input mesh is not
 * changed.
 */
#include "game/Triangles/MeshExtruder.h"

#include "game/Triangles/MeshNormals.h"

namespace Kestrane::Triangles {

std::shared_ptr<engine::Mesh> MeshExtruder::ExtrudeFlatXYMesh(const engine::Mesh& flatXYmesh, float zDepth) {
    flatXYmesh.Validate();
    const int n = static_cast<int>(flatXYmesh.vertices.size());
    std::vector<engine::Vector3> vertices(flatXYmesh.vertices);
    vertices.reserve(2 * static_cast<size_t>(n));
    // The shifted copy of vertex i lands at i + n; the side indices and the UVs rely on this.
    for (int i = 0; i < n; ++i) vertices.push_back(flatXYmesh.vertices[static_cast<size_t>(i)] + engine::Vector3(0, 0, zDepth));

    std::vector<int> sides;
    // Three edges of two triangles each make 18 indices per input triangle, which is 6 per input
    // index.
    sides.reserve(flatXYmesh.triangles.size() * 6);
    for (size_t t = 0; t + 2 < flatXYmesh.triangles.size(); t += 3) {
        const int a = flatXYmesh.triangles[t], b = flatXYmesh.triangles[t + 1], c = flatXYmesh.triangles[t + 2];
        const int a2 = a + n, b2 = b + n, c2 = c + n;
        // Two triangles per edge: with n = 3, edge 0-1 gives (0, 3, 4) and (4, 1, 0). An edge
        // shared by two input triangles gets a wall from each.
        for (int index : {a, a2, b2, b2, b, a, b, b2, c2, c2, c, b, c, c2, a2, a2, a, c}) sides.push_back(index);
    }
    std::shared_ptr<engine::Mesh> extruded = CreateNewMesh(std::move(vertices), std::move(sides));
    GenerateUVs(flatXYmesh, *extruded);
    GenerateNormals(*extruded);
    return extruded;
}

std::shared_ptr<engine::Mesh> MeshExtruder::CreateNewMesh(std::vector<engine::Vector3> combinedVertices,
                                                          std::vector<int> sideTriangles) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = std::move(combinedVertices);
    mesh->triangles = std::move(sideTriangles);
    return mesh;
}

void MeshExtruder::GenerateUVs(const engine::Mesh& flatXYmesh, engine::Mesh& extrudedMesh) {
    extrudedMesh.uv.clear();
    if (flatXYmesh.uv.empty()) return;
    extrudedMesh.uv = flatXYmesh.uv;
    // Appended after the originals to match the vertex order, so entry i + n belongs to the
    // shifted copy of vertex i.
    for (const engine::Vector2& uv : flatXYmesh.uv) extrudedMesh.uv.push_back(uv + ExtrudedUVOffset);
}

void MeshExtruder::GenerateNormals(engine::Mesh& extrudedMesh) { RecalculateNormals(extrudedMesh); }

} // namespace Kestrane::Triangles
