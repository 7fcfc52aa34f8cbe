// Chasers on real bodies (target, beat, gate, plane, lost target), the sun projectile's turn,
// colour and music, the dancing god and the sun disk's volume.
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Enemies/DancingGod.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Enemies/SunDisk.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "library/Runtime/Animators/BounceScaler.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "tests/support/TestPlatform.h"
#include "tests/game/Actors/ActorTestKit.h"
#include "tests/game/Actors/MusicKit.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Kestrane::ActorMovers::DeviceInputs::MobileInputGate;
using Kestrane::BeatDancing::DanceMoves;
using Kestrane::Physics2D3D::TransformToProjection;
using namespace Kestrane::Enemies;
using Quintaro::DideroVezUra::Metronome;

namespace {
using engine::testing::ExpectNear;
// Reads the body's world-space velocity; the object must have a Rigidbody, which ActorScene::Spawn
// adds.
Vector3 Velocity(const engine::Component& c) { return c.GetGameObject().GetComponent<engine::Rigidbody>()->GetVelocity(); }

// One physics step per frame; the hero is a body without a collider, so the chaser passes it.
class Chasers : public ::testing::Test {
protected:
    engine::testing::Harness h{0.02f};
    void SetUp() override { TestPlatform::Install(true); } // a keyboard keeps the gate open

    template <class Chaser>
    Chaser& SpawnChaser(ActorScene& scene, const Vector3& at, bool onBeat = false) {
        auto& chaser = scene.Spawn<Chaser>("chaser", at);
        // The chaser's type depends on the template parameter, so the word template is needed for
        // the following angle bracket to open an argument list.
        chaser.GetGameObject().template AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        // Off by default, which keeps the wish at full strength in every frame and lets the tests
        // check exact velocities.
        chaser.ApplyMetronomeToMotion = onBeat;
        // Without this the starting delay would hold back the motion that the tests expect within
        // four frames.
        chaser.WallEnforcer().SkipMotionDelay();
        return chaser;
    }
};
} // namespace

TEST_F(Chasers, TakeTheHeroTwoFramesAfterTheirFirstFrameAndCloseInAxisByAxis) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero", {3, 0, 0});
    auto& chaser = SpawnChaser<Scarab>(scene, {0, -2, 0});
    // The target is still empty after two frames and is set in the third; the fourth is the first
    // to steer by it. That is why other tests begin with Step(4).
    h.Step(2);
    EXPECT_FALSE(chaser.Target);
    ExpectNear(Velocity(chaser), Vector3::Zero(), 1e-3f); // no target: untouched
    h.Step();
    ASSERT_EQ(chaser.Target.Get(), &hero.GetTransform());
    h.Step();
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetHorizontal01(), 1.0f);
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetVertical01(), 1.0f);
    // Each axis runs at its full speed of 5 on its own. The diagonal is not normalised, so the
    // chaser is faster along it.
    ExpectNear(Velocity(chaser), {5, 5, 0}, 1e-3f);
    // Facing: the look-at angle towards (3, 2) away, less 90.
    const Vector3 p = chaser.GetTransform().GetPosition();
    // From the start the angle is atan2(2, 3) = 33.69 degrees. One step of 0.1 on each axis would
    // make it about 33.2, which the tolerance of 1 allows.
    const float look = ChaserBase::GetLookAtAngle(p, {3, 0, 0});
    EXPECT_NEAR(look, 33.69f, 1.0f);

    h.StepSeconds(1.0f);
    // Level in y first (2 units), then x; it ends jittering on the hero within one step's travel.
    const Vector3 at = chaser.GetTransform().GetPosition();
    // One step covers 5 * 0.02 = 0.1, so the chaser can overshoot by that much and turn back. The
    // tolerance adds a little to it.
    EXPECT_NEAR(at.x, 3.0f, 0.11f);
    EXPECT_NEAR(at.y, 0.0f, 0.11f);
}

TEST_F(Chasers, HeadForTheTargetInTheAuthoredFrameOfARotatedRoot) {
    // The root is both turned and moved, so steering by world axes or ignoring the root's frame
    // would give another velocity.
    ActorScene scene(TransformToProjection::Presets::left, {10, 0, 0});
    scene.Spawn<ScriptedHero>("hero", {3, 0, 0});
    auto& chaser = SpawnChaser<Scarab>(scene, {0, 0, 0});
    h.Step(4);
    // Authored right in the left plane is world -z.
    ExpectNear(Velocity(chaser), {0, 0, -5}, 1e-3f);
    // Both have the same height in the root's frame, so the vertical direction is exactly zero.
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetVertical01(), 0.0f);
    // The look-at angle is 0 for a target to the right, less 90. It is a local rotation, so the
    // root's turn plays no part in the number.
    EXPECT_EQ(chaser.GetTransform().GetLocalRotation(), Quaternion::Euler(0, 0, -90));
}

