/*
 * Feeds beat phases to tiles and reads the outcome from the tilemap's matrix for each cell. OnBeat
 * gets a phase, a map and a cell and writes that cell's transform. The flip tile remembers between
 * calls which cells have already flipped, so the order of phases matters; the transform tile works
 * from the current phase alone. Most tests call OnBeat by hand, while the last lets the Metronome
 * drive it through a MetronomeTileBridge next to the map.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/testing/Harness.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Mosaics/BeatFlipXToggleTile.h"
#include "game/Mosaics/BeatTransformTile.h"
#include "game/Mosaics/ObstacleTilePoolSO.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/DideroVezUra/MetronomeTileBridge.h"

#include <gtest/gtest.h>

using namespace Kestrane::Mosaics;
using engine::Matrix4x4;
using engine::Vector3Int;

namespace {


// The map belongs to the world, not to the caller, and each test creates its Harness before
// calling this.
engine::Tilemap& MapWith(const char* name, const std::shared_ptr<engine::TileBase>& tile, Vector3Int cell) {
    auto& map = engine::World::Current().CreateObject(name).AddComponent<engine::Tilemap>();
    map.SetTile(cell, tile);
    return map;
}

} // namespace

// "Armed" in these rows means that the cell has flipped and waits for a phase below 0.5. In the
// first row 1.0 flips, 0.9 is not low enough to release the cell, and the second 1.0 does nothing.
// In the second row 0.3 releases it, so the next 1.0 flips it back.
TEST(BeatFlipXToggleTile, TogglesOncePerPeakAndReArmsBelowThreshold) {
    struct Case {
        std::vector<float> phases;
        bool flipped;
    };
    const std::vector<Case> cases{
        {{0.2f, 1.0f, 0.9f, 1.0f}, true}, // the second peak finds the cell still armed
        {{1.0f, 0.3f, 1.0f}, false},      // two peaks: mirrored and back
        {{0.999f, 0.999f}, true},         // the cached clock rarely gives exactly 1: a pulse is a pulse
        {{0.9f, 0.6f, 0.95f}, true},      // a jump up while still armed does not flip again
        {{1.5f, 0.5f, 1.0f}, true},       // the threshold itself does not re-arm
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        // A new tile for each row, because the armed cells are remembered on the tile and would
        // leak into the next row.
        auto tile = std::make_shared<BeatFlipXToggleTile>();
        const Vector3Int cell(2, 3, 0);
        engine::Tilemap& map = MapWith("map", tile, cell);
        for (float phase : c.phases) tile->OnBeat(phase, map, cell);
        // The matrix shows whether the number of flips was odd or even, so two flips read as the
        // identity again.
        EXPECT_EQ(map.GetTransformMatrix(cell), c.flipped ? BeatFlipXToggleTile::FlippedX() : Matrix4x4::Identity())
            << "after " << c.phases.size() << " phases starting " << c.phases.front();
    }
}

// The armed state is keyed by cell position without the map. The first call flips its cell and
// marks (0, 0, 0); the second call, on another map, finds that mark and leaves its cell alone.
// Tilemaps sharing a tile therefore affect each other at equal positions.
TEST(BeatFlipXToggleTile, EqualCellsOnTwoTilemapsShareOneArmedEntry) {
    engine::testing::Harness h;
    auto tile = std::make_shared<BeatFlipXToggleTile>();
    const Vector3Int cell(0, 0, 0);
    engine::Tilemap& first = MapWith("first", tile, cell);
    engine::Tilemap& second = MapWith("second", tile, cell);
    tile->OnBeat(1.0f, first, cell);
    tile->OnBeat(1.0f, second, cell);
    EXPECT_EQ(first.GetTransformMatrix(cell), BeatFlipXToggleTile::FlippedX());
    EXPECT_TRUE(second.GetTransformMatrix(cell).IsIdentity());
    // The mask is handed out as a pointer to the tile's own field, so a later change to beatMask
    // is seen through it.
    EXPECT_EQ(tile->GetBeatMask(), &tile->beatMask);
    EXPECT_EQ(tile->colliderType, engine::TileColliderType::Grid);
}

TEST(BeatTransformTile, WritesTheClampedShareOfItsDeltas) {
    engine::testing::Harness h;
    auto tile = std::make_shared<BeatTransformTile>();
    const Vector3Int cell(1, 1, 0);
    engine::Tilemap& map = MapWith("map", tile, cell);

    tile->PresetTilt15();
    // The phase is clamped to 0 to 1 before use. Half of the 15 degree tilt is 7.5; a phase of 1.7
    // counts as 1 and gives 15; -3 counts as 0 and gives the identity.
    tile->OnBeat(0.5f, map, cell);
    EXPECT_NEAR(map.GetTransformMatrix(cell).Rotation().EulerAngles().z, 7.5f, 1e-3f);
    tile->OnBeat(1.7f, map, cell);
    EXPECT_NEAR(map.GetTransformMatrix(cell).Rotation().EulerAngles().z, 15.0f, 1e-3f);
    tile->OnBeat(-3.0f, map, cell);
    EXPECT_TRUE(Matrix4x4::Approximately(map.GetTransformMatrix(cell), Matrix4x4::Identity()));

    tile->PresetBounceSquash();
    tile->OnBeat(0.5f, map, cell);
    // Position is a delta but scale is a target reached from 1. At half phase the lift is 0.1 *
    // 0.5 = 0.05, the width goes halfway from 1 to 1.1 and the height halfway from 1 to 0.9.
    EXPECT_TRUE(Matrix4x4::Approximately(
        map.GetTransformMatrix(cell),
        Matrix4x4::TRS({0, 0.05f, 0}, engine::Quaternion::Identity(), {1.05f, 0.95f, 1})));

    // A cell someone reset is written again even when the phase has not changed.
    map.SetTransformMatrix(cell, Matrix4x4::Identity());
    // The phase is the same 0.5 as before, so a tile that skipped unchanged phases would leave the
    // reset cell at the identity.
    tile->OnBeat(0.5f, map, cell);
    EXPECT_FALSE(map.GetTransformMatrix(cell).IsIdentity());
}

TEST(BeatTransformTile, PresetsSetAllThreeVectors) {
    struct Case {
        void (BeatTransformTile::*preset)();
        engine::Vector3 position, rotation, scale;
    };
    const std::vector<Case> cases{
        {&BeatTransformTile::PresetFlipX, {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
        {&BeatTransformTile::PresetFlipY, {0, 0, 0}, {0, 0, 0}, {1, -1, 1}},
        {&BeatTransformTile::PresetPulseUp20, {0, 0, 0}, {0, 0, 0}, {1.2f, 1.2f, 1}},
        {&BeatTransformTile::PresetNudgeUp, {0, 0.1f, 0}, {0, 0, 0}, {1, 1, 1}},
        {&BeatTransformTile::PresetTilt15, {0, 0, 0}, {0, 0, 15}, {1, 1, 1}},
        {&BeatTransformTile::PresetBounceSquash, {0, 0.1f, 0}, {0, 0, 0}, {1.1f, 0.9f, 1}},
    };
    for (const Case& c : cases) {
        BeatTransformTile tile;
        // The nines match no preset, so a preset that forgot to write one of the three vectors
        // would show up.
        tile.positionDelta = {9, 9, 9};
        tile.rotationDelta = {9, 9, 9};
        tile.scaleTarget = {9, 9, 9};
        (tile.*c.preset)();
        EXPECT_EQ(tile.positionDelta, c.position);
        EXPECT_EQ(tile.rotationDelta, c.rotation);
        EXPECT_EQ(tile.scaleTarget, c.scale);
    }
}

TEST(ObstacleTilePoolSO, DrawsFromItsTilesAndFailsWhenEmpty) {
    engine::testing::Harness h;
    ObstacleTilePoolSO pool;
    // An empty pool must fail loudly rather than return a null tile.
    EXPECT_THROW((void)pool.RandomSolidTile(), engine::IndexOutOfRangeException);
    auto a = std::make_shared<BeatTransformTile>();
    auto b = std::make_shared<BeatFlipXToggleTile>();
    pool.PossibleTiles = {a, b};
    bool sawA = false, sawB = false;
    // With an even pick between two tiles, the chance that 50 draws miss one of them is 2 *
    // (1/2)^50, so the test does not fail by bad luck in practice.
    for (int i = 0; i < 50; ++i) {
        auto t = pool.RandomSolidTile();
        sawA |= t == a;
        sawB |= t == b;
    }
    EXPECT_TRUE(sawA && sawB);
}

TEST(BeatFlipXToggleTile, OnTheRealClockFlipsOncePerSelectedBeatAtAnyFrameRate) {
    using Quintaro::DideroVezUra::BeatMask;
    using Quintaro::DideroVezUra::Metronome;
    struct Rate {
        const char* name;
        std::vector<float> deltas;  // cycled
    };
    const std::vector<Rate> rates{
        {"30 fps", {1.0f / 30.0f}},
        {"50 fps", {1.0f / 50.0f}},
        {"60 fps", {1.0f / 60.0f}},
        {"144 fps", {1.0f / 144.0f}},
        {"57.8 fps", {1.0f / 57.8f}},
        {"jittery", {0.012f, 0.021f, 0.017f, 0.031f, 0.009f, 0.026f}},
    };
    for (const Rate& rate : rates) {
        SCOPED_TRACE(rate.name);
        engine::testing::Harness h(rate.deltas.front());
        auto everyBeat = std::make_shared<BeatFlipXToggleTile>();
        // Beats 0 and 1 of each 4: a selected beat after another and after an unselected one.
        auto twoOfFour = std::make_shared<BeatFlipXToggleTile>();
        // Beat1 and Beat2 stand for beats 0 and 1 in each group of four. Beat 1 follows a selected
        // beat, so the phase has to drop below the threshold between the two or the second flip
        // would be lost.
        twoOfFour->beatMask = BeatMask(BeatMask::PatternBeats::Beat1 | BeatMask::PatternBeats::Beat2, BeatMask::PatternSizes::FourBars);
        const Vector3Int a(0, 0, 0), b(1, 0, 0);
        engine::GameObject& object = engine::CreateObject("maze");
        auto& map = object.AddComponent<engine::Tilemap>();
        map.SetTile(a, everyBeat);
        map.SetTile(b, twoOfFour);
        object.AddComponent<Quintaro::DideroVezUra::MetronomeTileBridge>();
        // Restarted once the map and bridge are in place, so beat 0 is counted too.
        Metronome::RestartTheBeat(Metronome::DEFAULT_BPM);

        int flipsA = 0, flipsB = 0;
        Matrix4x4 lastA = map.GetTransformMatrix(a), lastB = map.GetTransformMatrix(b);
        // 20 s at 120 bpm: beats 0 to 39 begin; stop halfway through beat 39.
        for (size_t frame = 0; engine::Time::GetTime() < 19.75f; ++frame) {
            // A beat lasts 0.5 s at 120 bpm, so beat 39 begins at 19.5 s. Stopping at 19.75 s
            // leaves a quarter of a second on either side, more than the longest frame used here.
            h.SetFrameDelta(rate.deltas[frame % rate.deltas.size()]);
            h.Step();
            // A change of matrix between two frames counts as one flip. A double flip in one beat
            // would raise the count too, as long as the two fall in different frames.
            if (map.GetTransformMatrix(a) != lastA) ++flipsA;
            if (map.GetTransformMatrix(b) != lastB) ++flipsB;
            lastA = map.GetTransformMatrix(a);
            lastB = map.GetTransformMatrix(b);
        }
        // The count starts at 0, so 39 means that 40 beats have begun. The tile for every beat
        // flips 40 times; the other flips twice in each of the 10 groups of four, 20 times.
        EXPECT_EQ(Metronome::GetBeatCount(), 39);
        EXPECT_EQ(flipsA, 40);
        EXPECT_EQ(flipsB, 20);
    }
}
