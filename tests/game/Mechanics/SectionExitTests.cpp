// Zones and panels inside the real section flow: a hero walking into an exit zone is routed by
// that zone's exit, and the last deity panel's victory is routed by the exit stored before it.
#include "MechanicsTestKit.h"

#include "engine/render/DecalProjector.h"
#include "engine/scene/Scene.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/ActorMovers/EnemyBrains/SelfMover.h"
#include "game/Actors/AbstractHero.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Sections/HeroEntrancer.h"
#include "tests/support/StandInActors.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionExitStore.h"

#include <gtest/gtest.h>

using namespace mechanics_test;
using namespace Kestrane::Sections;
using Kestrane::Mechanics::Zones::ExitZone;

namespace {
// The scene indexes as plain ints, the form in which the scenes are registered below. The same
// enum values go into each Section's assets, and that ties a section to its scene.
constexpr int FIRST = static_cast<int>(SceneIndexes::ScarabChase);
constexpr int SECOND = static_cast<int>(SceneIndexes::ScarabMiniboss);
constexpr int THIRD = static_cast<int>(SceneIndexes::ZodiacWheel);

using TestSupport::WalkingHero;

// Root(SceneRoot) > Hero (a body), Entrance at the origin, and an exit zone 3 units to the right.
void BuildScene(const char* heroName, ExitDestinations exitId) {
    engine::World::Current().Build([&] {
        auto& root = engine::CreateObject("Root");
        root.AddComponent<Kestrane::Physics2D3D::SceneRoot>();
        auto& hero = engine::CreateObject(heroName, &root.GetTransform());
        // The body and the small sphere make the hero something the exit's trigger box can report.
        hero.AddComponent<engine::Rigidbody>();
        hero.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        hero.AddComponent<WalkingHero>();
        auto& entrance = engine::CreateObject("Entrance", &root.GetTransform());
        auto& entrancer = entrance.AddComponent<HeroEntrancer>();
        entrancer.HeroInSection = &hero;
        entrancer.DefaultEntrance = &entrance.GetTransform();
        auto& exit = engine::CreateObject("Exit", &root.GetTransform());
        exit.GetTransform().SetLocalPosition({3.0f, 0.0f, 0.0f});
        auto& box = exit.AddComponent<engine::BoxCollider>();
        // Centred at x = 3 and 1 wide, the box spans x from 2.5 to 3.5. A hero of radius 0.25
        // walking right from the entrance touches it when its centre reaches about 2.25. The
        // height and depth of 4 leave room for drift on the other axes.
        box.SetSize({1.0f, 4.0f, 4.0f});
        box.SetIsTrigger(true);
        exit.AddComponent<ExitZone>().ExitId = exitId;
    });
}

// The harness is the first member, so it exists before the constructor body creates objects and
// outlives the destructor body that clears the registry.
struct FlowScene {
    engine::testing::Harness h{kStep};
    Section* First = nullptr;
    Section* Second = nullptr;
    Section* Third = nullptr;

    FlowScene() {
        Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
        // The registry is static and outlasts a single test, so it is emptied here before
        // registering and again in the destructor.
        engine::SceneManager::ClearRegistry();
        // Registering stores a builder and does not build the scene yet, so the tests have to wait
        // until FirstHero can be found. The first scene's zone carries exit One, the other two
        // ZeroDefault.
        engine::SceneManager::RegisterScene(FIRST, "ScarabChase", [] { BuildScene("FirstHero", ExitDestinations::One); });
        engine::SceneManager::RegisterScene(SECOND, "ScarabMiniboss", [] { BuildScene("SecondHero", ExitDestinations::ZeroDefault); });
        engine::SceneManager::RegisterScene(THIRD, "ZodiacWheel", [] { BuildScene("ThirdHero", ExitDestinations::ZeroDefault); });
        First = &Placeholder("First", SceneIndexes::ScarabChase, {0, 0, 0});
        Second = &Placeholder("Second", SceneIndexes::ScarabMiniboss, {0, 100, 0});
        Third = &Placeholder("Third", SceneIndexes::ZodiacWheel, {0, 200, 0});
        // Exit 0 of the first section would go to the third; the zone's exit One goes to the second.
        First->Destinations.Section0 = Third;
        First->Destinations.Section1 = Second;
        auto& activator = engine::CreateObject("Activator").AddComponent<SectionActivator>();
        // Set before the first step, so the activator has its starting section when the flow
        // begins to run.
        activator.InitialSection = First;
    }
    ~FlowScene() { engine::SceneManager::ClearRegistry(); }

