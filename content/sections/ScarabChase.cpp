// ScarabChase: a freshly carved maze (a new one each load) with beetles chasing the crawling hero
// through it; the exit sits in the far corner of the maze.
#include "content/sections/SectionKit.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mosaics/ObstacleTile.h"
#include "game/Mosaics/ObstacleTilePoolSO.h"

namespace Kestrane::Content::Sections {

namespace {
using Kestrane::InstanceSpawners::MazeGenerator;

constexpr int ROWS = 11;
constexpr int COLS = 17;
constexpr float CELL = 1.6f;

class MazeStone final : public Mosaics::ObstacleTile {};

engine::Vector3 CellCentre(int row, int col) {
    return {(static_cast<float>(col) - (COLS - 1) * 0.5f) * CELL, (static_cast<float>(row) - (ROWS - 1) * 0.5f) * CELL, 0.0f};
}
} // namespace

void BuildScarabChase() {
    engine::GameObject& root = MakeRoot("ScarabChase");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::CrawlyHero>(r, CellCentre(1, 1), {1.0f, 0.85f, 0.2f, 1.0f}, 0.45f);
    hero.SpeedAxes = {4.0f, 4.0f};
    Entrance(r, hero.GetGameObject(), CellCentre(1, 1));

    // The generator carves the grid into its tilemap; every wall cell becomes a solid block.
    engine::GameObject& mazeObject = engine::CreateObject("Maze", &r);
    mazeObject.AddComponent<engine::Tilemap>();
    auto& maze = mazeObject.AddComponent<MazeGenerator>();
    auto pool = std::make_shared<Mosaics::ObstacleTilePoolSO>();
    pool->PossibleTiles = {std::make_shared<MazeStone>(), std::make_shared<MazeStone>()};
    pool->PlaceholderGlyph = std::make_shared<engine::TileBase>();
    maze.TilePool = pool;
    maze.Rows = ROWS;
    maze.Cols = COLS;
    maze.DoMazeGeneration();
    const engine::Color stone{0.45f, 0.38f, 0.25f, 1.0f};
    const engine::Color pillar{0.35f, 0.3f, 0.2f, 1.0f};
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            if (maze.MazeData()[row][col] == MazeGenerator::CellStates::Solid)
                Block(mazeObject.GetTransform(), "Wall" + std::to_string(row) + "_" + std::to_string(col), CellCentre(row, col),
                      {CELL, CELL, 2.0f}, (row + col) % 2 == 0 ? pillar : stone);

    const engine::Color beetle{0.15f, 0.35f, 0.5f, 1.0f};
    for (auto [row, col] : {std::pair{ROWS - 2, 1}, std::pair{1, COLS - 2}, std::pair{ROWS - 2, COLS / 2}}) {
        auto& scarab = Enemy<Enemies::Scarab>(r, "Scarab" + std::to_string(row) + "_" + std::to_string(col),
                                              CellCentre(row, col), 0.9f, beetle);
        scarab.SpeedAxes = {2.0f, 2.0f};
    }

    Exit(r, CellCentre(ROWS - 2, COLS - 2), {CELL * 0.9f, CELL * 0.9f, 2.0f});
}

} // namespace Kestrane::Content::Sections
