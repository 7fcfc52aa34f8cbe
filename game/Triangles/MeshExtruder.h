#pragma once
// Side walls from a flat XY mesh: every triangle edge becomes a quad (two triangles) from the
// flat vertices (front ring) to their copies moved by zDepth along z (back ring). No caps:
// the flat triangles themselves are not kept, and edges shared by two triangles get two
// coincident walls of opposite winding.
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Kestrane::Triangles {

class MeshExtruder {
public:
    // Added to the front UVs for the back ring, so the two rings do not share texels.
    static inline const engine::Vector2 ExtrudedUVOffset{0.01f, 0.01f};

    // A new mesh; the flat one is unchanged. Throws ArgumentException when the flat mesh is not
    // valid (Mesh::Validate).
    [[nodiscard]] static std::shared_ptr<engine::Mesh> ExtrudeFlatXYMesh(const engine::Mesh& flatXYmesh, float zDepth);
    [[nodiscard]] static std::shared_ptr<engine::Mesh> CreateNewMesh(std::vector<engine::Vector3> combinedVertices,
                                                                     std::vector<int> sideTriangles);
    // Front UVs then front UVs plus the offset; none when the flat mesh has none.
    static void GenerateUVs(const engine::Mesh& flatXYmesh, engine::Mesh& extrudedMesh);
    static void GenerateNormals(engine::Mesh& extrudedMesh);
};

} // namespace Kestrane::Triangles