    // Makes a section with its own assets object. SceneIndex has to match a registered scene, or
    // the section would have nothing to load.
    static Section& Placeholder(const char* name, SceneIndexes scene, engine::Vector3 at) {
        auto& o = engine::CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::DecalProjector>();
        auto& s = o.AddComponent<Section>();
        s.Assets = std::make_shared<SectionAssetsSO>();
        s.Assets->SceneIndex = scene;
        return s;
    }
    // Gives null while the scene holding that hero is not loaded. Each scene names its hero
    // differently, so finding a name also tells which scene is present.
    static WalkingHero* Hero(const char* name) {
        engine::GameObject* o = engine::World::Current().FindObject(name);
        return o == nullptr ? nullptr : o->GetComponent<WalkingHero>();
    }
};
} // namespace

TEST(SectionExit, AHeroWalkingIntoAnExitZoneIsRoutedByThatZonesExit) {
    FlowScene f;
    // Waits for both the hero and an idle loader, as the hero may exist while the load is still
    // finishing. It is an ASSERT because the hero pointer is dereferenced below.
    ASSERT_TRUE(f.h.StepUntil([&] { return FlowScene::Hero("FirstHero") != nullptr && !f.First->LoaderIsBusy(); }, 300));
    f.h.Step(3);
    FlowScene::Hero("FirstHero")->Walk(1.0f);
    ASSERT_TRUE(f.h.StepUntil([&] { return f.Second->IsFocused(); }, 200));
    // The path under test: the zone stores One, Section1 of the first section is looked up, and
    // that is Second. Had the exit been ignored in favour of exit 0, Third would be focused
    // instead.
    EXPECT_EQ(SectionExitStore::GetLastUsedExit(), ExitDestinations::One);
    EXPECT_FALSE(f.Third->IsFocused());
}

TEST(SectionExit, TheLastPanelsVictoryIsRoutedByTheExitStoredBefore) {
    FlowScene f;
    ASSERT_TRUE(f.h.StepUntil([&] { return FlowScene::Hero("FirstHero") != nullptr && !f.First->LoaderIsBusy(); }, 300));
    f.h.Step(3);
    // A won last panel stores nothing: the exit stored last (One) routes the section.
    SectionExitStore::SetLastUsedExit(ExitDestinations::One);
    engine::GameObject& panelObject = engine::CreateObject("Panel");
    auto& panel = panelObject.AddComponent<Kestrane::Mechanics::Manners::MannersPanel>();
    // In this mode a won panel ends the section, so the win goes on to the section routing that
    // the test observes.
    panel.AdvanceAction = Kestrane::Mechanics::Manners::MannersPanel::AdvancementModes::SectionVictory;
    panel.Config = Kestrane::Mechanics::Manners::PanelConfig::FromConfig(Kestrane::Mechanics::Manners::Deities::Love_Isis,
                                                                        Kestrane::Mechanics::Manners::Deities::Croc_Sobek);
    panel.HandleUpperGodPress();
    // No step runs between the press and this check, so the win, the lookup of the stored exit and
    // the change of focus must all happen inside HandleUpperGodPress.
    EXPECT_TRUE(f.Second->IsFocused());
    EXPECT_FALSE(f.Third->IsFocused());
}
