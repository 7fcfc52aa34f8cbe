#pragma once
// A wall tile that mirrors its cell in x at each new pulse of its mask and back at the next.
// A pulse is new when the beat count has moved on or the phase has jumped up since the cell's
// last call: the cached clock seldom gives a peak of exactly 1. A cell that flipped stays in the
// armed set (and flips no more) until the phase drops below resetThreshold. The armed set is
// keyed by cell position alone, so equal cells on two tilemaps share one entry.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3Int.h"
#include "game/Mosaics/ObstacleTile.h"
#include "library/Runtime/DideroVezUra/IMetronomeTile.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Kestrane::Mosaics {

class BeatFlipXToggleTile : public ObstacleTile, public Quintaro::DideroVezUra::IMetronomeTile {
public:
    static constexpr std::string_view MENU_NAME = "Kestrane/Mosaics/Beat Flip X Toggle Tile";

    Quintaro::DideroVezUra::BeatMask beatMask = Quintaro::DideroVezUra::BeatMask::All();
    float resetThreshold = 0.5f; // phase 0..1 below which a peaked cell re-arms

    [[nodiscard]] static const engine::Matrix4x4& FlippedX();
    // The cells that have peaked and not yet fallen below a threshold (shared by every flip tile).
    [[nodiscard]] static std::unordered_set<engine::Vector3Int>& SeenPeak();

    [[nodiscard]] Quintaro::DideroVezUra::BeatMask* GetBeatMask() override { return &beatMask; }
    void OnBeat(float phase, engine::Tilemap& tilemap, engine::Vector3Int position) override;
    // Mirrors the cell in x, or un-mirrors it when its x scale is already negative.
    static void Toggle(engine::Tilemap& tilemap, engine::Vector3Int position);

private:
    struct LastCall {
        int BeatCount = 0;
        float Phase = 0.0f;
    };
    // Per cell of this asset: what its previous call saw.
    std::unordered_map<engine::Vector3Int, LastCall> m_lastCall;
};

} // namespace Kestrane::Mosaics
