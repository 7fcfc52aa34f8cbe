/*
 * Gives a section its walls: tiles to look at, and a 3D mesh collider whose shape is read from a
 * shipped asset. TileArena draws a rectangular ring of tiles and hands it to BakedWalls, which
 * adds the 2D collider parts in a switched-off state and sets up the 3D collider beside them. The
 * section's enum name picks the mesh file, so the two have to agree. Nothing here works the mesh
 * out from the tiles, so changed arena bounds also need a matching asset.
 */
#include "content/sections/BakedWalls.h"

#include "content/Content.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "content/sections/SectionKit.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "game/Mosaics/ObstacleTile.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "game/AssetUtils/AssetPaths.h"
#include "game/Physics2D3D/Convert2Dto3DCollider.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/Sections/SectionAssetsSO.h"
#include "game/Triangles/MeshAsset.h"

#include <exception>
#include <map>

namespace Kestrane::Content::Sections {

std::shared_ptr<engine::Mesh> ShippedCollisionMesh(const std::string& sectionName) {
    // Read once per run: every load of the section shares the mesh, which nothing changes.
    static std::map<std::string, std::shared_ptr<engine::Mesh>> loaded;
    // A null entry counts as found, so a mesh that failed to load is not read again on the next
    // load of the section.
    if (auto it = loaded.find(sectionName); it != loaded.end()) return it->second;
    const std::string file = ContentAssetFile(std::string(AssetUtils::AssetPaths::GeneratedAssetBasePath) + "CollisionMeshes/" +
                                              sectionName + ".asset");
    std::shared_ptr<engine::Mesh> mesh;
    try {
        const auto text = engine::Files::ReadAllText(file);
        // Thrown so that an unreadable file ends in the same handler as one that does not parse:
        // an error in the log and a null mesh.
        if (!text) throw engine::ArgumentException("it cannot be read");
        mesh = std::make_shared<engine::Mesh>(nlohmann::json::parse(*text).get<engine::Mesh>());
    } catch (const std::exception& e) {
        engine::Log::Error("The collision mesh of " + sectionName + " is missing (" + file + "): " + e.what());
        mesh = nullptr;
    }
    loaded[sectionName] = mesh;
    return mesh;
}

// Expects `tiles` to carry the tilemap. `root` may lack a SceneRoot, and a config it already has
// is left alone. The namespace is spelled out as Kestrane::Sections because plain Sections would
// mean Content::Sections here.
void BakedWalls(engine::GameObject& root, engine::GameObject& tiles, Kestrane::Sections::SceneIndexes section) {
    auto* sceneRoot = root.GetComponent<Physics2D3D::SceneRoot>();
    if (sceneRoot != nullptr && !sceneRoot->SectionConfig) {
        sceneRoot->SectionConfig = std::make_shared<Kestrane::Sections::SectionAssetsSO>();
        sceneRoot->SectionConfig->SceneIndex = section;
    }
    auto& tileCollider = tiles.AddComponent<engine::TilemapCollider2D>();
    tileCollider.usedByComposite = true;
    // The 2D parts stay out of play: the collider is off, the body is not simulated and the
    // composite generates only on request. They are there as the source that the converter below
    // is pointed at.
    tileCollider.SetEnabled(false);
    auto& body = tiles.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::RigidbodyType2D::Static;
    body.simulated = false;
    auto& composite = tiles.AddComponent<engine::CompositeCollider2D>();
    composite.geometryType = engine::CompositeCollider2D::GeometryType::Polygons;
    composite.generationType = engine::CompositeCollider2D::GenerationType::Manual;

    engine::GameObject& collision = engine::CreateObject("Physics2D3D Collider", &root.GetTransform());
    auto& walls = collision.AddComponent<engine::MeshCollider>();
    // Without a mesh the section still builds, but this collider is given no shape; the reason is
    // already in the log.
    if (auto mesh = ShippedCollisionMesh(engine::EnumName(section))) walls.SetSharedMesh(mesh);
    auto& bake = collision.AddComponent<Physics2D3D::Convert2Dto3DCollider>();
    bake.TilemapCollider = &tileCollider;
    bake.EnableInfoDebugs = false;
    collision.AddComponent<Physics2D3D::SectionHeroBoundsChecker>();
}

namespace {
// Adds nothing to ObstacleTile; the name and sprite are set for each arena in TileArena.
class ArenaStone final : public Mosaics::ObstacleTile {};
} // namespace

// The open area runs from the minimum up to but not including the maximum, and the ring lies just
// outside it. With x from -10 to 10 and y from -6 to 6, 20 by 12 cells stay open, the side walls
// stand in columns -11 and 10, and the ring takes 22 * 14 - 20 * 12 = 68 tiles.
void TileArena(engine::GameObject& root, int minX, int maxX, int minY, int maxY, const engine::Color& colour,
               Kestrane::Sections::SceneIndexes section) {
    engine::GameObject& grid = engine::CreateObject("Tilemap Grid", &root.GetTransform());
    grid.AddComponent<engine::Grid>();
    engine::GameObject& walls = engine::CreateObject("Wall Tilemap", &grid.GetTransform());
    auto& map = walls.AddComponent<engine::Tilemap>();
    walls.AddComponent<engine::TilemapRenderer>();
    // One tile object serves the whole ring, so a change to it concerns every cell.
    auto stone = std::make_shared<ArenaStone>();
    stone->Name = "Arena Stone";
    stone->sprite = SolidSprite(colour);
    for (int x = minX - 1; x <= maxX; ++x)
        for (int y = minY - 1; y <= maxY; ++y)
            if (x == minX - 1 || x == maxX || y == minY - 1 || y == maxY) map.SetTile({x, y, 0}, stone);
    BakedWalls(root, walls, section);
}

} // namespace Kestrane::Content::Sections
