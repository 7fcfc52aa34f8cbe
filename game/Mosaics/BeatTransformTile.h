#pragma once
// A wall tile that moves, turns and scales its cell with the beat phase of its mask: at phase
// 0 the cell is untouched, at phase 1 it is moved by positionDelta, turned by rotationDelta and
// scaled to scaleTarget. The presets are the editor's context-menu actions.
#include "engine/math/Vector3.h"
#include "game/Mosaics/ObstacleTile.h"
#include "library/Runtime/DideroVezUra/IMetronomeTile.h"

#include <string_view>

namespace Kestrane::Mosaics {

class BeatTransformTile : public ObstacleTile, public Quintaro::DideroVezUra::IMetronomeTile {
public:
    static constexpr std::string_view MENU_NAME = "Kestrane/Mosaics/Beat Transform Tile";

    Quintaro::DideroVezUra::BeatMask beatMask = Quintaro::DideroVezUra::BeatMask::All();
    engine::Vector3 positionDelta = engine::Vector3::Zero(); // cell units at phase 1
    engine::Vector3 rotationDelta = engine::Vector3::Zero(); // Euler degrees at phase 1
    engine::Vector3 scaleTarget = engine::Vector3::One();    // scale at phase 1

    [[nodiscard]] Quintaro::DideroVezUra::BeatMask* GetBeatMask() override { return &beatMask; }
    // Writes the cell's matrix on every call, changed or not.
    void OnBeat(float phase, engine::Tilemap& tilemap, engine::Vector3Int position) override;

    void PresetFlipX();        // "Preset: FlipX"
    void PresetFlipY();        // "Preset: FlipY"
    void PresetPulseUp20();    // "Preset: PulseUp20"
    void PresetNudgeUp();      // "Preset: NudgeUp"
    void PresetTilt15();       // "Preset: Tilt15"
    void PresetBounceSquash(); // "Preset: BounceSquash"

private:
    void Set(const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& scale);
};

} // namespace Kestrane::Mosaics
