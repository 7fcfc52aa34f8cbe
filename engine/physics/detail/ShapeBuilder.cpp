/*
 * Turns a collider's plain shape data and its transform's scale into a Bullet shape with the scale
 * baked in, so nothing has to scale it later. Sizes use the absolute scale, while centres keep its
 * sign, so a mirrored object has its collider on the mirrored side. Meshes become either a convex
 * hull or a triangle surface.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine::physics {

namespace {

// Bullet's margins round a shape's corners; a thin box gets a margin no thicker than itself.
float BoxMargin(const Vector3& half) {
    const float smallest = std::min({half.x, half.y, half.z});
    // Smallest half extent 0.5 gives 0.1, clamped to 0.04; 0.1 gives 0.02; 0.00005 is raised to
    // 0.0001, then cut back to 0.00005.
    return std::min(std::clamp(smallest * 0.2f, 1e-4f, 0.04f), smallest);
}

std::unique_ptr<btCollisionShape> Hull(const Mesh& mesh, const Vector3& scale) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which is done once after the last point instead of
    // for each one.
    for (const Vector3& v : mesh.vertices) shape->addPoint(ToBt(Vector3::Scale(v, scale)), false);
    shape->recalcLocalAabb();
    shape->setMargin(0.005f);
    return shape;
}

void Triangles(const Mesh& mesh, const Vector3& scale, BuiltShape& out) {
    out.triangles = std::make_unique<btTriangleMesh>(true, false);
    const auto& vs = mesh.vertices;
    const auto& tris = mesh.triangles;
    // One or two indices left over at the end are ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        out.triangles->addTriangle(ToBt(Vector3::Scale(vs[tris[i]], scale)), ToBt(Vector3::Scale(vs[tris[i + 1]], scale)),
                                   ToBt(Vector3::Scale(vs[tris[i + 2]], scale)));
    }
    // The shape refers to the triangle mesh without owning it, so BuiltShape carries both and they
    // must be kept together.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
}

} // namespace

BuiltShape BuildShape(const ColliderShape& shape, const Vector3& scale, bool hull, int tag) {
    BuiltShape out;
    const Vector3 absScale = Abs(scale);
    switch (shape.kind) {
    case ColliderShapeKind::Box: {
        const Vector3 half = Vector3::Scale(shape.size, absScale) * 0.5f;
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        box->setMargin(BoxMargin(half));
        out.shape = std::move(box);
        // With size 2, centre 1 and scale -3 on an axis, the half extent is 3 and the centre -3.
        out.center = Vector3::Scale(shape.center, scale);
        break;
    }
    case ColliderShapeKind::Sphere: {
        // A sphere can't stretch, so the largest axis decides: radius 0.5 at scale (1, 2, -4)
        // becomes 2.
        const float r = shape.radius * std::max({absScale.x, absScale.y, absScale.z});
        out.shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
        out.center = Vector3::Scale(shape.center, scale);
        break;
    }
    case ColliderShapeKind::Capsule: {
        const float r = std::max(CapsuleScaledRadius(shape, scale), 1e-4f);
        // Bullet's capsule height is the distance between the cap centres, without the caps
        // themselves.
        const float h = CapsuleScaledHalfSegment(shape, scale) * 2.0f;
        switch (shape.direction) {
        case 0: out.shape = std::make_unique<btCapsuleShapeX>(r, h); break;
        case 2: out.shape = std::make_unique<btCapsuleShapeZ>(r, h); break;
        default: out.shape = std::make_unique<btCapsuleShape>(r, h); break;
        }
        out.center = Vector3::Scale(shape.center, scale);
        break;
    }
    case ColliderShapeKind::Mesh: {
        // The result has no shape here; callers must check for that, as CastRay does.
        if (!shape.mesh || shape.mesh->vertices.empty()) return out;
        // Vertices without triangles have no surface to build, so they become a hull as well. The
        // centre stays zero for both kinds, since the vertices already hold the position.
        if (hull || shape.convex || shape.mesh->triangles.empty()) {
            out.shape = Hull(*shape.mesh, scale);
        } else {
            Triangles(*shape.mesh, scale, out);
        }
        break;
    }
    }
    if (out.shape) out.shape->setUserIndex(tag);
    return out;
}

} // namespace engine::physics
