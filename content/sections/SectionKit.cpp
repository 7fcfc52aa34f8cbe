/*
 * Builds the shared pieces of a section as small object trees: a parentless root, then boxes,
 * zones, camera, light and entrance hung below it. Anything drawn as a box goes through one shared
 * unit cube, sized by the scale of a child object, so colliders and gameplay components sit on an
 * object whose own scale stays free. The tile drawer works in two stages, making one cube per
 * painted cell on its first frame and then copying the tilemap's cell matrices onto those cubes
 * every frame.
 */
#include "content/sections/SectionKit.h"

#include "content/ContentKit.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "library/Runtime/Animators/BounceLightValues.h"
#include "library/Runtime/Animators/BounceRotator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Mechanics/Zones/DeathZone.h"

namespace Kestrane::Content::Sections {

// Built on the first call and handed out by pointer afterwards, so a change to its vertices would
// show in every look and tile. Six faces give 24 vertices and 36 triangle indices.
std::shared_ptr<engine::Mesh> CubeMesh() {
    static const std::shared_ptr<engine::Mesh> cube = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->name = "SectionCube";
        // Four vertices per face so each face keeps its own normal.
        const engine::Vector3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const engine::Vector3& normal : n) {
            // Two axes spanning the face, ordered so the triangles wind the same way for each.
            const engine::Vector3 u = std::abs(normal.y) > 0.5f ? engine::Vector3{1, 0, 0} : engine::Vector3{0, 1, 0};
            // Since v is normal x u, u x v gives the normal back on all six faces, which is why
            // one index pattern winds them all alike.
            const engine::Vector3 v = engine::Vector3::Cross(normal, u);
            // Must be read before the four pushes: it is the index of this face's first vertex, 0
            // for the first face and 20 for the last.
            const int base = static_cast<int>(m->vertices.size());
            const engine::Vector3 c = normal * 0.5f;
            m->vertices.push_back(c - u * 0.5f - v * 0.5f);
            m->vertices.push_back(c + u * 0.5f - v * 0.5f);
            m->vertices.push_back(c + u * 0.5f + v * 0.5f);
            m->vertices.push_back(c - u * 0.5f + v * 0.5f);
            for (int i = 0; i < 4; ++i) m->normals.push_back(normal);
            m->uv.insert(m->uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            m->triangles.insert(m->triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        m->Validate();
        return m;
    }();
    return cube;
}

// Each call makes a new material, so recolouring one object leaves the others alone.
std::shared_ptr<engine::Material> Colour(const engine::Color& c) {
    auto m = std::make_shared<engine::Material>("Lit");
    m->SetMainTexture(SurfaceGrain());
    m->SetColor(engine::Material::MAIN_COLOR, c);
    return m;
}

std::shared_ptr<engine::Sprite> SolidSprite(const engine::Color& c) {
    constexpr int SIDE = 8;
    auto texture = std::make_shared<engine::Texture2D>(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) texture->SetPixel(x, y, c);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, SIDE, SIDE}, {0.5f, 0.5f}, SIDE);
}

// Looks only at direct children of the root for the holder. The first call creates it and later
// calls reuse it.
engine::GameObject& Prefab(engine::Transform& root, const std::string& name) {
    engine::GameObject* holder = nullptr;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (root.GetChild(i).GetGameObject().GetName() == "Prefabs") holder = &root.GetChild(i).GetGameObject();
    if (holder == nullptr) holder = &engine::CreateObject("Prefabs", &root);
    return engine::CreateTemplate(name, &holder->GetTransform());
}

// The size is in the parent's local units, so it grows with the parent's scale: the scarab boss
// has a 1.2 box at scale 3, which makes it 3.6 wide. A box together with a DeathZone is also what
// AddSectionAssists looks for when it hands out tuners.
void KillZone(engine::Transform& parent, float size) {
    engine::GameObject& o = engine::CreateObject(parent.GetGameObject().GetName() + "Kill", &parent);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize({size, size, size});
    box.SetIsTrigger(true);
    o.AddComponent<Mechanics::Zones::DeathZone>();
}

// The painted cells are read once, here, so the map must be filled before the first frame; a cell
// painted later gets no cube.
void TileLooks::OnFirstFrame() {
    engine::Tilemap* map = GetComponent<engine::Tilemap>();
    if (map == nullptr) {
        engine::Log::ErrorFormat("TileLooks on {0} has no Tilemap to draw.", GetGameObject().GetName());
        SetEnabled(false);
        return;
    }
    for (const engine::Vector3Int& cell : map->PaintedCells()) {
        engine::GameObject& cube = engine::CreateObject(engine::Format("Tile{0}_{1}", cell.x, cell.y), &GetTransform());
        cube.AddComponent<engine::MeshFilter>().SharedMesh = CubeMesh();
        // The qualifier is needed because the member Colour hides the function of the same name.
        cube.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Sections::Colour(Colour));
        m_cubes.emplace_back(cell, &cube.GetTransform());
    }
    // Places the cubes at once, so they don't sit unplaced at the parent's origin until the next
    // update.
    OnFrame();
}

void TileLooks::OnFrame() {
    engine::Tilemap* map = GetComponent<engine::Tilemap>();
    if (map == nullptr) return;
    for (auto& [cell, handle] : m_cubes) {
        engine::Transform* cube = handle.Get();
        // A cube may be destroyed on its own; its handle then gives null and the other cubes carry
        // on.
        if (cube == nullptr) continue;
        const engine::Matrix4x4 m = map->GetTransformMatrix(cell);
        // Cell (0, 9) has its centre at (0.5, 9.5); the cell's matrix then moves the cube from
        // there.
        const engine::Vector3 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
        cube->SetLocalPosition(centre + m.GetPosition());
        cube->SetLocalRotation(m.Rotation());
        const engine::Vector3 s = m.LossyScale();
        // A flipped tile can have a negative scale, which would turn the cube inside out, so only
        // the size is kept: -1 with a Fill of 0.9 gives 0.9.
        cube->SetLocalScale({std::abs(s.x) * Fill, std::abs(s.y) * Fill, std::abs(s.z) * Fill});
    }
}

