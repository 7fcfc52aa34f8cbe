// IntroTranslation: the deity panels. The hero stands still before a row of panels; picking the
// stronger of each panel's two deities moves it on, and the last panel's win ends the section.
// An exit zone beside the last panel routes the section the same way.
#include "content/sections/SectionKit.h"
#include "engine/physics/Physics.h"
#include "game/Interactions/ButtonPressListener.h"
#include "game/Interactions/SceneLoadButton.h"
#include "game/Actors/Heroes/ImmobileHero.h"
#include "game/Mechanics/Manners/DeityButton.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Mechanics/Manners/MannersRoot.h"
#include "game/Mechanics/Zones/TeleportZone.h"

namespace Kestrane::Content::Sections {

namespace {
using Mechanics::Manners::DeityButton;
using Mechanics::Manners::MannersPanel;

constexpr int PANEL_COLUMNS = 3;
constexpr float PANEL_SPACING = 9.0f;

engine::GameObject& Figure(engine::Transform& root, const std::string& name, const engine::Color& colour) {
    engine::GameObject& figure = Prefab(root, name);
    AddLook(figure, {1.4f, 1.8f, 0.6f}, colour);
    return figure;
}

// A pressable spot: the figures are drawn under it, the click lands on its collider.
engine::Transform& GodSpot(engine::GameObject& panel, const char* name, float y, DeityButton::DeityPosition position) {
    engine::GameObject& spot = engine::CreateObject(name, &panel.GetTransform());
    spot.GetTransform().SetLocalPosition({1.5f, y, 0.0f});
    spot.AddComponent<engine::BoxCollider>().SetSize({1.6f, 2.0f, 0.8f});
    spot.AddComponent<DeityButton>().PositionInPanel = position;
    return spot.GetTransform();
}
} // namespace

void BuildIntroTranslation() {
    engine::GameObject& root = MakeRoot("IntroTranslation");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::ImmobileHero>(r, {-10.0f, 0.0f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-10.0f, 0.0f, 0.0f});
    const float right = -10.0f + PANEL_SPACING * (PANEL_COLUMNS - 1) + 6.0f;
    Frame(r, -13.0f, right, -5.0f, 5.0f, {0.4f, 0.33f, 0.22f, 1.0f});

    engine::GameObject& panelTemplate = Prefab(r, "Panel");
    auto& panel = panelTemplate.AddComponent<MannersPanel>();
    Block(panelTemplate.GetTransform(), "Tablet", {0.5f, 0.0f, 0.6f}, {5.0f, 8.0f, 0.2f}, {0.55f, 0.45f, 0.3f, 1.0f}, false);
    panel.UpperGodSpawn = &GodSpot(panelTemplate, "UpperGod", 2.2f, DeityButton::DeityPosition::UpperGod);
    panel.LowerGodSpawn = &GodSpot(panelTemplate, "LowerGod", -2.2f, DeityButton::DeityPosition::LowerGod);
    engine::GameObject& pharaoh = engine::CreateObject("PharaohSpawn", &panelTemplate.GetTransform());
    pharaoh.GetTransform().SetLocalPosition({-1.5f, -2.0f, 0.0f});
    panel.PharaohSpawn = &pharaoh.GetTransform();
    engine::GameObject& mover = engine::CreateObject("HeroMover", &panelTemplate.GetTransform());
    auto& teleport = mover.AddComponent<Mechanics::Zones::TeleportZone>();
    teleport.SetEnabled(false); // the panel calls it directly
    panel.HeroMover = &teleport;
    panel.PharaohOffering = &Figure(r, "Offering", {0.9f, 0.8f, 0.3f, 1.0f});
    panel.CrocPrefab = &Figure(r, "Croc", {0.2f, 0.6f, 0.3f, 1.0f});
    panel.CatPrefab = &Figure(r, "Cat", {0.2f, 0.2f, 0.25f, 1.0f});
    panel.SunPrefab = &Figure(r, "Sun", {1.0f, 0.5f, 0.1f, 1.0f});
    panel.LovePrefab = &Figure(r, "Love", {0.9f, 0.4f, 0.6f, 1.0f});
    panel.KnowledgePrefab = &Figure(r, "Knowledge", {0.3f, 0.4f, 0.9f, 1.0f});

    engine::GameObject& panels = engine::CreateObject("Panels", &r);
    engine::GameObject& first = engine::CreateObject("FirstPanelLocation", &panels.GetTransform());
    first.GetTransform().SetLocalPosition({-8.5f, 0.0f, 0.0f});
    auto& manners = panels.AddComponent<Mechanics::Manners::MannersRoot>();
    manners.FirstPanelLocation = &first.GetTransform();
    manners.PanelPrefab = &panelTemplate;
    manners.ColumnCount = PANEL_COLUMNS;
    manners.RowCount = 1;
    manners.XOffset = PANEL_SPACING;

    Exit(r, {right - 1.5f, -3.0f, 0.0f}, {2.0f, 3.0f, 2.0f});

    // The figures are chosen by a click (a tap) on them. The listener's own button, pressed by
    // Return, Space or a click, is a tablet in the corner that leads back to the title.
    engine::GameObject& back = Block(r, "BackToTitle", {-12.0f, 4.0f, 0.0f}, {1.2f, 0.8f, 0.4f}, {0.3f, 0.25f, 0.2f, 1.0f});
    auto& backButton = back.AddComponent<Interactions::SceneLoadButton>();
    backButton.SceneToLoad = Kestrane::Sections::SceneIndexes::BootScene;
    auto& clicks = engine::CreateObject("ButtonPressListener", &r).AddComponent<Interactions::ButtonPressListener>();
    clicks.layerMask = engine::Physics::DefaultRaycastLayers;
    clicks.SubmitButtonHandler = &backButton;
}

} // namespace Kestrane::Content::Sections
