#pragma once
// The tiles a maze draws its walls from, and the placeholder tile that stands in for them
// while a maze is being edited.
#include "engine/tilemap/TileBase.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Kestrane::Mosaics {

class ObstacleTilePoolSO {
public:
    static constexpr std::string_view MENU_NAME = "Kestrane/Mosaics/Obstacle Tile Pool";

    std::vector<std::shared_ptr<engine::TileBase>> PossibleTiles;
    std::shared_ptr<engine::TileBase> PlaceholderGlyph;

    // One of PossibleTiles (one random draw). Throws IndexOutOfRangeException when the list is empty.
    [[nodiscard]] std::shared_ptr<engine::TileBase> RandomSolidTile() const;
};

} // namespace Kestrane::Mosaics
