/*
 * Builds the grid of panels when switched on, links them into a chain, and places the hero at the
 * first one a frame later. The pairs sit in world state, apart from any single root, while the
 * panels belong to the root that spawned them. The order matters: pairs exist before panels are
 * made, old panels go before new ones arrive, and the hero routine starts after the layout because
 * it reads the front of Panels.
 */
#include "game/Mechanics/Manners/MannersRoot.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"
#include "engine/core/World.h"
#include "game/Actors/Heroes/HeroFinder.h"

namespace Kestrane::Mechanics::Manners {

namespace {
struct PanelConfigsState {
    std::vector<PanelConfig> Configs;
};
} // namespace

std::vector<PanelConfig>& MannersRoot::m_panelConfigs() { return engine::WorldState<PanelConfigsState>().Configs; }

void MannersRoot::OnSwitchedOn() {
    SpawnPanelsFromConfig();
    StartRoutine(MoveHeroToFirstPanel());
}

void MannersRoot::CreateRandomConfigs() {
    std::vector<PanelConfig>& configs = m_panelConfigs();
    // Emptied first so that the list ends with exactly m_panelCount() entries, the number the
    // layout compares against.
    configs.clear();
    for (int i = 0; i < m_panelCount(); ++i) configs.push_back(PanelConfig::FromRandom());
}

void MannersRoot::SpawnPanelsFromConfig() {
    engine::GameObject* prefab = PanelPrefab.Get();
    engine::Transform* first = FirstPanelLocation.Get();
    if (prefab == nullptr || first == nullptr) {
        throw engine::MissingReferenceException("Hey Idjit!  You have missing references for MannersRoot!");
    }
    // Without a first panel nobody receives the hero, and without a last one the section never ends.
    if (RowCount < 1 || ColumnCount < 1) {
        throw engine::ArgumentException("MannersRoot needs at least one row and one column of panels.");
    }
    // Only the number of pairs is compared: changing 5 by 2 into 2 by 5 still needs 10 and keeps
    // the same ones.
    if (m_panelConfigs().size() != static_cast<size_t>(m_panelCount())) CreateRandomConfigs();
    // Must run before the loop, since it removes children of the root and the new panels are such
    // children.
    RemoveSpawnedPanels();

    const engine::Vector3 origin = first->GetLocalPosition();
    engine::Transform& root = GetTransform();
    MannersPanel* previous = nullptr;
    for (int i = 0; i < RowCount; ++i) {
        for (int j = 0; j < ColumnCount; ++j) {
            engine::GameObject& copy = engine::Instantiate(*prefab, &root);
            // With both offsets at 10, row 1 and column 2 lands at origin plus (20, 10, 0).
            copy.GetTransform().SetLocalPosition(origin + engine::Vector3{XOffset * static_cast<float>(j),
                                                                          YOffset * static_cast<float>(i), 0.0f});
            MannersPanel* panel = copy.GetComponent<MannersPanel>();
            if (panel == nullptr) throw engine::MissingComponentException("Hey Idjit!  Your MannersPanel prefab is malformed");
            Panels.emplace_back(panel);
            // Row 1, column 2 of a five-column grid takes pair 7. It is set before DrawThePanel,
            // which chooses the figures from it.
            panel->Config = m_panelConfigs()[static_cast<size_t>(i * ColumnCount + j)];
            panel->DrawThePanel();
            // The chain runs on across rows: with five columns, the panel at index 4 leads to
            // index 5, the start of the next row.
            if (previous != nullptr) previous->NextPanelHeroDestination = panel->PharaohSpawn;
            previous = panel;
        }
    }
    // The row and column check above guarantees at least one pass through the loop, so previous is
    // not null here.
    previous->AdvanceAction = MannersPanel::AdvancementModes::SectionVictory;
}

engine::Routine MannersRoot::MoveHeroToFirstPanel() {
    co_await engine::NextFrame();
    // Looked up after the wait, so a hero that registers later in the switch-on frame is still
    // found.
    Actors::IActorController* hero = Actors::Heroes::HeroFinder::TheHero();
    if (hero == nullptr) {
        engine::Log::Warning("MannersRoot found no hero to place at the first panel.");
        co_return;
    }
    MannersPanel* firstPanel = Panels.empty() ? nullptr : Panels.front().Get();
    engine::Transform* spot = firstPanel != nullptr ? firstPanel->HeroSpawnPoint() : nullptr;
    // Also reached when the first panel exists but has no PharaohSpawn.
    if (spot == nullptr) throw engine::MissingReferenceException("MannersRoot has no first panel to place the hero at.");
    hero->MoveTo(spot->GetPosition(), spot->GetRotation(), spot->GetLocalScale());
}

void MannersRoot::RemoveSpawnedPanels() {
    // FirstPanelLocation lives under the root; removing it with the panels would break the next layout.
    const engine::Transform* keep = FirstPanelLocation.Get();
    // Looping over a local list keeps the iteration valid while children are being removed.
    std::vector<engine::Transform*> children = GetTransform().Children();
    engine::World& world = engine::World::Current();
    for (engine::Transform* child : children) {
        if (keep != nullptr && (keep == child || keep->IsChildOf(*child))) continue;
        if (world.AuthoringMode()) world.DestroyImmediate(child->GetGameObject());
        else world.Destroy(child->GetGameObject());
    }
    // Drops the handles to the removed panels, so the next layout's first panel is again at the
    // front.
    Panels.clear();
}

} // namespace Kestrane::Mechanics::Manners