TEST_F(Chasers, LungeOnTheBeatAndFaceStraightDownAtATargetBelow) {
    ActorScene scene(TransformToProjection::Presets::front);
    scene.Spawn<ScriptedHero>("hero", {0, -3, 0});
    // The last argument turns the beat on, so the metronome scales the wish.
    auto& chaser = SpawnChaser<Scarab>(scene, {0, 3, 0}, true);
    // Uses up the frames in which the target is still being found, so every wish collected below
    // already has a direction.
    h.Step(3);
    std::vector<float> wishes;
    for (int i = 0; i < 25; ++i) { // half a second: one beat at 120 per minute
        h.Step();
        const float pulse = Metronome::GetBeatPhase01(Metronome::ChannelIds::InternalClock);
        // The direction is -1, as the hero is below, and the beat phase scales it: a phase of 0.8
        // gives a wish of -0.8.
        EXPECT_FLOAT_EQ(chaser.ActorMover().GetVertical01(), -pulse);
        EXPECT_FLOAT_EQ(chaser.ActorMover().GetHorizontal01(), 0.0f);
        wishes.push_back(chaser.ActorMover().GetVertical01());
    }
    EXPECT_LT(*std::min_element(wishes.begin(), wishes.end()), -0.85f); // on the beat (within a step)
    EXPECT_GT(*std::max_element(wishes.begin(), wishes.end()), -0.1f); // between beats
    // Straight down is a look-at angle of -90, and the usual 90 less makes -180.
    EXPECT_EQ(chaser.GetTransform().GetLocalRotation(), Quaternion::Euler(0, 0, -180));
}

TEST_F(Chasers, AtTheTargetWishNothingAndFaceMinusNinety) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero", {0, 0, 0});
    auto& chaser = SpawnChaser<Scarab>(scene, {0, 0, 0});
    h.Step(4);
    // Neither has moved: equal coordinates give direction 0 on both axes, and the hero has no
    // collider that could push the chaser away.
    EXPECT_EQ(chaser.GetTransform().GetPosition(), hero.GetTransform().GetPosition());
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetHorizontal01(), 0.0f);
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetVertical01(), 0.0f);
    // With no distance between them the look-at angle is 0, so only the fixed -90 is left.
    EXPECT_EQ(chaser.GetTransform().GetLocalRotation(), Quaternion::Euler(0, 0, -90));
}

TEST_F(Chasers, SlowToATenthWhileTheGateIsShut) {
    // Shut before anything spawns, so the chaser never gets a frame at full speed.
    TestPlatform::Install(false);
    ActorScene scene(TransformToProjection::Presets::front);
    scene.Spawn<ScriptedHero>("hero", {5, 5, 0});
    auto& chaser = SpawnChaser<Scarab>(scene, {0, 0, 0});
    h.Step(4);
    // The shut gate scales the wish itself, and the velocity follows from it: 0.1 * 5 = 0.5.
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetHorizontal01(), 0.1f);
    ExpectNear(Velocity(chaser), {0.5f, 0.5f, 0}, 1e-3f);
    // A pressed mouse button opens the gate just as a keyboard does, and the next frame's wish is
    // back to full.
    h.Input().SetMouseButton(0, true);
    h.Step();
    EXPECT_FLOAT_EQ(chaser.ActorMover().GetHorizontal01(), 1.0f);
}

TEST_F(Chasers, KeepTheirLastVelocityOnceTheTargetIsGoneAndFollowANewOne) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& hero = scene.Spawn<ScriptedHero>("hero", {-5, 5, 0});
    auto& chaser = SpawnChaser<Scarab>(scene, {0, 0, 0});
    h.Step(4);
    ExpectNear(Velocity(chaser), {-5, 5, 0}, 1e-3f);
    engine::Destroy(hero.GetGameObject());
    h.Step(3);
    // The target reads as empty after the hero's destruction instead of pointing at a dead object.
    EXPECT_FALSE(chaser.Target);
    // Without a target the chaser leaves its body alone, so it drifts on at the last velocity
    // rather than stopping.
    ExpectNear(Velocity(chaser), {-5, 5, 0}, 1e-3f);

    auto& decoy = engine::CreateObject("decoy", &scene.RootObject->GetTransform());
    decoy.GetTransform().SetLocalPosition({20, -20, 0});
    // Any transform can be a target. A direct call takes effect in the next frame, without the
    // wait for finding a hero.
    chaser.SetTarget(&decoy.GetTransform());
    h.Step();
    ExpectNear(Velocity(chaser), {5, -5, 0}, 1e-3f);
    EXPECT_EQ(chaser.SpeedAxes, Vector2(5, 5)); // a plain chaser keeps its speed when re-targeted
}

