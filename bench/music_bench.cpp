// Beat clock poll on a cached channel, and the tile bridge's frame over 10,000 beat cells.
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/DideroVezUra/MetronomeTileBridge.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

using namespace Quintaro::DideroVezUra;

namespace {
struct CountingTile : engine::TileBase, IMetronomeTile {
    BeatMask Mask;
    long Calls = 0;
    BeatMask* GetBeatMask() override { return &Mask; }
    void OnBeat(float phase, engine::Tilemap&, engine::Vector3Int) override { Calls += phase > 0.5f ? 1 : 2; }
};

void BM_GetBeatPhase01_Cached(benchmark::State& state) {
    engine::testing::Harness h;
    Metronome::RestartTheBeat(120);
    h.Step(1);
    (void)Metronome::GetBeatPhase01(Metronome::ChannelIds::KickVelocity);
    for (auto _ : state) benchmark::DoNotOptimize(Metronome::GetBeatPhase01(Metronome::ChannelIds::InternalClock));
}
BENCHMARK(BM_GetBeatPhase01_Cached);

struct BridgeScene {
    engine::testing::Harness h;
    std::vector<std::shared_ptr<CountingTile>> tiles;
    MetronomeTileBridge* bridge = nullptr;
    BridgeScene() {
        auto& obj = engine::World::Current().CreateObject("mosaic");
        auto& map = obj.AddComponent<engine::Tilemap>();
        for (int i = 0; i < 8; ++i) {
            auto tile = std::make_shared<CountingTile>();
            tile->Mask = BeatMask::All(); // worst case: every group is on every beat
            tiles.push_back(tile);
        }
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) map.SetTile({x, y, 0}, tiles[(x + y * 100) % 8]);
        bridge = &obj.AddComponent<MetronomeTileBridge>();
        Metronome::RestartTheBeat(120);
    }
};

// Every frame a new cached value: all 8 groups dispatch to their 1,250 cells each.
void BM_TileBridgeFrame_Dispatching(benchmark::State& state) {
    BridgeScene scene;
    auto& time = scene.h.GetWorld().GetTime();
    for (auto _ : state) {
        time.Time += 1.0 / 32.0;
        scene.bridge->OnFrame();
    }
    state.counters["cells"] = 10000;
}
BENCHMARK(BM_TileBridgeFrame_Dispatching)->Unit(benchmark::kMicrosecond);

// A frame inside one cache window: nothing changed, no tile is called.
void BM_TileBridgeFrame_Steady(benchmark::State& state) {
    BridgeScene scene;
    scene.bridge->OnFrame();
    for (auto _ : state) scene.bridge->OnFrame();
}
BENCHMARK(BM_TileBridgeFrame_Steady);
} // namespace
