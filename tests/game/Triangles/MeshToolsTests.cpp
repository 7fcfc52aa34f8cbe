/*
 * Follows flat meshes on their way to saved assets: texture coordinates are derived from x and y,
 * side walls are extruded, a named copy with new normals is produced, and a saved file is read
 * back. The first tests work on meshes in memory, while the last needs the harness, an editor
 * session and an asset root. Index order matters throughout, because it decides which way a face
 * points and how the front and back vertices of a wall are paired.
 */
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/testing/Harness.h"
#include "game/Triangles/MeshAsset.h"
#include "game/Triangles/MeshExtruder.h"
#include "game/Triangles/SaveableMesh.h"
#include "game/Triangles/UVCreator.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Kestrane::Triangles;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

// One triangle wound clockwise seen from -z (facing the camera).
Mesh OneTriangle() {
    Mesh m;
    // The edges from the first vertex are (0, 1, 0) and (1, 0, 0); their cross product is (0, 0,
    // -1), which is the normal expected later.
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.triangles = {0, 1, 2};
    return m;
}

using engine::testing::ExpectNear;

} // namespace

TEST(UVCreator, MapsTheFiftyUnitSquareOntoZeroToOne) {
    Mesh m;
    // Each coordinate maps as (value + 25) / 50, so x = 50 gives 1.5 and y = -50 gives -0.5.
    // Nothing is clamped to the unit range, and z has no influence.
    m.vertices = {{-25, -25, 0}, {25, 25, 7}, {0, 0, 0}, {50, -50, 3}};
    const auto uvs = UVCreator::FlatXYMesh(&m);
    ASSERT_EQ(uvs.size(), 4u);
    ExpectNear(uvs[0], {0, 0}, 1e-6f);
    ExpectNear(uvs[1], {1, 1}, 1e-6f);
    ExpectNear(uvs[2], {0.5f, 0.5f}, 1e-6f);
    ExpectNear(uvs[3], {1.5f, -0.5f}, 1e-6f);
    EXPECT_TRUE(UVCreator::FlatXYMesh(nullptr).empty());
    Mesh empty;
    EXPECT_TRUE(UVCreator::FlatXYMesh(&empty).empty());
}

