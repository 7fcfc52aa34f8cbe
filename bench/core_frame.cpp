// Cost of one frame of a world with 10,000 behaviours (OnFrame only) and 1,000 running routines.
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {
struct Ticker final : engine::Behaviour {
    int Frames = 0;
    void OnFrame() override { ++Frames; }
};

engine::Routine Loop(int& counter) {
    while (true) {
        ++counter;
        co_await engine::NextFrame();
    }
}

void BM_CoreFrame(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 10000; ++i) tickers.push_back(&engine::CreateObject("t").AddComponent<Ticker>());
    int resumed = 0;
    for (int i = 0; i < 1000; ++i) tickers[static_cast<size_t>(i)]->StartRoutine(Loop(resumed));
    h.Step(2);
    for (auto _ : state) {
        h.Step();
    }
    benchmark::DoNotOptimize(resumed);
    state.counters["behaviours"] = 10000;
    state.counters["routines"] = static_cast<double>(h.GetWorld().RunningRoutineCount());
}
} // namespace

BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);
