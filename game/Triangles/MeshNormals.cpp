/*
 * Rebuilds a mesh's normals in place: one zero entry per vertex, then each triangle's face vector
 * added to its three corners, then every sum scaled to a direction.
 */
#include "game/Triangles/MeshNormals.h"

namespace Kestrane::Triangles {

void RecalculateNormals(engine::Mesh& mesh) {
    mesh.normals.assign(mesh.vertices.size(), engine::Vector3::Zero());
    const size_t n = mesh.vertices.size();
    // Comparing t + 2 with the size avoids unsigned wrap-around on an empty list and drops an
    // incomplete last triangle: 7 indices give triangles at 0 and 3 only.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        // The cast turns a negative index into a huge one, so the single upper-bound test below
        // rejects it too.
        const auto a = static_cast<size_t>(mesh.triangles[t]);
        const auto b = static_cast<size_t>(mesh.triangles[t + 1]);
        const auto c = static_cast<size_t>(mesh.triangles[t + 2]);
        if (a >= n || b >= n || c >= n) continue; // Validate reports bad indices; normals skip them
        // The length is twice the triangle's area (legs 2 and 3 give 6), so normalising here would
        // lose the area weighting.
        const engine::Vector3 face =
            engine::Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        mesh.normals[a] += face;
        mesh.normals[b] += face;
        mesh.normals[c] += face;
    }
    for (engine::Vector3& normal : mesh.normals) normal = normal.Normalized();
}

} // namespace Kestrane::Triangles