TEST(ChaserBase, RelativeDirectionAndLookAtAngle) {
    // The first argument is the chaser's coordinate and the second the target's: the result is the
    // sign of target minus chaser, and 0 when they are equal.
    EXPECT_EQ(ChaserBase::GetRelativeDirection(1, 2), 1.0f);
    EXPECT_EQ(ChaserBase::GetRelativeDirection(2, 1), -1.0f);
    EXPECT_EQ(ChaserBase::GetRelativeDirection(2, 2), 0.0f);
    // The target is one unit to the left at the same height, so the angle is 180 degrees.
    EXPECT_FLOAT_EQ(ChaserBase::GetLookAtAngle({1, 1, 0}, {0, 1, 9}), 180.0f); // z plays no part
    EXPECT_FLOAT_EQ(ChaserBase::GetLookAtAngle({0, 0, 0}, {0, -1, 0}), -90.0f);
}

TEST_F(Chasers, SunProjectileDoublesItsSpeedAtEveryTurnAndTakesTheColour) {
    MusicKit music;
    ActorScene scene(TransformToProjection::Presets::front);
    auto& shotObject = engine::CreateObject("sun", &scene.RootObject->GetTransform());
    shotObject.AddComponent<engine::Rigidbody>();
    auto& sprite = shotObject.AddComponent<engine::SpriteRenderer>();
    // The light sits on a child object, so the colour check below also proves that SetColor
    // reaches beyond the shot's own object.
    auto& glow = engine::CreateObject("glow", &shotObject.GetTransform());
    auto& light = glow.AddComponent<engine::Light>();
    auto& shot = shotObject.AddComponent<SunProjectile>();
    // No frame has run yet: switching the projectile on is enough to start its under.
    EXPECT_EQ(MusicKit::TurnTable::CurrentUnder(), MusicKit::MoodConfig::Unders::FireballLight);

    shot.SpeedAxes = {4, 4};
    auto& boss = engine::CreateObject("boss");
    shot.SetTarget(&boss.GetTransform());
    EXPECT_EQ(shot.SpeedAxes, Vector2(8, 8));
    // The same target again still doubles the speed, from 8 to 16: what counts is the call, not a
    // change of target.
    shot.SetTarget(&boss.GetTransform());
    EXPECT_EQ(shot.SpeedAxes, Vector2(16, 16));
    EXPECT_EQ(shot.Target.Get(), &boss.GetTransform());

    shot.SetColor(engine::Color::Red());
    EXPECT_EQ(sprite.GetColor(), engine::Color::Red());
    EXPECT_EQ(light.LightColor, engine::Color::Red());

    // Switching the shot off is what ends its under, so it does not play on without the shot.
    shotObject.SetActive(false);
    EXPECT_EQ(MusicKit::TurnTable::CurrentUnder(), MusicKit::MoodConfig::Unders::Silent);
}

TEST_F(Chasers, SunProjectileChasesItsNewTargetAtTheDoubledSpeed) {
    ActorScene scene(TransformToProjection::Presets::front);
    scene.Spawn<ScriptedHero>("hero", {5, 0, 0});
    auto& shot = SpawnChaser<SunProjectile>(scene, {0, 0, 0});
    shot.GetGameObject().AddComponent<engine::SpriteRenderer>();
    h.Step(4);
    ExpectNear(Velocity(shot), {5, 0, 0}, 1e-3f);
    auto& boss = engine::CreateObject("boss", &scene.RootObject->GetTransform());
    boss.GetTransform().SetLocalPosition({-5, 0, 0});
    // Doubles the default speed of 5, and the target now lies to the left, hence -10 in the next
    // frame.
    shot.SetTarget(&boss.GetTransform());
    h.Step();
    ExpectNear(Velocity(shot), {-10, 0, 0}, 1e-3f);
}

