/*
 * Exercises a static event bus on which handlers are bound to one enumeration value or to a whole
 * enumeration and are run synchronously by Trigger. Handlers append to the shared g_calls list, so
 * comparing that list checks both which handlers ran and in what order. The tests cover handler
 * identity, ordering, changes made during a dispatch, exceptions, nested raises and components
 * that die while bound. The fixture clears g_calls and holds a Harness, and a new Harness starts
 * with an empty bus.
 */
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Quintaro::SimpleEvents;

namespace {

// Global, so that handlers without access to the fixture can write to it. The Harness does not
// reset it; SetUp does, and tests that raise several times clear it in between.
std::vector<std::string> g_calls;

// Two members with identical bodies: identity must not depend on generated code.
struct Listener {
    std::string Name;
    explicit Listener(std::string name) : Name(std::move(name)) {}
    void OnA() { g_calls.push_back(Name + ".A"); }
    void OnB() { g_calls.push_back(Name + ".B"); }
    void OnHero(HeroEventTypes value) { g_calls.push_back(Name + ".all:" + engine::EnumName(value)); }
    void Throw() { throw std::runtime_error("handler failed"); }
};

struct BaseListener {
    virtual ~BaseListener() = default;
    void OnBase() { g_calls.push_back("base"); }
};
struct Other {
    int Pad = 0;
};
// Its handler lives in a base class, so one object can be bound through a BaseListener pointer and
// unbound through a DerivedListener pointer.
struct DerivedListener : Other, BaseListener {};

class EventBinderTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::testing::Harness h;
};

using Calls = std::vector<std::string>;

} // namespace

TEST(EventVocabulary, KeysAndNamesAreExact) {
    // A key is the enumeration's type name, a dash and the number, so equal numbers in two
    // enumerations still give different keys.
    EXPECT_EQ(EventBinder::MakeEventKey(HeroEventTypes::Died), "HeroEventTypes-110");
    EXPECT_EQ(EventBinder::MakeEventKey(SectionEventTypes::Exited), "SectionEventTypes-20");
    EXPECT_EQ(EventBinder::MakeEventKey(BrellockEventTypes::BrellockHappened), "BrellockEventTypes-500");

    // The argument is used for its type alone; its value is ignored. The pairs come out in the
    // order EnumValues gives, which is not numeric: Transition33PctComplete (531) precedes
    // Transition50PctComplete (530).
    auto entries = [](auto e) {
        std::vector<std::pair<int, std::string>> out;
        for (auto v : engine::EnumValues<decltype(e)>()) out.emplace_back(engine::ToUnderlying(v), engine::EnumName(v));
        return out;
    };
    using P = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(entries(HeroEventTypes{}),
              (P{{0, "InvalidIgnore"}, {100, "Spawned"}, {110, "Died"}, {120, "GainedLifePoints"}, {150, "OutOfLifePoints"}}));
    EXPECT_EQ(entries(SectionEventTypes{}), (P{{0, "InvalidIgnore"}, {9, "SceneLoaded"}, {10, "SceneUnloaded"},
                                               {20, "Exited"}, {25, "AllCompleted"}, {30, "MustRestart"}}));
    EXPECT_EQ(entries(CameraEventTypes{}),
              (P{{0, "InvalidIgnore"}, {451, "SceneWipeShouldObscure"}, {452, "SceneWipeShouldReveal"},
                 {500, "TransitionBegan"}, {531, "Transition33PctComplete"}, {530, "Transition50PctComplete"},
                 {532, "Transition66PctComplete"}, {540, "Transition125PctComplete"}, {541, "Transition150PctComplete"},
                 {550, "TransitionComplete"}, {560, "ShakeTriggered"}}));
    EXPECT_EQ(entries(CoreEventTypes{}), (P{{0, "InvalidIgnore"}, {1000, "TestEventOrange"}, {1001, "TestEventBlue"}}));
    EXPECT_EQ(entries(NuvaroEventTypes{}), (P{{0, "InvalidIgnore"}}));
    EXPECT_EQ(entries(BrellockEventTypes{}),
              (P{{0, "InvalidIgnore"}, {220, "CourseDownloadStarted"}, {225, "CourseDownloadProgressed"},
                 {230, "CourseDownloadFailed"}, {235, "CourseDownloadSucceeded"}, {250, "CourseMemloadStarted"},
                 {255, "CourseMemloadProgressed"}, {260, "CourseMemloadFailed"}, {265, "CourseMemloadSucceeded"},
                 {310, "SelectedMapChanged"}, {320, "SelectedCourseChanged"}, {325, "SelectedCourseRetried"},
                 {410, "OptionScreenOpened"}, {411, "OptionScreenClosed"}, {500, "BrellockHappened"},
                 {510, "ComboChainEnded"}, {520, "HelmetPointLost"}, {521, "HelmetDeactivated"},
                 {550, "CourseGameplayEnded"}, {590, "TopScoreAwarded"}, {591, "TopFiveScoreAwarded"},
                 {592, "BelowTopFiveScoreAwarded"}, {610, "ScreenshotShareRequested"}, {640, "PlayerWasDamaged"},
                 {645, "PlayerWasHealed"}, {650, "PlayerHealthChanged"}, {660, "PlayerWasKilled"},
                 {690, "CourseMenuRequested"}}));
    // A number without a named value is printed as its digits instead of failing.
    EXPECT_EQ(engine::EnumName(static_cast<HeroEventTypes>(111)), "111");
    EXPECT_EQ(engine::EnumTypeName<CameraEventTypes>(), "CameraEventTypes");
}

