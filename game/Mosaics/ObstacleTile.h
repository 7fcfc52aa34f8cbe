#pragma once
// Base of the wall tiles: every cell painted with one collides as the whole cell.
#include "engine/tilemap/TileBase.h"

namespace Kestrane::Mosaics {

class ObstacleTile : public engine::TileBase {
public:
    ~ObstacleTile() override = 0;

protected:
    ObstacleTile() { colliderType = engine::TileColliderType::Grid; }
    ObstacleTile(const ObstacleTile&) = default;
    ObstacleTile& operator=(const ObstacleTile&) = default;
};

inline ObstacleTile::~ObstacleTile() = default;

} // namespace Kestrane::Mosaics
