// Deity panels: the ranking, the random pairs, the grid layout and chain, and a panel's verdict.
#include "MechanicsTestKit.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/Interactions/ButtonPressListener.h"
#include "game/Interactions/SceneLoadButton.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Manners/DeitiesExtensions.h"
#include "game/Mechanics/Manners/DeityButton.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Mechanics/Manners/MannersRoot.h"
#include "game/Mechanics/Manners/PanelConfig.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace Kestrane::Mechanics::Manners;
using namespace mechanics_test;
using D = Deities;
using Ext = DeitiesExtensions;
using Kestrane::Actors::Heroes::HeroFinder;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::SectionEventTypes;
using Quintaro::Telemetry::ActivitySender;

namespace {
// The order matters: each deity beats the next two in this list, wrapping round at the end.
// InvalidDefault is left out on purpose, as it takes part in no ranking.
const D kValid[] = {D::Croc_Sobek, D::Cat_Bastet, D::Sun_Ra, D::Love_Isis, D::Knowledge_Thoth};
}

TEST(Deities, RankingMatchesTheTableAndIsAntisymmetric) {
    // Ten entries cover the ten possible pairs of five deities, each in one direction. The ranking
    // is a ring and not a scale: Sobek beats Ra, Ra beats Isis, and Isis beats Sobek. It therefore
    // cannot be replaced by comparing numeric values or used for sorting.
    const std::set<std::pair<D, D>> beats = {
        {D::Croc_Sobek, D::Cat_Bastet},      {D::Croc_Sobek, D::Sun_Ra},      {D::Cat_Bastet, D::Sun_Ra},
        {D::Cat_Bastet, D::Love_Isis},       {D::Sun_Ra, D::Love_Isis},       {D::Sun_Ra, D::Knowledge_Thoth},
        {D::Love_Isis, D::Knowledge_Thoth},  {D::Love_Isis, D::Croc_Sobek},   {D::Knowledge_Thoth, D::Croc_Sobek},
        {D::Knowledge_Thoth, D::Cat_Bastet},
    };
    for (D a : kValid) {
        // A deity set against itself is a tie: neither greater nor lesser, but both of the "or
        // equal" forms hold.
        EXPECT_FALSE(Ext::IsGreaterThan(a, a));
        EXPECT_FALSE(Ext::IsLesserThan(a, a));
        EXPECT_TRUE(Ext::IsGreaterThanOrEqualTo(a, a));
        EXPECT_TRUE(Ext::IsLesserThanOrEqualTo(a, a));
        EXPECT_FALSE(Ext::IsGreaterThan(a, D::InvalidDefault));
        for (D b : kValid) {
            if (a == b) continue;
            EXPECT_EQ(Ext::IsGreaterThan(a, b), beats.count({a, b}) == 1) << engine::EnumName(a) << " vs " << engine::EnumName(b);
            // Exactly one side of an unequal pair wins, so a panel with two different deities has
            // one right answer.
            EXPECT_NE(Ext::IsGreaterThan(a, b), Ext::IsGreaterThan(b, a));
            EXPECT_EQ(Ext::IsLesserThan(a, b), Ext::IsGreaterThan(b, a));
        }
    }
    EXPECT_FALSE(Ext::IsValid(D::InvalidDefault));
    // InvalidDefault is not even equal to itself, much like a floating-point NaN. Only NotEqualTo
    // answers true for it, so validity has to be asked through IsValid and not by comparing.
    EXPECT_FALSE(Ext::IsEqualTo(D::InvalidDefault, D::InvalidDefault));
    EXPECT_TRUE(Ext::NotEqualTo(D::InvalidDefault, D::InvalidDefault));
    EXPECT_FALSE(Ext::IsGreaterThan(D::InvalidDefault, D::Croc_Sobek));
    EXPECT_FALSE(Ext::IsLesserThan(D::InvalidDefault, D::Croc_Sobek));
    EXPECT_FALSE(Ext::IsGreaterThan(D::Croc_Sobek, static_cast<D>(7)));
}