TEST_F(EventBinderTest, IdentityIsOwnerAndMember) {
    Listener a("a"), b("b");
    EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnA);
    EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnA); // duplicate: ignored
    EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnB); // same code shape, other member
    EventBinder::Bind(HeroEventTypes::Died, &b, &Listener::OnA); // other owner
    // Four binds leave three handlers, because the repeated a.OnA was ignored.
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::Died), 3);
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(g_calls, (Calls{"a.A", "a.B", "b.A"}));

    // A handler made afresh at unbind removes the one made at bind, and only that one.
    EventBinder::Unbind(HeroEventTypes::Died, &a, &Listener::OnA);
    g_calls.clear();
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(g_calls, (Calls{"a.B", "b.A"}));

    // Bound through one pointer type, unbound through another: the same object.
    DerivedListener d;
    EventBinder::Bind(HeroEventTypes::Spawned, static_cast<BaseListener*>(&d), &BaseListener::OnBase);
    EventBinder::Unbind(HeroEventTypes::Spawned, &d, &BaseListener::OnBase);
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::Spawned), 0);

    // Named identities for lambdas.
    int runs = 0;
    // Two lambdas cannot be compared with each other, so an owner and a name serve as the
    // identity.
    EventBinder::Bind(HeroEventTypes::Spawned, HandlerId::Named(&a, "count"), [&] { ++runs; });
    // The name is already taken for this event, so this bind is dropped and the first lambda
    // stays. Had it replaced or joined the first, runs would be 100 or 101 instead of 1.
    EventBinder::Bind(HeroEventTypes::Spawned, HandlerId::Named(&a, "count"), [&] { runs += 100; });
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_EQ(runs, 1);
    EventBinder::Unbind(HeroEventTypes::Spawned, HandlerId::Named(&a, "count"));
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_EQ(runs, 1);
}

TEST_F(EventBinderTest, ValueHandlersInBindOrderThenEveryValueHandlers) {
    Listener a("a"), b("b"), c("c");
    // Bound first on purpose: the handler for the whole enumeration must still run after the
    // handlers of the single value.
    EventBinder::BindAll<HeroEventTypes>(&c, &Listener::OnHero);
    EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnA);
    EventBinder::Bind(HeroEventTypes::Died, &b, &Listener::OnA);
    EventBinder::Bind(HeroEventTypes::Died, &c, &Listener::OnA);
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(g_calls, (Calls{"a.A", "b.A", "c.A", "c.all:Died"}));

    // Unbound and bound again: moves to the end.
    EventBinder::Unbind(HeroEventTypes::Died, &a, &Listener::OnA);
    // Unbinding gives up the old place in the order, so binding again puts a.OnA behind c.OnA but
    // still ahead of the whole-enumeration handler.
    EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnA);
    g_calls.clear();
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(g_calls, (Calls{"b.A", "c.A", "a.A", "c.all:Died"}));
}

