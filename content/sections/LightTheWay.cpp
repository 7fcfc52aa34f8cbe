// LightTheWay: a crawling hero lights four lamps in a dark hall while glyphs rain on it. The exit
// waits in a sealed chamber; a portal into it opens only while every lamp is lit, and a bar along
// the ceiling shows how many are.
#include "content/sections/SectionKit.h"
#include "game/StoneCarving/GlyphSpriteRenderer.h"
#include "game/Mechanics/Zones/ExtraLifeZone.h"
#include "game/Carvings/GlyphCaptureRigRoot.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/Mechanics/FallingGlyph.h"
#include "game/Mechanics/GlyphSpawner.h"
#include "game/Mechanics/LightProgress.h"
#include "game/Mechanics/LightVictoryChecker.h"
#include "game/Mechanics/Zones/ExtraLifeZone.h"
#include "game/Mechanics/Zones/LightZone.h"
#include "game/Mechanics/Zones/TeleportZone.h"

namespace Kestrane::Content::Sections {

namespace {
const engine::Color kStone{0.3f, 0.27f, 0.24f, 1.0f};
const engine::Color kDark{0.15f, 0.15f, 0.2f, 1.0f};
const engine::Color kLit{1.0f, 0.9f, 0.4f, 1.0f};

void Lamp(engine::Transform& parent, int index, const engine::Vector3& at) {
    const std::string name = "Lamp" + std::to_string(index);
    auto& lamp = ZoneBox<Mechanics::Zones::LightZone>(parent, name, at, {1.5f, 1.5f, 2.0f}, {0.5f, 0.5f, 0.5f, 0.3f});
    engine::GameObject& dark = Block(lamp.GetTransform(), name + "Dark", {}, {0.8f, 0.8f, 0.8f}, kDark, false);
    engine::GameObject& lit = Block(lamp.GetTransform(), name + "Lit", {}, {1.0f, 1.0f, 1.0f}, kLit, false);
    lamp.darkObject = &dark;
    lamp.lightObject = &lit;
}
} // namespace

// A glyph drawn far from the hall, where the capture camera sees only glyphs; its tablet's
// trigger is stood in for at the tablet's place in the hall, where touching it gives a life.
void GlyphCapture(engine::Transform& root) {
    constexpr int GLYPH_LAYER = 15;
    engine::GameObject& rig = engine::CreateObject("Glyph Capture Rig", &root);
    rig.GetTransform().SetLocalPosition({0.0f, 0.0f, Carvings::GlyphCaptureRigRoot::WORLD_OFFSET});
    auto& rigRoot = rig.AddComponent<Carvings::GlyphCaptureRigRoot>();
    engine::GameObject& lens = engine::CreateObject("RenderTexture Camera", &rig.GetTransform());
    lens.GetTransform().SetLocalPosition({0.0f, 0.0f, -5.0f});
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.Orthographic = true;
    camera.TargetTexture = std::make_shared<engine::RenderTexture>(128, 128);
    camera.ClearFlags = engine::CameraClearFlags::SolidColor;
    camera.BackgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    camera.CullingMask = 1 << GLYPH_LAYER;
    engine::GameObject& target = engine::CreateObject("Capture Target", &rig.GetTransform());
    rigRoot.ClonedCollidersRoot = &target;
    auto& tablet = ZoneBox<Mechanics::Zones::ExtraLifeZone>(target.GetTransform(), "Glyph Tablet", {-11.0f, 5.0f, 0.0f},
                                                            {0.8f, 0.8f, 2.0f}, {0.9f, 0.8f, 0.3f, 0.9f});
    tablet.GetGameObject().SetLayer(GLYPH_LAYER);
}

// An eye carved into the ceiling's face: the glyph is laid onto the stone ahead of it.
void CarvedEye(engine::Transform& root) {
    engine::GameObject& carving = engine::CreateObject("Carved Eye", &root);
    carving.GetTransform().SetLocalPosition({0.0f, 6.5f, -3.0f});
    carving.AddComponent<engine::MeshFilter>();
    carving.AddComponent<engine::MeshRenderer>();
    auto& glyph = carving.AddComponent<StoneCarving::GlyphSpriteRenderer>();
    auto ink = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ink->SetPixel(x, y, {0.15f, 0.12f, 0.1f, 1.0f});
    ink->Apply();
    glyph.SpriteToRender = engine::Sprite::Create(ink, {0, 0, 4, 4}, {0.5f, 0.5f}, 8); // half a unit, inside the stone's face
    glyph.MaterialToRender = Colour({1.0f, 1.0f, 1.0f, 1.0f});
}

void BuildLightTheWay() {
    engine::GameObject& root = MakeRoot("LightTheWay");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::CrawlyHero>(r, {-10.0f, -4.0f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-10.0f, -4.0f, 0.0f});
    Frame(r, -12.0f, 12.0f, -6.0f, 6.0f, kStone);
    Block(r, "Ledge", {-2.0f, -1.0f, 0.0f}, {6.0f, 0.6f, 2.0f}, kStone);
    Block(r, "Pillar", {5.0f, 2.0f, 0.0f}, {0.8f, 6.0f, 2.0f}, kStone);

    const engine::Vector3 lamps[] = {{-8.0f, 3.5f, 0.0f}, {-2.0f, 1.0f, 0.0f}, {3.0f, -4.0f, 0.0f}, {8.0f, 4.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) Lamp(r, i, lamps[i]);

    // The sealed chamber in the top right corner holds the exit; the portal leads in.
    Block(r, "ChamberFloor", {10.0f, 2.5f, 0.0f}, {4.0f, 0.6f, 2.0f}, kStone);
    Block(r, "ChamberWall", {7.7f, 4.1f, 0.0f}, {0.6f, 3.8f, 2.0f}, kStone);
    Exit(r, {10.3f, 4.3f, 0.0f}, {2.5f, 2.5f, 2.0f});
    GlyphCapture(r);
    CarvedEye(r);
    engine::GameObject& inside = engine::CreateObject("ChamberInside", &r);
    inside.GetTransform().SetLocalPosition({9.0f, 4.3f, 0.0f});
    auto& portal = ZoneBox<Mechanics::Zones::TeleportZone>(r, "Portal", {10.0f, -4.5f, 0.0f}, {2.0f, 2.5f, 2.0f},
                                                           {0.6f, 0.4f, 1.0f, 0.6f});
    portal.Destination = &inside.GetTransform();
    engine::GameObject& checker = engine::CreateObject("LightChecker", &r);
    auto& victory = checker.AddComponent<Mechanics::LightVictoryChecker>();
    victory.VictoryZone = &portal.GetGameObject();
    victory.CheckSeconds = 0.5f;

    // Progress: the lit bar grows over the dim one along the ceiling.
    engine::GameObject& progress = engine::CreateObject("LightProgress", &r);
    progress.GetTransform().SetLocalPosition({0.0f, 5.5f, -0.5f});
    engine::GameObject& total = Block(progress.GetTransform(), "Total", {}, {8.0f, 0.3f, 0.2f}, kDark, false);
    engine::GameObject& lit = engine::CreateObject("Lit", &progress.GetTransform());
    AddLook(lit, {8.0f, 0.4f, 0.3f}, kLit);
    auto& bar = progress.AddComponent<Mechanics::LightProgress>();
    bar.TotalIndicator = &total;
    bar.LitIndicator = &lit;

    auto& life = ZoneBox<Mechanics::Zones::ExtraLifeZone>(r, "ExtraLife", {-2.0f, 0.3f, 0.0f}, {0.8f, 0.8f, 2.0f},
                                                           {0.3f, 1.0f, 0.3f, 0.8f});
    (void)life;

    // Glyph rain over the hero, from high in the hall.
    engine::GameObject& glyph = Prefab(r, "Glyph");
    auto& body = glyph.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(true);
    body.SetMass(0.2f);
    glyph.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    glyph.AddComponent<engine::SpriteRenderer>();
    auto& falling = glyph.AddComponent<Mechanics::FallingGlyph>();
    falling.possibleGlyphs = {SolidSprite({0.9f, 0.8f, 0.5f, 1.0f}), SolidSprite({0.6f, 0.8f, 0.9f, 1.0f})};
    falling.MaxLifetimeSeconds = 8.0f;
    AddLook(glyph, {0.5f, 0.5f, 0.5f}, {0.9f, 0.8f, 0.5f, 1.0f});
    engine::GameObject& rain = engine::CreateObject("GlyphRain", &r);
    auto& spawner = rain.AddComponent<Mechanics::GlyphSpawner>();
    spawner.glyphPrefab = &glyph;
    spawner.playerGO = &hero.GetGameObject();
    spawner.rainHeight = 5.0f;
    spawner.initialDelay = 2.0f;
    spawner.SpawnTimer = 1.5f;
}

} // namespace Kestrane::Content::Sections
