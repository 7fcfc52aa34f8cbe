/*
 * Drives coroutine routines frame by frame and checks when they resume, in what order, and what
 * ends them. StartRoutine runs a body at once up to its first wait; after that, it goes on only
 * inside Harness::Step, which here advances 0.1 s a frame. Tests read the progress from counters
 * or traces that the routines write through references, so those variables must outlive the
 * routine's last resume.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Runner : Behaviour {
    std::vector<std::string> Trace;
};

Routine Steps(Runner& r) {
    r.Trace.push_back("start");
    co_await NextFrame();
    r.Trace.push_back("frame");
    co_await WaitSeconds(0.5f);
    r.Trace.push_back("half");
}

// Counts once at the start and once for each frame it is resumed in, so after k frames a living
// routine has brought n up by k + 1. It has no end of its own.
Routine Counter(int& n) {
    while (true) {
        ++n;
        co_await NextFrame();
    }
}

class Routines : public ::testing::Test {
protected:
    // Declared before r because members are built in order: the object behind r is created while
    // the harness already exists. Destruction runs the other way round.
    engine::testing::Harness h{0.1f};
    Runner& r = CreateObject("runner").AddComponent<Runner>();
};
} // namespace

TEST_F(Routines, StartRunsAtOnceUpToTheFirstWait) {
    r.StartRoutine(Steps(r));
    EXPECT_EQ(r.Trace, (std::vector<std::string>{"start"}));
    h.Step();
    EXPECT_EQ(r.Trace.back(), "frame");
    h.Step(4); // 0.4 s of the 0.5 s wait
    EXPECT_EQ(r.Trace.size(), 2u);
    // The 0.5 s wait began during the first step, so this sixth step is the fifth one it sees: 5 x
    // 0.1 s.
    h.Step();
    EXPECT_EQ(r.Trace.back(), "half");
}

TEST_F(Routines, ZeroOrNegativeWaitsStillWaitAFrame) {
    for (float seconds : {0.0f, -1.0f}) {
        int n = 0;
        // Count and seconds come in as parameters because a coroutine keeps its parameters in its
        // own frame, whereas captures stay in the lambda object and die with it.
        auto routine = [](int& count, float s) -> Routine {
            while (true) {
                ++count;
                co_await WaitSeconds(s);
            }
        };
        auto handle = r.StartRoutine(routine(n, seconds));
        EXPECT_EQ(n, 1);
        h.Step();
        EXPECT_EQ(n, 2) << seconds;
        // The routine loops forever and holds a reference to n, which goes out of scope at the end
        // of this pass, so it must be stopped first.
        r.StopRoutine(handle);
    }
}

TEST_F(Routines, ScaledWaitIsFrozenAtTimeScaleZeroAndRealWaitIsNot) {
    bool scaledDone = false, realDone = false;
    auto scaled = [](bool& done) -> Routine {
        co_await WaitSeconds(0.3f);
        done = true;
    };
    auto real = [](bool& done) -> Routine {
        co_await WaitRealSeconds(0.3f);
        done = true;
    };
    Time::SetTimeScale(0.0f);
    r.StartRoutine(scaled(scaledDone));
    r.StartRoutine(real(realDone));
    // Ten frames carry real time well past 0.3 s while scaled time stands still.
    h.Step(10);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.0f);
    // Scaled time only starts to count here; four frames give 0.4 s, enough for the whole 0.3 s
    // wait.
    h.Step(4);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning) {
    int n = 0;
    r.StartRoutine(Counter(n));
    r.SetEnabled(false);
    h.Step(3);
    // One run at the start plus one in each of the three frames.
    EXPECT_EQ(n, 4);
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
    struct Case {
        const char* name;
        std::function<void(Runner&)> end;
    };
    const std::vector<Case> cases = {
        {"deactivate", [](Runner& x) { x.GetGameObject().SetActive(false); }},
        {"destroy object", [](Runner& x) { Destroy(x.GetGameObject()); }},
        {"destroy component", [](Runner& x) { Destroy(x); }},
    };
    for (const auto& c : cases) {
        auto& runner = CreateObject(c.name).AddComponent<Runner>();
        int n = 0;
        auto handle = runner.StartRoutine(Counter(n));
        c.end(runner);
        h.Step(3);
        // One run at the start and at most one more, which leaves room for an ending that takes
        // effect after the next resume. A routine that was still alive would have reached 4.
        EXPECT_LE(n, 2) << c.name;
        // The handle is asked after its component may have been destroyed; it must answer false
        // rather than depend on the runner.
        EXPECT_FALSE(handle.IsRunning()) << c.name;
    }
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    r.GetGameObject().SetActive(false);
    int n = 0;
    auto handle = r.StartRoutine(Counter(n));
    // The body is not entered at all, not even up to its first wait; the refusal shows as a dead
    // handle and one logged error, not as an exception.
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(h.CountLogs(LogType::Error), 1);
}

TEST_F(Routines, ARoutineMayStopItselfAndDeactivateItsOwnObject) {
    auto self = [](Runner& x, int& n) -> Routine {
        ++n;
        co_await NextFrame();
        x.GetGameObject().SetActive(false);
        ++n; // still runs to the next wait, then ends
        co_await NextFrame();
        ++n;
    };
    int n = 0;
    r.StartRoutine(self(r, n));
    h.Step(3);
    EXPECT_EQ(n, 2);
}

TEST_F(Routines, AwaitingAnotherRoutineAndANestedOne) {
    auto inner = [](std::vector<int>& t) -> Routine {
        t.push_back(1);
        co_await NextFrame();
        t.push_back(2);
    };
    // This lambda captures by reference, and the captures live in the lambda object, so outer has
    // to stay in scope until its routine has ended.
    auto outer = [&](std::vector<int>& t) -> Routine {
        // Awaits a routine that was never passed to StartRoutine; it runs as part of this one.
        co_await inner(t);
        t.push_back(3);
        // StartRoutine has already pushed the second 1 by the time it returns, so the await below
        // only covers the rest of the inner routine.
        auto other = r.StartRoutine(inner(t));
        co_await other;
        t.push_back(4);
    };
    std::vector<int> trace;
    r.StartRoutine(outer(trace));
    h.Step(6);
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 1, 2, 4}));
}

// The waiter goes on in the frame its awaited routine ends, right after it, however the two were
// started (nested, by handle, a chain of waiters).
TEST_F(Routines, AnAwaitingRoutineGoesOnInTheFrameTheAwaitedOneEnds) {
    std::vector<std::string> trace;
    auto mark = [&trace](const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::GetFrameCount())); };
    // The name is taken by value so that the coroutine frame owns a copy; a reference to the
    // caller's temporary would dangle after the wait.
    auto oneFrame = [&mark](std::string name) -> Routine {
        mark(name + " begins");
        co_await NextFrame();
        mark(name + " ends");
    };
    auto middle = [&]() -> Routine {
        co_await oneFrame("nested");
        mark("middle after nested");
        auto other = r.StartRoutine(oneFrame("handled"));
        co_await other;
        mark("middle after handle");
    };
    auto outer = [&]() -> Routine {
        co_await middle();
        mark("outer");
    };
    r.StartRoutine(outer());
    // An unrelated routine, started second, whose marks show where in a frame the waiting chain
    // resumes.
    auto later = [&]() -> Routine {
        co_await NextFrame();
        mark("later");
        co_await NextFrame();
        mark("later");
    };
    r.StartRoutine(later());
    h.Step(3);
    // Routines resume in the order they were started, not in the order they began to wait.
    // "handled" is started during frame 1, after "later", so in frame 2 it comes behind it, though
    // its wait began earlier in frame 1. Its end then releases middle and outer within the same
    // frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"nested begins@0", "nested ends@1", "middle after nested@1",
                                               "handled begins@1", "later@1", "later@2", "handled ends@2",
                                               "middle after handle@2", "outer@2"}));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    auto thrower = []() -> Routine {
        co_await NextFrame();
        throw ArgumentException("routine broke");
    };
    auto handle = r.StartRoutine(thrower());
    // The throw happens inside this call, on the resume after the first wait; it is caught and
    // logged there and does not reach the test.
    h.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(h.HasLog("ArgumentException: routine broke"));
}

TEST_F(Routines, ResumeAfterTheSceneOperationsAndBeforeLateFrame) {
    struct Order : Behaviour {
        std::vector<std::string>* Trace;
        void OnFrame() override { Trace->push_back("frame"); }
        void OnLateFrame() override { Trace->push_back("late"); }
    };
    std::vector<std::string> trace;
    auto& order = CreateObject("o").AddComponent<Order>();
    // Set before the first step, because OnFrame writes through this pointer.
    order.Trace = &trace;
    h.Step();
    // Drops what the first frame wrote, so the final trace holds exactly one frame.
    trace.clear();
    auto routine = [](std::vector<std::string>& t) -> Routine {
        while (true) {
            co_await NextFrame();
            t.push_back("routine");
        }
    };
    // Starting it adds nothing to the trace, since the body waits before its first push.
    order.StartRoutine(routine(trace));
    h.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"frame", "routine", "late"}));
}
