#pragma once
// One deity panel: shows the offering and the two figures of its pair, and judges a press. The
// stronger figure moves the hero on to the next panel through HeroMover (or, on the last panel,
// ends the section); the weaker one kills the hero.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Mechanics/Manners/PanelConfig.h"
#include "game/Mechanics/Zones/TeleportZone.h"
#include "game/Sections/IFocusBlur.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics::Manners {

class MannersPanel : public engine::Behaviour, public Sections::IFocusBlur {
public:
    enum class AdvancementModes : int32_t { NextPanel = 0, SectionVictory = 1 };

    static constexpr std::string_view SECTION_NAME = "This is a panel, not a section";

    PanelConfig Config;
    engine::Handle<engine::GameObject> PharaohOffering;
    engine::Handle<engine::GameObject> CrocPrefab;
    engine::Handle<engine::GameObject> CatPrefab;
    engine::Handle<engine::GameObject> SunPrefab;
    engine::Handle<engine::GameObject> LovePrefab;
    engine::Handle<engine::GameObject> KnowledgePrefab;
    engine::Handle<engine::Transform> UpperGodSpawn;
    engine::Handle<engine::Transform> LowerGodSpawn;
    // Also where the hero stands at this panel.
    engine::Handle<engine::Transform> PharaohSpawn;
    engine::Handle<Zones::TeleportZone> HeroMover;
    AdvancementModes AdvanceAction = AdvancementModes::NextPanel;
    // The next panel's PharaohSpawn, set by the root.
    engine::Handle<engine::Transform> NextPanelHeroDestination;

    [[nodiscard]] engine::Transform* HeroSpawnPoint() const { return PharaohSpawn.Get(); }

    void HandleUpperGodPress();
    void HandleLowerGodPress();
    void ProcessPlayerChoice(Deities chosen, Deities notChosen);
    void HandlePanelWin();
    void HandlePanelLose();

    // Replaces the offering and both figures under their spawn points.
    void DrawThePanel();
    // Throws ArgumentException("Invalid Deity Specified") for a value outside 1..5.
    [[nodiscard]] const engine::Handle<engine::GameObject>& GetDeityPrefabFor(Deities deity) const;
    static void RemoveExistingChildren(engine::Transform& t);
    [[nodiscard]] bool IsHeroDestinationValid(const engine::Transform* nextPanel) const {
        return AdvanceAction != AdvancementModes::NextPanel || nextPanel != nullptr;
    }

    // Focus flag only; the section flow never calls these on a panel.
    void Focus() override { m_isFocused = true; }
    void Blur() override { m_isFocused = false; }
    [[nodiscard]] bool IsFocused() const override { return m_isFocused; }
    [[nodiscard]] std::string SectionName() const override { return std::string(SECTION_NAME); }

private:
    bool m_isFocused = false;
};

} // namespace Kestrane::Mechanics::Manners

ENGINE_ENUM_NAMES(Kestrane::Mechanics::Manners::MannersPanel::AdvancementModes, "AdvancementModes",
                  {Kestrane::Mechanics::Manners::MannersPanel::AdvancementModes::NextPanel, "NextPanel"},
                  {Kestrane::Mechanics::Manners::MannersPanel::AdvancementModes::SectionVictory, "SectionVictory"})
