#pragma once
// Draws the tilemap on the same object: each painted cell shows its tile's sprite, tinted by
// the tile's colour and the tilemap's, placed by the grid above and by the cell's own matrix
// (about the cell's centre, so a mirrored tile stays in its cell).
//   maze.AddComponent<engine::Tilemap>();  maze.AddComponent<engine::TilemapRenderer>();
#include "engine/render/Renderer.h"

namespace engine {

class TilemapRenderer final : public Renderer {
public:
    [[nodiscard]] RendererKind Kind() const noexcept override { return RendererKind::Tilemap; }
};

} // namespace engine
