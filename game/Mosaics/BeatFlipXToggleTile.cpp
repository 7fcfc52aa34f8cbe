/*
 * Flips a cell by checking each beat call against two memories: m_lastCall, held by the tile,
 * tells whether the pulse is new, and the SeenPeak set, held through engine::WorldState, blocks
 * another flip until the phase falls.
 */
#include "game/Mosaics/BeatFlipXToggleTile.h"

#include "engine/core/WorldContext.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

namespace Kestrane::Mosaics {

const engine::Matrix4x4& BeatFlipXToggleTile::FlippedX() {
    static const engine::Matrix4x4 flipped = engine::Matrix4x4::Scale({-1.0f, 1.0f, 1.0f});
    return flipped;
}

namespace {
struct SeenPeakState {
    std::unordered_set<engine::Vector3Int> Seen;
};
} // namespace

std::unordered_set<engine::Vector3Int>& BeatFlipXToggleTile::SeenPeak() {
    return engine::WorldState<SeenPeakState>().Seen;
}

void BeatFlipXToggleTile::OnBeat(float phase, engine::Tilemap& tilemap, engine::Vector3Int position) {
    const int beat = Quintaro::DideroVezUra::Metronome::GetBeatCount();
    // A cell's first call stores the current beat with phase 0, so a positive phase then counts as
    // a rise; later calls keep the old values for the comparison.
    const auto last = m_lastCall.try_emplace(position, LastCall{beat, 0.0f}).first;
    const bool newPulse = phase > 0.0f && (beat != last->second.BeatCount || phase > last->second.Phase);
    last->second = LastCall{beat, phase};

    auto& seen = SeenPeak();
    const bool armed = seen.count(position) != 0;
    // With a threshold of 0.5 and one beat count, phases 0.8, 0.6, 0.4, 0.9 flip, hold, re-arm and
    // flip back.
    if (newPulse && !armed) {
        seen.insert(position);
        Toggle(tilemap, position);
    } else if (phase < resetThreshold && armed) {
        seen.erase(position);
    }
}

void BeatFlipXToggleTile::Toggle(engine::Tilemap& tilemap, engine::Vector3Int position) {
    const engine::Matrix4x4 current = tilemap.GetTransformMatrix(position);
    tilemap.SetTransformMatrix(position, current(0, 0) < 0.0f ? engine::Matrix4x4::Identity() : FlippedX());
}

} // namespace Kestrane::Mosaics
