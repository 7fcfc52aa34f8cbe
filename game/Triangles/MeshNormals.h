#pragma once
// Per-vertex normals from the triangles: each vertex sums the (area-weighted) face normals of
// the triangles that use it, then is normalised. Winding decides the side: a triangle wound
// clockwise as seen from a viewer faces that viewer.
#include "engine/render/Mesh.h"

namespace Kestrane::Triangles {

void RecalculateNormals(engine::Mesh& mesh);

} // namespace Kestrane::Triangles
