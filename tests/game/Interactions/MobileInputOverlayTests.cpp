#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/IActorController.h"
#include "game/Interactions/MobileInputOverlay.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/support/TestPlatform.h"

#include "tests/support/StandInActors.h"
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace engine;
using Kestrane::Actors::ActorMoverTypes;
using Kestrane::Actors::ActorTypes;
using Kestrane::Actors::IActorController;
using Kestrane::Actors::ProjectionXYZ;
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Interactions::MobileInputOverlay;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
// A hero as far as the overlay asks.
struct StubHero : TestSupport::StandInHero {
    StubHero() { Type = ActorTypes::Hero; }
};

// The names double as map keys in the fixture, so a name changed here must change in SetUp and in
// the expected sets too.
const char* const kIndicators[] = {"ArrowUL", "ArrowU",  "ArrowUR", "ArrowR",   "ArrowDR",    "ArrowD",     "ArrowDL",
                                   "ArrowL",  "JumpUL",  "JumpU",   "JumpUR",   "MotionUp",   "MotionDown", "MotionRight"};

// An overlay with every indicator and edge set, on a touch device (no keyboard).
class Overlay : public ::testing::Test {
protected:
    engine::testing::Harness h;
    GameObject* overlayObject = nullptr;
    MobileInputOverlay* overlay = nullptr;
    GameObject* root = nullptr;
    std::map<std::string, GameObject*> indicators;
    Transform *top = nullptr, *left = nullptr, *right = nullptr;

    void SetUp() override {
        // False stands for a device without a keyboard; with true the overlay stays hidden, as
        // KeyboardKeepsItHidden shows.
        TestPlatform::Install(false);
        // The size is set and stepped before the build, so the overlay already finds 1920 x 1080
        // when it places its edges.
        h.Input().SetScreenSize(1920, 1080);
        h.Step();
        World::Current().Build([this] {
            overlayObject = &CreateObject("overlay");
            // The root is a child of the overlay's object. Hiding the root therefore leaves the
            // component itself active, and it can show the root again later.
            root = &CreateObject("visible root", &overlayObject->GetTransform());
            for (const char* name : kIndicators) indicators[name] = &CreateObject(name, &root->GetTransform());
            top = &CreateObject("top", &root->GetTransform()).GetTransform();
            left = &CreateObject("left", &root->GetTransform()).GetTransform();
            right = &CreateObject("right", &root->GetTransform()).GetTransform();
            // Both side edges start at x = 1 with distinct y and z values, so a test can tell a
            // moved x from an untouched axis.
            top->SetLocalPosition({0.0f, 5.0f, 0.0f});
            left->SetLocalPosition({1.0f, 2.0f, 3.0f});
            right->SetLocalPosition({1.0f, -2.0f, 4.0f});
            // The fields are filled in after AddComponent but still inside the Build callback,
            // which is early enough for the overlay's check of its edges.
            auto& o = overlayObject->AddComponent<MobileInputOverlay>();
            o.VisibleOverlayRoot = root;
            o.ArrowUL = indicators["ArrowUL"];
            o.ArrowU = indicators["ArrowU"];
            o.ArrowUR = indicators["ArrowUR"];
            o.ArrowR = indicators["ArrowR"];
            o.ArrowDR = indicators["ArrowDR"];
            o.ArrowD = indicators["ArrowD"];
            o.ArrowDL = indicators["ArrowDL"];
            o.ArrowL = indicators["ArrowL"];
            o.JumpUL = indicators["JumpUL"];
            o.JumpU = indicators["JumpU"];
            o.JumpUR = indicators["JumpUR"];
            o.MotionUp = indicators["MotionUp"];
            o.MotionDown = indicators["MotionDown"];
            o.MotionRight = indicators["MotionRight"];
            o.TopEdgeParent = top;
            o.LeftEdgeParent = left;
            o.RightEdgeParent = right;
            overlay = &o;
        });
    }

    // Reads each indicator's own switch, not whether it is visible on screen, so the result holds
    // even while the root above it is hidden.
    std::set<std::string> Shown() const {
        std::set<std::string> shown;
        for (const auto& [name, o] : indicators)
            if (o->ActiveSelf()) shown.insert(name);
        return shown;
    }
};
} // namespace

