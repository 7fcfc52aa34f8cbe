/*
 * Carves a maze in a grid of cells, then writes it as tiles to the Tilemap on the same object.
 * DoMazeGeneration runs the steps in a fixed order: fill m_mazeData with solid cells, carve it,
 * copy it to the tilemap, shift the object. Two further actions swap obstacle tiles for the pool's
 * placeholder and placeholders for random solid tiles. Pool and tilemap are fetched through the
 * Require methods, which throw if one is missing, so these actions also work before OnSwitchedOn.
 */
#include "game/InstanceSpawners/MazeGenerator.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/Mosaics/ObstacleTile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kestrane::InstanceSpawners {

namespace {
// Read in pairs by index: 3 means row +0, column +2. Steps of two leave a wall cell between
// neighbouring rooms.
constexpr std::array<int, 4> ROW_DELTA{-2, 2, 0, 0};
constexpr std::array<int, 4> COL_DELTA{0, 0, -2, 2};
} // namespace

void MazeGenerator::OnSwitchedOn() {
    RequirePool();
    m_tilemap = GetGameObject().GetComponent<engine::Tilemap>();
}

void MazeGenerator::DoMazeGeneration() {
    RequirePool();
    // Below 3 the start cell (1, 1) would lie on the border or outside the grid. The checks come
    // before ClearAllTiles, so a throw leaves the old tiles in place.
    if (Rows < 3 || Cols < 3) {
        throw engine::ArgumentException(
            engine::Format("MazeGenerator needs Rows and Cols of at least 3 (has {0} x {1})", Rows, Cols));
    }
    engine::Tilemap& tilemap = RequireTilemap();
    if (ClearBeforeGeneration) tilemap.ClearAllTiles();
    InitMazeCells(CellStates::Solid);
    BuildMazeArray();
    UpdateTilemap();
    // Half the size back on both axes: 21 columns and 11 rows give (-10.5, -5.5, 0). OffsetStart
    // is not counted in.
    GetTransform().SetLocalPosition({-0.5f * static_cast<float>(Cols), -0.5f * static_cast<float>(Rows), 0.0f});
}

void MazeGenerator::InitMazeCells(CellStates initial) {
    // The max keeps a negative size from turning into a huge size_t.
    m_mazeData.assign(static_cast<size_t>(std::max(Rows, 0)),
                      std::vector<CellStates>(static_cast<size_t>(std::max(Cols, 0)), initial));
}

// Depth-first carving with an explicit stack; expects a grid of solid cells. Each push after the
// first turns a solid room empty, so the loop ends, and the rooms form a tree with one path
// between any two.
void MazeGenerator::BuildMazeArray() {
    auto at = [&](int r, int c) -> CellStates& { return m_mazeData[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
    std::vector<std::pair<int, int>> stack;
    at(1, 1) = CellStates::Empty;
    stack.emplace_back(1, 1);
    while (!stack.empty()) {
        // Copied, because emplace_back may move the stack's storage.
        const auto [r, c] = stack.back();
        bool moved = false;
        for (int k : GetRandomDirections()) {
            const int nr = r + ROW_DELTA[static_cast<size_t>(k)];
            const int nc = c + COL_DELTA[static_cast<size_t>(k)];
            if (!IsValid(nr, nc) || at(nr, nc) != CellStates::Solid) continue;
            // The midpoint is the wall between the rooms: from (1, 1) to (1, 3) it opens (1, 2).
            at((r + nr) / 2, (c + nc) / 2) = CellStates::Empty;
            at(nr, nc) = CellStates::Empty;
            stack.emplace_back(nr, nc);
            moved = true;
            break;
        }
        if (!moved) stack.pop_back();
    }
}

std::vector<int> MazeGenerator::GetRandomDirections() {
    std::vector<int> directions{0, 1, 2, 3};
    // Shuffles from the back, with i from 0 to n - 1. Draws of 1, 0, 1 turn {0, 1, 2, 3} into {0,
    // 3, 2, 1}, then {2, 3, 0, 1}, and the last swap changes nothing.
    for (int n = 4; n >= 2; --n) {
        const int i = engine::Random::Range(0, n);
        std::swap(directions[static_cast<size_t>(i)], directions[static_cast<size_t>(n - 1)]);
    }
    return directions;
}

bool MazeGenerator::IsValid(int row, int col) const noexcept {
    return row > 0 && row < Rows - 1 && col > 0 && col < Cols - 1;
}

void MazeGenerator::UpdateTilemap() {
    Mosaics::ObstacleTilePoolSO& pool = RequirePool();
    engine::Tilemap& tilemap = RequireTilemap();
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const float v = engine::Random::Value();
            const bool border = row == 0 || row == Rows - 1 || col == 0 || col == Cols - 1;
            const bool solid = m_mazeData[static_cast<size_t>(row)][static_cast<size_t>(col)] == CellStates::Solid;
            std::shared_ptr<engine::TileBase> tile;
            // The border is filled whatever the draw. Inside, a solid cell gets a tile only if v
            // is below Sparseness, so a lower value opens more walls. A cell without a tile is set
            // to null, which empties it.
            if (border || (v < Sparseness && solid)) tile = pool.RandomSolidTile();
            tilemap.SetTile({col + OffsetStart.x, row + OffsetStart.y, 0}, std::move(tile));
        }
    }
}

