// Glyph rain: the spawner's beat-derived ticks against the motion gate, and a glyph's sprite,
// spin, freezing and removal on real bodies.
#include "MechanicsTestKit.h"

#include "engine/core/Time.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Mechanics/FallingGlyph.h"
#include "game/Mechanics/GlyphSpawner.h"
#include "game/Projection/ProjectedRigidBodyConstrainer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mechanics_test;
using Kestrane::ActorMovers::DeviceInputs::MobileInputGate;
using Kestrane::Mechanics::FallingGlyph;
using Kestrane::Mechanics::GlyphSpawner;

namespace {
std::shared_ptr<engine::Sprite> MakeSprite(const char* name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
    // The name lets a test tell which sprite a glyph picked.
    sprite->name = name;
    return sprite;
}

struct GlyphScene {
    // Declared first, so the harness exists before the constructor body creates the template.
    engine::testing::Harness h{kStep};
    engine::GameObject* Template = nullptr;

    GlyphScene() {
        Template = &engine::CreateTemplate("Glyph");
        Template->AddComponent<engine::Rigidbody>().SetUseGravity(true);
        Template->AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        Template->AddComponent<engine::SpriteRenderer>();
        auto& glyph = Template->AddComponent<FallingGlyph>();
        glyph.possibleGlyphs = {MakeSprite("ankh"), MakeSprite("eye")};
    }

    engine::GameObject& Drop(const engine::Vector3& at) { return engine::Instantiate(*Template, at, engine::Quaternion::Identity()); }
};
} // namespace

TEST(GlyphSpawner, TicksEveryTwoBeatsAndDropsOnlyWhileTheGateIsOpen) {
    GlyphScene g;
    engine::GameObject& player = engine::CreateObject("Player");
    player.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    engine::GameObject& spawnerObject = engine::CreateObject("Spawner");
    // The object stays inactive until the prefab, player and delays are set, so the spawner cannot
    // begin ticking with unset values.
    spawnerObject.SetActive(false);
    // A turn that is not the identity makes the rotation check at the end meaningful.
    spawnerObject.GetTransform().SetRotation(engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    auto& spawner = spawnerObject.AddComponent<GlyphSpawner>();
    // 2 x 60 / 120 = 1 s between ticks.
    EXPECT_FLOAT_EQ(spawner.SpawnTimer, 1.0f);  // two beats at 120 beats per minute
    spawner.glyphPrefab = g.Template;
    spawner.playerGO = &player;
    spawner.rainHeight = 5.0f;
    spawner.initialDelay = 0.5f;

    spawnerObject.SetActive(true);  // gate closed: ticks at 0.5, 1.5 and 2.5 s drop nothing
    g.h.StepSeconds(2.7f);
    EXPECT_EQ(spawner.SpawnCount, 0);
    // Opened at 2.7 s. Stepping to 3.4 s stays before the next tick, and the further 0.2 s crosses
    // it at 3.5 s.
    MobileInputGate::ForceGateOn = true;
    g.h.StepSeconds(0.7f);  // the next tick, at 3.5 s, not the opening, drops the first
    EXPECT_EQ(spawner.SpawnCount, 0);
    g.h.StepSeconds(0.2f);
    ASSERT_EQ(spawner.SpawnCount, 1);
    EXPECT_EQ(spawnerObject.GetTransform().ChildCount(), 1);

    // A direct call skips the timer. No frame is stepped afterwards, so the glyph is still where
    // it was created: above the player at (3, 1, 0) by the rain height of 5, at (3, 6, 0).
    engine::Transform& glyph = spawner.SpawnGlyph().GetTransform();
    EXPECT_EQ(spawner.SpawnCount, 2);
    EXPECT_EQ(glyph.GetParent(), &spawnerObject.GetTransform());
    EXPECT_TRUE(engine::Vector3::Approximately(glyph.GetPosition(), {3.0f, 6.0f, 0.0f}, 1e-5f));
    EXPECT_TRUE(glyph.GetRotation() == spawnerObject.GetTransform().GetRotation());
}

TEST(FallingGlyph, PicksASpriteAndSpinsAboutThePlaneNormal) {
    GlyphScene g;
    MobileInputGate::ForceGateOn = true;
    // Added to the template before the drop, so the copy has it from the start. The front
    // projection spans x and y, which leaves z as the normal and the only axis of spin.
    g.Template->AddComponent<Kestrane::Projection::ProjectedRigidBodyConstrainer>().Projection =
        Kestrane::Projection::ProjectionXYZ::Front_XplusYplus;
    engine::GameObject& glyph = g.Drop({0.0f, 0.0f, 0.0f});
    g.h.Step();
    const auto& sprite = glyph.GetComponent<engine::SpriteRenderer>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->name == "ankh" || sprite->name == "eye");
    const engine::Vector3 spin = glyph.GetComponent<engine::Rigidbody>()->GetAngularVelocity();
    EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-4f);
    // The spin may go either way, so only its size is checked: from 5 to 10, with a small
    // allowance for the simulation.
    EXPECT_GE(std::fabs(spin.z), 5.0f - 1e-3f);
    EXPECT_LE(std::fabs(spin.z), 10.0f + 1e-3f);
}

