/*
 * Builds the visible pieces that scenes are put together from: coloured boxes, and a camera that
 * carries its own screen wipe. DrawnBox joins the one shared cube mesh with a new material from
 * FlatColour, which in turn uses the one shared grain texture. MainCamera makes its wipe rows with
 * DrawnBox too. The mesh and texture are created on first use and kept for the run, so changing
 * either one alters every box.
 */
#include "content/ContentKit.h"

#include "content/Album.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/TransitionWipes/SlidingRows.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::Content {

std::shared_ptr<engine::Mesh> UnitCube() {
    static const std::shared_ptr<engine::Mesh> cube = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->name = "ContentCube";
        // Four vertices per face, so each face keeps its own normal.
        const engine::Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const engine::Vector3& n : normals) {
            // The second axis must not be parallel to the normal, or the cross product would be
            // zero; the top and bottom faces therefore use x instead of y.
            const engine::Vector3 u = std::abs(n.y) > 0.5f ? engine::Vector3{1, 0, 0} : engine::Vector3{0, 1, 0};
            const engine::Vector3 v = engine::Vector3::Cross(n, u);
            const int base = static_cast<int>(m->vertices.size());
            // The face centre lies half a unit out, so the cube spans -0.5 to 0.5 and a box's
            // scale equals its size. For the +x face, u is +y, v is +z and the first corner is
            // (0.5, -0.5, -0.5).
            const engine::Vector3 c = n * 0.5f;
            m->vertices.push_back(c - u * 0.5f - v * 0.5f);
            m->vertices.push_back(c + u * 0.5f - v * 0.5f);
            m->vertices.push_back(c + u * 0.5f + v * 0.5f);
            m->vertices.push_back(c - u * 0.5f + v * 0.5f);
            for (int i = 0; i < 4; ++i) m->normals.push_back(n);
            m->uv.insert(m->uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            // Both triangles run 0-2-1 and 0-3-2, the same turn about the normal on all six faces.
            // Reordering one of them would flip it against the rest.
            m->triangles.insert(m->triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        m->Validate();
        return m;
    }();
    return cube;
}

std::shared_ptr<engine::Texture2D> SurfaceGrain() {
    static const std::shared_ptr<engine::Texture2D> grain = [] {
        constexpr int SIDE = 64;
        auto texture = std::make_shared<engine::Texture2D>(SIDE, SIDE);
        texture->name = "SurfaceGrain";
        // A fixed hash, not the shared generator: the content's look never shifts the game's draws.
        auto hash = [](int x, int y) {
            // Unsigned arithmetic wraps by definition, so the pattern is the same on each run. The
            // low 16 bits are scaled to 0..1.
            uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
        };
        // Blends the hashes of the four surrounding grid corners. With cell 16 and x = 60, x0 is 3
        // and fx is 0.75, and the right-hand corner, column 4, wraps to column 0.
        auto smooth = [&](float x, float y, int cell) {
            const int x0 = static_cast<int>(x) / cell, y0 = static_cast<int>(y) / cell;
            const float fx = (x - static_cast<float>(x0 * cell)) / static_cast<float>(cell);
            const float fy = (y - static_cast<float>(y0 * cell)) / static_cast<float>(cell);
            const int n = SIDE / cell;  // wraps, so the grain tiles
            // The cell * 1000 offset gives each grid size its own hash inputs, apart from the
            // 0..63 used for the pits.
            auto at = [&](int i, int j) { return hash((i % n + n) % n + cell * 1000, (j % n + n) % n); };
            const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
            const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
            return a + (b - a) * fy;
        };
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                // The weights add up to 1, so v stays within 0..1 until a pit lowers it; the clamp
                // below catches a negative result. Shade thus runs from 0.74 to 1.
                float v = 0.55f * smooth(fx, fy, 16) + 0.3f * smooth(fx, fy, 8) + 0.15f * smooth(fx, fy, 4);
                if (hash(x, y) > 0.97f) v -= 0.35f;  // pits
                const float shade = 0.74f + 0.26f * std::clamp(v, 0.0f, 1.0f);
                texture->SetPixel(x, y, engine::Color(shade, shade * 0.985f, shade * 0.96f, 1.0f));
            }
        }
        texture->Apply();
        return texture;
    }();
    return grain;
}

