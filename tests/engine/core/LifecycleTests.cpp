/*
 * Checks which lifecycle steps a component gets, in what order and when, across creation, frames,
 * switching on and off, and destruction. Recorder components append a line for each step to one
 * shared list, and the tests compare that list after calls on the world or after whole frames run
 * by the harness. Many tests clear the list once setup is done, so that only the events of
 * interest remain. Others cover messages, component lookup, exceptions and deferred destruction.
 */
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Shared by all recorders, so the order between different components shows as well.
std::vector<std::string> g_events;

class Recorder : public Behaviour {
public:
    // Read when an event happens, not when the component is added. A tag set after AddComponent
    // returns is missing from the Created and On lines, which still say "r".
    std::string Tag = "r";
    void OnCreated() override { g_events.push_back(Tag + ":Created"); }
    void OnSwitchedOn() override { g_events.push_back(Tag + ":On"); }
    void OnFirstFrame() override { g_events.push_back(Tag + ":First"); }
    void OnPhysicsStep() override { g_events.push_back(Tag + ":Physics"); }
    void OnFrame() override { g_events.push_back(Tag + ":Frame"); }
    void OnLateFrame() override { g_events.push_back(Tag + ":Late"); }
    void OnSwitchedOff() override { g_events.push_back(Tag + ":Off"); }
    void OnDestroyed() override { g_events.push_back(Tag + ":Destroyed"); }
};

class Lifecycle : public ::testing::Test {
protected:
    // Runs after the harness member is built, and also drops whatever the previous test left in
    // the global list.
    void SetUp() override { g_events.clear(); }
    // The frame delta equals one physics step, so a frame holds exactly one OnPhysicsStep unless a
    // test changes it.
    engine::testing::Harness h{0.02f};
};

int Count(const std::string& event) {
    return static_cast<int>(std::count(g_events.begin(), g_events.end(), event));
}
} // namespace

TEST_F(Lifecycle, CreationRunsCreatedAndSwitchedOnBeforeReturning) {
    auto& o = CreateObject("a");
    o.AddComponent<Recorder>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Created", "r:On"}));
}

TEST_F(Lifecycle, OneFrameRunsFirstFramePhysicsFrameLateInOrder) {
    auto& o = CreateObject("a");
    o.AddComponent<Recorder>();
    g_events.clear();
    h.Step(); // 0.02 s: exactly one physics step
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:First", "r:Physics", "r:Frame", "r:Late"}));
    g_events.clear();
    h.Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Physics", "r:Frame", "r:Late"}));
}

TEST_F(Lifecycle, SwitchOffOnlyAfterSwitchOnAndBeforeDestroyed) {
    struct Case {
        const char* name;
        bool objectActive;
        bool enabled;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"active and enabled", true, true, {"r:Created", "r:On", "r:Off", "r:Destroyed"}},
        {"component disabled", true, false, {"r:Created", "r:Destroyed"}},
        {"object inactive", false, true, {}},
    };
    for (const auto& c : cases) {
        g_events.clear();
        auto& o = CreateObject("a");
        o.SetActive(c.objectActive);
        // Build holds the lifecycle back until the callback ends, so SetEnabled(false) comes
        // before the first switch-on. With a plain AddComponent the disabled case would log r:On.
        World::Current().Build([&] { o.AddComponent<Recorder>().SetEnabled(c.enabled); });
        Destroy(o);
        h.Step();
        // Destruction waits for the end of the frame, so an active component still gets its frame
        // steps first. They are not under test here and are filtered out.
        std::erase_if(g_events, [](const std::string& e) {
            return e != "r:Created" && e != "r:On" && e != "r:Off" && e != "r:Destroyed";
        });
        EXPECT_EQ(g_events, c.expected) << c.name;
    }
}

TEST_F(Lifecycle, SettingTheSameActiveValueDoesNothing) {
    auto& o = CreateObject("a");
    o.AddComponent<Recorder>();
    g_events.clear();
    o.SetActive(true);
    EXPECT_TRUE(g_events.empty());
    o.SetActive(false);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Off", "r:On"}));
}

