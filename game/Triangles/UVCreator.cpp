/*
 * Projects vertices straight onto the XY plane to get one UV each, in vertex order.
 */
#include "game/Triangles/UVCreator.h"

namespace Kestrane::Triangles {

std::vector<engine::Vector2> UVCreator::FlatXYMesh(const engine::Mesh* xyMesh) {
    std::vector<engine::Vector2> uvs;
    if (xyMesh == nullptr) return uvs;
    const float half = UV_SCALE / 2.0f;
    uvs.reserve(xyMesh->vertices.size());
    // With a scale of 50, x = -25 gives 0, 0 gives 0.5 and 25 gives 1; nothing is clamped, so 50
    // gives 1.5.
    for (const engine::Vector3& v : xyMesh->vertices) uvs.emplace_back((v.x + half) / UV_SCALE, (v.y + half) / UV_SCALE);
    return uvs;
}

} // namespace Kestrane::Triangles