// Each call returns a new material, so a caller can change one box's shader, as BuildDesert does
// for the sand, without touching other boxes.
std::shared_ptr<engine::Material> FlatColour(const engine::Color& c) {
    auto m = std::make_shared<engine::Material>("Lit");
    m->SetMainTexture(SurfaceGrain());
    m->SetColor(engine::Material::MAIN_COLOR, c);
    m->SetColor("_BaseColor", c);
    return m;
}

engine::GameObject& DrawnBox(engine::Transform* parent, const std::string& name, const engine::Vector3& at,
                             const engine::Vector3& size, const engine::Color& colour) {
    engine::GameObject& o = engine::CreateObject(name, parent);
    // Position and size are relative to the parent, so a scaled parent also scales the box.
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(size);
    o.AddComponent<engine::MeshFilter>().SharedMesh = UnitCube();
    o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(FlatColour(colour));
    return o;
}

engine::GameObject& MainCamera(const engine::Vector3& at) {
    engine::GameObject& o = engine::CreateObject("Main Camera");
    o.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    o.GetTransform().SetPosition(at);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.ClearFlags = engine::CameraClearFlags::SolidColor;
    camera.BackgroundColor = {0.09f, 0.07f, 0.12f, 1.0f};

    // Eight rows, one unit in front of the camera, each a little taller and wider than its
    // share of the view (60 degrees high, up to 21:9 wide), so together they hide everything.
    engine::GameObject& wipe = engine::CreateObject("Scene Wipe", &o.GetTransform());
    // Parented to the camera, the rows follow it when it moves or sways.
    wipe.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    constexpr int ROWS = 8;
    constexpr float VIEW_HEIGHT = 1.16f;
    const float rowHeight = VIEW_HEIGHT / ROWS;
    std::vector<engine::Handle<engine::Transform>> rows;
    for (int i = 0; i < ROWS; ++i) {
        // Rows are centred in their shares from the top down: each share is 0.145 high, so y goes
        // from 0.5075 for row 0 to -0.5075 for row 7. The 1.05 factor below makes neighbours
        // overlap, leaving no gaps.
        const float y = VIEW_HEIGHT * 0.5f - rowHeight * (static_cast<float>(i) + 0.5f);
        // Alternate rows differ in brightness so that they can be told apart: red is 0.36 on even
        // rows and 0.51 on odd ones.
        const float shade = 0.12f + 0.05f * static_cast<float>(i % 2);
        engine::GameObject& row = DrawnBox(&wipe.GetTransform(), "Row " + std::to_string(i), {0.0f, y, 0.0f},
                                           {2.8f, rowHeight * 1.05f, 0.01f}, {0.75f * shade * 4.0f, 0.55f * shade * 4.0f, shade, 1.0f});
        rows.emplace_back(&row.GetTransform());
    }
    auto& sound = wipe.AddComponent<engine::AudioSource>();
    sound.PlayOnAwake = false;
    sound.Loop = false;
    auto& sliding = wipe.AddComponent<TransitionWipes::SlidingRows>();
    sliding.SlidingSound = WipeSlideSound();
    sliding.Rows = std::move(rows);
    // A row 2.8 wide centred at x = 3 starts at 1.6, beyond the view's half width of about 1.35 at
    // 21:9.
    sliding.OffscreenX = 3.0f;
    sliding.SlideTime = 0.8f;
    sliding.RowTimeOffset = 0.08f;
    return o;
}

// Mood is read here rather than when the component is added, because BuildBootScene fills it in
// after AddComponent returns.
void PutMoodOnStart::OnFirstFrame() { (void)Quintaro::DideroVezUra::TurnTable::PutARecordOn(Mood); }

} // namespace Kestrane::Content
