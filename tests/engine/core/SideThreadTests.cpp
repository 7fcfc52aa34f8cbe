#include "engine/core/SideThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

struct Probe {
    std::atomic<int> runs{0};
    int cores = -1; // the cores the thread may run on
};

void* Record(void* argument) {
    auto* probe = static_cast<Probe*>(argument);
#if defined(__linux__)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) probe->cores = CPU_COUNT(&cores);
#endif
    probe->runs.fetch_add(1);
    return nullptr;
}

} // namespace

TEST(SideThread, RunsOnceOffTheCallersCoreAndJoins) {
    Probe probe;
    engine::SideThread thread;
    thread.Join(); // nothing started: returns at once
    ASSERT_TRUE(thread.Start(&Record, &probe));
    EXPECT_TRUE(thread.Started());
    EXPECT_FALSE(thread.Start(&Record, &probe)); // one thread a time
    thread.Join();
    EXPECT_FALSE(thread.Started());
    EXPECT_EQ(probe.runs.load(), 1);
#if defined(__linux__)
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    // Every core the caller has but the one it was on, where it has more than one.
    EXPECT_EQ(probe.cores, CPU_COUNT(&mine) > 1 ? CPU_COUNT(&mine) - 1 : CPU_COUNT(&mine));
#endif
    // Started again once joined; a thread left running is joined by the destructor.
    Probe again;
    {
        engine::SideThread second;
        ASSERT_TRUE(second.Start(&Record, &again));
    }
    EXPECT_EQ(again.runs.load(), 1);
}

TEST(SideThread, AwaitChangeSeesChangesMadeSoonAndLate) {
    // A change within the first spin, and one long after it, when the waiter sleeps.
    for (const auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(30)}) {
        SCOPED_TRACE(delay.count());
        struct Change {
            std::atomic<int> value{0};
            std::chrono::milliseconds delay;
        } change{{}, delay};
        engine::SideThread changer;
        ASSERT_TRUE(changer.Start(
            [](void* argument) -> void* {
                auto* c = static_cast<Change*>(argument);
                std::this_thread::sleep_for(c->delay);
                c->value.store(1);
                c->value.notify_all();
                return nullptr;
            },
            &change));
        const auto start = std::chrono::steady_clock::now();
        engine::AwaitChange(change.value, 0);
        EXPECT_EQ(change.value.load(), 1);
        EXPECT_GE(std::chrono::steady_clock::now() - start, delay);
        changer.Join();
    }
}