TEST_F(Overlay, SideEdgesFollowTheScreenAspectKeepingTheirOtherAxes) {
    // The top edge is at a local height of 5 and the aspect is 1920 / 1080 = 1.777778, so the
    // sides go to 5 x 1.777778 = 8.888889, negative on the left.
    EXPECT_FLOAT_EQ(left->GetLocalPosition().x, -8.888889f);
    EXPECT_FLOAT_EQ(right->GetLocalPosition().x, 8.888889f);
    EXPECT_EQ(left->GetLocalPosition().y, 2.0f);
    EXPECT_EQ(left->GetLocalPosition().z, 3.0f);
    EXPECT_EQ(right->GetLocalPosition().y, -2.0f);
    EXPECT_EQ(right->GetLocalPosition().z, 4.0f);
}

TEST_F(Overlay, WithoutAScreenTheSideEdgesStayWhereTheyAre) {
    // A height of 0 gives no usable aspect, with or without a width. The edges must keep the
    // positions they got from the 1920 x 1080 screen in SetUp.
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{1920, 0}}) {
        h.Input().SetScreenSize(width, height);
        h.Step();
        // Switching the object off and on enables the overlay again while the screen has no size.
        overlayObject->SetActive(false);
        overlayObject->SetActive(true);
        EXPECT_FLOAT_EQ(left->GetLocalPosition().x, -8.888889f) << width << "x" << height;
        EXPECT_FLOAT_EQ(right->GetLocalPosition().x, 8.888889f) << width << "x" << height;
    }
}

TEST_F(Overlay, IndicatorsFollowTheHerosMover) {
    const std::set<std::string> free = {"ArrowUL", "ArrowU", "ArrowUR", "ArrowR", "ArrowDR", "ArrowD", "ArrowDL", "ArrowL"};
    const struct {
        ActorMoverTypes mover;
        std::set<std::string> shown;
    } cases[] = {
        {ActorMoverTypes::AntiGravityInput, {"ArrowUL", "ArrowU", "ArrowUR", "ArrowR", "ArrowL", "MotionUp"}},
        {ActorMoverTypes::GravityInput, {"ArrowR", "ArrowDR", "ArrowD", "ArrowDL", "ArrowL", "MotionDown"}},
        {ActorMoverTypes::JumpyInput, {"ArrowR", "ArrowDR", "ArrowD", "ArrowDL", "ArrowL", "JumpUL", "JumpU", "JumpUR"}},
        {ActorMoverTypes::RightwardFlightInput, {"ArrowU", "ArrowUR", "ArrowR", "ArrowDR", "ArrowD", "MotionRight"}},
        {ActorMoverTypes::MouseTouchInput, free},
        {ActorMoverTypes::Unknown, free},
    };
    // One hero and one overlay go through all cases in order, so each case also proves that the
    // indicators of the one before are switched off. MotionUp from the first case, for example,
    // must be gone in the second.
    auto& hero = CreateObject("hero").AddComponent<StubHero>();
    for (const auto& c : cases) {
        hero.Mover = c.mover;
        // The hero and its mover have to be in place before SceneLoaded, because that event makes
        // the overlay look them up.
        HeroFinder::SetHero(&hero);
        EventBinder::Trigger(SectionEventTypes::SceneLoaded);
        EXPECT_EQ(overlay->HeroMoverType(), c.mover);
        EXPECT_EQ(Shown(), c.shown) << EnumName(c.mover);
    }
}

TEST_F(Overlay, ShownFromTwoThirdsIntoATransitionWhileNoFingerIsDown) {
    h.Step();
    EXPECT_FALSE(root->ActiveSelf()) << "hidden at first";
    EventBinder::Trigger(CameraEventTypes::Transition66PctComplete);
    h.Step();
    EXPECT_TRUE(root->ActiveSelf());

    // Mouse button 0 plays the finger. Lifting it brings the overlay back without another camera
    // event.
    h.Input().SetMouseButton(0, true);  // finger down: motion enabled
    h.Step();
    EXPECT_FALSE(root->ActiveSelf());
    h.Input().SetMouseButton(0, false);
    h.Step();
    EXPECT_TRUE(root->ActiveSelf());

    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one initializer list.
    for (auto hide : {+[] { EventBinder::Trigger(SectionEventTypes::Exited); },
                      +[] { EventBinder::Trigger(HeroEventTypes::Died); }}) {
        hide();
        h.Step();
        EXPECT_FALSE(root->ActiveSelf());
        EventBinder::Trigger(CameraEventTypes::Transition50PctComplete);
        h.Step();
        EXPECT_FALSE(root->ActiveSelf()) << "only two thirds shows it again";
        EventBinder::Trigger(CameraEventTypes::Transition66PctComplete);
        h.Step();
        EXPECT_TRUE(root->ActiveSelf());
    }
}