TEST_F(Lifecycle, DeactivatingAParentSwitchesOffTheSubtree) {
    auto& parent = CreateObject("p");
    auto& child = CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>().Tag = "c";
    g_events.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The parent's state affects only whether the child counts as active in the hierarchy; its own
    // flag stays set, so it comes back on with the parent.
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:Off", "c:On"}));
}

TEST_F(Lifecycle, FirstFrameRunsOnceAndBeforeTheFirstPhysicsStep) {
    auto& o = CreateObject("a");
    auto& r = o.AddComponent<Recorder>();
    // 0.07 s holds three whole steps of 0.02 s, with 0.01 s left over.
    h.SetFrameDelta(0.07f); // several physics steps in the first frame
    h.Step();
    ASSERT_GE(g_events.size(), 4u);
    // Entries 0 and 1 are Created and On from AddComponent, so First at 2 comes ahead of all
    // physics steps.
    EXPECT_EQ(g_events[2], "r:First");
    EXPECT_EQ(Count("r:Physics"), 3);
    // Switching off and on again must not bring a second OnFirstFrame.
    r.SetEnabled(false);
    r.SetEnabled(true);
    h.Step();
    EXPECT_EQ(Count("r:First"), 1);
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    auto& parent = CreateObject("p");
    auto& child = CreateObject("c", &parent.GetTransform());
    Handle<GameObject> handle(child);
    Destroy(child);
    // Until the end of the frame the object is alive, still a child and still found.
    EXPECT_TRUE(handle);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
    EXPECT_EQ(World::Current().FindObject("c"), &child);
    h.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_THROW((void)handle->GetName(), MissingReferenceException);
}

TEST_F(Lifecycle, ComponentHandlesReadAsNoneAfterTheComponentIsDestroyed) {
    auto& o = CreateObject("a");
    Handle<Recorder> r(o.AddComponent<Recorder>());
    Destroy(*r);
    EXPECT_TRUE(r);
    h.Step();
    EXPECT_FALSE(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Count("r:Destroyed"), 1);
}

TEST_F(Lifecycle, ExceptionsInStepsAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void OnFrame() override { throw ArgumentException("boom"); }
    };
    // Added before the recorder, so its exception comes first in the frame and would take the
    // recorder's OnFrame with it if it were not caught for each component.
    CreateObject("t").AddComponent<Thrower>();
    CreateObject("a").AddComponent<Recorder>();
    h.Step();
    EXPECT_TRUE(h.HasLog("ArgumentException: boom"));
    EXPECT_EQ(Count("r:Frame"), 1);
    EXPECT_EQ(h.CountLogs(LogType::Exception), 1);
}

TEST_F(Lifecycle, AuthoringModeAddsComponentsWithoutLifecycle) {
    World::Current().SetAuthoringMode(true);
    auto& o = CreateObject("a");
    o.AddComponent<Recorder>();
    h.Step();
    EXPECT_TRUE(g_events.empty());
    World::Current().SetAuthoringMode(false);
}

TEST_F(Lifecycle, BuildHoldsLifecycleUntilTheWholeTreeExists) {
    struct Reader : Behaviour {
        // -1 tells a missing OnCreated from one that ran and saw 0.
        int Seen = -1;
        int Value = 0;
        void OnCreated() override { Seen = Value; }
    };
    Reader* reader = nullptr;
    World::Current().Build([&] {
        reader = &CreateObject("a").AddComponent<Reader>();
        reader->Value = 7; // set after AddComponent, seen by OnCreated
    });
    EXPECT_EQ(reader->Seen, 7);
}

TEST_F(Lifecycle, NamedNotificationsReachEveryHandlerAndNoneIsNotAnError) {
    struct Listener : Behaviour {
        int Hits = 0;
        void OnCreated() override {
            // The handler unpacks an int, and std::any_cast throws on any other type, so the
            // sender has to pass an int as well.
            ListenMessage("Ping", [this](const std::any& a) { Hits += std::any_cast<int>(a); });
        }
    };
    auto& o = CreateObject("a");
    auto& a = o.AddComponent<Listener>();
    auto& b = o.AddComponent<Listener>();
    o.SendMessage("Ping", 2);
    o.SendMessage("Nobody");
    EXPECT_EQ(a.Hits, 2);
    EXPECT_EQ(b.Hits, 2);
    EXPECT_EQ(h.CountLogs(LogType::Exception) + h.CountLogs(LogType::Error), 0);
}