TEST(DancingGod, MoveTable) {
    struct Case {
        DanceMoves move;
        Vector2 wish;
    };
    // The small sideways wish for plain Left and Right, which go together with a full push
    // downwards.
    const float b = DancingGod::BARELY;
    for (const Case& c : {Case{DanceMoves::Up, {0, 1}}, Case{DanceMoves::UpRight, {1, 1}}, Case{DanceMoves::Right, {b, -1}},
                          Case{DanceMoves::DownRight, {0, -1}}, Case{DanceMoves::Down, {0, -1}},
                          Case{DanceMoves::DownLeft, {0, -1}}, Case{DanceMoves::Left, {-b, -1}},
                          Case{DanceMoves::UpLeft, {-1, 1}}, Case{DanceMoves::StayStill, {0, -1}},
                          Case{DanceMoves::InvalidDefault, {0, -1}}, Case{static_cast<DanceMoves>(42), {0, -1}}}) {
        // Only the three upward moves lift. The rest push down, and so does a value outside the
        // enum such as 42, which must fall through to {0, -1}.
        EXPECT_EQ(DancingGod::MoveWish(c.move), c.wish) << engine::EnumName(c.move);
    }
}

TEST_F(Chasers, DancingGodStandsOnTheFloorFacingByItsReversal) {
    ActorScene scene(TransformToProjection::Presets::front);
    auto& floor = engine::CreateObject("floor", &scene.RootObject->GetTransform());
    // A box of height 1 centred at -0.5 has its top at 0, so a sphere of radius 0.5 comes to rest
    // with its centre at 0.5.
    floor.GetTransform().SetLocalPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({10, 1, 4});
    auto& god = scene.Spawn<DancingGod>("god", {0, 2, 0});
    god.GetGameObject().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    god.WallEnforcer().SkipMotionDelay();
    auto& picture = engine::CreateObject("picture", &god.GetTransform());
    // Starts mirrored on purpose: the first check can only pass if the god writes the scale
    // itself.
    picture.GetTransform().SetLocalScale({-1, 1, 1});
    // Only the picture is flipped. The collider sits on the parent object and keeps its shape.
    god.FlipTransform = &picture.GetTransform();

    h.Step();
    EXPECT_EQ(picture.GetTransform().GetLocalScale().x, 1.0f);
    god.ReversedX = true;
    h.StepSeconds(1.0f);
    EXPECT_EQ(picture.GetTransform().GetLocalScale().x, -1.0f);
    EXPECT_EQ(god.CurrentMove(), DanceMoves::StayStill);
    EXPECT_NEAR(god.GetTransform().GetPosition().y, 0.5f, 0.05f); // fell and stands
    // Standing still has no sideways wish, so a second of falling and landing must leave x where
    // it was.
    EXPECT_NEAR(god.GetTransform().GetPosition().x, 0.0f, 1e-4f);
}

TEST(SunDisk, TopperVolumeFollowsTheDisksBounceCycle) {
    engine::testing::Harness h;
    MusicKit music;
    auto& disk = engine::CreateObject("disk");
    // Kept off while the parts are added, so the scaler is already there when SunDisk switches on.
    disk.SetActive(false);
    auto& scaler = disk.AddComponent<Quintaro::Animators::BounceScaler>();
    disk.AddComponent<SunDisk>();
    disk.SetActive(true);
    struct Case {
        float cycle, volume;
    };
    for (const Case& c : {Case{-0.25f, 0}, Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.5f}, Case{0.5f, 1}, Case{0.9f, 1}}) {
        scaler.WeightCurve = engine::AnimationCurve::Constant(-1, 1, c.cycle); // the cycle reads this value
        h.Step();
        EXPECT_FLOAT_EQ(scaler.GetCycle(), c.cycle);
        // The volume is twice the cycle, held between 0 and 1: 0.25 gives 0.5, 0.9 would give 1.8
        // and stays at 1, and negative cycles are silent.
        EXPECT_NEAR(music.Toppers(), c.volume, 1e-6f) << c.cycle;
    }
    disk.SetActive(false);
    // The last case left the volume at 1, so this zero comes from switching the disk off.
    EXPECT_FLOAT_EQ(music.Toppers(), 0.0f);
}

TEST(SunDisk, WithoutABounceScalerItSaysSoAndDoesNothing) {
    engine::testing::Harness h;
    MusicKit music;
    // A value that is neither silence nor full volume, so any write by the disk would show.
    music.table->ThemesChannel()->SetVolumeImmediately(0.3f);
    engine::CreateObject("disk").AddComponent<SunDisk>();
    h.Step(2);
    EXPECT_TRUE(h.HasLogContaining("SunDisk needs a BounceScaler"));
    EXPECT_FLOAT_EQ(music.Toppers(), 0.3f);
}
