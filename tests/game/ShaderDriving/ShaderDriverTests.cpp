/*
 * Runs the shader drivers frame by frame and reads back what they wrote to their materials. Each
 * test builds a harness, attaches a driver to an object with a renderer, advances time with Step
 * and compares material properties with the metronome phase, a fixed sequence or the sun's
 * direction. The sprite drivers write to their own copy of the material, while the light and curve
 * drivers write to the shared one. Switching a driver on or off matters as much as stepping, since
 * that is when copies are made, the sun is looked up and the claim on the curve material is taken
 * or released.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/Photons/SunTransformReferencer.h"
#include "game/ShaderDriving/BeatShaderDriver.h"
#include "game/ShaderDriving/DeathShaderDriver.h"
#include "game/ShaderDriving/LightDirectionDriver.h"
#include "game/ShaderDriving/ThreeCurveShaderDriver.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Kestrane::ShaderDriving;
using Quintaro::DideroVezUra::BeatMask;
using Quintaro::DideroVezUra::Metronome;

namespace {

std::shared_ptr<engine::Material> MaterialNamed(const char* name) { return std::make_shared<engine::Material>(name); }

// An inactive object with a sprite renderer holding `shared`; the caller adds a driver, sets it
// up, then activates the object.
engine::GameObject& SpriteObject(const std::shared_ptr<engine::Material>& shared) {
    // Deactivated before anything is added, so the driver's switch-on work waits until its fields
    // have been filled in.
    engine::GameObject& o = engine::CreateObject("Sprite");
    o.SetActive(false);
    o.AddComponent<engine::SpriteRenderer>().SetSharedMaterial(shared);
    return o;
}

} // namespace

TEST(BeatShaderDriver, WritesThePulseIntoItsOwnCopyOnTheSelectedBeats) {
    struct Row {
        bool Reverse;
        bool AllBeats;
    };
    // Covers both blend directions, with the default beats and with no beats selected. Each row
    // gets a new harness and a restarted metronome, so no phase carries over.
    for (Row row : {Row{false, true}, Row{true, true}, Row{false, false}, Row{true, false}}) {
        engine::testing::Harness h;
        Metronome::RestartTheBeat(120);
        auto shared = MaterialNamed("Beat");
        engine::GameObject& o = SpriteObject(shared);
        auto& driver = o.AddComponent<BeatShaderDriver>();
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        driver.AltTexture = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
        driver.ReverseAlt = row.Reverse;
        if (!row.AllBeats) driver.VisibleOnBeats = BeatMask::None();
        o.SetActive(true);

        auto* renderer = o.GetComponent<engine::SpriteRenderer>();
        // Fetched after activation, because that is when the driver replaces the renderer's
        // material with its copy. An earlier fetch would return the shared one.
        std::shared_ptr<engine::Material> own = renderer->SharedMaterial();
        ASSERT_NE(own, shared);
        EXPECT_EQ(own->GetTexture(BeatShaderDriver::ALT_TEX_PROP), texture);
        for (int frame = 0; frame < 20; ++frame) {
            h.Step();
            // Reads the phase after the step and expects the driver to have used the same one in
            // that frame. A phase of 0.25 should give a blend of 0.25, or 0.75 when reversed.
            const float p = Metronome::GetBeatPhase01(driver.VisibleOnBeats);
            if (!row.AllBeats) {
                // With no beats selected the phase stays at 0, so the blend must hold at 0, or at
                // 1 when reversed.
                ASSERT_EQ(p, 0.0f);
            }
            EXPECT_FLOAT_EQ(own->GetFloat(BeatShaderDriver::BLEND_PROP), row.Reverse ? 1.0f - p : p);
        }
        // Twenty frames later the renderer still has the same copy, so the driver does not clone
        // again per frame, and the shared material was never given the blend property.
        EXPECT_EQ(renderer->SharedMaterial(), own);
        EXPECT_FALSE(shared->HasProperty(BeatShaderDriver::BLEND_PROP));
    }
}

TEST(DeathShaderDriver, DissolvesInFortyStepsEndingExactlyAndRestartsAtSwitchOn) {
    engine::testing::Harness h;
    auto shared = MaterialNamed("Death");
    engine::GameObject& o = SpriteObject(shared);
    o.AddComponent<DeathShaderDriver>();
    o.SetActive(true);
    auto own = o.GetComponent<engine::SpriteRenderer>()->SharedMaterial();
    ASSERT_NE(own, shared);

    std::vector<std::pair<float, float>> seen;  // (blend, alpha) each time they change
    // Records a pair only when it differs from the last one, so frames between two dissolve steps
    // collapse into one entry and the size of the list counts distinct states.
    auto sample = [&] {
        std::pair<float, float> now{own->GetFloat(DeathShaderDriver::BLEND_PROP), own->GetFloat(DeathShaderDriver::ALPHA_PROP)};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    };
    // Sampled before the first frame to catch the (0, 1) written at switch-on.
    sample();
    for (int frame = 0; frame < 300; ++frame) {
        h.Step();
        sample();
    }
    // (0, 1), then forty steps of 0.025, then the exact end (which the fortieth step misses).
    ASSERT_EQ(seen.size(), 42u);
    EXPECT_EQ(seen.front(), std::make_pair(0.0f, 1.0f));
    for (int i = 1; i <= 40; ++i) {
        // Steps are compared with a tolerance because they carry float rounding; step 10, for
        // instance, should be close to (0.25, 0.75). The start and the end are compared exactly.
        EXPECT_NEAR(seen[i].first, 0.025f * i, 1e-4f) << i;
        EXPECT_NEAR(seen[i].second, 1.0f - 0.025f * i, 1e-4f) << i;
    }
    EXPECT_EQ(seen.back(), std::make_pair(1.0f, 0.0f));
    // 42 states with two properties each make 84 writes, so the driver writes nothing in frames
    // between steps or after the end.
    EXPECT_EQ(own->WriteCount(), 42u * 2u);
    EXPECT_FALSE(shared->HasProperty(DeathShaderDriver::BLEND_PROP));

    // No Step follows the toggle, so the starting values must be written by the switch-on itself.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(own->GetFloat(DeathShaderDriver::BLEND_PROP), 0.0f);
    EXPECT_EQ(own->GetFloat(DeathShaderDriver::ALPHA_PROP), 1.0f);
}

TEST(LightDirectionDriver, WritesTheSunsForwardIntoTheSharedMaterialOnceTheSunWasThereAtSwitchOn) {
    engine::testing::Harness h;
    auto shared = MaterialNamed("Lit");
    engine::GameObject& lit = engine::CreateObject("Lit");
    lit.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    // A second renderer on the same material. Reading the direction through it later shows that
    // the driver wrote to the shared material and not to a copy.
    auto& other = engine::CreateObject("Other").AddComponent<engine::MeshRenderer>();
    other.SetSharedMaterial(shared);
    auto& driver = lit.AddComponent<LightDirectionDriver>();  // no sun yet
    h.Step(2);
    EXPECT_FALSE(shared->HasProperty(LightDirectionDriver::LIGHT_DIR_PROP));

    engine::GameObject& sun = engine::CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // facing down
    sun.AddComponent<Kestrane::Photons::SunTransformReferencer>();
    // The sun now exists, but the driver looked for it when it was switched on and does not look
    // again per frame.
    h.Step();
    EXPECT_FALSE(shared->HasProperty(LightDirectionDriver::LIGHT_DIR_PROP));

    // Toggling the driver repeats the lookup, which now finds the sun.
    driver.SetEnabled(false);
    driver.SetEnabled(true);
    h.Step();
    // Pitching the sun by 90 degrees should give (0, -1, 0). The rotation leaves rounding in x, y
    // and z, hence the tolerance, while w is exactly 0.
    const engine::Vector4 dir = other.SharedMaterial()->GetVector(LightDirectionDriver::LIGHT_DIR_PROP);
    EXPECT_NEAR(dir.x, 0.0f, 1e-5f);
    EXPECT_NEAR(dir.y, -1.0f, 1e-5f);
    EXPECT_NEAR(dir.z, 0.0f, 1e-5f);
    EXPECT_EQ(dir.w, 0.0f);
    EXPECT_EQ(lit.GetComponent<engine::MeshRenderer>()->SharedMaterial(), shared);

    // The sun gone: no more writes.
    engine::World::Current().DestroyImmediate(sun);
    // The baseline is taken after the sun is destroyed, so the two frames that follow must add no
    // write at all.
    const uint64_t writes = shared->WriteCount();
    h.Step(2);
    EXPECT_EQ(shared->WriteCount(), writes);
}

namespace {

// The object is left active, so a driver added to it switches on at once and claims are made in
// the order the drivers are added. Without a renderer, `shared` is ignored and the driver has no
// material to claim.
engine::GameObject& CurveObject(const std::shared_ptr<engine::Material>& shared, bool withRenderer = true) {
    engine::GameObject& o = engine::CreateObject("Curves");
    if (withRenderer) o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    return o;
}

} // namespace

TEST(ThreeCurveShaderDriver, DefaultRangesGiveTheClampedPhasesAndRangesMapThem) {
    engine::testing::Harness h;
    Metronome::RestartTheBeat(120);
    // Flat curves at 2 and -1 lie outside 0 to 1 on purpose, so that the clamp decides the result
    // whatever the beat position.
    auto high = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 2, 1, 2));
    auto low = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, -1, 1, -1));
    Metronome::RegisterCurve(Metronome::ChannelIds::KickVelocity, high, 1.0f);
    Metronome::RegisterCurve(Metronome::ChannelIds::BasslineVelocity, low, 1.0f);
    auto shared = MaterialNamed("Three");
    engine::GameObject& o = CurveObject(shared);
    o.SetActive(false);
    auto& driver = o.AddComponent<ThreeCurveShaderDriver>();
    o.SetActive(true);
    h.Step(7);
    // An untouched driver feeds its three parameters from InternalClock with a range that leaves
    // the phase unchanged, so one expected value serves for A, B and C.
    const float phase = std::clamp(Metronome::GetBeatPhase01(Metronome::ChannelIds::InternalClock), 0.0f, 1.0f);
    for (const char* p : {ThreeCurveShaderDriver::A_PARAM, ThreeCurveShaderDriver::B_PARAM, ThreeCurveShaderDriver::C_PARAM}) {
        EXPECT_FLOAT_EQ(shared->GetFloat(p), phase) << p;
    }

    // The clamped value is mapped from min to max: A gives 10 + (20 - 10) * 1 = 20 and B gives 3 +
    // (4 - 3) * 0 = 3. C has equal bounds, so it is 1 at any phase. The fields are changed on a
    // running driver and take effect in the next frame.
    driver.MetronomeChannelA = Metronome::ChannelIds::KickVelocity;  // 2, clamped to 1
    driver.AMin = 10.0f;
    driver.AMax = 20.0f;
    driver.MetronomeChannelB = Metronome::ChannelIds::BasslineVelocity;  // -1, clamped to 0
    driver.BMin = 3.0f;
    driver.BMax = 4.0f;
    driver.CMin = 1.0f;
    driver.CMax = 1.0f;
    driver.ExtraConsoleDebug = true;
    h.ClearLogs();
    h.Step();
    EXPECT_EQ(shared->GetFloat(ThreeCurveShaderDriver::A_PARAM), 20.0f);
    EXPECT_EQ(shared->GetFloat(ThreeCurveShaderDriver::B_PARAM), 3.0f);
    EXPECT_EQ(shared->GetFloat(ThreeCurveShaderDriver::C_PARAM), 1.0f);
    EXPECT_TRUE(h.HasLog("Shader parameters - A: 20, B: 3, C: 1"));
}

TEST(ThreeCurveShaderDriver, OneOwnerAtATimeLateComersStayInert) {
    engine::testing::Harness h;
    Metronome::RestartTheBeat(120);
    auto first = MaterialNamed("First");
    auto second = MaterialNamed("Second");
    auto third = MaterialNamed("Third");
    // Creation order decides ownership: the first driver claims its material, and the second finds
    // the claim taken and deactivates itself, although its material is a different one.
    auto& a = CurveObject(first).AddComponent<ThreeCurveShaderDriver>();
    auto& b = CurveObject(second).AddComponent<ThreeCurveShaderDriver>();
    EXPECT_FALSE(a.IsDeactivated());
    EXPECT_TRUE(b.IsDeactivated());
    h.Step(3);
    EXPECT_TRUE(first->HasFloat(ThreeCurveShaderDriver::A_PARAM));
    EXPECT_FALSE(second->HasProperty(ThreeCurveShaderDriver::A_PARAM));

    a.SetEnabled(false);  // the owner writes the final values and frees the claim
    EXPECT_EQ(first->GetFloat(ThreeCurveShaderDriver::A_PARAM), 0.0f);
    EXPECT_EQ(first->GetFloat(ThreeCurveShaderDriver::C_PARAM), 0.0f);
    EXPECT_EQ(ThreeCurveShaderDriver::SharedDrivenMaterial(), nullptr);
    // The zeros written at switch-off must survive further frames, which shows that the former
    // owner has stopped writing.
    h.Step(2);
    EXPECT_EQ(first->GetFloat(ThreeCurveShaderDriver::B_PARAM), 0.0f);

    // The claim is free at this point, yet switching the late driver off and on does not let it
    // take over.
    b.SetEnabled(false);
    b.SetEnabled(true);  // inert for good
    h.Step(2);
    EXPECT_FALSE(second->HasProperty(ThreeCurveShaderDriver::A_PARAM));

    // A newly added driver can take the freed claim, so it is the old latecomer that is barred and
    // not the material slot.
    CurveObject(third).AddComponent<ThreeCurveShaderDriver>();
    h.Step();
    EXPECT_EQ(ThreeCurveShaderDriver::SharedDrivenMaterial(), third);
    EXPECT_TRUE(third->HasFloat(ThreeCurveShaderDriver::A_PARAM));
}

TEST(ThreeCurveShaderDriver, AnOwnerWithoutMaterialLeavesTheClaimOpenAndCannotReleaseAnother) {
    engine::testing::Harness h;
    Metronome::RestartTheBeat(120);
    // With no material there is nothing to claim, so the shared pointer stays null and the next
    // driver can still become owner.
    auto& bare = CurveObject(nullptr, false).AddComponent<ThreeCurveShaderDriver>();
    EXPECT_EQ(ThreeCurveShaderDriver::SharedDrivenMaterial(), nullptr);
    h.Step();  // skips its frame

    auto real = MaterialNamed("Real");
    auto& owner = CurveObject(real).AddComponent<ThreeCurveShaderDriver>();
    EXPECT_FALSE(owner.IsDeactivated());
    h.Step();
    // Has to be above zero, or the comparison after the switch-off could not tell a zeroed
    // parameter from an untouched one.
    const float before = real->GetFloat(ThreeCurveShaderDriver::A_PARAM);
    EXPECT_GT(before, 0.0f);

    // The first claimant's switch-off does not zero or free the current owner's material.
    bare.SetEnabled(false);
    EXPECT_EQ(ThreeCurveShaderDriver::SharedDrivenMaterial(), real);
    EXPECT_EQ(real->GetFloat(ThreeCurveShaderDriver::A_PARAM), before);
    // One more frame confirms that the real owner still drives its material after the other driver
    // has gone.
    h.Step();
    EXPECT_GT(real->GetFloat(ThreeCurveShaderDriver::A_PARAM), 0.0f);
}