TEST_F(Lifecycle, ComponentLookupInChildrenParentsAndByInterface) {
    struct IThing {
        virtual ~IThing() = default;
    };
    struct Thing : Behaviour, IThing {};
    auto& root = CreateObject("root");
    auto& mid = CreateObject("mid", &root.GetTransform());
    auto& leaf = CreateObject("leaf", &mid.GetTransform());
    auto& thing = leaf.AddComponent<Thing>();
    EXPECT_EQ(root.GetComponentInChildren<IThing>(), &thing);
    EXPECT_EQ(leaf.GetComponentInParent<Transform>(), &leaf.GetTransform());
    // The search starts at the object itself: leaf, mid and root give three.
    EXPECT_EQ(leaf.GetComponentsInParent<Transform>().size(), 3u);
    mid.SetActive(false);
    // The inactive mid hides everything below it, although leaf's own flag is still on; passing
    // true includes inactive objects.
    EXPECT_EQ(root.GetComponentInChildren<Thing>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Thing>(true), &thing);
    EXPECT_EQ(thing.TypeName(), "Thing");
    EXPECT_TRUE(thing.IsScripted());
    EXPECT_FALSE(leaf.GetTransform().IsScripted());
}

TEST_F(Lifecycle, ContactAndZoneMessagesReachTheComponentsOwnSteps) {
    struct Zone : Behaviour {
        std::vector<std::string> Heard;
        void OnZoneEnter(Collider& other) override { Heard.push_back("enter:" + other.GetGameObject().GetName()); }
        void OnZoneExit(Collider& other) override { Heard.push_back("exit:" + other.GetGameObject().GetName()); }
    };
    auto& target = CreateObject("target");
    auto& zone = target.AddComponent<Zone>();
    auto& ball = CreateObject("ball");
    // Declared as the base pointer on purpose: std::any remembers the exact static type, so a
    // BoxCollider* would arrive as a different type from a Collider*.
    Collider* collider = &ball.AddComponent<BoxCollider>();
    target.SendMessage("OnZoneEnter", collider);
    target.SendMessage("OnZoneExit", collider);
    target.SendMessage("OnZoneEnter", 42); // wrong argument: nothing happens
    EXPECT_EQ(zone.Heard, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

namespace {
// The per-frame steps reach a class that has them however it came by them: from a base, as a
// private override, or as a copy made by Instantiate.
class Inherited : public Recorder {};
// Access is checked against the static type of a call, so a private override is still reached
// through the base class. It overrides OnFrame alone and therefore shows only among the Frame
// events.
class Private : public Behaviour {
    void OnFrame() override { g_events.push_back("private:Frame"); }
};
} // namespace

TEST_F(Lifecycle, EveryComponentWithAStepGetsItInCreationOrder) {
    auto& o = CreateObject("a");
    o.AddComponent<Inherited>().Tag = "inherited";
    o.AddComponent<Private>();
    auto& copy = Instantiate(o);
    // The copy took over the tag "inherited", so it needs a new one to be told apart. Private has
    // no tag, which is why its line appears twice in the same words.
    copy.GetComponent<Inherited>()->Tag = "copy";
    // The first frame also brings First events; only the second shows the regular steps alone.
    h.Step();
    g_events.clear();
    h.Step();
    // Each step runs for all components before the next step begins, in creation order within it,
    // so the copy's components follow the original's.
    EXPECT_EQ(g_events, (std::vector<std::string>{"inherited:Physics", "copy:Physics", "inherited:Frame",
                                                  "private:Frame", "copy:Frame", "private:Frame",
                                                  "inherited:Late", "copy:Late"}));
}
