/*
 * Checks the parts that react to a hero's death, spawning and section exit: the shared
 * dead-or-alive flag, the animator controller, and the goo shown at departure and arrival. Events
 * are triggered by hand, so no camera or timing is involved, and a percentage event counts as soon
 * as it is raised. Handlers run inside Trigger, which is why results are read right after it
 * without a step. MakeHero registers the hero whose pose the goo takes over, and GooRig supplies a
 * hidden goo with blobs to colour.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/IActorController.h"
#include "game/HeroTransitions/HeroAnimatorController.h"
#include "game/HeroTransitions/HeroArrivalGoo.h"
#include "game/HeroTransitions/HeroDepartureGoo.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/support/StandInActors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrane::HeroTransitions;
using namespace Quintaro::SimpleEvents;
using Kestrane::Actors::Heroes::HeroFinder;

namespace {

using TestSupport::StandInHero;

// Rotation and scale differ from the defaults, so a goo that copied only the position would be
// noticed. The new hero also becomes the one HeroFinder holds.
StandInHero& MakeHero(const engine::Vector3& position) {
    engine::GameObject& o = engine::CreateObject("Hero");
    o.GetTransform().SetPositionAndRotation(position, engine::Quaternion::Euler({0, 0, 90}));
    o.GetTransform().SetLocalScale({2, 2, 2});
    auto& hero = o.AddComponent<StandInHero>();
    HeroFinder::SetHero(&hero);
    return hero;
}

// A goo whose root holds two blob renderers sharing one material, one of them inactive.
template <class Goo>
struct GooRig {
    Goo* Component = nullptr;
    engine::GameObject* Root = nullptr;
    // Both blobs start with this material, so a colour written to it directly would show up here.
    std::shared_ptr<engine::Material> Shared = std::make_shared<engine::Material>("Goo");
    std::vector<engine::MeshRenderer*> Blobs;

    GooRig() {
        engine::GameObject& o = engine::CreateObject("Goo");
        Root = &engine::CreateObject("GooRoot", &o.GetTransform());
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& blob = engine::CreateObject("Blob", &Root->GetTransform());
            auto& r = blob.AddComponent<engine::MeshRenderer>();
            r.SetSharedMaterial(Shared);
            Blobs.push_back(&r);
            // One blob is inactive in itself, to show that colouring reaches renderers that are
            // switched off.
            if (i == 1) blob.SetActive(false);
        }
        // Hidden from the start, so that an active root means the goo has shown it. GooRoot is
        // assigned after the component switched on and is first needed when an event arrives.
        Root->SetActive(false);
        Component = &o.AddComponent<Goo>();
        Component->GooRoot = Root;
    }

    [[nodiscard]] engine::Color BlobColor(int i) const {
        return Blobs[i]->SharedMaterial()->GetColor(HeroTransitionGoo::SHADER_PROPERTY);
    }
};

} // namespace

TEST(HeroAwareBase, FlagChangesOnlyWhileOneIsSwitchedOn) {
    engine::testing::Harness h;
    // No component is switched on yet, so nothing is bound that could set the flag.
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_FALSE(HeroAwareBase::HeroIsDead());

    auto& goo = engine::CreateObject("g").AddComponent<HeroArrivalGoo>();
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_TRUE(HeroAwareBase::HeroIsDead());
    EXPECT_EQ(goo.AliveOrDeadColor(), engine::Color::Red());
    EXPECT_EQ(goo.InverseAliveOrDeadColor(), engine::Color::Black());

    goo.SetEnabled(false);
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_TRUE(HeroAwareBase::HeroIsDead());  // nobody listening
    // Switching on does not reset the flag: a component of another class, created later, still
    // reads the death recorded earlier. The flag belongs to the shared base and not to one object.
    auto& later = engine::CreateObject("later").AddComponent<HeroDepartureGoo>();
    EXPECT_EQ(later.AliveOrDeadColor(), engine::Color::Red());
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_FALSE(HeroAwareBase::HeroIsDead());
    // Now both components are off, so a count other than 0 would be a handler that was not
    // unbound.
    later.SetEnabled(false);
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::Died), 0);
    EXPECT_EQ(EventBinder::HandlerCount(SectionEventTypes::Exited), 0);
}

TEST(HeroAnimatorController, FiresMatchingPairsInOrderTintingByTheFlagAsItStandsAfterValueHandlers) {
    engine::testing::Harness h;
    engine::GameObject& o = engine::CreateObject("Anim");
    // Held off while parameters and pairs are filled in, so that the controller finds them
    // complete when it switches on.
    o.SetActive(false);
    auto& animator = o.AddComponent<engine::Animator>();
    for (const char* t : {"Sad", "Glum", "Happy", "Exit", "Cut"}) animator.AddParameter(t, engine::AnimatorParameterType::Trigger);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    auto& controller = o.AddComponent<HeroAnimatorController>();
    // Died appears twice with Spawned in between. Both of its triggers must fire, in list order:
    // Sad, then Glum.
    controller.HeroTriggers = {{HeroEventTypes::Died, "Sad"}, {HeroEventTypes::Spawned, "Happy"}, {HeroEventTypes::Died, "Glum"}};
    controller.SectionTriggers = {{SectionEventTypes::Exited, "Exit"}};
    controller.CameraTriggers = {{CameraEventTypes::TransitionBegan, "Cut"}};
    o.SetActive(true);

    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(animator.FiredTriggers(), (std::vector<std::string>{"Sad", "Glum"}));
    // The flag is updated before the controller reacts, so on Died it already says dead and the
    // inverse is AliveColor. Spawned works the other way round and gives DeadColor.
    EXPECT_EQ(sprite.GetColor(), controller.AliveColor);  // dead already: the inverse colour

    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_EQ(animator.FiredTriggers().back(), "Happy");
    EXPECT_EQ(sprite.GetColor(), controller.DeadColor);

    EventBinder::Trigger(SectionEventTypes::Exited);
    EventBinder::Trigger(CameraEventTypes::TransitionBegan);
    EventBinder::Trigger(CameraEventTypes::TransitionComplete);  // no pair
    EXPECT_EQ(animator.FiredTriggers(), (std::vector<std::string>{"Sad", "Glum", "Happy", "Exit", "Cut"}));

    // Switching off has to unbind the camera events too: the Cut pair matches, yet the count stays
    // at 5.
    o.SetActive(false);
    EventBinder::Trigger(CameraEventTypes::TransitionBegan);
    EXPECT_EQ(animator.FiredTriggers().size(), 5u);
}

TEST(HeroDepartureGoo, ShowsAtTheHeroRedOnDeathBlackOnExitAndHidesAtAThird) {
    engine::testing::Harness h;
    GooRig<HeroDepartureGoo> rig;
    MakeHero({3, 4, 5});

    // As with the animator, the flag is set before the goo takes its colour, so the death that
    // shows the goo already makes it red.
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_TRUE(rig.Root->ActiveSelf());
    engine::Transform& t = rig.Component->GetTransform();
    EXPECT_EQ(t.GetPosition(), engine::Vector3(3, 4, 5));
    EXPECT_TRUE(t.GetRotation() == engine::Quaternion::Euler({0, 0, 90}));
    EXPECT_EQ(t.GetLocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(rig.BlobColor(0), engine::Color::Red());
    EXPECT_EQ(rig.BlobColor(1), engine::Color::Red());  // inactive blob too
    // Each blob got its own copy; the shared material is untouched.
    EXPECT_NE(rig.Blobs[0]->SharedMaterial(), rig.Shared);
    EXPECT_FALSE(rig.Shared->HasProperty(HeroTransitionGoo::SHADER_PROPERTY));

    // Only the root is hidden; the goo component stays on and can answer the next event.
    EventBinder::Trigger(CameraEventTypes::Transition33PctComplete);
    EXPECT_FALSE(rig.Root->ActiveSelf());

    // Puts the flag back to alive. Without this the exit below would colour the goo red, as the
    // death before it did.
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EventBinder::Trigger(SectionEventTypes::Exited);
    EXPECT_TRUE(rig.Root->ActiveSelf());
    EXPECT_EQ(rig.BlobColor(0), engine::Color::Black());
}

TEST(HeroArrivalGoo, AlwaysAliveColourAndHidesAtOneAndAQuarter) {
    engine::testing::Harness h;
    GooRig<HeroArrivalGoo> rig;
    MakeHero({1, 0, 0});
    // Leaves the flag at dead on purpose: the black seen after the 33 % event proves that the
    // arrival goo does not go by it.
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_FALSE(rig.Root->ActiveSelf());  // death is not its event
    EventBinder::Trigger(CameraEventTypes::Transition33PctComplete);
    EXPECT_TRUE(rig.Root->ActiveSelf());
    EXPECT_EQ(rig.BlobColor(0), engine::Color::Black());
    // The arrival goo comes with the event that hides the departure goo and stays until after the
    // transition is complete.
    EventBinder::Trigger(CameraEventTypes::Transition125PctComplete);
    EXPECT_FALSE(rig.Root->ActiveSelf());
}

TEST(HeroTransitionGoo, NoHeroMeansNoMoveNoColourNoShowAndSwitchingChangesNothing) {
    engine::testing::Harness h;
    GooRig<HeroDepartureGoo> rig;
    // A place away from the origin, so that a move to a default position would be seen as well.
    rig.Component->GetTransform().SetPosition({7, 7, 7});
    EventBinder::Trigger(SectionEventTypes::Exited);
    EXPECT_FALSE(rig.Root->ActiveSelf());
    EXPECT_EQ(rig.Component->GetTransform().GetPosition(), engine::Vector3(7, 7, 7));
    // Still the same material object, so no copy was made: without a hero the goo stops before
    // colouring.
    EXPECT_EQ(rig.Blobs[0]->SharedMaterial(), rig.Shared);

    MakeHero({0, 0, 0});
    EventBinder::Trigger(SectionEventTypes::Exited);
    // An ASSERT, because the checks below mean nothing unless the root is showing.
    ASSERT_TRUE(rig.Root->ActiveSelf());
    // Off and on again touches only the event bindings and leaves the root as it was, so a goo on
    // show stays on show.
    rig.Component->SetEnabled(false);
    rig.Component->SetEnabled(true);
    EXPECT_TRUE(rig.Root->ActiveSelf());
}
