#pragma once
// A wall tile that mirrors its cell in x at each beat peak of its mask and back at the next.
// A cell arms at a phase of 1 (and toggles), and re-arms only once the phase drops below
// resetThreshold. The armed set is keyed by cell position alone, so equal cells on two
// tilemaps share one entry.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3Int.h"
#include "game/Mosaics/ObstacleTile.h"
#include "library/Runtime/DideroVezUra/IMetronomeTile.h"

#include <string_view>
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
};

} // namespace Kestrane::Mosaics
