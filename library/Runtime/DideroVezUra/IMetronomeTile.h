#pragma once
// A tile asset that reacts to masked beats through a MetronomeTileBridge.
#include "engine/math/Vector3Int.h"
#include "engine/tilemap/Tilemap.h"
#include "library/Runtime/DideroVezUra/BeatMask.h"

namespace Quintaro::DideroVezUra {

class IMetronomeTile {
public:
    virtual ~IMetronomeTile() = default;
    // The tile's mask, or none. It must live as long as the tile (bridges group cells by the
    // mask object and keep the tile alive while they hold it).
    [[nodiscard]] virtual BeatMask* GetBeatMask() = 0;
    // The masked phase for one cell painted with this tile.
    virtual void OnBeat(float phase, engine::Tilemap& tilemap, engine::Vector3Int position) = 0;
};

} // namespace Quintaro::DideroVezUra
