#pragma once
// Plain triangle mesh data: positions, optional per-vertex normals and texture coordinates, and
// triangles as index triples into the vertex list.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/AssetId.h"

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

    // Names this mesh for GPU copies. Changing the lists of a mesh already drawn needs
    // MarkChanged(), so the window sends the new geometry.
    [[nodiscard]] uint64_t Id() const noexcept { return m_id.Value(); }
    [[nodiscard]] uint64_t Revision() const noexcept { return m_revision; }
    void MarkChanged() noexcept { ++m_revision; }

    [[nodiscard]] int TriangleCount() const noexcept { return static_cast<int>(triangles.size() / 3); }
    // Throws ArgumentException when the triangle list is not whole triples or an index is out of
    // range, or normals/uv are neither empty nor one per vertex.
    void Validate() const;

private:
    AssetId m_id;
    uint64_t m_revision = 0;
};

} // namespace engine
