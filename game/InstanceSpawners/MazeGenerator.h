#pragma once
// Carves a maze into a Rows x Cols grid (a randomised depth-first backtracker on cells two
// apart, from (1, 1)) and writes it into the tilemap of its own object, drawing wall tiles
// from the pool; it also swaps wall tiles to the pool's placeholder and back. Editor actions;
// OnSwitchedOn only checks the pool and takes the tilemap.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2Int.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Mosaics/ObstacleTilePoolSO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrane::InstanceSpawners {

class MazeGenerator : public engine::Behaviour {
public:
    enum class CellStates : int32_t { Empty = 0, Solid = 1 };

    std::shared_ptr<Mosaics::ObstacleTilePoolSO> TilePool; // required
    int Cols = 25;                                         // at least 3
    int Rows = 25;                                         // at least 3
    engine::Vector2Int OffsetStart{0, 0};                  // cell of grid (0, 0)
    bool ClearBeforeGeneration = true;
    float Sparseness = 1.0f; // 0..1: chance that an inner wall cell gets a tile

    void OnSwitchedOn() override;

    // Editor actions. Throw MissingReferenceException without a pool, MissingComponentException
    // without a tilemap on the object; generation throws ArgumentException for a grid under 3x3.
    void DoMazeGeneration();
    void ConvertObstacleTilesToPlaceholder();
    void ReplacePlaceholderTiles();

    // [row][col], empty until generated.
    [[nodiscard]] const std::vector<std::vector<CellStates>>& MazeData() const noexcept { return m_mazeData; }

    void InitMazeCells(CellStates initial);
    void BuildMazeArray();
    void UpdateTilemap();
    // (0, 1, 2, 3) shuffled with three draws.
    [[nodiscard]] static std::vector<int> GetRandomDirections();
    [[nodiscard]] bool IsValid(int row, int col) const noexcept;
    [[nodiscard]] static bool IsConvertibleTile(const std::shared_ptr<engine::TileBase>& tile);

private:
    engine::Tilemap& RequireTilemap();
    Mosaics::ObstacleTilePoolSO& RequirePool() const;
    const std::shared_ptr<engine::TileBase>& RequirePlaceholder() const;

    std::vector<std::vector<CellStates>> m_mazeData;
    engine::Handle<engine::Tilemap> m_tilemap;
};

} // namespace Kestrane::InstanceSpawners

ENGINE_ENUM_NAMES(Kestrane::InstanceSpawners::MazeGenerator::CellStates, "CellStates",
                  {Kestrane::InstanceSpawners::MazeGenerator::CellStates::Empty, "Empty"},
                  {Kestrane::InstanceSpawners::MazeGenerator::CellStates::Solid, "Solid"})
