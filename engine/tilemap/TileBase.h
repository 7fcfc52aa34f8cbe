#pragma once
// A tile asset: what a tilemap cell holds. Game tiles derive from it and may implement game
// interfaces; tilemaps share tiles by std::shared_ptr, so one asset can paint many cells.
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

#include <cstdint>
#include <string>

namespace engine {

// How a tile's cells take part in a TilemapCollider2D. Sprites carry no physics outline here,
// so Sprite collides as the whole cell, like Grid.
enum class TileColliderType : int32_t { None = 0, Sprite = 1, Grid = 2 };

class TileBase {
public:
    virtual ~TileBase() = default;
    std::string Name;
    // What the tilemap renderer draws in the cell (nothing without a sprite), and its tint.
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    TileColliderType colliderType = TileColliderType::None;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::TileColliderType, "TileColliderType", {engine::TileColliderType::None, "None"},
                  {engine::TileColliderType::Sprite, "Sprite"}, {engine::TileColliderType::Grid, "Grid"})
