/*
 * Projects the vertices of a sprite onto the collider in front of an object and checks the mesh,
 * material and error handling that result. The fixture builds the object, its MeshFilter, its
 * MeshRenderer and the component inside one World build, so the outcome can be read as soon as the
 * helper returns. A wall has to be created before the glyph, because the mesh is made when the
 * component switches on. The fixture's glyphs share one material, so what one of them writes to it
 * is visible through the others.
 */
#include "game/StoneCarving/GlyphSpriteRenderer.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using Kestrane::StoneCarving::GlyphSpriteRenderer;

namespace {

// A unit square sprite centred on its pivot: vertices (+-0.5, +-0.5).
std::shared_ptr<Sprite> SquareSprite() {
    // 64 pixels at 64 pixels per unit make a sprite one unit wide, and the middle pivot puts its
    // corners half a unit to each side.
    auto texture = std::make_shared<Texture2D>(64, 64);
    return Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 64.0f);
}

// The near face lies half the size in front of the centre: a centre at z = 5.5 with depth 1 puts
// it at z = 5.
GameObject& Wall(const Vector3& center, const Vector3& size) {
    GameObject& wall = CreateObject("wall");
    wall.GetTransform().SetPosition(center);
    wall.AddComponent<BoxCollider>().SetSize(size);
    return wall;
}

struct GlyphFixture : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<Material> material = std::make_shared<Material>("Carved/Glyph");

    GlyphSpriteRenderer& Glyph(const std::string& name, std::shared_ptr<Sprite> sprite, const Vector3& at = Vector3::Zero(),
                               const Quaternion& rotation = Quaternion::Identity(), bool withMaterial = true) {
        GlyphSpriteRenderer* glyph = nullptr;
        // The sprite and material are set after AddComponent but still inside the build, so they
        // are in place when the component switches on.
        World::Current().Build([&] {
            GameObject& o = CreateObject(name);
            o.GetTransform().SetPositionAndRotation(at, rotation);
            o.AddComponent<MeshFilter>();
            o.AddComponent<MeshRenderer>();
            glyph = &o.AddComponent<GlyphSpriteRenderer>();
            glyph->SpriteToRender = std::move(sprite);
            glyph->MaterialToRender = withMaterial ? material : nullptr;
        });
        return *glyph;
    }
    // Dereferences the filter and its mesh unchecked, so call it only for a glyph whose mesh was
    // built; the failure test reads SharedMesh itself.
    static Mesh& MeshOf(const GlyphSpriteRenderer& g) { return *g.GetGameObject().GetComponent<MeshFilter>()->SharedMesh; }
};

using engine::testing::WithinDistance;

} // namespace

TEST_F(GlyphFixture, VerticesLandOnTheSurfaceAheadPulledBackAndMissesFallToTheOrigin) {
    Wall(Vector3(5, 0, 5.5f), Vector3(10, 10, 1));  // front face at z = 5, only for x >= 0
    auto sprite = SquareSprite();
    GlyphSpriteRenderer& glyph = Glyph("glyph", sprite);
    const Mesh& mesh = MeshOf(glyph);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0], Vector3::Zero()) << "(-0.5, -0.5) misses the wall";
    // The surface at z = 5 less a pull-back of 0.01 gives 4.99.
    EXPECT_TRUE(WithinDistance(mesh.vertices[1], Vector3(0.5f, -0.5f, 4.99f)));
    EXPECT_EQ(mesh.vertices[2], Vector3::Zero());
    EXPECT_TRUE(WithinDistance(mesh.vertices[3], Vector3(0.5f, 0.5f, 4.99f)));
    EXPECT_EQ(mesh.triangles, std::vector<int>(sprite->Triangles().begin(), sprite->Triangles().end()));
    EXPECT_EQ(mesh.uv, sprite->UV());
    EXPECT_TRUE(mesh.normals.empty());
    EXPECT_NO_THROW(mesh.Validate());

    glyph.SetEnabled(false);
    glyph.SetEnabled(true);
    EXPECT_NE(&MeshOf(glyph), &mesh) << "a new mesh at each switch-on";
}

TEST_F(GlyphFixture, OffsetsRunAlongTheWorldAxesWhateverTheObjectFaces) {
    Wall(Vector3(10.5f, 0, 0), Vector3(1, 100, 100));  // face at x = 10
    GlyphSpriteRenderer& glyph = Glyph("glyph", SquareSprite(), Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
    // The result is relative to the object's position but not turned back by its rotation: x is 10
    // - 1 - 0.01 = 8.99, and y keeps the plain offset of -0.5. The x offset drops out because the
    // object looks along x.
    EXPECT_TRUE(WithinDistance(glyph.CalculateVertexPosition(0.5f, -0.5f), Vector3(8.99f, -0.5f, 0)));
    EXPECT_TRUE(WithinDistance(glyph.CalculateVertexPosition(-0.5f, 0.5f), Vector3(8.99f, 0.5f, 0)));
}

TEST_F(GlyphFixture, TheMaterialIsSharedSoTheLastSwitchedOnSpriteShowsOnBoth) {
    auto first = SquareSprite();
    auto second = SquareSprite();
    GlyphSpriteRenderer& a = Glyph("a", first);
    GlyphSpriteRenderer& b = Glyph("b", second);
    auto* rendererA = a.GetGameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(rendererA->SharedMaterial(), material);
    EXPECT_FALSE(rendererA->HasOwnMaterial());
    // The second glyph was built last, so its texture replaced the first one in the common
    // material.
    EXPECT_EQ(material->MainTexture(), second->GetTexture());
    EXPECT_EQ(b.GetGameObject().GetComponent<MeshRenderer>()->SharedMaterial()->MainTexture(), second->GetTexture());
}

TEST_F(GlyphFixture, AMissingReferenceIsLoggedOnceAndSwitchesTheComponentOffUntouched) {
    struct Case {
        bool material, sprite;
        const char* error;
    };
    // With both references missing, only the material error is expected, so the material has to be
    // checked before the sprite.
    for (const Case& c : {Case{false, false, "Material is null"}, Case{false, true, "Material is null"},
                          Case{true, false, "Sprite is null"}}) {
        SCOPED_TRACE(c.error);
        // The harness outlives the loop, so errors of an earlier case would otherwise add to this
        // count.
        h.ClearLogs();
        GlyphSpriteRenderer& glyph =
            Glyph("glyph", c.sprite ? SquareSprite() : nullptr, Vector3::Zero(), Quaternion::Identity(), c.material);
        EXPECT_FALSE(glyph.GetEnabled());
        EXPECT_EQ(h.CountLogs(LogType::Error), 1) << "only the first failure is logged";
        EXPECT_TRUE(h.HasLog(c.error));
        // In the last case a material is given, so this also shows that nothing was written to it
        // before the sprite check failed.
        EXPECT_EQ(material->MainTexture(), nullptr);
        EXPECT_EQ(glyph.GetGameObject().GetComponent<MeshRenderer>()->SharedMaterial(), nullptr);
        EXPECT_EQ(glyph.GetGameObject().GetComponent<MeshFilter>()->SharedMesh, nullptr);
    }
}
