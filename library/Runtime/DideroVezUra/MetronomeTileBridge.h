#pragma once
// Lets the beat tiles of the tilemap on this object react to masked beats: the cells are
// grouped by mask object at every switch-on (OnSwitchedOn), and each frame (OnFrame) a group's
// tiles are called only when its masked phase has changed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tilemap/Tilemap.h"
#include "library/Runtime/DideroVezUra/IMetronomeTile.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quintaro::DideroVezUra {

class MetronomeTileBridge : public engine::Behaviour {
public:
    void OnSwitchedOn() override;
    void OnFrame() override;

    // For tests and tools: groups in creation order, and cells per group.
    [[nodiscard]] int GroupCount() const noexcept { return static_cast<int>(m_groups.size()); }
    [[nodiscard]] int CellCount(int group) const { return static_cast<int>(m_groups.at(group).Cells.size()); }

private:
    struct Cell {
        engine::Vector3Int Position;
        std::shared_ptr<engine::TileBase> Asset; // keeps the tile and its mask alive
        IMetronomeTile* Tile = nullptr;
    };
    struct Group {
        BeatMask* Mask = nullptr;
        float PreviousPhase = -1.0f;
        std::vector<Cell> Cells;
    };

    engine::Handle<engine::Tilemap> m_tilemap;
    uint64_t m_scan = 0;
    std::vector<Group> m_groups;                     // in scan order of their first cell
    std::unordered_map<const BeatMask*, size_t> m_groupOf; // tilesByMask's index
};

} // namespace Quintaro::DideroVezUra
