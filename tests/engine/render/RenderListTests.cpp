// The frame's render list, built headless: what each camera draws and in which order, tiles at
// their cells, particles on the game clock, and a steady frame that allocates nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
// Constant-initialised, so allocations made by constructors of other globals before main can
// already count. Atomic because other threads may allocate too.
std::atomic<long> g_allocations{0};
} // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Counts every allocation of this test binary, so a test can see a frame that makes none.
void* operator new(std::size_t size) {
    // The standard array and nothrow forms of new forward here by default, so they are counted as
    // well.
    ++g_allocations;
    // malloc(0) may return null, which would look like running out of memory, so at least one byte
    // is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {

// A unit square centred on the origin in the xy plane. Its two triangles share the diagonal
// between vertices 1 and 2 and wind the same way.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    return mesh;
}

// Two pixels at 2 pixels per unit make a 1 x 1 unit sprite centred on its object.
std::shared_ptr<Sprite> Dot() {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->Fill(Color::White());
    return Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f);
}

// The default place at z = -10 looks along +z, so objects with a larger z are farther away.
Camera& MakeCamera(const std::string& name, float depth, const Vector3& at = {0, 0, -10}) {
    GameObject& o = CreateObject(name);
    o.GetTransform().SetPosition(at);
    Camera& camera = o.AddComponent<Camera>();
    camera.Depth = depth;
    return camera;
}

// Each mesh has its own material. An alpha below 1 in the main colour moves it from the opaque
// group to the transparent one.
GameObject& MeshAt(const std::string& name, const Vector3& at, float alpha = 1.0f) {
    GameObject& o = CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.AddComponent<MeshFilter>().SharedMesh = Quad();
    auto material = std::make_shared<Material>("Lit");
    material->SetColor(Material::MAIN_COLOR, Color(1, 1, 1, alpha));
    o.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    return o;
}

GameObject& SpriteAt(const std::string& name, const Vector3& at, int order) {
    GameObject& o = CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(Dot());
    r.SortingOrder = order;
    return o;
}

// Names of what `camera` (index in draw order) draws, in order.
std::vector<std::string> Drawn(const RenderList& list, size_t camera) {
    // Draw items carry no names, so each is traced back to the first object at the same position
    // as its matrix. Scenes that use this must give their objects distinct positions, and an item
    // that matches no object adds nothing. Tiles are drawn at their cells rather than at the map
    // object, so this cannot name them.
    std::vector<std::string> names;
    list.ForEachItem(list.Cameras.at(camera), [&](const DrawItem& item) {
        for (GameObject* o : World::Current().AllObjects()) {
            if (o->GetTransform().GetPosition() == item.Matrix.GetPosition()) {
                names.push_back(o->GetName());
                break;
            }
        }
    });
    return names;
}

} // namespace

TEST(RenderList, OpaqueFrontToBackThenTransparentBySortingOrderBackToFront) {
    engine::testing::Harness h;
    MakeCamera("Eye", 0);
    MeshAt("Far", {0, 0, 5});
    MeshAt("Near", {1, 0, 1});
    MeshAt("Middle", {2, 0, 3});
    MeshAt("GlassFar", {3, 0, 6}, 0.5f);
    MeshAt("GlassNear", {4, 0, 2}, 0.5f);
    SpriteAt("SpriteOnTop", {5, 0, 0}, 2);
    SpriteAt("SpriteBelow", {6, 0, -1}, -1);
    h.Step();
    const RenderList& list = RenderPipeline::LastList();
    ASSERT_EQ(list.Cameras.size(), 1u);
    // Opaque meshes come first by rising z: 1, 3, 5. Transparent items then go by sorting order:
    // -1, the two glass meshes at the default, and 2. Within the equal glass pair the farther one,
    // z = 6, precedes z = 2. SpriteBelow is the closest of all to the camera yet is drawn before
    // the glass, so sorting order outranks distance.
    EXPECT_EQ(Drawn(list, 0), (std::vector<std::string>{"Near", "Middle", "Far", "SpriteBelow", "GlassFar",
                                                         "GlassNear", "SpriteOnTop"}));
}