bool MazeGenerator::IsConvertibleTile(const std::shared_ptr<engine::TileBase>& tile) {
    // Null gives false, and types derived from ObstacleTile count too.
    return dynamic_cast<const Mosaics::ObstacleTile*>(tile.get()) != nullptr;
}

void MazeGenerator::ConvertObstacleTilesToPlaceholder() {
    const std::shared_ptr<engine::TileBase>& placeholder = RequirePlaceholder();
    engine::Tilemap& tilemap = RequireTilemap();
    const engine::BoundsInt bounds = tilemap.GetCellBounds();
    int count = 0;
    for (int x = bounds.Min().x; x < bounds.Max().x; ++x) {
        for (int y = bounds.Min().y; y < bounds.Max().y; ++y) {
            const engine::Vector3Int cell(x, y, 0);
            std::shared_ptr<engine::TileBase> tile = tilemap.GetTile(cell);
            // The placeholder is skipped by identity, so it is not counted even if it is an
            // ObstacleTile itself.
            if (!tile || tile == placeholder || !IsConvertibleTile(tile)) continue;
            tilemap.SetTile(cell, placeholder);
            ++count;
        }
    }
    engine::Log::Info(engine::Format("Converted {0} tiles to ", count) + placeholder->Name + ".");
}

void MazeGenerator::ReplacePlaceholderTiles() {
    const std::shared_ptr<engine::TileBase>& placeholder = RequirePlaceholder();
    engine::Tilemap& tilemap = RequireTilemap();
    const engine::BoundsInt bounds = tilemap.GetCellBounds();
    int count = 0;
    for (int x = bounds.Min().x; x < bounds.Max().x; ++x) {
        for (int y = bounds.Min().y; y < bounds.Max().y; ++y) {
            const engine::Vector3Int cell(x, y, 0);
            if (tilemap.GetTile(cell) != placeholder) continue;
            // TilePool can be used directly, because RequirePlaceholder has already checked it.
            tilemap.SetTile(cell, TilePool->RandomSolidTile());
            ++count;
        }
    }
    engine::Log::Info("Searched Tilemap for " + placeholder->Name + ", " + engine::Format("replaced {0} tiles.", count));
}

engine::Tilemap& MazeGenerator::RequireTilemap() {
    // Editor actions run without the lifecycle, so the tilemap may not have been taken yet.
    if (m_tilemap.Get() == nullptr) m_tilemap = GetGameObject().GetComponent<engine::Tilemap>();
    engine::Tilemap* tilemap = m_tilemap.Get();
    if (tilemap == nullptr) throw engine::MissingComponentException("MazeGenerator needs a Tilemap on its object");
    return *tilemap;
}

Mosaics::ObstacleTilePoolSO& MazeGenerator::RequirePool() const {
    if (!TilePool) throw engine::MissingReferenceException("MazeGenerator requires a TilePool reference");
    return *TilePool;
}

const std::shared_ptr<engine::TileBase>& MazeGenerator::RequirePlaceholder() const {
    if (!RequirePool().PlaceholderGlyph) throw engine::MissingReferenceException("TilePool needs a PlaceholderGlyph");
    return TilePool->PlaceholderGlyph;
}

} // namespace Kestrane::InstanceSpawners
