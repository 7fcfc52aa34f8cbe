/*
 * Checks a mesh's lists against one another and throws at the first mismatch, changing nothing.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace engine {

void Mesh::Validate() const {
    if (triangles.size() % 3 != 0) {
        throw ArgumentException(Format("Mesh '{0}': the triangle list has {1} indices, not a multiple of 3.", name, triangles.size()));
    }
    // An int like the indices, so the two compare as signed numbers. With 4 vertices the indices 0
    // to 3 pass; with none, any index fails, while a mesh without triangles gets through.
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (triangles[i] < 0 || triangles[i] >= count) {
            throw ArgumentException(Format("Mesh '{0}': triangle index {1} is {2}, outside 0..{3}.", name, i, triangles[i], count - 1));
        }
    }
    if (!normals.empty() && normals.size() != vertices.size()) {
        throw ArgumentException(Format("Mesh '{0}': {1} normals for {2} vertices.", name, normals.size(), vertices.size()));
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        throw ArgumentException(Format("Mesh '{0}': {1} uv for {2} vertices.", name, uv.size(), vertices.size()));
    }
}

} // namespace engine