TEST_F(EventBinderTest, IgnoredValueAndSeparateEnumerations) {
    Listener a("a");
    EventBinder::Bind(HeroEventTypes::InvalidIgnore, &a, &Listener::OnA);
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::InvalidIgnore), 0);
    // With a handler for the whole enumeration in place, silence shows that the raise itself is
    // dropped, not merely that nobody listens.
    EventBinder::BindAll<HeroEventTypes>(&a, &Listener::OnHero);
    EventBinder::Trigger(HeroEventTypes::InvalidIgnore);
    EXPECT_TRUE(g_calls.empty());

    // Equal numbers in two enumerations never meet.
    EventBinder::Bind(BrellockEventTypes::BrellockHappened, &a, &Listener::OnB);
    EventBinder::Trigger(CameraEventTypes::TransitionBegan);
    EventBinder::Trigger(SectionEventTypes::Exited); // nobody bound at all
    EXPECT_TRUE(g_calls.empty());
    EventBinder::Trigger(BrellockEventTypes::BrellockHappened);
    EXPECT_EQ(g_calls, (Calls{"a.B"}));

    // Unbinding what was never bound does nothing.
    EventBinder::Unbind(CoreEventTypes::TestEventBlue, &a, &Listener::OnA);
    EventBinder::UnbindAll<CoreEventTypes>(HandlerId::Named(&a, "none"));
}

TEST_F(EventBinderTest, UnbindActionsAndArrayForms) {
    Listener a("a");
    // One returned action undoes the binding of both values in the list.
    auto unbindArray = EventBinder::Bind({SectionEventTypes::Exited, SectionEventTypes::MustRestart}, &a, &Listener::OnA);
    auto unbindAll = EventBinder::BindAll<HeroEventTypes>(&a, &Listener::OnHero);
    // Nothing is bound for the ignored value, yet the returned action must still be callable, so
    // callers can run it without checking.
    auto unbindZero = EventBinder::Bind(SectionEventTypes::InvalidIgnore, &a, &Listener::OnB);
    EventBinder::Trigger(SectionEventTypes::Exited);
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    EventBinder::Trigger(HeroEventTypes::Spawned);
    EXPECT_EQ(g_calls, (Calls{"a.A", "a.A", "a.all:Spawned"}));

    unbindArray();
    unbindAll();
    unbindZero();
    EXPECT_EQ(EventBinder::HandlerCount(SectionEventTypes::Exited), 0);
    EXPECT_EQ(EventBinder::HandlerCount(SectionEventTypes::MustRestart), 0);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<HeroEventTypes>(), 0);

    // Binding accepts a vector as well as a braced list. Unbinding one of the two values leaves
    // the other bound.
    EventBinder::Bind(std::vector{CoreEventTypes::TestEventOrange, CoreEventTypes::TestEventBlue}, &a, &Listener::OnB);
    EventBinder::Unbind({CoreEventTypes::TestEventOrange}, &a, &Listener::OnB);
    EXPECT_EQ(EventBinder::HandlerCount(CoreEventTypes::TestEventOrange), 0);
    EXPECT_EQ(EventBinder::HandlerCount(CoreEventTypes::TestEventBlue), 1);
    // Clears the bus regardless of owner, without the returned actions being run.
    EventBinder::DeregisterAllHandlers();
    EXPECT_EQ(EventBinder::HandlerCount(CoreEventTypes::TestEventBlue), 0);
}