// The name must match the scene's SceneIndexes name and the root must stay parentless, because
// RegisterSectionScenes finds it by both.
engine::GameObject& MakeRoot(const std::string& sectionName) {
    engine::GameObject& root = engine::CreateObject(sectionName);
    root.AddComponent<Physics2D3D::SceneRoot>();
    return root;
}

// Child order matters to callers: StaircaseServants takes child 0 of an Enemy as the part to flip,
// which is the look only because Enemy calls this before KillZone.
void AddLook(engine::GameObject& o, const engine::Vector3& size, const engine::Color& colour) {
    engine::GameObject& look = engine::CreateObject(o.GetName() + "Look", &o.GetTransform());
    look.GetTransform().SetLocalScale(size);
    look.AddComponent<engine::MeshFilter>().SharedMesh = CubeMesh();
    look.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Colour(colour));
}

// The size goes to the collider and the look separately, never to the object's scale, so children
// added to a block are not stretched. A block that is not solid has no collider and does not widen
// the area measured by AreaMesh.
engine::GameObject& Block(engine::Transform& parent, const std::string& name, const engine::Vector3& at,
                          const engine::Vector3& size, const engine::Color& colour, bool solid) {
    engine::GameObject& o = engine::CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    if (solid) o.AddComponent<engine::BoxCollider>().SetSize(size);
    AddLook(o, size, colour);
    return o;
}

void SectionCamera(engine::Transform& root, engine::GameObject& hero) {
    constexpr float CAMERA_DISTANCE = 16.0f;
    engine::GameObject& cam = engine::CreateObject("Section Camera", &root);
    // Starts at the same distance the transposer is told to keep, so the two must change together.
    cam.GetTransform().SetLocalPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
    auto& vcam = cam.AddComponent<engine::VirtualCamera>();
    vcam.Priority = 10;
    vcam.Follow = &hero.GetTransform();
    cam.AddComponent<engine::FramingTransposer>().CameraDistance = CAMERA_DISTANCE;
    // The view nods with the beat.
    auto& nod = cam.AddComponent<Quintaro::Animators::BounceRotator>();
    nod.UseMetronome = true;
    nod.Amount = {1.5f, 1.5f, 0.0f};
}

void HeroLight(engine::GameObject& hero) {
    engine::GameObject& o = engine::CreateObject("Realtime Light", &hero.GetTransform());
    auto& light = o.AddComponent<engine::Light>();
    light.Type = engine::LightType::Point;
    light.Intensity = 4.0f;
    light.Range = 5.0f;
    light.LightColor = {1.0f, 0.85f, 0.6f, 1.0f};
    auto& glow = o.AddComponent<Quintaro::Animators::BounceLightValues>();
    glow.UseMetronome = true;
    glow.TimeFactor = 4.0f;
    glow.RadiusAmount = 1.0f;
    glow.IntensityAmount = 1.5f;
}

Mechanics::Zones::ExitZone& Exit(engine::Transform& parent, const engine::Vector3& at, const engine::Vector3& size,
                                 Kestrane::Sections::ExitDestinations id) {
    auto& exit = ZoneBox<Mechanics::Zones::ExitZone>(parent, "Exit", at, size, {0.2f, 1.0f, 0.4f, 0.5f});
    exit.ExitId = id;
    return exit;
}

// The holder is created without an offset, so the position given is in the root's frame, as it is
// for Hero.
Kestrane::Sections::HeroEntrancer& Entrance(engine::Transform& root, engine::GameObject& hero, const engine::Vector3& at) {
    engine::GameObject& entrances = engine::CreateObject("Entrances", &root);
    engine::GameObject& zero = engine::CreateObject("Entrance0", &entrances.GetTransform());
    zero.GetTransform().SetLocalPosition(at);
    auto& entrancer = entrances.AddComponent<Kestrane::Sections::HeroEntrancer>();
    entrancer.HeroInSection = &hero;
    entrancer.DefaultEntrance = &zero.GetTransform();
    return entrancer;
}

// The bounds are the inner faces and the thickness t grows outwards. For -6 to 6 by -6 to 44 with
// t = 1, the floor is 14 wide at y = -6.5 and the walls are 50 tall at x = -6.5 and 6.5.
void Frame(engine::Transform& parent, float minX, float maxX, float minY, float maxY, const engine::Color& colour,
           float t) {
    const float w = maxX - minX;
    const float h = maxY - minY;
    const float cx = (minX + maxX) * 0.5f;
    const float cy = (minY + maxY) * 0.5f;
    const float depth = 2.0f;
    // Floor and ceiling run t past each side to fill the corners, so the walls need only the inner
    // height and don't overlap them.
    Block(parent, "Floor", {cx, minY - t * 0.5f, 0}, {w + 2 * t, t, depth}, colour);
    Block(parent, "Ceiling", {cx, maxY + t * 0.5f, 0}, {w + 2 * t, t, depth}, colour);
    Block(parent, "WallLeft", {minX - t * 0.5f, cy, 0}, {t, h, depth}, colour);
    Block(parent, "WallRight", {maxX + t * 0.5f, cy, 0}, {t, h, depth}, colour);
}

} // namespace Kestrane::Content::Sections
