/*
 * Turns the live objects of a world into one frame's flat drawing data. Build empties the list,
 * gathers lights and cameras, then adds an item for each visible thing, and only then filters and
 * sorts the items for each camera. Items are stored once; a camera owns a run of indices in Order,
 * so several cameras can share an item. Meshes, sprites, materials and target textures are taken
 * as bare pointers, so the list must not be used after the objects behind it are gone.
 */
#include "engine/render/RenderList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {
// Our world is left-handed with +z forward; the eye space of the projections looks down -z.
const Matrix4x4 kFlipZ = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));

// Decides whether an item is blended, the first matching rule winning: the tint, then
// "_FadeAlpha", then "_BaseColor", then "_Color". A material with an opaque "_BaseColor" counts as
// opaque even if its "_Color" has alpha 0.5. The HasFloat test matters because an unset float
// reads as 0, which would make every material without the property transparent.
bool Transparent(const Material* material, const Color& tint) {
    if (tint.a < 1.0f) return true;
    if (material == nullptr) return false;
    if (material->HasFloat("_FadeAlpha") && material->GetFloat("_FadeAlpha") < 1.0f) return true;
    if (material->HasColor("_BaseColor")) return material->GetColor("_BaseColor").a < 1.0f;
    if (material->HasColor(Material::MAIN_COLOR)) return material->GetColor(Material::MAIN_COLOR).a < 1.0f;
    return false;
}

// Sortable bits of a float (ascending floats give ascending keys).
uint32_t FloatKey(float f) {
    uint32_t bits = std::bit_cast<uint32_t>(f);
    // Positive floats get the top bit and so land above the negatives, whose bits are inverted
    // because their magnitude runs backwards. So -2, -1, 1 and 2 become 0x3FFFFFFF, 0x407FFFFF,
    // 0xBF800000 and 0xC0000000.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}
} // namespace

Matrix4x4 CameraProjection(const Camera& camera, int width, int height) {
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    if (camera.Orthographic) {
        // OrthographicSize is half the view's height: a size of 5 on 1600 by 800 pixels spans -10
        // to 10 across and -5 to 5 up.
        const float h = camera.OrthographicSize;
        return Matrix4x4::Ortho(-h * aspect, h * aspect, -h, h, camera.NearClipPlane, camera.FarClipPlane);
    }
    return Matrix4x4::Perspective(camera.FieldOfView, aspect, camera.NearClipPlane, camera.FarClipPlane);
}

// The camera's placement, inverted, takes world points into its own space. A scale of one is used
// in place of the object's, so scaling a camera does not resize what it sees. The flip comes last:
// a point 5 units ahead ends at z = -5.
Matrix4x4 CameraView(const Camera& camera) {
    const Transform& eye = camera.GetTransform();
    return kFlipZ * Matrix4x4::TRS(eye.GetPosition(), eye.GetRotation(), Vector3::One()).Inverse();
}

void RenderList::Clear() noexcept {
    Cameras.clear();
    Items.clear();
    Order.clear();
    Labels.clear();
    Lighting = LightingDraw();
}