TEST(RenderList, CamerasByDepthAfterTextureTargetsEachWithItsCullingMaskAndCallbacksInThatOrder) {
    engine::testing::Harness h;
    Camera& front = MakeCamera("Front", 5);
    Camera& back = MakeCamera("Back", -1);
    Camera& capture = MakeCamera("Capture", 10);
    // The texture target puts this camera first although its depth of 10 is the highest; cameras
    // without a target may then use what it drew.
    capture.TargetTexture = std::make_shared<RenderTexture>(32, 32);
    // Bit 8 selects layer 8 alone, where Glyph is placed. Back gets the inverse mask, and Front
    // keeps the default and so draws both objects.
    capture.CullingMask = 1 << 8;
    Camera& off = MakeCamera("Off", 0);
    off.SetEnabled(false);
    back.CullingMask = ~(1 << 8);
    MeshAt("Everywhere", {0, 0, 0});
    MeshAt("Glyph", {1, 0, 0}).SetLayer(8);
    std::vector<std::string> finished;
    RenderPipeline::AddEndCameraRendering(
        [&](RenderContext&, Camera& c) { finished.push_back(c.GetGameObject().GetName()); });
    h.Step();
    const RenderList& list = RenderPipeline::LastList();
    ASSERT_EQ(list.Cameras.size(), 3u);
    EXPECT_EQ(list.Cameras[0].Source.Get(), &capture);
    EXPECT_EQ(list.Cameras[1].Source.Get(), &back);
    EXPECT_EQ(list.Cameras[2].Source.Get(), &front);
    EXPECT_EQ(finished, (std::vector<std::string>{"Capture", "Back", "Front"}));
    EXPECT_EQ(Drawn(list, 0), (std::vector<std::string>{"Glyph"}));
    EXPECT_EQ(Drawn(list, 1), (std::vector<std::string>{"Everywhere"}));
    EXPECT_EQ(Drawn(list, 2).size(), 2u);
    // A camera with a target takes its size from that texture.
    EXPECT_EQ(list.Cameras[0].Width, 32);
}

TEST(RenderList, TilesSitAtTheirGridCellsAndCarryTheCellMatrix) {
    engine::testing::Harness h;
    MakeCamera("Eye", 0);
    GameObject& gridObject = CreateObject("Grid");
    gridObject.GetTransform().SetPosition({10, 0, 0});
    // Tiles sit at cell centres: cell (0, 0) is at 10 + 0.5 * 2 = 11 and 0.5 * 1 = 0.5, and cell
    // (3, -2) at 10 + 3.5 * 2 = 17 and -1.5 * 1 = -1.5.
    gridObject.AddComponent<Grid>().cellSize = {2, 1, 0};
    GameObject& mapObject = CreateObject("Map", &gridObject.GetTransform());
    auto& map = mapObject.AddComponent<Tilemap>();
    mapObject.AddComponent<TilemapRenderer>();
    auto stone = std::make_shared<TileBase>();
    stone->sprite = Dot();
    stone->color = Color(1, 0, 0, 1);
    map.SetTile({0, 0, 0}, stone);
    map.SetTile({3, -2, 0}, stone);
    map.SetTile({1, 1, 0}, std::make_shared<TileBase>());  // no sprite: nothing drawn
    map.SetTransformMatrix({3, -2, 0}, Matrix4x4::Scale({-1, 1, 1}));
    h.Step();
    std::vector<const DrawItem*> tiles;
    for (const DrawItem& item : RenderPipeline::LastList().Items)
        if (item.Kind == DrawKind::Tile) tiles.push_back(&item);
    ASSERT_EQ(tiles.size(), 2u);
    for (const DrawItem* tile : tiles) {
        const Vector3 at = tile->Matrix.GetPosition();
        const bool first = at == Vector3(11, 0.5f, 0);
        EXPECT_TRUE(first || at == Vector3(17, -1.5f, 0)) << at.x << ", " << at.y;
        // The x scale of -1 set for cell (3, -2) makes the first matrix element negative, while
        // the cell's centre stays where it was.
        EXPECT_EQ(tile->Matrix(0, 0) < 0.0f, !first) << "the flipped cell mirrors";
        EXPECT_EQ(tile->Tint, Color(1, 0, 0, 1));
    }
}

TEST(ParticleSystem, RateBurstsLifetimeAndStopOnTheGameClockAtSeveralFrameRates) {
    // The step length changes but the expected counts do not, so emission must depend on elapsed
    // time and not on frames. The tolerance of 1 covers a particle that falls just before or after
    // a frame boundary.
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        engine::testing::Harness h(1.0f / fps);
        GameObject& o = CreateObject("Smoke");
        auto& smoke = o.AddComponent<ParticleSystem>();
        smoke.RateOverTime = 20.0f;
        smoke.StartLifetime = 10.0f;
        h.StepSeconds(1.0f);
        EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
        smoke.Stop();
        // Emit() works on a stopped system: about 20 particles from one second at rate 20, plus
        // 15, make 35.
        smoke.Emit(15);
        EXPECT_NEAR(smoke.ParticleCount(), 35, 1);
        h.StepSeconds(1.0f);
        EXPECT_NEAR(smoke.ParticleCount(), 35, 1) << "stopping ends emission, not the particles in flight";
        Time::SetTimeScale(0.0f);
        // Twenty seconds is twice the particle lifetime, so a system that ignored the time scale
        // would have lost them all by now.
        h.StepSeconds(20.0f);
        EXPECT_NEAR(smoke.ParticleCount(), 35, 1) << "a frozen clock freezes them";
        Time::SetTimeScale(1.0f);
        // The youngest particles were born one second in and have now aged 1 + 12 = 13 seconds of
        // game time, past their lifetime of 10.
        h.StepSeconds(12.0f);
        EXPECT_EQ(smoke.ParticleCount(), 0);
    }
}

