#pragma once
// A tile asset: what a tilemap cell holds. Game tiles derive from it and may implement game
// interfaces; tilemaps share tiles by std::shared_ptr, so one asset can paint many cells.
#include <string>

namespace engine {

class TileBase {
public:
    virtual ~TileBase() = default;
    std::string Name;
};

} // namespace engine
