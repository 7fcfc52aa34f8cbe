// ScarabChase: beetles chase the crawling hero through a maze; the exit sits in the far corner.
// The maze was carved once by the maze generator and is kept as its rows, so that the walls and
// the collision baked from them stay the same from one load to the next. The tilemap sits where
// generation would put it (centred on the root, one unit per cell), and the hero, the beetles and
// the exit are placed at cell centres read through the tilemap's own transform, so all of them
// share the walls' frame. The walls collide through the mesh the collider bake made of them.
#include "content/sections/BakedWalls.h"
#include "content/sections/SectionKit.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mosaics/ObstacleTile.h"
#include "game/Mosaics/ObstacleTilePoolSO.h"

#include <array>
#include <string_view>

namespace Kestrane::Content::Sections {

namespace {
using Kestrane::InstanceSpawners::MazeGenerator;

// Top row first; '#' is a wall cell. Row 0 of the grid is the bottom line.
constexpr std::array<std::string_view, 11> LAYOUT{
    "#################",
    "#.....#.........#",
    "#.###.#.#.#####.#",
    "#...#...#.#.#...#",
    "#.#######.#.#.###",
    "#.#...#...#.#.#.#",
    "#.#.#.#.###.#.#.#",
    "#.#.#...#...#...#",
    "###.#####.#.###.#",
    "#...#.....#.....#",
    "#################",
};
constexpr int ROWS = static_cast<int>(LAYOUT.size());
constexpr int COLS = static_cast<int>(LAYOUT[0].size());

class MazeStone final : public Mosaics::ObstacleTile {};

bool IsWall(int row, int col) { return LAYOUT[static_cast<size_t>(ROWS - 1 - row)][static_cast<size_t>(col)] == '#'; }

// The centre of cell (row, col) in the root's frame, through the tilemap's transform.
engine::Vector3 CellCentre(const engine::Transform& root, const engine::Transform& tiles, int row, int col) {
    return root.InverseTransformPoint(
        tiles.TransformPoint({static_cast<float>(col) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f}));
}
} // namespace

void BuildScarabChase() {
    engine::GameObject& root = MakeRoot("ScarabChase");
    engine::Transform& r = root.GetTransform();

    // The generator stays on the tilemap as the tool that carved it; play never runs it.
    engine::GameObject& grid = engine::CreateObject("Tilemap Grid", &r);
    grid.AddComponent<engine::Grid>();
    engine::GameObject& mazeObject = engine::CreateObject("Generated Maze Tilemap", &grid.GetTransform());
    auto& tilemap = mazeObject.AddComponent<engine::Tilemap>();
    mazeObject.AddComponent<engine::TilemapRenderer>();
    auto& maze = mazeObject.AddComponent<MazeGenerator>();
    auto pool = std::make_shared<Mosaics::ObstacleTilePoolSO>();
    for (const engine::Color& c : {engine::Color{0.35f, 0.3f, 0.2f, 1.0f}, engine::Color{0.45f, 0.38f, 0.25f, 1.0f}}) {
        auto stone = std::make_shared<MazeStone>();
        stone->Name = "Maze Stone";
        stone->sprite = SolidSprite(c);
        pool->PossibleTiles.push_back(std::move(stone));
    }
    pool->PlaceholderGlyph = std::make_shared<engine::TileBase>();
    maze.TilePool = pool;
    maze.Rows = ROWS;
    maze.Cols = COLS;
    mazeObject.GetTransform().SetLocalPosition({-0.5f * COLS, -0.5f * ROWS, 0.0f});
    engine::Transform& tiles = mazeObject.GetTransform();

    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col)
            if (IsWall(row, col)) tilemap.SetTile({col, row, 0}, pool->PossibleTiles[static_cast<size_t>((row + col) % 2)]);
    BakedWalls(root, mazeObject, Kestrane::Sections::SceneIndexes::ScarabChase);

    auto& hero = Hero<Actors::Heroes::CrawlyHero>(r, CellCentre(r, tiles, 1, 1), {1.0f, 0.85f, 0.2f, 1.0f}, 0.35f);
    hero.SpeedAxes = {3.0f, 3.0f};
    Entrance(r, hero.GetGameObject(), CellCentre(r, tiles, 1, 1));

    const engine::Color beetle{0.15f, 0.35f, 0.5f, 1.0f};
    for (auto [row, col] : {std::pair{ROWS - 2, 1}, std::pair{1, COLS - 2}, std::pair{ROWS - 2, COLS / 2}}) {
        auto& scarab = Enemy<Enemies::Scarab>(r, "Scarab" + std::to_string(row) + "_" + std::to_string(col),
                                              CellCentre(r, tiles, row, col), 0.7f, beetle);
        scarab.SpeedAxes = {1.5f, 1.5f};
    }

    Exit(r, CellCentre(r, tiles, ROWS - 2, COLS - 2), {0.9f, 0.9f, 2.0f});
}

} // namespace Kestrane::Content::Sections