TEST(Deities, DrawsComeFromWhatTheExclusionsLeave) {
    engine::testing::Harness h;
    // The result keeps the order of the deities and not that of the exclusions. This matters
    // because a random draw is an index into such a list.
    EXPECT_EQ(Ext::GetAllGodTypes({D::Sun_Ra, D::Croc_Sobek}),
              (std::vector<D>{D::Cat_Bastet, D::Love_Isis, D::Knowledge_Thoth}));
    try {
        (void)Ext::GetAllGodTypes({kValid[0], kValid[1], kValid[2], kValid[3], kValid[4]});
        // Reached only if the call returns normally, which would mean that an empty choice went
        // unnoticed.
        FAIL() << "no deity left must throw";
    } catch (const engine::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Unable to chose a valid random GodTypes");
    }
    // Ordered pairs from three deities without repeats: 3 for the upper times 2 for the lower
    // makes 6. If they are equally likely, 200 draws miss one of them with a chance of about one
    // in 10^15, so the exact count is a fair demand. Ra and Thoth must not turn up at all.
    std::set<std::pair<D, D>> seen;
    for (int i = 0; i < 200; ++i) {
        const PanelConfig c = PanelConfig::FromRandom();
        EXPECT_NE(c.UpperGod, c.LowerGod);
        for (D d : {c.UpperGod, c.LowerGod}) {
            EXPECT_TRUE(d == D::Croc_Sobek || d == D::Cat_Bastet || d == D::Love_Isis) << engine::EnumName(d);
        }
        seen.insert({c.UpperGod, c.LowerGod});
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Deities, RandomPairUsesOneDrawEachInOrder) {
    engine::testing::Harness h;
    // Draw 0 of [0,3) picks Sobek; then draw 1 of [0,2) picks Isis from (Bastet, Isis).
    std::vector<uint32_t> draws = {0u, 1u};
    size_t next = 0;
    engine::Random::SetSource([&] { return draws[next++ % draws.size()]; });
    // The expected indices come from Range itself, fed with the same raw draws, so the test does
    // not depend on how Range maps a raw number into its interval.
    const int first = engine::Random::Range(0, 3);
    const int second = engine::Random::Range(0, 2);
    // Rewinding hands FromRandom the same two raw values. If it drew in another order, or used
    // other ranges, its picks would no longer match the indices above.
    next = 0;
    const PanelConfig c = PanelConfig::FromRandom();
    // The source captures local variables by reference, so it has to be replaced before they go
    // out of scope.
    engine::Random::ResetSource();
    const D upperChoices[] = {D::Croc_Sobek, D::Cat_Bastet, D::Love_Isis};
    EXPECT_EQ(c.UpperGod, upperChoices[first]);
    std::vector<D> rest;
    // The lower deity is picked from what the upper one leaves, in the same order: without Sobek
    // the rest is Bastet, Isis, and index 1 gives Isis.
    for (D d : upperChoices) {
        if (d != c.UpperGod) rest.push_back(d);
    }
    EXPECT_EQ(c.LowerGod, rest[static_cast<size_t>(second)]);
}

namespace {
// A panel template like the content's: spawn points, a mover zone, and a figure per deity.
struct MannersScene {
    ZoneScene s;
    engine::GameObject* Root = nullptr;
    MannersRoot* Manners = nullptr;
    engine::GameObject* PanelTemplate = nullptr;
    RecordingActor* Hero = nullptr;

    // Everything is wired while the root is inactive, because enabling MannersRoot spawns the
    // panels at once. Tests change the set-up first if they need to and then call SetActive(true),
    // or call SpawnPanelsFromConfig directly.
    MannersScene() {
        PanelTemplate = &engine::CreateTemplate("Panel");
        engine::Transform& pt = PanelTemplate->GetTransform();
        auto& panel = PanelTemplate->AddComponent<MannersPanel>();
        panel.UpperGodSpawn = &engine::CreateTemplate("Upper", &pt).GetTransform();
        panel.LowerGodSpawn = &engine::CreateTemplate("Lower", &pt).GetTransform();
        panel.UpperGodSpawn->SetLocalPosition({0.0f, 3.0f, 0.0f});
        panel.LowerGodSpawn->SetLocalPosition({0.0f, -3.0f, 0.0f});
        panel.PharaohSpawn = &engine::CreateTemplate("Pharaoh", &pt).GetTransform();
        panel.PharaohSpawn->SetLocalPosition({-2.0f, 0.0f, 0.0f});
        panel.HeroMover = &engine::CreateTemplate("Mover", &pt).AddComponent<Kestrane::Mechanics::Zones::TeleportZone>();
        // Off in the template, so a later check that it is enabled shows that a right choice
        // switched it on.
        panel.HeroMover->SetEnabled(false);
        panel.PharaohOffering = &engine::CreateTemplate("Offering");
        panel.CrocPrefab = &engine::CreateTemplate("Croc");
        panel.CatPrefab = &engine::CreateTemplate("Cat");
        panel.SunPrefab = &engine::CreateTemplate("Sun");
        panel.LovePrefab = &engine::CreateTemplate("Love");
        panel.KnowledgePrefab = &engine::CreateTemplate("Knowledge");

        Hero = &s.Character();
        // The panels reach the hero through HeroFinder, so the recording actor has to be
        // registered before any panel moves or kills it.
        HeroFinder::SetHero(Hero);

        Root = &engine::CreateObject("MannersRoot");
        Root->SetActive(false);
        // Far from the origin, so local and world positions cannot be confused. Panel 0 sits at
        // local (1, 2, 0), its Pharaoh spawn is 2 to the left, and the hero must therefore arrive
        // at world (99, 2, 0).
        Root->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
        Manners = &Root->AddComponent<MannersRoot>();
        // A child of the root, as the spawned panels are, so clearing old panels must spare it.
        engine::GameObject& first = engine::CreateObject("FirstPanelLocation", &Root->GetTransform());
        first.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        Manners->FirstPanelLocation = &first.GetTransform();
        Manners->PanelPrefab = PanelTemplate;
    }

    MannersPanel& Panel(size_t i) const { return *Manners->Panels.at(i).Get(); }
    // Takes the last child, where a newly added figure lands, and gives an empty name for a spawn
    // point without children.
    static std::string FigureName(const engine::Handle<engine::Transform>& spawn) {
        return spawn->ChildCount() == 0 ? "" : spawn->GetChild(spawn->ChildCount() - 1).GetGameObject().GetName();
    }
};
} // namespace

TEST(MannersRoot, LaysOutAChainedGridAndPlacesTheHeroOneFrameLater) {
    MannersScene m;
    m.Root->SetActive(true);
    // The default grid is five columns by two rows, filled row by row with a spacing of 10. Panel
    // 5 is column 0, row 1, at offset (0, 10); panel 9 is column 4, row 1, at offset (40, 10).
    ASSERT_EQ(m.Manners->Panels.size(), 10u);
    ASSERT_EQ(MannersRoot::m_panelConfigs().size(), 10u);
    const engine::Vector3 origin{1.0f, 2.0f, 0.0f};
    EXPECT_TRUE(engine::Vector3::Approximately(m.Panel(9).GetTransform().GetLocalPosition(), origin + engine::Vector3{40.0f, 10.0f, 0.0f}, 1e-5f));
    EXPECT_TRUE(engine::Vector3::Approximately(m.Panel(5).GetTransform().GetLocalPosition(), origin + engine::Vector3{0.0f, 10.0f, 0.0f}, 1e-5f));
    for (size_t i = 0; i < 10; ++i) {
        MannersPanel& p = m.Panel(i);
        EXPECT_EQ(p.Config, MannersRoot::m_panelConfigs()[i]);
        // Only the final panel ends the section. Every other one sends the hero to the Pharaoh
        // spawn of its successor, and the final one has no destination.
        EXPECT_EQ(p.AdvanceAction == MannersPanel::AdvancementModes::SectionVictory, i == 9) << i;
        if (i < 9) {
            EXPECT_EQ(p.NextPanelHeroDestination.Get(), m.Panel(i + 1).PharaohSpawn.Get()) << i;
        }
        // Each copy has its own spawn points and figures of its pair.
        EXPECT_TRUE(p.PharaohSpawn->IsChildOf(p.GetTransform()));
        EXPECT_EQ(MannersScene::FigureName(p.PharaohSpawn), "Offering");
        // A spawned figure keeps the name of its prefab, so comparing names tells whether the
        // right one was chosen for each half of the pair.
        EXPECT_EQ(MannersScene::FigureName(p.UpperGodSpawn), p.GetDeityPrefabFor(p.Config.UpperGod)->GetName());
        EXPECT_EQ(MannersScene::FigureName(p.LowerGodSpawn), p.GetDeityPrefabFor(p.Config.LowerGod)->GetName());
    }
    EXPECT_FALSE(m.Panel(9).NextPanelHeroDestination);

    // Enabling alone leaves the hero where it is; the move to the first panel comes with the next
    // step.
    EXPECT_EQ(m.Hero->Moves, 0);
    m.s.h.Step();
    ASSERT_EQ(m.Hero->Moves, 1);
    EXPECT_TRUE(engine::Vector3::Approximately(m.Hero->MovedTo, m.Panel(0).PharaohSpawn->GetPosition(), 1e-5f));
}

TEST(MannersRoot, KeepsThePairsForTheSameGridAndRedrawsForAnother) {
    MannersScene m;
    m.Root->SetActive(true);
    // A copy, not a reference: the list is static and outlives the panels, so comparing it with
    // itself would prove nothing.
    const std::vector<PanelConfig> first = MannersRoot::m_panelConfigs();
    m.s.h.Step();
    m.Root->SetActive(false);
    m.Root->SetActive(true);
    m.s.h.Step();
    EXPECT_EQ(MannersRoot::m_panelConfigs(), first);
    // The old panels are gone; the layout location survived its own clean-up.
    EXPECT_EQ(m.Root->GetTransform().ChildCount(), 11);
    EXPECT_TRUE(m.Manners->FirstPanelLocation);

    m.Root->SetActive(false);
    // Four columns by two rows need 8 pairs, the stored list has 10, so it is drawn anew. The last
    // panel is then index 7, and it takes over the section victory.
    m.Manners->ColumnCount = 4;
    m.Root->SetActive(true);
    EXPECT_EQ(MannersRoot::m_panelConfigs().size(), 8u);
    EXPECT_EQ(m.Manners->Panels.size(), 8u);
    EXPECT_EQ(m.Panel(7).AdvanceAction, MannersPanel::AdvancementModes::SectionVictory);
}

TEST(MannersRoot, RefusesBrokenSetUps) {
    MannersScene m;
    m.Manners->PanelPrefab = nullptr;
    // The inner try checks the message and throws on, so that EXPECT_THROW can check the type and
    // also notice when nothing is thrown.
    EXPECT_THROW(
        {
            try {
                m.Manners->SpawnPanelsFromConfig();
            } catch (const engine::MissingReferenceException& e) {
                EXPECT_STREQ(e.what(), "Hey Idjit!  You have missing references for MannersRoot!");
                throw;
            }
        },
        engine::MissingReferenceException);

    // A prefab is present this time but carries no MannersPanel, so the reference check passes and
    // the failure comes only after the first copy has been made.
    m.Manners->PanelPrefab = &engine::CreateTemplate("NotAPanel");
    try {
        m.Manners->SpawnPanelsFromConfig();
        FAIL();
    } catch (const engine::MissingComponentException& e) {
        EXPECT_STREQ(e.what(), "Hey Idjit!  Your MannersPanel prefab is malformed");
    }
    // The first copy stays in the scene.
    EXPECT_NE(m.Root->GetTransform().Find("NotAPanel"), nullptr);

    m.Manners->PanelPrefab = m.PanelTemplate;
    // The good prefab is put back first, so the empty grid is the one thing left to refuse.
    m.Manners->RowCount = 0;
    EXPECT_THROW(m.Manners->SpawnPanelsFromConfig(), engine::ArgumentException);

    // Asked directly on the template, since looking up a figure needs no spawned panel.
    MannersPanel& loose = *m.PanelTemplate->GetComponent<MannersPanel>();
    try {
        (void)loose.GetDeityPrefabFor(D::InvalidDefault);
        FAIL();
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid Deity Specified");
    }
}

TEST(MannersPanel, RightChoiceMovesOnOrEndsTheSectionWrongChoiceKills) {
    MannersScene m;
    m.Root->SetActive(true);
    m.s.h.Step();
    // Drops whatever was queued before, because the later checks compare the whole queue.
    ActivitySender::ClearQueue();
    // A known value, so the test can show at the end that winning the last panel leaves the stored
    // exit as it was.
    Kestrane::Sections::SectionExitStore::SetLastUsedExit(Kestrane::Sections::ExitDestinations::One);
    int exited = 0;
    EventBinder::Bind(SectionEventTypes::Exited, HandlerId::Named(&exited, "exit"), [&exited] { ++exited; });

    MannersPanel& p0 = m.Panel(0);
    // Overwrites the random pair so that the right answer is known: Sobek beats Bastet, so the
    // upper press wins and the lower one kills.
    p0.Config = PanelConfig::FromConfig(D::Croc_Sobek, D::Cat_Bastet);
    p0.HandleUpperGodPress();
    // The first move was the placement at panel 0, the second is the reward for the right choice.
    EXPECT_EQ(m.Hero->Moves, 2);
    EXPECT_TRUE(engine::Vector3::Approximately(m.Hero->MovedTo, m.Panel(1).PharaohSpawn->GetPosition(), 1e-5f));
    EXPECT_TRUE(p0.HeroMover->GetEnabled());
    EXPECT_EQ(ActivitySender::QueuedMessages(),
              std::vector<std::string>{"MannersPanel with Croc_Sobek (upper) and Cat_Bastet (lower) completed."});
    EXPECT_EQ(exited, 0);

    // A panel goes on judging after it has been won: the lower press on the same panel still costs
    // the hero a life.
    p0.HandleLowerGodPress();
    EXPECT_EQ(m.Hero->Deaths, 1);

    MannersPanel& last = m.Panel(9);
    // Bastet beats Isis, so the upper press is right here too, but the last panel raises Exited
    // instead of moving the hero.
    last.Config = PanelConfig::FromConfig(D::Cat_Bastet, D::Love_Isis);
    ActivitySender::ClearQueue();
    // Pressed twice at once: well inside any cooldown, both count.
    last.HandleUpperGodPress();
    last.HandleUpperGodPress();
    EXPECT_EQ(exited, 2);
    // Still the two moves from before, so neither win on the last panel moved the hero.
    EXPECT_EQ(m.Hero->Moves, 2);
    EXPECT_EQ(Kestrane::Sections::SectionExitStore::GetLastUsedExit(), Kestrane::Sections::ExitDestinations::One);
    EXPECT_EQ(ActivitySender::QueuedMessages().size(), 2u);
}

TEST(MannersPanel, WinWithoutADestinationLogsAndTheHeroStays) {
    MannersScene m;
    m.Root->SetActive(true);
    m.s.h.Step();
    MannersPanel& p = m.Panel(3);
    p.NextPanelHeroDestination = nullptr;
    // Isis beats Sobek, so this is a right choice and the missing destination alone keeps the hero
    // in place. The one recorded move is the initial placement.
    p.Config = PanelConfig::FromConfig(D::Love_Isis, D::Croc_Sobek);
    EXPECT_FALSE(p.IsHeroDestinationValid(p.NextPanelHeroDestination.Get()));
    p.HandleUpperGodPress();
    EXPECT_EQ(m.Hero->Moves, 1);
    EXPECT_TRUE(m.s.h.HasLog("TeleportZone.ApplyTriggerToActor: Destination is null"));
}

TEST(DeityButton, PressesJudgeThePanelAboveTheFigure) {
    MannersScene m;
    using Pos = DeityButton::DeityPosition;
    // Figures as the content makes them: a button on the upper figure, one on the lower.
    auto& panelTemplate = *m.PanelTemplate->GetComponent<MannersPanel>();
    // These three are the deities a random pair can contain, so whichever pair panel 0 gets, both
    // figures have buttons. Each figure carries an upper and a lower button because the same
    // prefab can be spawned in either place.
    for (auto* figure : {&panelTemplate.CrocPrefab, &panelTemplate.CatPrefab, &panelTemplate.LovePrefab}) {
        engine::GameObject& upper = engine::CreateTemplate("UpperFigure", &(*figure)->GetTransform());
        upper.AddComponent<DeityButton>().PositionInPanel = Pos::UpperGod;
        engine::GameObject& lower = engine::CreateTemplate("LowerFigure", &(*figure)->GetTransform());
        lower.AddComponent<DeityButton>().PositionInPanel = Pos::LowerGod;
    }
    m.Root->SetActive(true);
    m.s.h.Step();
    MannersPanel& p = m.Panel(0);
    // The pair is random here, so the expected outcome is worked out from the ranking instead of
    // being fixed.
    const bool upperWins = DeitiesExtensions::IsGreaterThan(p.Config.UpperGod, p.Config.LowerGod);
    engine::Transform& upperFigure = p.UpperGodSpawn->GetChild(0);
    upperFigure.Find("UpperFigure")->GetGameObject().GetComponent<DeityButton>()->HandleButtonPress();
    // A winning upper press adds a move to the initial one, giving 2 moves and no death. A losing
    // one gives 1 move and 1 death.
    EXPECT_EQ(m.Hero->Deaths, upperWins ? 0 : 1);
    EXPECT_EQ(m.Hero->Moves, upperWins ? 2 : 1);
    engine::Transform& lowerFigure = p.LowerGodSpawn->GetChild(0);
    lowerFigure.Find("LowerFigure")->GetGameObject().GetComponent<DeityButton>()->HandleButtonPress();
    // Once both sides have been pressed, one was right and one wrong, so the totals are the same
    // for any pair.
    EXPECT_EQ(m.Hero->Deaths, 1);
    EXPECT_EQ(m.Hero->Moves, 2);

    // Its position is valid, so only the missing panel above it can cause the exception.
    engine::GameObject& stray = engine::CreateObject("Stray");
    auto& strayButton = stray.AddComponent<DeityButton>();
    strayButton.PositionInPanel = Pos::UpperGod;
    try {
        strayButton.HandleButtonPress();
        FAIL();
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The DeityButton on Stray needs to be under a MannersPanel in the hierarchy.");
    }
    // The reverse case: this button does sit under a panel, but its position was never set.
    auto& unset = upperFigure.GetGameObject().AddComponent<DeityButton>();
    try {
        unset.HandleButtonPress();
        FAIL();
    } catch (const engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "The DeityButton on " + upperFigure.GetGameObject().GetName() + " needs a valid PanelPosition.");
    }
}

