/*
 * Tests the component that passes beat phases to the tiles of a tilemap. When enabled, it scans
 * the map and groups cells by the mask object their tile returns; in each frame it works out a
 * group's masked phase and calls the tiles only if that phase has changed. Recording tiles append
 * their calls to a list in the fixture, so tests can check order, cells and values. A last test
 * covers the component that sets an animator's speed.
 */
#include "library/Runtime/DideroVezUra/MetronomeTileBridge.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quintaro::DideroVezUra;
using engine::Vector3Int;

namespace {
struct Call {
    std::string Tile;
    Vector3Int Cell;
    float Phase;
};

// Hands out the address of its own mask, so two tiles with equal patterns still count as different
// masks. With HasMask off it returns null, and the bridge leaves the tile out.
struct BeatTile : engine::TileBase, IMetronomeTile {
    BeatMask Mask = BeatMask::All();
    bool HasMask = true;
    std::vector<Call>* Log = nullptr;
    BeatTile(std::string name, std::vector<Call>& log) : Log(&log) { Name = std::move(name); }
    BeatMask* GetBeatMask() override { return HasMask ? &Mask : nullptr; }
    void OnBeat(float phase, engine::Tilemap&, Vector3Int position) override { Log->push_back({Name, position, phase}); }
};

struct Fixture {
    // Comes before the object and the map, which are created in the world and kept only as
    // references.
    engine::testing::Harness h{1.0f / 64.0f};
    std::vector<Call> calls;
    engine::GameObject& obj = engine::World::Current().CreateObject("mosaic");
    engine::Tilemap& map = obj.AddComponent<engine::Tilemap>();
    std::shared_ptr<BeatTile> Tile(const char* name) { return std::make_shared<BeatTile>(name, calls); }
};
} // namespace

TEST(MetronomeTileBridge, GroupsByMaskObjectAndCallsInScanOrder) {
    Fixture f;
    auto a = f.Tile("a");
    auto b = f.Tile("b"); // same pattern as a, yet its own group
    auto masked = f.Tile("nomask");
    masked->HasMask = false;
    // Tiles go in before the bridge is added, because it scans when it is enabled. The cell at (1,
    // 1) is set first on purpose: the calls must follow the scan, not the order of insertion.
    f.map.SetTile({1, 1, 0}, a);
    f.map.SetTile({0, 1, 0}, b);
    f.map.SetTile({0, 0, 0}, a);
    f.map.SetTile({2, 0, 0}, masked);
    f.map.SetTile({1, 0, 0}, std::make_shared<engine::TileBase>()); // not a beat tile
    Metronome::RestartTheBeat(120);
    auto& bridge = f.obj.AddComponent<MetronomeTileBridge>();
    ASSERT_EQ(bridge.GroupCount(), 2);
    EXPECT_EQ(bridge.CellCount(0), 2);
    EXPECT_EQ(bridge.CellCount(1), 1);

    f.h.Step(1); // the first frame always dispatches
    ASSERT_EQ(f.calls.size(), 3u);
    // Calls go group by group, so both cells of a come before b, although b also has a cell in the
    // map between them.
    EXPECT_EQ(f.calls[0].Tile, "a");
    EXPECT_EQ(f.calls[0].Cell, Vector3Int(0, 0, 0));
    EXPECT_EQ(f.calls[1].Tile, "a");
    EXPECT_EQ(f.calls[1].Cell, Vector3Int(1, 1, 0));
    EXPECT_EQ(f.calls[2].Tile, "b");
    EXPECT_EQ(f.calls[0].Phase, Metronome::GetBeatPhase01(Metronome::ChannelIds::InternalClock));
}

// Beat2 is bit 1, so beat 0 is masked to 0. That 0 is still sent once, since the first frame has
// no earlier value to compare with.
TEST(MetronomeTileBridge, CallsOnlyWhenTheMaskedPhaseChanges) {
    Fixture f;
    auto off = f.Tile("off");
    off->Mask = BeatMask(BeatMask::PatternBeats::Beat2, BeatMask::PatternSizes::FourBars); // beat 0 is off
    f.map.SetTile({0, 0, 0}, off);
    Metronome::RestartTheBeat(120);
    f.obj.AddComponent<MetronomeTileBridge>();
    f.h.Step(1);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].Phase, 0.0f);
    f.h.Step(20); // still beat 0: the masked value stays 0
    EXPECT_EQ(f.calls.size(), 1u);
    // Beat 1 begins at frame 32 with the pulse value cached at frame 31 (the cache windows run
    // from the first poll, frame 1); frame 33 recomputes it.
    f.h.Step(12);
    // Frame 32 takes the mask of beat 1 but the pulse cached at frame 31, (1/32)^3 or about
    // 0.00003. Frame 33 computes (31/32)^3, so these twelve frames add two calls.
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_GT(f.calls[1].Phase, 0.0f);
    EXPECT_LT(f.calls[1].Phase, 0.001f);
    EXPECT_FLOAT_EQ(f.calls[2].Phase, std::pow(1.0f - 1.0f / 32.0f, 3.0f));
    f.h.Step(1); // the cached value has not changed within 1/16 beat
    EXPECT_EQ(f.calls.size(), 3u);
    // Frame 35 ends the window opened at frame 33, and the new value causes the fourth call.
    f.h.Step(1);
    EXPECT_EQ(f.calls.size(), 4u);
}

TEST(MetronomeTileBridge, SeesNewTilesOnlyAfterTheNextEnableAndNeedsATilemap) {
    Fixture f;
    auto& bridge = f.obj.AddComponent<MetronomeTileBridge>();
    EXPECT_EQ(bridge.GroupCount(), 0);
    f.map.SetTile({4, 4, 0}, f.Tile("late"));
    f.h.Step(2);
    EXPECT_TRUE(f.calls.empty());
    bridge.SetEnabled(false);
    // Enabling again rescans the map and forgets the last phase, so the next frame calls the new
    // tile.
    bridge.SetEnabled(true);
    EXPECT_EQ(bridge.GroupCount(), 1);
    f.h.Step(1);
    EXPECT_EQ(f.calls.size(), 1u);

    auto& bare = engine::World::Current().CreateObject("bare").AddComponent<MetronomeTileBridge>();
    EXPECT_EQ(bare.GroupCount(), 0);
    f.h.Step(1); // does nothing, never fails
}

#include "engine/render/Animator.h"
#include "library/Runtime/DideroVezUra/AnimatorBeatMultApplier.h"

TEST(AnimatorBeatMultApplier, SetsTheAnimatorSpeedOnceWhenSwitchedOn) {
    engine::testing::Harness h;
    auto& obj = engine::World::Current().CreateObject("dancer");
    // The speed is applied at the moment of switching on. On an active object that would happen
    // inside AddComponent, before SpeedModifier is set.
    obj.SetActive(false);
    auto& animator = obj.AddComponent<engine::Animator>();
    obj.AddComponent<AnimatorBeatMultApplier>().SpeedModifier = 1.5f;
    obj.SetActive(true);
    EXPECT_EQ(animator.Speed, 1.5f);
    Metronome::SetSpeedFactor(2.0f);
    h.Step(2);
    EXPECT_EQ(animator.Speed, 1.5f) << "reads nothing of the clock";
    engine::World::Current().CreateObject("plain").AddComponent<AnimatorBeatMultApplier>(); // no animator: nothing
}
