// Cost of the core frame. A world of 10,000 objects, each with a behaviour that has a per-frame
// step and an engine component that has none (as renderers and colliders have none), beside a
// plain loop of virtual calls over the same behaviours; the goal is at most twice the plain loop.
// Also a world with 1,000 running routines, and the heap allocations of one steady-state frame
// (the goal is none).
#include "bench/support/CountingAllocator.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {
constexpr int kObjects = 10000;
constexpr int kRoutines = 1000;

struct Ticker final : engine::Behaviour {
    int Frames = 0;
    void OnFrame() override { ++Frames; }
};
struct Inert final : engine::Component {};

engine::Routine Loop(int& counter) {
    while (true) {
        ++counter;
        co_await engine::NextFrame();
    }
}

long AllocationsOfOneFrame(engine::testing::Harness& h) {
    const long before = bench::AllocationsSoFar();
    h.Step();
    return bench::AllocationsSoFar() - before;
}

void BM_CoreFrameBesidePlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::testing::Harness h;
    std::vector<engine::Component*> tickers;
    for (int i = 0; i < kObjects; ++i) {
        auto& o = engine::CreateObject("t");
        tickers.push_back(&o.AddComponent<Ticker>());
        o.AddComponent<Inert>();
    }
    h.Step(2);
    std::chrono::duration<double> frame{0}, plain{0};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        h.Step();
        const auto t1 = Clock::now();
        for (engine::Component* c : tickers) {
            benchmark::DoNotOptimize(c);
            c->OnFrame();
        }
        const auto t2 = Clock::now();
        frame += t1 - t0;
        plain += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frame.count() / n * 1e6;
    state.counters["plain_us"] = plain.count() / n * 1e6;
    state.counters["ratio"] = frame.count() / plain.count();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationsOfOneFrame(h));
}

void BM_CoreFrameWithRoutines(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kObjects; ++i) tickers.push_back(&engine::CreateObject("t").AddComponent<Ticker>());
    int resumed = 0;
    for (int i = 0; i < kRoutines; ++i) tickers[static_cast<size_t>(i)]->StartRoutine(Loop(resumed));
    h.Step(2);
    for (auto _ : state) {
        h.Step();
    }
    benchmark::DoNotOptimize(resumed);
    state.counters["behaviours"] = kObjects;
    state.counters["routines"] = static_cast<double>(h.GetWorld().RunningRoutineCount());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationsOfOneFrame(h));
}
} // namespace

BENCHMARK(BM_CoreFrameBesidePlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreFrameWithRoutines)->Unit(benchmark::kMicrosecond);
