#pragma once
// Planar UVs for meshes in the XY plane: the square -25..25 in x and y maps onto 0..1; z is
// ignored.
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Kestrane::Triangles {

class UVCreator {
public:
    static constexpr float UV_SCALE = 50.0f; // world units across the 0..1 range

    // One UV per vertex; empty for no mesh.
    [[nodiscard]] static std::vector<engine::Vector2> FlatXYMesh(const engine::Mesh* xyMesh);
};

} // namespace Kestrane::Triangles