// Changes that handlers make to the bus during a dispatch.
TEST_F(EventBinderTest, DispatchWalksTheHandlersBoundWhenItStarted) {
    // FirstHandlerDoes runs inside the first handler and changes the bus; the two lists give the
    // calls expected during that raise and during the next one. Removals therefore take effect at
    // once, while additions wait until the dispatch has ended.
    struct Case {
        const char* Name;
        std::function<void(Listener& later)> FirstHandlerDoes;
        Calls FirstRaise;
        Calls SecondRaise;
    };
    const std::vector<Case> cases = {
        {"unbinds a later handler: it is skipped",
         [](Listener& later) { EventBinder::Unbind(HeroEventTypes::Died, &later, &Listener::OnA); },
         {"first", "stay.A", "all:Died"},
         {"first", "stay.A", "all:Died"}},
        {"binds a new handler: it waits for the next raise",
         [](Listener& later) { EventBinder::Bind(HeroEventTypes::Died, &later, &Listener::OnB); },
         {"first", "later.A", "stay.A", "all:Died"},
         {"first", "later.A", "stay.A", "later.B", "all:Died"}},
        {"unbinds itself: the rest still run",
         [](Listener&) { EventBinder::Unbind(HeroEventTypes::Died, HandlerId::Named(nullptr, "first")); },
         {"first", "later.A", "stay.A", "all:Died"},
         {"later.A", "stay.A", "all:Died"}},
        {"unbinds the every-value handler: it is skipped",
         [](Listener&) { EventBinder::UnbindAll<HeroEventTypes>(HandlerId::Named(nullptr, "all")); },
         {"first", "later.A", "stay.A"},
         {"first", "later.A", "stay.A"}},
        {"empties the bus: nothing more runs",
         [](Listener&) { EventBinder::DeregisterAllHandlers(); },
         {"first"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Handlers left by the previous case refer to listeners that ended with that loop pass, so
        // they must be gone before anything is raised again.
        EventBinder::DeregisterAllHandlers();
        g_calls.clear();
        Listener later("later"), stay("stay");
        // With a null owner the name alone tells the handlers apart, which lets the table's
        // lambdas unbind "first" and "all" without access to these locals.
        EventBinder::Bind(HeroEventTypes::Died, HandlerId::Named(nullptr, "first"), [&] {
            g_calls.push_back("first");
            // On the second raise this runs again if "first" is still bound. It then repeats a
            // change already made, which adds nothing: the bind is a duplicate and the unbind
            // finds no handler.
            c.FirstHandlerDoes(later);
        });
        EventBinder::Bind(HeroEventTypes::Died, &later, &Listener::OnA);
        EventBinder::Bind(HeroEventTypes::Died, &stay, &Listener::OnA);
        EventBinder::BindAll<HeroEventTypes>(HandlerId::Named(nullptr, "all"),
                                             [](HeroEventTypes v) { g_calls.push_back("all:" + engine::EnumName(v)); });
        EventBinder::Trigger(HeroEventTypes::Died);
        EXPECT_EQ(g_calls, c.FirstRaise);
        g_calls.clear();
        EventBinder::Trigger(HeroEventTypes::Died);
        EXPECT_EQ(g_calls, c.SecondRaise);
    }
}

namespace {
// Deactivates its own object when the game completes, which unbinds it mid-dispatch.
class HidesOnCompletion : public engine::Behaviour {
public:
    void OnSwitchedOn() override {
        EventBinder::Bind(SectionEventTypes::AllCompleted, this, &HidesOnCompletion::OnAllCompleted);
    }
    void OnSwitchedOff() override {
        EventBinder::Unbind(SectionEventTypes::AllCompleted, this, &HidesOnCompletion::OnAllCompleted);
    }
    void OnAllCompleted() {
        g_calls.push_back("hide");
        // Deactivating the object calls OnSwitchedOff before this returns, so the unbind happens
        // while the bus is still walking its handlers.
        GetGameObject().SetActive(false);
    }
};
} // namespace

TEST_F(EventBinderTest, ComponentSwitchingItselfOffDoesNotDisturbTheDispatch) {
    auto& first = engine::CreateObject("Overlay");
    // Adding the component switches it on at once, so the bind order is first overlay, plain
    // listener, second overlay.
    first.AddComponent<HidesOnCompletion>();
    Listener after("after");
    EventBinder::Bind(SectionEventTypes::AllCompleted, &after, &Listener::OnA);
    auto& second = engine::CreateObject("Overlay2");
    second.AddComponent<HidesOnCompletion>();

    EventBinder::Trigger(SectionEventTypes::AllCompleted);
    g_calls.push_back("raiser goes on");
    // The listener between the two overlays must not be skipped when the first one removes itself,
    // and the second overlay must not be missed either.
    EXPECT_EQ(g_calls, (Calls{"hide", "after.A", "hide", "raiser goes on"}));
    EXPECT_FALSE(first.ActiveSelf());
    // Both overlays have unbound themselves; the remaining handler is the plain listener.
    EXPECT_EQ(EventBinder::HandlerCount(SectionEventTypes::AllCompleted), 1);
}

TEST_F(EventBinderTest, ThrowingHandlerEndsTheDispatchAndReachesTheRaiser) {
    Listener a("a"), bad("bad"), c("c");
    EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnA);
    EventBinder::Bind(HeroEventTypes::Died, &bad, &Listener::Throw);
    EventBinder::Bind(HeroEventTypes::Died, &c, &Listener::OnA);
    EventBinder::BindAll<HeroEventTypes>(&c, &Listener::OnHero);
    EXPECT_THROW(EventBinder::Trigger(HeroEventTypes::Died), std::runtime_error);
    // Handlers after the throwing one do not run, and neither does the one for the whole
    // enumeration. The bus does not catch the exception or go on without the handler.
    EXPECT_EQ(g_calls, (Calls{"a.A"}));
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::Died), 3); // lists unchanged

    // An every-value handler that throws reaches the raiser too.
    EventBinder::Unbind(HeroEventTypes::Died, &bad, &Listener::Throw);
    EventBinder::BindAll<HeroEventTypes>(HandlerId::Named(&bad, "throw"), [](HeroEventTypes) { throw std::logic_error("x"); });
    g_calls.clear();
    EXPECT_THROW(EventBinder::Trigger(HeroEventTypes::Died), std::logic_error);
    // Whole-enumeration handlers keep their bind order too, so c.OnHero runs before the one that
    // throws.
    EXPECT_EQ(g_calls, (Calls{"a.A", "c.A", "c.all:Died"}));
}