TEST(MannersPanel, IsAFocusBlurThatNamesItselfAPanel) {
    MannersScene m;
    // Used through the interface, as a caller that knows only IFocusBlur would. Focus and Blur
    // simply switch the state that IsFocused reports.
    Kestrane::Sections::IFocusBlur& panel = *m.PanelTemplate->GetComponent<MannersPanel>();
    EXPECT_EQ(panel.SectionName(), "This is a panel, not a section");
    EXPECT_FALSE(panel.IsFocused());
    panel.Focus();
    EXPECT_TRUE(panel.IsFocused());
    panel.Blur();
    EXPECT_FALSE(panel.IsFocused());
}

// Follows a click all the way: mouse position, camera, listener, collider, DeityButton, panel, and
// at last the hero's move. No MannersRoot takes part, so the panel is wired by hand.
TEST(DeityButton, AClickOnTheStrongerFigureMovesTheHeroOn) {
    engine::testing::Harness h;
    auto& cam = engine::CreateObject("camera");
    cam.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    cam.AddComponent<engine::Camera>();
    auto& submit = engine::CreateObject("submit").AddComponent<Kestrane::Interactions::SceneLoadButton>();
    auto& listener = engine::CreateObject("listener").AddComponent<Kestrane::Interactions::ButtonPressListener>();
    listener.SubmitButtonHandler = &submit;
    // A layer mask has one bit per layer: 1 << 3 selects layer 3, the one given to the clickable
    // figure below. With different numbers the click would find nothing.
    listener.layerMask = 1 << 3;

    // A figure with a collider on the button layer, shown 10 units in front of the camera.
    engine::GameObject& isis = engine::CreateTemplate("Isis");
    isis.SetLayer(3);
    isis.AddComponent<engine::BoxCollider>();
    isis.AddComponent<DeityButton>().PositionInPanel = DeityButton::DeityPosition::UpperGod;
    engine::GameObject& sobek = engine::CreateTemplate("Sobek");

    engine::GameObject& panelObject = engine::CreateObject("Panel");
    panelObject.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    auto& panel = panelObject.AddComponent<MannersPanel>();
    panel.LovePrefab = &isis;
    panel.CrocPrefab = &sobek;
    panel.PharaohOffering = &engine::CreateTemplate("Offering");
    panel.UpperGodSpawn = &engine::CreateObject("Upper", &panelObject.GetTransform()).GetTransform();
    panel.LowerGodSpawn = &engine::CreateObject("Lower", &panelObject.GetTransform()).GetTransform();
    // Moves the lower figure out of the line of the click, so that only the upper one can be hit.
    panel.LowerGodSpawn->SetLocalPosition({0.0f, -5.0f, 0.0f});
    panel.PharaohSpawn = &engine::CreateObject("Pharaoh", &panelObject.GetTransform()).GetTransform();
    panel.HeroMover = &engine::CreateObject("Mover", &panelObject.GetTransform()).AddComponent<Kestrane::Mechanics::Zones::TeleportZone>();
    engine::GameObject& next = engine::CreateObject("NextSpot");
    next.GetTransform().SetPosition({7.0f, 0.0f, 0.0f});
    panel.NextPanelHeroDestination = &next.GetTransform();
    // The pair has to be set before DrawThePanel, which chooses the figures from it. Isis beats
    // Sobek, so the upper figure is the right one to click.
    panel.Config = PanelConfig::FromConfig(D::Love_Isis, D::Croc_Sobek);
    panel.DrawThePanel();

    auto& hero = engine::CreateObject("Hero").AddComponent<RecordingActor>();
    HeroFinder::SetHero(&hero);
    h.Step();
    // The middle of a 1920 by 1080 screen, so the click goes straight ahead from the camera to the
    // upper figure at x 0, y 0.
    h.Input().SetMousePosition({960.0f, 540.0f});
    h.Input().SetMouseButton(0, true);
    h.Step(2);
    // Without a root there is no initial placement, so the single move can only come from the
    // click.
    ASSERT_EQ(hero.Moves, 1);
    EXPECT_TRUE(engine::Vector3::Approximately(hero.MovedTo, {7.0f, 0.0f, 0.0f}, 1e-5f));
    EXPECT_EQ(hero.Deaths, 0);
}
