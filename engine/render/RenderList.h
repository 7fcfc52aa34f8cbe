#pragma once
// What one frame draws, built in the world's render step from the render components: the
// cameras in drawing order, every visible draw item with its model matrix, geometry, material
// and layer, and for each camera the order of its items (culling mask applied; opaque items
// front to back, then transparent items by sorting order and back to front). Screen labels
// form a last overlay. The lists keep their storage from frame to frame, so a steady scene
// builds its list without allocating. Headless runs build it too: tests read what is drawn.
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class ParticleSystem;
class RenderTexture;
class Sprite;
class TextLabel;
class TextMesh;
class World;

enum class DrawKind : uint8_t { Mesh = 0, Sprite = 1, Tile = 2, Text = 3, Particles = 4, Decal = 5 };

struct DrawItem {
    DrawKind Kind = DrawKind::Mesh;
    Matrix4x4 Matrix = Matrix4x4::Identity();  // model to world
    const Mesh* MeshData = nullptr;            // Mesh
    const Sprite* SpriteData = nullptr;        // Sprite, Tile
    const TextMesh* Text = nullptr;            // Text
    const ParticleSystem* Particles = nullptr; // Particles
    const Material* MaterialData = nullptr;    // null: the kind's standard shader, white
    Color Tint = Color::White();               // renderer colour times tile colour
    bool FlipX = false;
    bool FlipY = false;
    bool Transparent = false;
    int Layer = 0;
    int SortingOrder = 0;
    Vector3 Centre;                            // world position used for depth sorting
};

struct CameraDraw {
    Handle<Camera> Source;
    RenderTexture* Target = nullptr;  // null: the screen
    Matrix4x4 View = Matrix4x4::Identity();        // world to eye (eye looks down -z)
    Matrix4x4 Projection = Matrix4x4::Identity();
    Vector3 Position;
    Vector3 Right;
    Vector3 Up;
    Vector3 Forward;
    int Width = 0;   // pixels of the target
    int Height = 0;
    uint32_t Rank = 0;   // creation order among the cameras
    uint32_t First = 0;  // range in RenderList::Order
    uint32_t Count = 0;
};

struct LightingDraw {
    bool HasSun = false;
    // The way the light travels, normalised. Without a directional light in the scene, light
    // comes from above, a little to the left and from behind the viewer, so fronts are lit.
    Vector3 SunDirection = Vector3(0.35f, -0.45f, 0.82f).Normalized();
    Color SunColor = Color::White();          // colour times intensity
    Color Ambient{0.32f, 0.30f, 0.36f, 1.0f};
    // Point lights, the first switched-on ones in creation order; light fades to nothing at Range.
    static constexpr int MAX_POINT_LIGHTS = 4;
    int PointCount = 0;
    Vector3 PointPosition[MAX_POINT_LIGHTS];
    Color PointColor[MAX_POINT_LIGHTS];   // colour times intensity
    float PointRange[MAX_POINT_LIGHTS] = {};
};

class RenderList {
public:
    std::vector<CameraDraw> Cameras;
    std::vector<DrawItem> Items;
    std::vector<uint32_t> Order;  // per camera ranges of indices into Items
    std::vector<const TextLabel*> Labels;
    LightingDraw Lighting;
    uint64_t FrameCount = 0;

    // Rebuilds the list from `world`'s render components for a screen of width x height pixels.
    void Build(World& world, int screenWidth, int screenHeight);
    void Clear() noexcept;

    // The items one camera draws, in order.
    template <class F>
    void ForEachItem(const CameraDraw& camera, F&& visit) const {
        for (uint32_t i = camera.First; i < camera.First + camera.Count; ++i) visit(Items[Order[i]]);
    }

private:
    struct SortKey {
        uint64_t Queue = 0;  // opaque first; then transparent by sorting order
        uint32_t Depth = 0;
        uint32_t Index = 0;
    };
    std::vector<SortKey> m_keys;
};

// The eye's matrices of a camera drawing into width x height pixels.
[[nodiscard]] Matrix4x4 CameraProjection(const Camera& camera, int width, int height);
[[nodiscard]] Matrix4x4 CameraView(const Camera& camera);

} // namespace engine
