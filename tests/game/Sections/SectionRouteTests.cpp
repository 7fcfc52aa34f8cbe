/*
 * Follows sections through a level: a section gets the focus, its scene is loaded and moved onto
 * its placeholder, and an exit blurs it and focuses the next one. The SectionRoute fixture
 * registers small scenes and drives the activator through events, counting SceneLoaded and
 * SceneUnloaded. Tests wait for these counters because loading takes many frames and exits are
 * ignored meanwhile. The later tests cover single parts: placeholder name and preview, choice of
 * entrance, and credits. Scene registry, exit store and last focused name are static, so they do
 * not belong to any one object.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DecalProjector.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Actors/IActorController.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "game/Cameras/SpareCameraForTransitions.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Sections/HeroEntrancer.h"
#include "game/Sections/LoaderUnloader.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"
#include "tests/support/VectorMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Kestrane::Sections;
using engine::Vector3;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {

constexpr int CHASE = static_cast<int>(SceneIndexes::ScarabChase);
constexpr int MINIBOSS = static_cast<int>(SceneIndexes::ScarabMiniboss);
// This index and the next are registered with malformed scenes: one has two root objects, the
// other a single root without a SceneRoot.
constexpr int TWO_ROOTS = static_cast<int>(SceneIndexes::VerticalAscending);
constexpr int NO_SCENE_ROOT = static_cast<int>(SceneIndexes::VerticalFalling);

// The smallest character the unloader can find under a root.
struct TestActor : engine::Behaviour, Kestrane::Actors::IActorController {
    void TakeDamage(float) override {}
    void Die() override {}
    // Does nothing, so a hero position checked in the route tests cannot come from this call; it
    // has to come from the transforms.
    void MoveTo(const Vector3&, const engine::Quaternion&, const Vector3&) override {}
    engine::Transform& transform() const override { return GetTransform(); }
    Kestrane::Actors::ProjectionXYZ Projection() const override { return {}; }
    Kestrane::Actors::ActorTypes TypeOfActor() const override { return Kestrane::Actors::ActorTypes::Hero; }
    Kestrane::Actors::ActorMoverTypes ActorMoverType() const override { return {}; }
};

// A section scene: Root(SceneRoot) > Hero, Entrancer > Entrance0 at (1,0,0), EntranceOne at (0,2,0).
void BuildSectionScene(const char* heroName) {
    engine::World::Current().Build([&] {
        auto& root = engine::CreateObject("Root");
        root.AddComponent<Kestrane::Physics2D3D::SceneRoot>();
        auto& hero = engine::CreateObject(heroName, &root.GetTransform());
        hero.AddComponent<TestActor>();
        // Each section brings its own camera that follows its hero. The camera test relies on it
        // to see which section is in view.
        auto& vcam = engine::CreateObject("Section camera", &root.GetTransform()).AddComponent<engine::VirtualCamera>();
        vcam.Follow = &hero.GetTransform();
        auto& entrancerObj = engine::CreateObject("Entrancer", &root.GetTransform());
        auto& e0 = engine::CreateObject("Entrance0", &entrancerObj.GetTransform());
        e0.GetTransform().SetLocalPosition({1, 0, 0});
        auto& e1 = engine::CreateObject("EntranceOne", &entrancerObj.GetTransform());
        e1.GetTransform().SetLocalPosition({0, 2, 0});
        auto& entrancer = entrancerObj.AddComponent<HeroEntrancer>();
        // The references are filled in after the component is added but still inside the Build
        // call, because the entrance needs them when it runs.
        entrancer.HeroInSection = &hero;
        entrancer.DefaultEntrance = &e0.GetTransform();
        entrancer.EntranceOne = &e1.GetTransform();
    });
}

// Counts only scenes that have finished loading. A result above 1 means that a section was brought
// in twice.
int LoadedCopies(int buildIndex) {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        engine::Scene s = engine::SceneManager::GetSceneAt(i);
        if (s.IsLoaded() && s.BuildIndex() == buildIndex) ++n;
    }
    return n;
}

// Compares whole messages. Since a message is queued for each focus, the count tells how often a
// section was focused.
int CountActivities(const std::string& text) {
    const auto queued = Quintaro::Telemetry::ActivitySender::QueuedMessages();
    return static_cast<int>(std::count(queued.begin(), queued.end(), text));
}

// Two sections that lead to each other: the default exit of chase goes to boss at entrance One,
// and that of boss goes back to chase. The activator stays null until a test calls MakeActivator,
// so a test can choose the first section and act before the first focus.
class SectionRoute : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Section* chase = nullptr;
    Section* boss = nullptr;
    SectionActivator* activator = nullptr;
    engine::GameObject* spare = nullptr;
    int loaded = 0;
    int unloaded = 0;

    void SetUp() override {
        // The registry is static, so it is cleared before the scenes are registered and again in
        // TearDown.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(CHASE, "ScarabChase", [] { BuildSectionScene("ChaseHero"); });
        engine::SceneManager::RegisterScene(MINIBOSS, "ScarabMiniboss", [] { BuildSectionScene("BossHero"); });
        engine::SceneManager::RegisterScene(TWO_ROOTS, "VerticalAscending", [] {
            engine::CreateObject("RootA").AddComponent<Kestrane::Physics2D3D::SceneRoot>();
            engine::CreateObject("RootB");
        });
        engine::SceneManager::RegisterScene(NO_SCENE_ROOT, "VerticalFalling", [] { engine::CreateObject("BareRoot"); });
        Quintaro::Telemetry::ActivitySender::ClearQueue();

        chase = &MakePlaceholder("Scarab Chase - first room", SceneIndexes::ScarabChase, {100, 0, 0},
                                 engine::Quaternion::Identity());
        // Unlike chase, this placeholder is turned, by 90 degrees about y. Its scene must
        // therefore end up rotated and in the left plane.
        boss = &MakePlaceholder("Miniboss", SceneIndexes::ScarabMiniboss, {0, 0, 50},
                                engine::Quaternion::Euler({0, 90, 0}));
        chase->Destinations.Section0 = boss;
        chase->Destinations.Entrance0 = SectionEntrances::One;
        boss->Destinations.Section0 = chase;

        spare = &engine::CreateObject("Spare");
        spare->AddComponent<Kestrane::Cameras::SpareCameraForTransitions>();

        EventBinder::Bind(SectionEventTypes::SceneLoaded, HandlerId::Named(this, "loaded"), [this] { ++loaded; });
        EventBinder::Bind(SectionEventTypes::SceneUnloaded, HandlerId::Named(this, "unloaded"), [this] { ++unloaded; });
    }

    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    Section& MakePlaceholder(const char* name, SceneIndexes scene, Vector3 pos, engine::Quaternion rot) {
        auto& o = engine::CreateObject(name);
        o.GetTransform().SetPositionAndRotation(pos, rot);
        o.AddComponent<engine::DecalProjector>();
        auto& s = o.AddComponent<Section>();
        s.Assets = std::make_shared<SectionAssetsSO>();
        s.Assets->SceneIndex = scene;
        return s;
    }

    SectionActivator& MakeActivator(Section& initial) {
        auto& a = engine::CreateObject("Activator").AddComponent<SectionActivator>();
        // Setting this after AddComponent is early enough, because the activator waits about a
        // second before it focuses the section.
        a.InitialSection = &initial;
        activator = &a;
        return a;
    }

    void Exit(ExitDestinations exit) {
        // The exit has to be stored before the event is triggered: the activator reacts within the
        // Trigger call and reads the stored exit there.
        SectionExitStore::SetLastUsedExit(exit);
        EventBinder::Trigger(SectionEventTypes::Exited);
    }

    // Start, wait for the first focus and for the scene to be placed.
    void StartAndLoad(Section& initial) {
        MakeActivator(initial);
        // Waits for the SceneLoaded event and not for the focus, since until then exits and
        // restarts would be ignored.
        ASSERT_TRUE(h.StepUntil([&] { return loaded == 1; }, 200));
    }

    static engine::GameObject* Find(const char* name) { return engine::World::Current().FindObject(name); }
};

using engine::testing::ExpectNear;

// The full path through two sections. Each stage is checked before the next begins, as the later
// checks depend on the earlier ones.
TEST_F(SectionRoute, FocusLoadPlaceExitBlurAndNextFocus) {
    MakeActivator(*chase);
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Never Focused");
    // 0.95 seconds and then another 0.1 enclose the initial delay of one second.
    h.StepSeconds(0.95f);
    EXPECT_TRUE(activator->FocusedSections().empty()) << "waits its initial delay";
    h.StepSeconds(0.1f);
    ASSERT_EQ(activator->FocusedSections(), std::vector<Section*>{chase});
    // The section name is the part before the dash, so the "(Focused)" mark at the end of the
    // object's name does not get into it.
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Scarab Chase");
    EXPECT_EQ(chase->GetGameObject().GetName(), "Scarab Chase - first room (Focused)");
    EXPECT_EQ(CountActivities("Focused Scarab Chase - first room"), 1);
    EXPECT_TRUE(chase->LoaderIsBusy());
    EXPECT_EQ(LoadedCopies(CHASE), 0) << "the scene is asked for 0.5 s after the focus";

    ASSERT_TRUE(h.StepUntil([&] { return loaded == 1; }, 60));
    EXPECT_FALSE(chase->LoaderIsBusy());
    // The real scene now stands where the preview was, so the preview is hidden.
    EXPECT_FALSE(chase->Decal()->GetEnabled());
    EXPECT_EQ(LoadedCopies(CHASE), 1);
    ExpectNear(Find("Root")->GetTransform().GetPosition(), {100, 0, 0}, 1e-3f);
    // Placed at its default entrance in the scene's frame, then carried onto the placeholder.
    ExpectNear(Find("ChaseHero")->GetTransform().GetPosition(), {101, 0, 0}, 1e-3f);

    // Blurring chase and focusing boss both happen inside this call, before another frame runs;
    // the unloading and loading follow later.
    Exit(ExitDestinations::ZeroDefault);
    EXPECT_EQ(chase->GetGameObject().GetName(), "Scarab Chase - first room");
    EXPECT_FALSE(chase->IsFocused());
    ASSERT_EQ(activator->FocusedSections(), std::vector<Section*>{boss});
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Miniboss");
    // Taken from chase's Entrance0. The entrancer in the boss scene reads it when it places its
    // hero.
    EXPECT_EQ(SectionExitStore::GetEntrance(), SectionEntrances::One);
    // The spare object is put where the chase hero stood, at (101, 0, 0), before that hero
    // disappears with its scene.
    ExpectNear(spare->GetTransform().GetPosition(), {101, 0, 0}, 1e-3f);

    ASSERT_TRUE(h.StepUntil([&] { return unloaded == 1; }, 60));
    EXPECT_TRUE(chase->Decal()->GetEnabled());
    EXPECT_EQ(LoadedCopies(CHASE), 0);
    EXPECT_EQ(Find("ChaseHero"), nullptr);

    ASSERT_TRUE(h.StepUntil([&] { return loaded == 2; }, 60));
    // Both scenes name their root "Root". The lookup is clear at this point because the chase
    // scene was already found to be unloaded.
    engine::GameObject* root = Find("Root");
    ExpectNear(root->GetTransform().GetPosition(), {0, 0, 50}, 1e-3f);
    // The plane comes from the placeholder's 90 degree turn about y; the scene itself was built
    // unrotated.
    EXPECT_EQ(root->GetComponent<Kestrane::Physics2D3D::SceneRoot>()->Projection,
              Kestrane::Projection::ProjectionXYZ::Left_ZminusYplus);
    // EntranceOne (0,2,0) turned with the placeholder stays straight up.
    ExpectNear(Find("BossHero")->GetTransform().GetPosition(), {0, 2, 50}, 1e-3f);
}

TEST_F(SectionRoute, ExitsDuringALoadAreIgnored) {
    StartAndLoad(*chase);
    Exit(ExitDestinations::ZeroDefault);
    // Makes sure the load is really under way, because the next exit is to be ignored for exactly
    // that reason.
    ASSERT_TRUE(boss->LoaderIsBusy());
    Exit(ExitDestinations::ZeroDefault);
    EXPECT_EQ(activator->FocusedSections(), std::vector<Section*>{boss}) << "the loading section is not blurred";
    EXPECT_TRUE(boss->IsFocused());
    EXPECT_EQ(CountActivities("Focused Miniboss"), 1);
    ASSERT_TRUE(h.StepUntil([&] { return loaded == 2; }, 60));
    EXPECT_EQ(LoadedCopies(MINIBOSS), 1);
    // Boss leads back to chase, so an exit that was only put off would show up here as a loaded
    // chase scene.
    EXPECT_EQ(LoadedCopies(CHASE), 0);
}

TEST_F(SectionRoute, RestartRefocusesOneFrameLaterWithTheSameEntrance) {
    StartAndLoad(*chase);
    // Entrance One differs from the default, so the final position tells whether the restart kept
    // it: One gives (100, 2, 0), the default would give (101, 0, 0).
    SectionExitStore::SetEntrance(SectionEntrances::One);
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    EXPECT_TRUE(activator->FocusedSections().empty());
    EXPECT_EQ(chase->GetGameObject().GetName(), "Scarab Chase - first room");

    // Exits and restarts in the gap would bring a second copy in: ignored.
    Exit(ExitDestinations::ZeroDefault);
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    EXPECT_TRUE(activator->FocusedSections().empty());

    h.Step();
    ASSERT_EQ(activator->FocusedSections(), std::vector<Section*>{chase});
    // The first focus and the one after the restart. The ignored exit and restart have added none.
    EXPECT_EQ(CountActivities("Focused Scarab Chase - first room"), 2);
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Scarab Chase");
    EXPECT_EQ(SectionExitStore::GetEntrance(), SectionEntrances::One);

    // The wait condition also samples the number of loaded scenes as it runs. A peak of 1 shows
    // that the old copy was gone before the new one arrived.
    int mostCopies = 0;
    ASSERT_TRUE(h.StepUntil([&] {
        mostCopies = std::max(mostCopies, LoadedCopies(CHASE) + LoadedCopies(MINIBOSS));
        return loaded == 2;
    }, 120));
    EXPECT_EQ(mostCopies, 1);
    EXPECT_EQ(LoadedCopies(MINIBOSS), 0);
    ExpectNear(Find("ChaseHero")->GetTransform().GetPosition(), {100, 2, 0}, 1e-3f);
}

// Covers two moments when a restart has nothing to act on: no section is focused yet, or the
// focused one is still loading.
TEST_F(SectionRoute, RestartIsIgnoredBeforeTheFirstFocusAndWhileLoading) {
    MakeActivator(*chase);
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    h.StepSeconds(1.05f);
    ASSERT_TRUE(chase->LoaderIsBusy());
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    EXPECT_TRUE(chase->IsFocused());
    ASSERT_TRUE(h.StepUntil([&] { return loaded == 1; }, 60));
    // Some extra frames, so that a restart carried out late would still be caught by the counts
    // below.
    h.Step(5);
    EXPECT_EQ(CountActivities("Focused Scarab Chase - first room"), 1);
    EXPECT_EQ(LoadedCopies(CHASE), 1);
    EXPECT_EQ(unloaded, 0);
}

TEST_F(SectionRoute, AThrowingSceneLoadedListenerDoesNotFreezeRouting) {
    EventBinder::Bind(SectionEventTypes::SceneLoaded, HandlerId::Named(this, "throws"),
                      [] { throw std::runtime_error("listener broke"); });
    MakeActivator(*chase);
    // The wait is for the logged error. By then the loader must have finished its own work, or
    // every later exit would be ignored as if a load were still running.
    ASSERT_TRUE(h.StepUntil([&] { return h.HasLogContaining("listener broke"); }, 200));
    EXPECT_FALSE(chase->LoaderIsBusy());
    EXPECT_FALSE(chase->Decal()->GetEnabled());
    Exit(ExitDestinations::ZeroDefault);
    EXPECT_EQ(activator->FocusedSections(), std::vector<Section*>{boss});
    ASSERT_TRUE(h.StepUntil([&] { return unloaded == 1; }, 60));
    EXPECT_EQ(LoadedCopies(CHASE), 0);
}

// One malformed scene, the name of the root object to look up in it, and a part of the error it
// should log.
struct BrokenCase {
    SceneIndexes scene;
    const char* root;
    const char* error;
};

class BrokenScene : public SectionRoute, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScene, LoadFailsUnplacedAndTheSectionStaysRoutable) {
    const BrokenCase& c = GetParam();
    Section& broken = MakePlaceholder("Broken", c.scene, {5, 0, 0}, engine::Quaternion::Identity());
    // Leads to itself, so the section has a valid destination and the only thing wrong is the
    // scene.
    broken.Destinations.Section0 = &broken;
    MakeActivator(broken);
    ASSERT_TRUE(h.StepUntil([&] { return h.HasLogContaining(c.error); }, 200));
    EXPECT_FALSE(broken.LoaderIsBusy());
    // The scene could not be placed, so the preview stays visible. The scene's root also remains
    // at the origin and is not moved to the placeholder's (5, 0, 0).
    EXPECT_TRUE(broken.Decal()->GetEnabled());
    EXPECT_EQ(loaded, 0);
    ASSERT_NE(Find(c.root), nullptr);
    ExpectNear(Find(c.root)->GetTransform().GetPosition(), {0, 0, 0}, 1e-3f);

    // The scene did come in; a restart unloads it and meets the same error again.
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    ASSERT_TRUE(h.StepUntil([&] { return unloaded == 1; }, 60));
    EXPECT_EQ(LoadedCopies(static_cast<int>(c.scene)), 0);
    // One exception from the first load and one from the load after the restart.
    ASSERT_TRUE(h.StepUntil([&] { return h.CountLogs(engine::LogType::Exception) == 2; }, 120));
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(LoadedCopies(static_cast<int>(c.scene)), 1);
}

// The first text contains the number of its scene index, 6, and so depends on that enumerator's
// value.
INSTANTIATE_TEST_SUITE_P(
    Roots, BrokenScene,
    ::testing::Values(BrokenCase{SceneIndexes::VerticalAscending, "RootA",
                                 "Scene 6 has 2 root objects, but should have exactly 1."},
                      BrokenCase{SceneIndexes::VerticalFalling, "BareRoot", "has no SceneRoot component"}));

// Completion blurs the last section and focuses nothing. A restart then has no section to work on
// and is ignored, while quitting waits for about 90 seconds.
TEST_F(SectionRoute, CompletionShowsCreditsAnnouncesAndQuitsLater) {
    int completed = 0;
    EventBinder::Bind(SectionEventTypes::AllCompleted, HandlerId::Named(this, "done"), [&] { ++completed; });
    StartAndLoad(*chase);
    Exit(ExitDestinations::EntireLevelComplete);
    EXPECT_TRUE(activator->FocusedSections().empty());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(h.HasLog("All Sections Completed"));
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    h.Step();
    EXPECT_TRUE(activator->FocusedSections().empty()) << "restart after completion does nothing";
    h.StepSeconds(89.0f);
    // This scene has no quit listener, so the message about the missing one is the sign that
    // quitting was requested. It must be absent after 89 seconds and present after 90.1.
    EXPECT_FALSE(h.HasLog("QuitListener.TriggerQuit() could not find behaviour instance."));
    h.StepSeconds(1.1f);
    EXPECT_TRUE(h.HasLog("QuitListener.TriggerQuit() could not find behaviour instance."));
}

// Only the section is replaced by Section0. The entrance still belongs to the exit that was used,
// so Entrance2 applies.
TEST_F(SectionRoute, AnExitWithoutItsOwnSectionFallsBackToSectionZeroWithItsEntrance) {
    StartAndLoad(*chase);
    chase->Destinations.Entrance2 = SectionEntrances::Three_ProgressPoint; // Section2 stays empty
    // The destinations changed after chase had been focused, so they are handed to the store
    // again.
    SectionExitStore::SetConfig(chase->Destinations);
    Exit(ExitDestinations::Two);
    EXPECT_TRUE(h.HasLog("Bad Exit ID"));
    EXPECT_EQ(activator->FocusedSections(), std::vector<Section*>{boss});
    EXPECT_EQ(SectionExitStore::GetEntrance(), SectionEntrances::Three_ProgressPoint);
}

// The blur comes before the destination is looked up. When the lookup throws, chase is already
// unfocused and goes on to unload, and no section takes its place.
TEST_F(SectionRoute, DestinationsWithoutSectionZeroEndTheRoutingAfterTheBlur) {
    StartAndLoad(*chase);
    SectionExitStore::SetConfig(DestinationsConfig{});
    EXPECT_THROW(Exit(ExitDestinations::ZeroDefault), engine::MissingReferenceException);
    EXPECT_TRUE(activator->FocusedSections().empty());
    EXPECT_FALSE(chase->IsFocused());
    ASSERT_TRUE(h.StepUntil([&] { return unloaded == 1; }, 60));
    // Longer than the 0.5 seconds between a focus and its load, so a section focused by mistake
    // would have begun loading.
    h.StepSeconds(1.0f);
    EXPECT_EQ(loaded, 1);
}

// Completion clears the focus but not the exit store, which still holds the destinations of chase.
// Unlike a restart, an exit therefore still finds its way.
TEST_F(SectionRoute, AnExitAfterCompletionRoutesThroughTheLastSectionsDestinations) {
    StartAndLoad(*chase);
    Exit(ExitDestinations::EntireLevelComplete);
    ASSERT_TRUE(activator->FocusedSections().empty());
    Exit(ExitDestinations::ZeroDefault);
    EXPECT_EQ(activator->FocusedSections(), std::vector<Section*>{boss});
}

// Switching off stops the reaction to events but does not blur: chase stays in the list, and the
// exit that follows changes nothing.
TEST_F(SectionRoute, SwitchOffUnbindsAndForgetsTheSectionName) {
    StartAndLoad(*chase);
    activator->SetEnabled(false);
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Never Focused");
    Exit(ExitDestinations::ZeroDefault);
    EXPECT_EQ(activator->FocusedSections(), std::vector<Section*>{chase});
}

TEST_F(SectionRoute, EachArrivingSectionCameraRestartsTheTransitionTimeline) {
    int began = 0;
    EventBinder::Bind(Quintaro::SimpleEvents::CameraEventTypes::TransitionBegan, HandlerId::Named(this, "began"),
                      [&] { ++began; });
    auto& real = engine::CreateObject("Main Camera");
    auto& brain = real.AddComponent<engine::CameraBrain>();
    real.AddComponent<Kestrane::Cameras::CameraAnnouncer>();
    // The spare view of the main scene, live before any section arrives.
    engine::CreateObject("Spare").AddComponent<engine::VirtualCamera>().Priority = 1;
    h.Step();
    EXPECT_EQ(began, 0) << "the first live camera is no cut";
    StartAndLoad(*chase);
    // One more frame after the load lets the camera brain pick up the new section's camera before
    // the events are counted.
    h.Step();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(brain.ActiveVirtualCamera()->GetGameObject().GetScene().BuildIndex(), CHASE);
    Exit(ExitDestinations::ZeroDefault);
    ASSERT_TRUE(h.StepUntil([&] { return unloaded == 1; }, 60));
    // The chase camera went away with its scene, so the spare view is live again. That change must
    // not be announced as a transition.
    h.Step();
    EXPECT_EQ(began, 1) << "back to the spare view while the next section loads: no cut";
    ASSERT_TRUE(h.StepUntil([&] { return loaded == 2; }, 60));
    h.Step();
    EXPECT_EQ(began, 2);
    EXPECT_EQ(brain.ActiveVirtualCamera()->GetGameObject().GetScene().BuildIndex(), MINIBOSS);
    EXPECT_TRUE(brain.IsBlending()) << "blends over the transition time";
}

// The copy takes over the assets, but not the state of a running section: it has no loader and no
// focus. Its decal must be the one on the copy, not the template's.
TEST(SectionPlaceholder, ACopyFromATemplateStartsUnfocusedWithTheSameSettings) {
    engine::testing::Harness h;
    auto& templ = engine::World::Current().CreateTemplate("Placeholder");
    templ.AddComponent<engine::DecalProjector>();
    auto& s = templ.AddComponent<Section>();
    s.Assets = std::make_shared<SectionAssetsSO>();
    s.Assets->SceneIndex = SceneIndexes::ZodiacWheel;
    auto& copy = engine::World::Current().Instantiate(templ);
    auto* c = copy.GetComponent<Section>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SceneForSection(), SceneIndexes::ZodiacWheel);
    EXPECT_FALSE(c->IsFocused());
    EXPECT_EQ(c->GetLoaderUnloader(), nullptr);
    EXPECT_EQ(c->Decal(), copy.GetComponent<engine::DecalProjector>());
}

// The name is cut at the first dash and then trimmed, so "a-b-c" gives "a" and "-lead" gives an
// empty name. Without a dash the whole name is trimmed and used.
TEST(SectionPlaceholder, SectionNameIsTheTrimmedTitleBeforeTheFirstDash) {
    engine::testing::Harness h;
    struct Case {
        const char* name;
        const char* section;
    };
    for (const Case& c : {Case{"Scarab Chase - first room", "Scarab Chase"}, Case{"  Solo  ", "Solo"},
                          Case{"a-b-c", "a"}, Case{"-lead", ""}, Case{"NoDash", "NoDash"}}) {
        auto& s = engine::CreateObject(c.name).AddComponent<Section>();
        EXPECT_EQ(s.SectionName(), c.section) << c.name;
    }
}

TEST(SectionPlaceholder, BlurWithoutACompletedLoadShowsThePreviewAtOnce) {
    engine::testing::Harness h;
    int unloaded = 0;
    EventBinder::Bind(SectionEventTypes::SceneUnloaded, HandlerId::Named(&h, "u"), [&] { ++unloaded; });
    auto& o = engine::CreateObject("NoDash");
    auto& decal = o.AddComponent<engine::DecalProjector>();
    auto& s = o.AddComponent<Section>();
    // Hidden first, so that the unload below visibly turns the preview on again.
    decal.SetEnabled(false);
    s.Blur();
    EXPECT_EQ(unloaded, 0) << "no loader, nothing to unload";

    auto loader = std::make_shared<LoaderUnloader>();
    // This loader never loaded anything, so its unload routine has no operation to wait for. It
    // shows the preview and triggers SceneUnloaded within this call, without a frame step.
    s.StartRoutine(loader->UnloadSceneAsync(&decal));
    EXPECT_EQ(unloaded, 1);
    EXPECT_TRUE(decal.GetEnabled());
    EXPECT_FALSE(loader->OperationInProgress());
}

// The focus mark is added to the end of the object's name. Without a dash in front of it, the mark
// becomes part of the section name until Blur takes it off.
TEST(SectionPlaceholder, FocusMarksTheNameWhichThenCountsForANameWithoutDash) {
    engine::testing::Harness h;
    engine::SceneManager::ClearRegistry();
    auto& o = engine::CreateObject("NoDash");
    auto& s = o.AddComponent<Section>();
    s.Assets = std::make_shared<SectionAssetsSO>();
    s.Assets->SceneIndex = SceneIndexes::ZodiacWheel; // not registered: the load just ends
    s.Focus();
    EXPECT_EQ(s.SectionName(), "NoDash (Focused)");
    s.Blur();
    EXPECT_EQ(o.GetName(), "NoDash");
    // Passes the 0.5 seconds before the load. The scene is not registered, and the loader must
    // still stop being busy.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(s.LoaderIsBusy());
}

// Pivot and the first two sizes come from the section's bounds. The depth is the fixed
// DECAL_DEPTH, so the bounds' own 4 is not used.
TEST(SectionPlaceholder, UpdateDecalSettingsSizesThePreviewToTheBounds) {
    engine::testing::Harness h;
    auto& o = engine::CreateObject("P");
    auto& decal = o.AddComponent<engine::DecalProjector>();
    auto& s = o.AddComponent<Section>();
    s.Assets = std::make_shared<SectionAssetsSO>();
    s.Assets->SectionBounds = engine::Bounds({1, 2, 3}, {20, 10, 4});
    s.UpdateDecalSettings();
    ExpectNear(decal.Pivot, {1, 2, 3}, 1e-3f);
    ExpectNear(decal.Size, {20, 10, Section::DECAL_DEPTH}, 1e-3f);
}

class Entrancer : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::GameObject* hero = nullptr;
    engine::Transform* entrance0 = nullptr;

    // Made switched off; switching its object on runs the entrance.
    HeroEntrancer& MakeEntrancer(bool withHero, bool withDefault) {
        hero = &engine::CreateObject("Hero");
        auto& e0 = engine::CreateObject("E0");
        e0.GetTransform().SetPosition({7, 8, 9});
        entrance0 = &e0.GetTransform();
        auto& o = engine::CreateObject("Entrancer");
        // Inactive before the component is added, so the references can be set, or left out,
        // before the entrance runs.
        o.SetActive(false);
        auto& en = o.AddComponent<HeroEntrancer>();
        if (withHero) en.HeroInSection = hero;
        if (withDefault) en.DefaultEntrance = entrance0;
        return en;
    }
};

// Entrance Two is asked for, but its slot is empty. The hero is still placed, at the default (7,
// 8, 9), and the error names both the entrance and the last focused section.
TEST_F(Entrancer, MissingChosenEntranceFallsBackToTheDefaultWithAnError) {
    SectionActivator::LastFocusedSectionName("Scarab Chase");
    SectionExitStore::SetEntrance(SectionEntrances::Two);
    HeroEntrancer& en = MakeEntrancer(true, true);
    en.GetGameObject().SetActive(true);
    EXPECT_TRUE(h.HasLog("No valid Transform defined for Two in Scarab Chase. Falling back to DefaultEntrance."));
    ExpectNear(hero->GetTransform().GetPosition(), {7, 8, 9}, 1e-3f);
}

// Each row leaves out one reference. The failure goes to the log and does not leave SetActive, and
// the hero keeps its position at the origin.
TEST_F(Entrancer, MissingHeroOrDefaultEntranceIsAMissingReference) {
    struct Case {
        bool hero, def;
        const char* message;
    };
    for (const Case& c : {Case{false, true, "Need valid reference to Hero in scene!"},
                          Case{true, false, "Need valid DefaultEntrance transform to place Hero"}}) {
        HeroEntrancer& en = MakeEntrancer(c.hero, c.def);
        SectionExitStore::SetEntrance(SectionEntrances::ZeroDefault);
        en.GetGameObject().SetActive(true);
        EXPECT_TRUE(h.HasLogContaining(c.message)) << c.message;
        ExpectNear(hero->GetTransform().GetPosition(), {0, 0, 0}, 1e-3f);
    }
}

// Empty slots get new child objects named after the slot, at the entrancer's own position of (3,
// 0, 0). A slot that is already filled keeps its transform.
TEST_F(Entrancer, GenerateMissingEntrancesFillsOnlyEmptySlotsAtTheEntrancer) {
    HeroEntrancer& en = MakeEntrancer(true, true);
    en.GetTransform().SetPosition({3, 0, 0});
    auto& kept = engine::CreateObject("Kept");
    en.EntranceTwo = &kept.GetTransform();
    en.GenerateMissingEntrances();
    ASSERT_NE(en.EntranceOne.Get(), nullptr);
    EXPECT_EQ(en.EntranceOne->GetGameObject().GetName(), "EntranceOne");
    EXPECT_EQ(en.EntranceOne->GetParent(), &en.GetTransform());
    ExpectNear(en.EntranceThree->GetPosition(), {3, 0, 0}, 1e-3f);
    EXPECT_EQ(en.EntranceTwo.Get(), &kept.GetTransform());
}

TEST(Credits, WithoutDeathsTheGodLikeLineComesRightBeforeTheSeparator) {
    engine::testing::Harness h;
    const std::string text = SectionActivator::BuildCreditsMessage();
    // Finding the text at position 0 makes this a prefix check. It ends right after the "v", so
    // what follows there is left open.
    EXPECT_EQ(text.rfind("All Sections Completed\n\nYou are God-like and never died!\n\n~\n\nNuvaro\nv", 0), 0u);
    EXPECT_NE(text.find("\n~\n\nStay Tuned in 2026 for\n\n*Major* Graphics Upgrades\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n~\n\nHappy New Year 2026!\n\n"));
    // A recorded death adds a line with the count and the section name. It comes after the checks
    // above, because they need a run without deaths.
    SectionDeathCounter::RecordDeath("Scarab Chase");
    EXPECT_NE(SectionActivator::BuildCreditsMessage().find("1 x Scarab Chase"), std::string::npos);
}

} // namespace