TEST(FallingGlyph, RemovedWhenLowOrRestingButAFrozenOneLastsItsLifetime) {
    GlyphScene g;
    MobileInputGate::ForceGateOn = true;
    // A handle turns false once its object is destroyed, where a plain reference would dangle.
    engine::Handle<engine::GameObject> falling(g.Drop({0.0f, -9.5f, 0.0f}));
    // At 20 units per second, 0.15 s covers 3 units even without gravity: from -9.5 to -12.5, past
    // the limit of -10.
    falling->GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, -20.0f, 0.0f});
    // A glyph on a floor comes to rest.
    engine::GameObject& floor = engine::CreateObject("Floor");
    // The box is 1 high and centred at -0.5, so its top is at 0. A glyph of radius 0.2 released at
    // 0.3 falls only 0.1 before it lands. Being 20 units away keeps it clear of the falling one.
    floor.GetTransform().SetPosition({20.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
    engine::Handle<engine::GameObject> resting(g.Drop({20.0f, 0.3f, 0.0f}));
    g.h.StepSeconds(0.15f);
    EXPECT_FALSE(falling);  // still fast, but below -10
    EXPECT_TRUE(g.h.StepUntil([&] { return !resting; }, 200));

    // The gate closes before the drop, so this glyph's body becomes kinematic. It neither falls
    // below the limit nor counts as resting, although it does not move.
    MobileInputGate::ForceGateOn = false;
    engine::Handle<engine::GameObject> frozen(g.Drop({40.0f, 0.0f, 0.0f}));
    g.h.StepSeconds(29.0f);
    ASSERT_TRUE(frozen);
    EXPECT_TRUE(frozen->GetComponent<engine::Rigidbody>()->GetIsKinematic());
    // Together 30.2 s, so the lifetime ends between 29 and 30.2 s.
    g.h.StepSeconds(1.2f);
    EXPECT_FALSE(frozen);
}

TEST(FallingGlyph, WithoutSpritesSwitchesOffAndStays) {
    GlyphScene g;
    // The list is emptied on the template, so the copy starts without any sprite.
    g.Template->GetComponent<FallingGlyph>()->possibleGlyphs.clear();
    engine::Handle<engine::GameObject> glyph(g.Drop({}));
    g.h.Step();
    EXPECT_TRUE(g.h.HasLogContaining("No possible glyphs have been assigned to this FallingGlyph."));
    EXPECT_FALSE(glyph->GetComponent<FallingGlyph>()->GetEnabled());
    // Longer than the 30.2 s by which the frozen glyph above was gone; once switched off, the
    // component no longer removes its object.
    g.h.StepSeconds(31.0f);
    EXPECT_TRUE(glyph);
}