TEST_F(Overlay, KeyboardKeepsItHidden) {
    // The keyboard appears only after the overlay was built, so the overlay must still take notice
    // of it at the transition or later.
    TestPlatform::Install(true);
    EventBinder::Trigger(CameraEventTypes::Transition66PctComplete);
    h.Step();
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(Overlay, CompletionDeactivatesItsObjectAndUnbindsIt) {
    int laterHandlers = 0;
    // This handler is bound after the overlay's own, which SetUp created, so it counts only if
    // dispatch continues past the overlay's handler.
    EventBinder::Bind(SectionEventTypes::AllCompleted, Quintaro::SimpleEvents::HandlerId::Named(this, "after"),
                      [&] { ++laterHandlers; });
    EventBinder::Trigger(SectionEventTypes::AllCompleted);
    EXPECT_FALSE(overlayObject->ActiveSelf());
    EXPECT_EQ(laterHandlers, 1) << "the dispatch runs on after the overlay switches itself off";
    // The handler refers to a local counter, so it has to be unbound before the test returns, with
    // the same id it was bound with.
    EventBinder::Unbind(SectionEventTypes::AllCompleted, Quintaro::SimpleEvents::HandlerId::Named(this, "after"));

    auto& hero = CreateObject("hero").AddComponent<StubHero>();
    // JumpyInput differs from the expected Unknown, so an overlay that still listened would give
    // itself away.
    hero.Mover = ActorMoverTypes::JumpyInput;
    HeroFinder::SetHero(&hero);
    EventBinder::Trigger(SectionEventTypes::SceneLoaded);
    EXPECT_EQ(overlay->HeroMoverType(), ActorMoverTypes::Unknown) << "unbound while switched off";
}

TEST(OverlayEdges, EachMissingEdgeThrowsItsErrorAndBindsNothing) {
    const struct {
        int missing;
        const char* message;
    } cases[] = {{0, "TopEdgeParent not assigned"}, {1, "LeftEdgeParent not assigned"}, {2, "RightEdgeParent not assigned"}};
    for (const auto& c : cases) {
        // A new harness for each case keeps the logs apart; a message from an earlier case cannot
        // satisfy a later one.
        engine::testing::Harness h;
        TestPlatform::Install(false);
        MobileInputOverlay* overlay = nullptr;
        GameObject* root = nullptr;
        World::Current().Build([&] {
            auto& o = CreateObject("overlay");
            root = &CreateObject("root", &o.GetTransform());
            auto& ov = o.AddComponent<MobileInputOverlay>();
            ov.VisibleOverlayRoot = root;
            Transform* edges[3] = {&CreateObject("t").GetTransform(), &CreateObject("l").GetTransform(),
                                   &CreateObject("r").GetTransform()};
            // Exactly one edge is missing at a time. With missing = 1 the left one is null, and
            // the log must name LeftEdgeParent.
            edges[c.missing] = nullptr;
            ov.TopEdgeParent = edges[0];
            ov.LeftEdgeParent = edges[1];
            ov.RightEdgeParent = edges[2];
            overlay = &ov;
        });
        EXPECT_TRUE(h.HasLogContaining(c.message)) << c.message;
        // This event would show a working overlay, so staying disabled and hidden after it means
        // that no handler was bound.
        EventBinder::Trigger(CameraEventTypes::Transition66PctComplete);
        h.Step();
        EXPECT_TRUE(overlay->OverlayDisabled()) << "handlers are not bound";
        EXPECT_FALSE(root->ActiveSelf());
    }
}
