/*
 * Picks a pool tile by random index and shares its ownership with the caller.
 */
#include "game/Mosaics/ObstacleTilePoolSO.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

namespace Kestrane::Mosaics {

std::shared_ptr<engine::TileBase> ObstacleTilePoolSO::RandomSolidTile() const {
    const int count = static_cast<int>(PossibleTiles.size());
    const int r = engine::Random::Range(0, count);
    // With an empty list count is 0, so every r fails this test and the vector is not indexed.
    if (r < 0 || r >= count) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return PossibleTiles[static_cast<size_t>(r)];
}

} // namespace Kestrane::Mosaics