TEST_F(EventBinderTest, NestedRaiseCompletesInsideTheHandler) {
    Listener inner("inner"), outer("outer");
    EventBinder::Bind(SectionEventTypes::Exited, HandlerId::Named(&outer, "raise"), [] {
        g_calls.push_back("outer.begin");
        // Trigger returns after the inner handlers have run, so a raise is a direct call and not a
        // queued message.
        EventBinder::Trigger(SectionEventTypes::MustRestart);
        g_calls.push_back("outer.end");
    });
    EventBinder::Bind(SectionEventTypes::Exited, &outer, &Listener::OnA);
    EventBinder::Bind(SectionEventTypes::MustRestart, &inner, &Listener::OnA);
    EventBinder::Trigger(SectionEventTypes::Exited);
    // The outer dispatch resumes where it stopped: outer.OnA, bound after the raising handler,
    // still gets its turn.
    EXPECT_EQ(g_calls, (Calls{"outer.begin", "inner.A", "outer.end", "outer.A"}));
}

// Uses no fixture, because the test needs two harnesses one after the other. The inner scope ends
// the first before the second is made, leaving its two handlers bound on purpose.
TEST(EventBinderStore, EachTestStartsWithAnEmptyBus) {
    Listener a("a");
    {
        engine::testing::Harness h;
        EventBinder::Bind(HeroEventTypes::Died, &a, &Listener::OnA);
        EventBinder::BindAll<HeroEventTypes>(&a, &Listener::OnHero);
    }
    engine::testing::Harness h;
    EXPECT_EQ(EventBinder::HandlerCount(HeroEventTypes::Died), 0);
    EXPECT_EQ(EventBinder::GlobalHandlerCount<HeroEventTypes>(), 0);
}

namespace {
// Has no OnSwitchedOff, so its binding outlives the component. OnDied leaves a trace in g_calls if
// it is ever called.
class ForgetsToUnbind : public engine::Behaviour {
public:
    void OnSwitchedOn() override { EventBinder::Bind(HeroEventTypes::Died, this, &ForgetsToUnbind::OnDied); }
    void OnDied() { g_calls.push_back("dead component ran"); }
};
} // namespace

TEST_F(EventBinderTest, DestroyedComponentStillBoundIsSkipped) {
    auto& object = engine::CreateObject("Leaky");
    object.AddComponent<ForgetsToUnbind>();
    Listener after("after");
    EventBinder::Bind(HeroEventTypes::Died, &after, &Listener::OnA);
    // The component is gone from here on, while its binding was never removed by its own code.
    engine::DestroyImmediate(object);
    h.Step();
    EventBinder::Trigger(HeroEventTypes::Died);
    // The dead component is passed over without ending the dispatch, as the listener bound after
    // it still runs.
    EXPECT_EQ(g_calls, (Calls{"after.A"}));
}
