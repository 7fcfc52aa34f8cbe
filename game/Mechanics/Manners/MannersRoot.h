#pragma once
// Lays out a grid of deity panels in row-major order and chains them: each panel's win moves the
// hero to the next one, and the last one ends the section. The pairs are drawn once per grid
// size and kept for the whole run, so a reloaded section shows the same puzzle. Uses
// OnSwitchedOn (layout, then the hero routine).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Mechanics/Manners/PanelConfig.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics::Manners {

class MannersRoot : public engine::Behaviour {
public:
    // Required; a child of the root, whose local position is the first panel's.
    engine::Handle<engine::Transform> FirstPanelLocation;
    // Required: a template carrying a MannersPanel.
    engine::Handle<engine::GameObject> PanelPrefab;
    int ColumnCount = 5;
    int RowCount = 2;
    std::vector<engine::Handle<MannersPanel>> Panels;
    // Local units between columns / rows.
    float XOffset = 10.0f;
    float YOffset = 10.0f;

    [[nodiscard]] int m_panelCount() const noexcept { return ColumnCount * RowCount; }

    // The pairs in force for the run; regenerated only when a grid of another size lays out.
    [[nodiscard]] static std::vector<PanelConfig>& m_panelConfigs();

    void OnSwitchedOn() override;

    void SpawnPanelsFromConfig();
    void CreateRandomConfigs();
    engine::Routine MoveHeroToFirstPanel();
    // Removes the root's children (FirstPanelLocation's branch excepted) and empties Panels.
    void RemoveSpawnedPanels();
};

} // namespace Kestrane::Mechanics::Manners
