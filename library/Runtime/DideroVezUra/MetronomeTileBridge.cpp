/*
 * Scans the tilemap once per switch-on, sorting its beat tiles into one group per mask object,
 * then polls the Metronome once per group each frame. Tiles painted or removed after the scan are
 * not noticed until the next switch-on. The scan counter links the two methods, letting a running
 * frame detect that its groups were rebuilt.
 */
#include "library/Runtime/DideroVezUra/MetronomeTileBridge.h"

#include "engine/core/GameObject.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

namespace Quintaro::DideroVezUra {

void MetronomeTileBridge::OnSwitchedOn() {
    ++m_scan;
    m_groups.clear();
    m_groupOf.clear();
    engine::Tilemap* tilemap = GetGameObject().GetComponent<engine::Tilemap>();
    m_tilemap = tilemap;
    if (tilemap == nullptr) return;

    const engine::BoundsInt bounds = tilemap->GetCellBounds();
    const engine::Vector3Int lo = bounds.Min();
    const engine::Vector3Int hi = bounds.Max();
    // The upper bounds are exclusive: x from 0 to 3 visits 0, 1 and 2.
    for (int z = lo.z; z < hi.z; ++z) {
        for (int y = lo.y; y < hi.y; ++y) {
            for (int x = lo.x; x < hi.x; ++x) {
                const engine::Vector3Int cell(x, y, z);
                std::shared_ptr<engine::TileBase> asset = tilemap->GetTile(cell);
                auto* tile = dynamic_cast<IMetronomeTile*>(asset.get());
                if (tile == nullptr) continue;
                BeatMask* mask = tile->GetBeatMask();
                if (mask == nullptr) continue;
                // The map stores the index the new group is about to get, so the push must follow
                // at once to keep both in step.
                auto [it, added] = m_groupOf.try_emplace(mask, m_groups.size());
                // A masked phase is never negative, so -1 makes the first frame call the tiles.
                if (added) m_groups.push_back(Group{mask, -1.0f, {}});
                m_groups[it->second].Cells.push_back(Cell{cell, std::move(asset), tile});
            }
        }
    }
}

void MetronomeTileBridge::OnFrame() {
    engine::Tilemap* tilemap = m_tilemap.Get();
    if (tilemap == nullptr) return;
    for (Group& group : m_groups) {
        const float phase = Metronome::GetBeatPhase01(*group.Mask);
        if (phase == group.PreviousPhase) continue;
        group.PreviousPhase = phase;
        const uint64_t scan = m_scan;
        for (const Cell& cell : group.Cells) {
            cell.Tile->OnBeat(phase, *tilemap, cell.Position);
            // A tile that switched the bridge off and on again rescanned the groups under us.
            if (scan != m_scan) return;
        }
    }
}

} // namespace Quintaro::DideroVezUra