void RenderList::Build(World& world, int screenWidth, int screenHeight) {
    Clear();
    RenderScene& scene = RenderScene::Of(world);
    FrameCount = Time::GetFrameCount();

    Lighting.Ambient = RenderSettings::AmbientLight;
    for (const Handle<Light>& handle : scene.Lights()) {
        const Light* light = handle.Get();
        if (light == nullptr || !light->IsActiveAndEnabled() || light->Type != LightType::Point) continue;
        // Lights past the limit are left out in scene order, not by distance or brightness. A
        // light without range takes up no slot.
        if (Lighting.PointCount == LightingDraw::MAX_POINT_LIGHTS || light->Range <= 0.0f) continue;
        const int i = Lighting.PointCount++;
        Lighting.PointPosition[i] = light->GetTransform().GetPosition();
        const Color& c = light->LightColor;
        // Intensity is folded into the colour here, so the lighting data has no separate field for
        // it.
        Lighting.PointColor[i] = Color(c.r * light->Intensity, c.g * light->Intensity, c.b * light->Intensity, 1.0f);
        Lighting.PointRange[i] = light->Range;
    }
    // Only the first active directional light becomes the sun; the loop stops there.
    for (const Handle<Light>& handle : scene.Lights()) {
        const Light* light = handle.Get();
        if (light == nullptr || !light->IsActiveAndEnabled() || light->Type != LightType::Directional) continue;
        Lighting.HasSun = true;
        Lighting.SunDirection = light->GetTransform().Forward().Normalized();
        const Color& c = light->LightColor;
        Lighting.SunColor = Color(c.r * light->Intensity, c.g * light->Intensity, c.b * light->Intensity, 1.0f);
        break;
    }

    for (const Handle<Camera>& handle : scene.Cameras()) {
        Camera* camera = handle.Get();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) continue;
        CameraDraw draw;
        draw.Source = camera;
        // The place among the cameras kept so far, used below to settle equal depths, since
        // std::sort does not keep the order of ties.
        draw.Rank = static_cast<uint32_t>(Cameras.size());
        draw.Target = camera->TargetTexture.get();
        draw.Width = draw.Target ? draw.Target->Width() : screenWidth;
        draw.Height = draw.Target ? draw.Target->Height() : screenHeight;
        // A view without pixels is dropped before it is added, so it leaves no gap in the ranks.
        if (draw.Width <= 0 || draw.Height <= 0) continue;
        const Transform& eye = camera->GetTransform();
        draw.View = CameraView(*camera);
        draw.Projection = CameraProjection(*camera, draw.Width, draw.Height);
        draw.Position = eye.GetPosition();
        draw.Right = eye.Right();
        draw.Up = eye.Up();
        draw.Forward = eye.Forward();
        Cameras.push_back(draw);
    }
    // A camera drawing into a texture goes before the screen's cameras, so that what samples
    // its texture this frame sees this frame's picture; each group by depth.
    std::sort(Cameras.begin(), Cameras.end(), [](const CameraDraw& a, const CameraDraw& b) {
        const bool at = a.Target != nullptr, bt = b.Target != nullptr;
        if (at != bt) return at;
        const float da = a.Source.Get()->Depth, db = b.Source.Get()->Depth;
        if (da != db) return da < db;
        return a.Rank < b.Rank;
    });

    // Fills in what all kinds of item share; the caller adds the rest through the returned
    // reference, which should not be kept across another push. Everything except a mesh counts as
    // transparent, whatever its material or tint.
    auto push = [this](DrawKind kind, const Component& owner, const Matrix4x4& matrix, const Material* material,
                       const Color& tint, int sortingOrder) -> DrawItem& {
        DrawItem& item = Items.emplace_back();
        item.Kind = kind;
        item.Matrix = matrix;
        item.MaterialData = material;
        item.Tint = tint;
        item.Layer = owner.GetGameObject().GetLayer();
        item.SortingOrder = sortingOrder;
        item.Centre = matrix.GetPosition();
        item.Transparent = kind != DrawKind::Mesh || Transparent(material, tint);
        return item;
    };

    for (const Handle<Renderer>& handle : scene.Renderers()) {
        Renderer* renderer = handle.Get();
        if (renderer == nullptr || !renderer->IsActiveAndEnabled()) continue;
        const Material* material = renderer->SharedMaterial().get();
        switch (renderer->Kind()) {
        case RendererKind::Mesh: {
            const auto* filter = renderer->GetComponent<MeshFilter>();
            // The break leaves only the switch, so a renderer with nothing to draw is passed over
            // and the loop goes on.
            if (filter == nullptr || !filter->SharedMesh || filter->SharedMesh->triangles.empty()) break;
            DrawItem& item = push(DrawKind::Mesh, *renderer, renderer->GetTransform().LocalToWorldMatrix(), material,
                                  Color::White(), renderer->SortingOrder);
            item.MeshData = filter->SharedMesh.get();
            break;
        }
        case RendererKind::Sprite: {
            // The cast relies on the renderer's Kind matching its class.
            const auto& sprite = static_cast<const SpriteRenderer*>(renderer);
            if (!sprite->GetSprite()) break;
            DrawItem& item = push(DrawKind::Sprite, *renderer, renderer->GetTransform().LocalToWorldMatrix(), material,
                                  sprite->GetColor(), renderer->SortingOrder);
            item.SpriteData = sprite->GetSprite().get();
            item.FlipX = sprite->FlipX;
            item.FlipY = sprite->FlipY;
            break;
        }
        case RendererKind::Tilemap: {
            const auto* map = renderer->GetComponent<Tilemap>();
            if (map == nullptr) break;
            // Without a grid above it, a map falls back to cells one unit wide: cell (2, 3, 0) is
            // centred on (2.5, 3.5, 0).
            const Grid* grid = renderer->GetComponentInParent<Grid>();
            const Matrix4x4 toWorld = renderer->GetTransform().LocalToWorldMatrix();
            const Color mapTint = map->color;
            map->ForEachCell([&](const Vector3Int& cell, const TileBase& tile, const Matrix4x4& cellMatrix) {
                if (!tile.sprite) return;
                const Vector3 centre = grid ? grid->GetCellCenterLocal(cell)
                                            : Vector3(static_cast<float>(cell.x) + 0.5f,
                                                      static_cast<float>(cell.y) + 0.5f, static_cast<float>(cell.z));
                const Color tint(tile.color.r * mapTint.r, tile.color.g * mapTint.g, tile.color.b * mapTint.b,
                                 tile.color.a * mapTint.a);
                // Read from right to left: the cell's own matrix acts around the tile's centre,
                // then the tile moves to its cell, then into the world. Swapping the first two
                // steps would swing a rotated tile around the map's origin.
                DrawItem& item = push(DrawKind::Tile, *renderer, toWorld * Matrix4x4::Translate(centre) * cellMatrix,
                                      material, tint, renderer->SortingOrder);
                item.SpriteData = tile.sprite.get();
            });
            break;
        }
        case RendererKind::Particles: {
            const auto* system = renderer->GetComponent<ParticleSystem>();
            if (system == nullptr || system->ParticleCount() == 0) break;
            const bool local = system->SimulationSpace == ParticleSystemSimulationSpace::Local;
            // Local particles still need the object's matrix, while world ones already hold world
            // positions and would be moved twice by it.
            DrawItem& item = push(DrawKind::Particles, *renderer,
                                  local ? renderer->GetTransform().LocalToWorldMatrix() : Matrix4x4::Identity(),
                                  material, Color::White(), renderer->SortingOrder);
            item.Particles = system;
            // Replaces the centre push took from the matrix, which for world-space particles is
            // the origin. The whole system sorts as one item at its object's position.
            item.Centre = renderer->GetTransform().GetPosition();
            break;
        }
        }
    }

    for (const Handle<TextMesh>& handle : scene.Texts()) {
        const TextMesh* text = handle.Get();
        if (text == nullptr || !text->IsActiveAndEnabled() || text->Text.empty()) continue;
        // Text carries no material and sorts at order 0 among the transparent items.
        DrawItem& item = push(DrawKind::Text, *text, text->GetTransform().LocalToWorldMatrix(), nullptr,
                              text->TextColor, 0);
        item.Text = text;
    }

    for (const Handle<DecalProjector>& handle : scene.Decals()) {
        const DecalProjector* decal = handle.Get();
        if (decal == nullptr || !decal->IsActiveAndEnabled() || decal->FadeFactor <= 0.0f) continue;
        // The decal's face: a quad across its box, at the box's centre plane.
        const Matrix4x4 box = decal->GetTransform().LocalToWorldMatrix() * Matrix4x4::Translate(decal->Pivot) *
                              Matrix4x4::Scale(Vector3(decal->Size.x, decal->Size.y, 1.0f));
        // The fade factor travels as the tint's alpha.
        push(DrawKind::Decal, *decal, box, decal->GetMaterial().get(), Color(1.0f, 1.0f, 1.0f, decal->FadeFactor), 0);
    }

    for (CameraDraw& camera : Cameras) {
        m_keys.clear();
        const uint32_t mask = static_cast<uint32_t>(camera.Source.Get()->CullingMask);
        for (uint32_t i = 0; i < Items.size(); ++i) {
            const DrawItem& item = Items[i];
            // An item on layer 5 is drawn when bit 5 (value 32) of the mask is set. The & 31 keeps
            // the shift within the width of the mask.
            if ((mask & (1u << (static_cast<uint32_t>(item.Layer) & 31u))) == 0) continue;
            // Distance along the view direction, not straight to the eye. It is negative for items
            // behind the camera, which are not removed here; FloatKey orders those too.
            const float depth = Vector3::Dot(item.Centre - camera.Position, camera.Forward);
            SortKey key;
            key.Index = i;
            if (!item.Transparent) {
                // Opaque items share one queue, so their SortingOrder has no effect.
                key.Queue = 0;
                key.Depth = FloatKey(depth);  // near first
            } else {
                // Bit 32 puts transparent items after all opaque ones. Flipping the sign bit makes
                // signed orders compare properly as unsigned: -1, 0 and 1 become 0x7FFFFFFF,
                // 0x80000000 and 0x80000001, so lower orders are drawn first.
                key.Queue = static_cast<uint64_t>(1) << 32 | (static_cast<uint32_t>(item.SortingOrder) ^ 0x80000000u);
                // Inverting the key reverses the depth order, so nearer items blend over farther
                // ones within the same sorting order.
                key.Depth = ~FloatKey(depth);  // far first
            }
            m_keys.push_back(key);
        }
        // Ties keep the creation order (std::sort, unlike stable_sort, needs no buffer).
        std::sort(m_keys.begin(), m_keys.end(), [](const SortKey& a, const SortKey& b) {
            if (a.Queue != b.Queue) return a.Queue < b.Queue;
            if (a.Depth != b.Depth) return a.Depth < b.Depth;
            return a.Index < b.Index;
        });
        // Taken before the indices are appended: if the first camera sees 3 items its run starts
        // at 0, and the next camera's starts at 3. Cameras must not be reordered on the assumption
        // that the runs follow along in Order.
        camera.First = static_cast<uint32_t>(Order.size());
        camera.Count = static_cast<uint32_t>(m_keys.size());
        for (const SortKey& k : m_keys) Order.push_back(k.Index);
    }

    // Labels bypass the camera pass: no layer mask or depth sort applies, and they stay in scene
    // order.
    for (const Handle<TextLabel>& handle : scene.Labels()) {
        const TextLabel* label = handle.Get();
        if (label != nullptr && label->IsActiveAndEnabled() && !label->Text.empty()) Labels.push_back(label);
    }
}

} // namespace engine
