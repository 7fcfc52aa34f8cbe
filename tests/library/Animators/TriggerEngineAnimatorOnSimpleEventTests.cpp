/*
 * The bridge turns events raised on EventBinder into Animator triggers, using one list of event
 * and trigger-name pairs for each of four enumerations. While its object is on it holds global
 * handlers on the bus, and an incoming value is matched against the list for its type. The tests
 * declare triggers on the animator, fill the lists, switch the object on, raise events and compare
 * the animator's record of fired triggers. Handlers are bound at switch-on and removed at
 * switch-off, so the order of those calls matters.
 */
#include "library/Runtime/Animators/TriggerEngineAnimatorOnSimpleEvent.h"

#include "engine/render/Animator.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace Quintaro::SimpleEvents;
using Bridge = Quintaro::Animators::TriggerEngineAnimatorOnSimpleEvent;

namespace {
// The animator and the bridge share one object. The bridge is added while that object is off, so a
// test can fill the lists before the handlers are bound.
struct BridgeFixture : ::testing::Test {
    engine::testing::Harness h;
    GameObject& object = CreateObject("animated");
    Animator& animator = object.AddComponent<Animator>();
    Bridge* bridge = nullptr;

    void SetUp() override {
        object.SetActive(false);
        bridge = &object.AddComponent<Bridge>();
    }
    // A trigger has to be declared on the animator before an event can set it; the first test also
    // checks that no warning is logged.
    void Declare(const std::string& trigger) { animator.AddParameter(trigger, AnimatorParameterType::Trigger); }
    const std::vector<std::string>& Fired() const { return animator.FiredTriggers(); }
};

// Each value gets a trigger named after its enumeration and itself, such as HeroEventTypes.Died,
// so equal value names in two enumerations stay apart.
template <class E, class Pair>
void PairEveryValue(std::vector<Pair>& pairs, Animator& animator) {
    for (E value : EnumValues<E>()) {
        // InvalidIgnore is a placeholder and not an event to raise, so it gets no pair;
        // RaiseEveryValue must skip the same value or the two sides would differ.
        if (value == E::InvalidIgnore) continue;
        const std::string name = std::string(EnumTypeName<E>()) + "." + EnumName(value);
        animator.AddParameter(name, AnimatorParameterType::Trigger);
        pairs.push_back({value, name});
    }
}

// This builds its names by the same rule as PairEveryValue and records them in the order raised,
// which gives the exact sequence the animator should hold.
template <class E>
void RaiseEveryValue(std::vector<std::string>& expected) {
    for (E value : EnumValues<E>()) {
        if (value == E::InvalidIgnore) continue;
        EventBinder::Trigger(value);
        expected.push_back(std::string(EnumTypeName<E>()) + "." + EnumName(value));
    }
}
} // namespace

TEST_F(BridgeFixture, EveryValueOfTheFourEnumerationsReachesItsPair) {
    PairEveryValue<HeroEventTypes>(bridge->HeroTriggers, animator);
    PairEveryValue<SectionEventTypes>(bridge->SectionTriggers, animator);
    PairEveryValue<CameraEventTypes>(bridge->CameraTriggers, animator);
    PairEveryValue<CoreEventTypes>(bridge->CoreTriggers, animator);
    object.SetActive(true);

    std::vector<std::string> expected;
    RaiseEveryValue<HeroEventTypes>(expected);
    RaiseEveryValue<SectionEventTypes>(expected);
    RaiseEveryValue<CameraEventTypes>(expected);
    RaiseEveryValue<CoreEventTypes>(expected);
    // Comparing the whole sequence catches a missing, doubled or misrouted trigger as well as a
    // wrong order.
    EXPECT_EQ(Fired(), expected);
    EXPECT_EQ(h.CountLogs(LogType::Warning), 0);
}

TEST_F(BridgeFixture, SameEventInTwoPairsSetsBothInListOrderAndOthersAreSkipped) {
    for (const char* t : {"Flash", "Other", "Shake"}) Declare(t);
    // The list order, Shake then Flash, differs from the order of declaration above, so the result
    // shows which of the two is followed.
    bridge->CameraTriggers = {{CameraEventTypes::ShakeTriggered, "Shake"},
                              {CameraEventTypes::TransitionBegan, "Other"},
                              {CameraEventTypes::ShakeTriggered, "Flash"}};
    bridge->HeroTriggers = {{HeroEventTypes::Died, "Shake"}};  // one trigger in several events
    object.SetActive(true);

    EventBinder::Trigger(CameraEventTypes::ShakeTriggered);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"Shake", "Flash"}));
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldReveal);  // no pair
    EventBinder::Trigger(SectionEventTypes::Exited);                // empty list
    // The count is unchanged: an event without a pair, or whose list is empty, sets nothing.
    EXPECT_EQ(Fired().size(), 2u);
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"Shake", "Flash", "Shake"}));
}

TEST_F(BridgeFixture, SwitchedOffItSetsNothingAndLeavesTheBusClean) {
    Declare("Spawn");
    bridge->HeroTriggers = {{HeroEventTypes::Spawned, "Spawn"}};
    object.SetActive(true);
    // The bridge binds one global handler per enumeration, even for lists that are empty, as the
    // core list is here.
    EXPECT_EQ(EventBinder::GlobalHandlerCount<HeroEventTypes>(), 1);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<CoreEventTypes>(), 1);
    object.SetActive(false);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<HeroEventTypes>(), 0);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<SectionEventTypes>(), 0);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<CameraEventTypes>(), 0);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<CoreEventTypes>(), 0);
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_TRUE(Fired().empty());

    object.SetActive(true);  // binds again once, not twice
    EventBinder::Trigger(HeroEventTypes::Spawned);
    // A single trigger after the second switch-on shows that the handler was not bound twice.
    EXPECT_EQ(Fired().size(), 1u);
}

namespace {
// This listener notes how many triggers had fired when its handler ran. The starting value 99
// tells a handler that never ran apart from one that saw 0.
struct SpecificListener : Behaviour {
    Animator* Watched = nullptr;
    size_t SeenWhenCalled = 99;
    void OnDied() { SeenWhenCalled = Watched->FiredTriggers().size(); }
};
} // namespace

TEST_F(BridgeFixture, RunsAfterTheHandlersOfTheSpecificValue) {
    Declare("Die");
    bridge->HeroTriggers = {{HeroEventTypes::Died, "Die"}};
    object.SetActive(true);
    auto& listener = CreateObject("listener").AddComponent<SpecificListener>();
    listener.Watched = &animator;
    EventBinder::Bind(HeroEventTypes::Died, &listener, &SpecificListener::OnDied);  // bound later, runs first
    EventBinder::Trigger(HeroEventTypes::Died);
    // A count of 0 means the handler for the specific value ran before the bridge's global one,
    // although it was bound later.
    EXPECT_EQ(listener.SeenWhenCalled, 0u);
    EXPECT_EQ(Fired().size(), 1u);
    // The listener has no unbinding of its own, so the test removes the binding it made.
    EventBinder::Unbind(HeroEventTypes::Died, &listener, &SpecificListener::OnDied);
}