TEST(MeshExtruder, OneTriangleBecomesThreeOutwardWallsWithoutCaps) {
    Mesh flat = OneTriangle();
    flat.uv = UVCreator::FlatXYMesh(&flat);
    const auto extruded = MeshExtruder::ExtrudeFlatXYMesh(flat, 0.5f);
    ASSERT_EQ(extruded->vertices.size(), 6u);
    // The back copy of vertex i has index i + 3. An edge a-b yields a, a', b' and b', b, a, so
    // edge 0-1 becomes 0, 3, 4 and 4, 1, 0. The flat triangle 0, 1, 2 is absent because there are
    // no caps.
    EXPECT_EQ(extruded->triangles, (std::vector<int>{0, 3, 4, 4, 1, 0, 1, 4, 5, 5, 2, 1, 2, 5, 3, 3, 0, 2}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(extruded->vertices[i], flat.vertices[i]);
        EXPECT_EQ(extruded->vertices[3 + i], flat.vertices[i] + Vector3(0, 0, 0.5f));
        ExpectNear(extruded->uv[i], flat.uv[i], 1e-6f);
        ExpectNear(extruded->uv[3 + i], flat.uv[i] + Vector2(0.01f, 0.01f), 1e-6f);
    }
    ExpectNear(extruded->uv[3], {0.51f, 0.51f}, 1e-6f); // the back copy of (0, 0, 0)
    EXPECT_NO_THROW(extruded->Validate());

    // Every wall lies along z and faces away from the triangle.
    const Vector3 centre(1.0f / 3, 1.0f / 3, 0.25f);
    // The reference point is the triangle's centroid at half the depth of 0.5, so it lies inside
    // the solid and outward can be judged from it.
    ASSERT_EQ(extruded->normals.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const Vector3 n = extruded->normals[i];
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
        // The walls run parallel to z, so even a normal averaged over two neighbouring walls has
        // no z part.
        EXPECT_NEAR(n.z, 0.0f, 1e-6f);
        EXPECT_GT(Vector3::Dot(n, extruded->vertices[i] - centre), 0.0f) << "vertex " << i;
    }
    // Checks the winding apart from the stored normals: the cross product follows the index order,
    // and a positive dot product means that the face turns away from the centre.
    for (int t = 0; t < extruded->TriangleCount(); ++t) {
        const Vector3 a = extruded->vertices[extruded->triangles[3 * t]];
        const Vector3 face = Vector3::Cross(extruded->vertices[extruded->triangles[3 * t + 1]] - a,
                                            extruded->vertices[extruded->triangles[3 * t + 2]] - a);
        const Vector3 mid = (a + extruded->vertices[extruded->triangles[3 * t + 1]] +
                             extruded->vertices[extruded->triangles[3 * t + 2]]) / 3.0f;
        EXPECT_GT(Vector3::Dot(face, mid - centre), 0.0f) << "triangle " << t << " faces outward";
    }
    EXPECT_EQ(flat.triangles.size(), 3u) << "the flat mesh is left alone";
}

TEST(MeshExtruder, SharedEdgesGetTwoOppositeWallsAndNoUVsStayNone) {
    Mesh flat;
    flat.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    flat.triangles = {0, 1, 2, 0, 2, 3};
    const auto extruded = MeshExtruder::ExtrudeFlatXYMesh(flat, 2.0f);
    // Two triangles have three edges each, and each edge makes two wall triangles, hence 12. The
    // shared edge is not merged or dropped.
    EXPECT_EQ(extruded->TriangleCount(), 12);
    EXPECT_TRUE(extruded->uv.empty());
    // The diagonal 0-2 appears as a wall from each triangle, wound opposite ways.
    auto hasTriangle = [&](int a, int b, int c) {
        for (int t = 0; t < extruded->TriangleCount(); ++t) {
            const int* tri = &extruded->triangles[3 * t];
            // Tries all three rotations, so the starting corner does not matter, while a triangle
            // wound the other way does not match.
            for (int r = 0; r < 3; ++r)
                if (tri[r] == a && tri[(r + 1) % 3] == b && tri[(r + 2) % 3] == c) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasTriangle(2, 6, 4)); // first triangle's edge c-a: c, c', a'
    EXPECT_TRUE(hasTriangle(0, 4, 6)); // second triangle's edge a-b: a, a', b'

    Mesh broken;
    broken.vertices = {{0, 0, 0}};
    // Index 5 lies beyond the single vertex, and the extruder must refuse it with an exception.
    broken.triangles = {0, 0, 5};
    EXPECT_THROW((void)MeshExtruder::ExtrudeFlatXYMesh(broken, 1.0f), engine::ArgumentException);
}

TEST(SaveableMesh, OutputIsAFreshNamedCopyWithRecalculatedNormals) {
    auto source = std::make_shared<Mesh>(OneTriangle());
    // These normals are not of unit length, so they cannot result from a recalculation. They would
    // reveal both a plain copy in the output and a write to the source.
    source->normals = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    SaveableMesh saveable(source, "LightTheWay");
    saveable.SetUVs(UVCreator::FlatXYMesh(source.get()));
    EXPECT_EQ(saveable.Vertices(), source->vertices);
    EXPECT_EQ(saveable.Triangles(), source->triangles);

    const auto out = saveable.Output();
    EXPECT_NE(out, source);
    EXPECT_EQ(out->name, "LightTheWay");
    EXPECT_EQ(out->vertices, source->vertices);
    EXPECT_EQ(out->uv.size(), 3u);
    for (const Vector3& n : out->normals) EXPECT_EQ(n, Vector3(0, 0, -1)) << "faces the camera at -z";
    EXPECT_EQ(source->normals[0], Vector3(9, 9, 9));
    EXPECT_THROW(SaveableMesh(nullptr, "x"), engine::ArgumentNullException);
}

TEST(MeshAsset, SavedMeshLoadsBackAndBadFilesAreRefused) {
    engine::testing::Harness h;
    using Quintaro::PlatformAware::BuildSafeEditorTools;
    // Both settings come before the first save, since the save and the path lookups below work
    // with paths that start with Assets. The root is placed below the persistent data folder.
    BuildSafeEditorTools::SetEditorSession(true);
    BuildSafeEditorTools::SetAssetRoot(engine::Application::PersistentDataPath() + "/Assets");
    Mesh flat = OneTriangle();
    flat.uv = UVCreator::FlatXYMesh(&flat);
    const auto mesh = SaveableMesh(std::make_shared<Mesh>(flat), "Box").Output();
    const std::string path = "Assets/__SectionMetadata/_Generated/CollisionMeshes/Box.asset";
    (void)BuildSafeEditorTools::SaveOverExistingAsset(mesh, path);

    const auto loaded = LoadMeshAsset(path);
    EXPECT_EQ(loaded->name, "Box");
    EXPECT_EQ(loaded->vertices, mesh->vertices);
    EXPECT_EQ(loaded->triangles, mesh->triangles);
    EXPECT_EQ(loaded->normals, mesh->normals);
    // Compared exactly: a coordinate such as (1 + 25) / 50 = 0.52 has no exact binary form, yet
    // must come back from the file as the same float.
    EXPECT_EQ(loaded->uv, mesh->uv);

    EXPECT_THROW((void)LoadMeshAsset("Assets/none.asset"), engine::ArgumentException);
    std::string error;
    const std::string file = BuildSafeEditorTools::AssetFilePath("Assets/bad.asset");
    // The file is well-formed, but index 3 is out of range for one vertex. The write is asserted
    // because a missing file throws the same exception type and would hide a failed setup.
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(file, R"({"name":"x","vertices":[[0,0,0]],"triangles":[0,0,3]})", error));
    EXPECT_THROW((void)LoadMeshAsset("Assets/bad.asset"), engine::ArgumentException);
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(file, "{not json", error));
    EXPECT_THROW((void)LoadMeshAsset("Assets/bad.asset"), engine::ArgumentException);
}
