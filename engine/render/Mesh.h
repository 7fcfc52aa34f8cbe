#pragma once
// Plain triangle mesh data: positions, optional per-vertex normals and texture coordinates, and
// triangles as index triples into the vertex list.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty, or one per vertex
    std::vector<Vector2> uv;       // empty, or one per vertex
    std::vector<int> triangles;    // three indices per triangle

    [[nodiscard]] int TriangleCount() const noexcept { return static_cast<int>(triangles.size() / 3); }
    // Throws ArgumentException when the triangle list is not whole triples or an index is out of
    // range, or normals/uv are neither empty nor one per vertex.
    void Validate() const;
};

} // namespace engine
