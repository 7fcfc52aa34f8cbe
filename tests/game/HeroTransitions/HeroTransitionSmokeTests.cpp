/*
 * Checks the smoke of a hero transition from outside: whether its particles play, what colour they
 * have and where its object stands. SmokeRig builds the smoke, and CameraRig a camera whose cut
 * starts the timed series of transition events. Tests either trigger single events by hand or step
 * the harness along that series, with times counted from the cut. The harness has to come first in
 * a test, because the rigs create their objects in its world. The last test runs departure goo,
 * arrival goo and smoke through one section change.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/testing/Harness.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "engine/render/MeshRenderer.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/IActorController.h"
#include "game/HeroTransitions/HeroArrivalGoo.h"
#include "game/HeroTransitions/HeroDepartureGoo.h"
#include "game/HeroTransitions/HeroTransitionSmoke.h"
#include "game/Sections/SectionTransitions.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include "tests/support/StandInActors.h"
#include "tests/support/VectorMatchers.h"
#include <gtest/gtest.h>

using namespace Kestrane::HeroTransitions;
using namespace Quintaro::SimpleEvents;

namespace {

// A smoke whose particle system sits, inactive, on a child.
struct SmokeRig {
    HeroTransitionSmoke* Smoke = nullptr;
    engine::ParticleSystem* Particles = nullptr;
    engine::ParticleSystemRenderer* Renderer = nullptr;
    // Kept so that a test can tell whether the renderer still uses this material or a copy made by
    // the smoke.
    std::shared_ptr<engine::Material> Shared = std::make_shared<engine::Material>("Smoke");

    // The smoke is added last because it switches on at once and needs the particle child to be
    // there. It is handed no reference, so it has to find the child by itself, inactive as it is.
    // PlayOnCreate is off, so playing particles are the smoke's doing.
    SmokeRig() {
        engine::GameObject& o = engine::CreateObject("Smoke");
        engine::GameObject& child = engine::CreateObject("Particles", &o.GetTransform());
        Particles = &child.AddComponent<engine::ParticleSystem>();
        Particles->PlayOnCreate = false;
        Renderer = &child.AddComponent<engine::ParticleSystemRenderer>();
        Renderer->SetSharedMaterial(Shared);
        child.SetActive(false);
        Smoke = &o.AddComponent<HeroTransitionSmoke>();
    }

    // Reads the material the renderer has now, which after switch-on is the smoke's copy and not
    // Shared.
    [[nodiscard]] engine::Color Colour() const {
        return Renderer->SharedMaterial()->GetColor(HeroTransitionSmoke::SMOKE_SHADER_PROPERTY);
    }
    [[nodiscard]] engine::Vector3 Position() const { return Smoke->GetTransform().GetLocalPosition(); }
};

// The real camera with its brain and announcer, and a live virtual camera framing with `offset`.
void CameraRig(engine::testing::Harness& h, const engine::Vector3& offset) {
    // Uses up one frame for the resting view and returns before the cut, which comes with the
    // caller's next step.
    engine::GameObject& cam = engine::CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<engine::CameraBrain>();
    cam.AddComponent<Kestrane::Cameras::CameraAnnouncer>();
    // A resting view goes live first (the first live camera is no cut), then the framed one cuts in.
    engine::CreateObject("Resting").AddComponent<engine::VirtualCamera>().Priority = 0;
    h.Step();
    // The priority stays at its default, which has to beat the resting view's 0 for the cut to
    // happen.
    engine::GameObject& vcam = engine::CreateObject("VCam");
    vcam.AddComponent<engine::VirtualCamera>();
    vcam.AddComponent<engine::FramingTransposer>().TrackedObjectOffset = offset;
}

using engine::testing::ExpectNear;

} // namespace

TEST(HeroTransitionSmoke, PlaysAtSwitchOnColouredByTheFlagAndStopsOnComplete) {
    engine::testing::Harness h;
    SmokeRig rig;
    EXPECT_TRUE(rig.Particles->IsPlaying());
    EXPECT_EQ(rig.Colour(), engine::Color::Black());
    EXPECT_NE(rig.Renderer->SharedMaterial(), rig.Shared);  // its own copy

    EventBinder::Trigger(CameraEventTypes::TransitionComplete);
    EXPECT_FALSE(rig.Particles->IsPlaying());
    // Died only changes the flag. The red is picked up when TransitionBegan starts the particles
    // again.
    EventBinder::Trigger(HeroEventTypes::Died);
    EventBinder::Trigger(CameraEventTypes::TransitionBegan);
    EXPECT_TRUE(rig.Particles->IsPlaying());
    EXPECT_EQ(rig.Colour(), engine::Color::Red());
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_EQ(rig.Colour(), engine::Color::Red());  // keeps it until coloured again
}

TEST(HeroTransitionSmoke, FollowsTheCutsTimelineOutAgainstTheFramingOffsetAndBack) {
    engine::testing::Harness h;
    SmokeRig rig;
    CameraRig(h, {1.0f, 2.0f, 0.0f});
    // The first frame's cut starts the series: 50 % at 1.5 s, complete at 3 s.
    h.StepSeconds(1.45f);
    // At 1.45 s the 50 % event has not come yet, so the rig has not moved.
    ExpectNear(rig.Position(), engine::Vector3::Zero());
    h.StepSeconds(1.15f);  // 2.6 s: the 1 s move is done
    // The move runs from 1.5 s to 2.5 s and ends at the framing offset with its sign turned: (1,
    // 2, 0) gives (-1, -2, 0).
    ExpectNear(rig.Position(), {-1.0f, -2.0f, 0.0f});
    EXPECT_TRUE(rig.Particles->IsPlaying());
    h.StepSeconds(0.5f);  // 3.1 s
    EXPECT_FALSE(rig.Particles->IsPlaying());
    ExpectNear(rig.Position(), {-1.0f, -2.0f, 0.0f});  // holding until 4.5 s
    // The way back starts at 4.5 s and takes 1 s as well, so it is over at 5.5 s, just before this
    // check.
    h.StepSeconds(2.5f);  // 5.6 s
    ExpectNear(rig.Position(), engine::Vector3::Zero());
}

TEST(HeroTransitionSmoke, OutwardMoveTakesAThirdOfTheTransitionTime) {
    engine::testing::Harness h;
    // Set before the camera cuts, so that the series runs on the longer time too. A third of 6 s
    // makes a move of 2 s.
    Kestrane::Sections::SectionTransitions::SetTransitionTime(6.0f);
    EXPECT_FLOAT_EQ(HeroTransitionSmoke::MoveTime(), 2.0f);
    SmokeRig rig;
    CameraRig(h, {3.0f, 0.0f, 0.0f});
    h.Step();  // the cut; its own series starts 50 % only at 3 s
    // Called by hand, since the series would not do it before 3 s. Both checks, at 1 s and 2.1 s,
    // lie before that, so only this one move is measured.
    rig.Smoke->OffsetRigToMatchVCam();
    h.StepSeconds(1.0f);
    // With the default 3 s the move would be finished by now and x would be -3. The margin keeps a
    // finished move from passing through rounding.
    EXPECT_GT(rig.Position().x, -3.0f + 1e-3f);  // still under way
    h.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(rig.Position().x, -3.0f);
}

TEST(HeroTransitionSmoke, SwitchOffEndsTheOffsetWhereItIsAndUnbinds) {
    engine::testing::Harness h;
    SmokeRig rig;
    rig.Smoke->OffsetRigToMatchVCam();  // no camera: offset zero, moves to the origin
    CameraRig(h, {0.0f, 4.0f, 0.0f});
    h.Step();
    // Triggered by hand to start the move towards y = -4 without waiting for the series.
    EventBinder::Trigger(CameraEventTypes::Transition50PctComplete);
    h.StepSeconds(0.3f);
    rig.Smoke->SetEnabled(false);
    const engine::Vector3 frozen = rig.Position();
    // A loose bound: an even move would be near -1.2 after 0.3 s of 1 s, and it only matters that
    // the rig was clearly on its way.
    EXPECT_LT(frozen.y, -0.5f);
    // Covers the camera's own 50 % and completion events, which must not move the rig any more.
    h.StepSeconds(4.0f);
    EXPECT_EQ(rig.Position(), frozen);
    // Started by hand, so that a handler still bound to TransitionComplete would show by stopping
    // the particles.
    rig.Particles->Play();
    EventBinder::Trigger(CameraEventTypes::TransitionComplete);
    EXPECT_TRUE(rig.Particles->IsPlaying());
}

namespace {

using TestSupport::StandInHero;

// Returns the root and not the goo object, since showing and hiding are seen on the root; the goo
// is reached as its parent. GooRoot is set after the component has switched on, so the goo may not
// need it before its first event.
template <class Goo>
engine::GameObject& GooWithRoot(const char* name) {
    engine::GameObject& o = engine::CreateObject(name);
    engine::GameObject& root = engine::CreateObject("GooRoot", &o.GetTransform());
    root.AddComponent<engine::MeshRenderer>();
    root.SetActive(false);
    o.AddComponent<Goo>().GooRoot = &root;
    return root;
}

} // namespace

TEST(HeroTransitions, OneSectionChangeWithTheDefaults) {
    engine::testing::Harness h;
    engine::GameObject& departure = GooWithRoot<HeroDepartureGoo>("Departure");
    engine::GameObject& arrival = GooWithRoot<HeroArrivalGoo>("Arrival");
    SmokeRig smoke;
    // The smoke plays from switch-on. Stopping it here makes sure that the playing seen after the
    // cut comes from the change.
    EventBinder::Trigger(CameraEventTypes::TransitionComplete);  // quiet before the change
    engine::GameObject& leaving = engine::CreateObject("Leaving");
    leaving.GetTransform().SetPosition({-4, 0, 0});
    Kestrane::Actors::Heroes::HeroFinder::SetHero(&leaving.AddComponent<StandInHero>());

    EventBinder::Trigger(SectionEventTypes::Exited);
    EXPECT_TRUE(departure.ActiveSelf());
    EXPECT_EQ(departure.GetTransform().GetParent()->GetPosition(), engine::Vector3(-4, 0, 0));
    EXPECT_EQ(departure.GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor("_BaseColor"), engine::Color::Black());

    engine::GameObject& arriving = engine::CreateObject("Arriving");
    arriving.GetTransform().SetPosition({9, 0, 0});
    // Replaces the leaving hero before the 33 % event, so the arrival goo must look the hero up
    // when it shows and not earlier.
    Kestrane::Actors::Heroes::HeroFinder::SetHero(&arriving.AddComponent<StandInHero>());
    CameraRig(h, {0, 1, 0});
    h.Step();  // the cut
    EXPECT_TRUE(smoke.Particles->IsPlaying());
    // Just past a third of the default 3 s: the same event hides the departure goo and shows the
    // arrival goo.
    h.StepSeconds(1.05f);
    EXPECT_FALSE(departure.ActiveSelf());
    EXPECT_TRUE(arrival.ActiveSelf());
    EXPECT_EQ(arrival.GetTransform().GetParent()->GetPosition(), engine::Vector3(9, 0, 0));
    h.StepSeconds(2.0f);  // 3.05 s
    EXPECT_FALSE(smoke.Particles->IsPlaying());
    EXPECT_TRUE(arrival.ActiveSelf());
    // The arrival goo goes at 125 %, which is 3.75 s, so it outlasts the smoke that stopped at 3
    // s.
    h.StepSeconds(0.75f);  // 3.8 s
    EXPECT_FALSE(arrival.ActiveSelf());
}