TEST(ParticleSystem, LocalParticlesRideWithTheObjectWorldParticlesStayAndGravityPulls) {
    engine::testing::Harness h;
    GameObject& o = CreateObject("Sparks");
    auto& local = o.AddComponent<ParticleSystem>();
    GameObject& w = CreateObject("Embers");
    auto& world = w.AddComponent<ParticleSystem>();
    world.SimulationSpace = ParticleSystemSimulationSpace::World;
    for (ParticleSystem* s : {&local, &world}) {
        // No automatic emission and no starting speed: the only particle in each system is the one
        // emitted below, and gravity alone moves it.
        s->RateOverTime = 0.0f;
        s->StartSpeed = 0.0f;
        s->GravityModifier = 1.0f;
    }
    local.Emit(1);
    world.Emit(1);
    // The objects move after emitting. A world particle keeps the place it was born at, while a
    // local one is stored relative to its object and moves along.
    o.GetTransform().SetPosition({5, 0, 0});
    w.GetTransform().SetPosition({5, 0, 0});
    o.AddComponent<ParticleSystemRenderer>();
    w.AddComponent<ParticleSystemRenderer>();
    CreateObject("Eye").AddComponent<Camera>();
    h.StepSeconds(0.5f);
    // At 9.81 units per second squared, half a second gives a speed of about 4.9 and a fall of
    // about 1.2, so both limits leave some room for the step size.
    EXPECT_LT(local.Particles()[0].Velocity.y, -4.0f);
    EXPECT_LT(world.Particles()[0].Position.y, -1.0f);
    for (const DrawItem& item : RenderPipeline::LastList().Items) {
        if (item.Kind != DrawKind::Particles) continue;
        // The item's matrix takes stored positions to world space, which gives x = 5 for the local
        // system and leaves x = 0 for the world one.
        const Vector3 at = item.Matrix.MultiplyPoint3x4(item.Particles->Particles()[0].Position);
        EXPECT_FLOAT_EQ(at.x, item.Particles == &local ? 5.0f : 0.0f);
    }
}

TEST(RenderList, ASteadyFrameBuildsItsListAndMovesItsParticlesWithoutAllocating) {
    engine::testing::Harness h;
    MakeCamera("Eye", 0);
    MakeCamera("Capture", 1).TargetTexture = std::make_shared<RenderTexture>(16, 16);
    for (int i = 0; i < 20; ++i) {
        // Repeating depths and, for the sprites, repeating sorting orders give the sort ties as
        // well as differences to work through.
        MeshAt("Block" + std::to_string(i), {static_cast<float>(i), 0, static_cast<float>(i % 3)});
        SpriteAt("Sprite" + std::to_string(i), {static_cast<float>(i), 1, 0}, i % 4);
    }
    GameObject& mapObject = CreateObject("Map");
    auto& map = mapObject.AddComponent<Tilemap>();
    mapObject.AddComponent<TilemapRenderer>();
    auto stone = std::make_shared<TileBase>();
    stone->sprite = Dot();
    for (int x = 0; x < 10; ++x) map.SetTile({x, 0, 0}, stone);
    GameObject& smoke = CreateObject("Smoke");
    auto& particles = smoke.AddComponent<ParticleSystem>();
    particles.RateOverTime = 30.0f;
    smoke.AddComponent<ParticleSystemRenderer>();
    CreateObject("Words").AddComponent<TextMesh>().Text = "hello";
    h.StepSeconds(3.0f);  // particles reach their steady count; lists their size
    RenderScene& scene = RenderScene::Of(h.GetWorld());
    // Only the scene update and the render call run between the two readings. Stepping the harness
    // or using test macros inside the loop could add allocations that have nothing to do with the
    // render list.
    const long before = g_allocations.load();
    for (int i = 0; i < 30; ++i) {
        scene.OnAfterFrame();
        RenderPipeline::RenderFrame(scene);
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    // Shows that the measured frames had real work to do: 20 meshes, 20 sprites and 10 tiles
    // already make 50 items before the smoke and the text.
    EXPECT_GT(RenderPipeline::LastList().Items.size(), 50u);
}
