// The demo from the title screen through every section of the route to the credits and back.
#include "tests/e2e/demo/DemoRun.h"

#include "content/Route.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/IActorController.h"
#include "game/Interactions/TitleScreenStartGame.h"
#include "game/Mechanics/HeroLifePoints.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/Cameras/CameraFuglyText.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

#include <algorithm>

using namespace demo_e2e;
using Kestrane::Content::ROUTE;
using Kestrane::Sections::SceneIndexes;
using Quintaro::DideroVezUra::MoodConfig;
using Quintaro::DideroVezUra::TurnTable;

namespace {
// Numbers a section from one by its place in ROUTE: the first stop has offset 0 and so reads
// "Section 1". A scene that is not in ROUTE leaves `stop` at the end and yields ROUTE.size() + 1,
// with no failure raised here.
std::string FocusedText(SceneIndexes scene) {
    const auto* stop = std::find_if(ROUTE.begin(), ROUTE.end(), [scene](const auto& s) { return s.Scene == scene; });
    return "Focused " + engine::EnumName(scene) + " - Section " + std::to_string(stop - ROUTE.begin() + 1);
}

// Matches a whole text, not a part of one, so looking for "Died" does not accept a longer message
// that merely contains the word.
bool Contains(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}
} // namespace

// Five seconds are about 150 frames at the fixture's step of 1/30 s, which gives a start without
// input time to show itself.
TEST_F(DemoRun, TitleShowsThePromptAndWaitsWithoutInput) {
    h.LoadScene(0);
    h.StepSeconds(5.0f);
    auto* start = engine::FindObjectOfType<Kestrane::Interactions::TitleScreenStartGame>();
    ASSERT_NE(start, nullptr);
#if defined(KESTRANE_PLATFORM_ANDROID)
    EXPECT_EQ(start->GetComponent<engine::TextLabel>()->Text, "~ Tap Screen to Begin ~");
#else
    EXPECT_EQ(start->GetComponent<engine::TextLabel>()->Text, "~ Press the Start Button ~");
#endif
    EXPECT_FALSE(start->IsLoading());
    EXPECT_EQ(ActiveSceneIndex(), 0);
#if defined(KESTRANE_PLATFORM_ANDROID)
    EXPECT_TRUE(h.HasLog("Platform is Android"));
#else
    EXPECT_TRUE(h.HasLog("Platform is DefaultFallback"));
#endif
    EXPECT_TRUE(TurnTable::IsReady());
    EXPECT_EQ(TurnTable::CurrentMain(), MoodConfig::Mains::Relaxed);
    // The helpers fail with ASSERT, which returns from the helper alone; the wrapper makes the
    // test stop too. The drain comes before the texts are read because a record in flight is in
    // neither the queue nor the server's list, and the absence of GAME_STARTED would then prove
    // little.
    ASSERT_NO_FATAL_FAILURE(DrainTelemetry());
    const auto activities = Activities();
    EXPECT_TRUE(Contains(activities, "Application Logging started"));
    EXPECT_FALSE(Contains(activities, "GAME_STARTED"));
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 0);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

// Event counts here are totals since SetUp, as `events` is not cleared between sections. An extra
// load at one stop therefore also upsets the checks at the stops after it.
TEST_F(DemoRun, FromTheTitleThroughEverySectionToTheCreditsAndBack) {
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    EXPECT_EQ(CountEvent("SceneWipeShouldObscure"), 1);

    for (size_t i = 0; i < ROUTE.size(); ++i) {
        const SceneIndexes scene = ROUTE[i].Scene;
        // Adds the section's name to failure messages, including those raised inside
        // WaitUntilInPlay and PlaySection.
        SCOPED_TRACE(engine::EnumName(scene));
        ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(scene));
        EXPECT_EQ(Kestrane::Sections::SectionActivator::LastFocusedSectionName(), engine::EnumName(scene));
        EXPECT_EQ(TurnTable::CurrentMain(), ROUTE[i].Main);
        // One load per stop: at the third stop `i` is 2 and three loads are expected. A section
        // loaded twice on the way would break the count.
        EXPECT_EQ(CountEvent("SceneLoaded"), static_cast<int>(i) + 1);
        EXPECT_EQ(Kestrane::Sections::SectionExitStore::GetEntrance(), Kestrane::Sections::SectionEntrances::ZeroDefault);
        // The scene root took the plane of its placeholder.
        auto* root = Kestrane::Actors::Heroes::HeroFinder::HeroTransform()->Root().GetGameObject().GetComponent<Kestrane::Physics2D3D::SceneRoot>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Projection, ROUTE[i].Plane);
        // Each arrival is a camera cut: the transition timeline starts again.
        EXPECT_GE(CountEvent("TransitionBegan"), static_cast<int>(i) + 1);
        // Played through by its own mechanic, with the scripted keys and pointer only.
        const int exitsBefore = CountEvent("Exited");
        ASSERT_NO_FATAL_FAILURE(PlaySection(scene));
        EXPECT_EQ(CountEvent("Exited"), exitsBefore + 1);
        // Covers the whole run so far, not just this section; the credits line about never having
        // died, checked below, rests on it.
        EXPECT_EQ(CountEvent("Died"), 0);
    }

    // The last exit completes the game: credits, the ending mood, and no section in play.
    EXPECT_EQ(CountEvent("AllCompleted"), 1);
    EXPECT_TRUE(h.HasLog("All Sections Completed"));
    auto* credits = Quintaro::Cameras::CameraFuglyText::Instance();
    ASSERT_NE(credits, nullptr);
    const std::string text = credits->GetComponent<engine::TextMesh>()->Text;
    // With a start position of 0, rfind can match only at index 0, so this asks whether the text
    // begins with that line.
    EXPECT_EQ(text.rfind("All Sections Completed\n", 0), 0u) << text;
    EXPECT_NE(text.find("You are God-like and never died!"), std::string::npos) << text;
    EXPECT_GT(Quintaro::Cameras::CameraFuglyText::ScrollSpeed(), 0.0f);
    EXPECT_EQ(TurnTable::CurrentMain(), MoodConfig::Mains::JourneyOfHeroicDrums);
    h.StepSeconds(2.0f);
    EXPECT_EQ(LoadedCopies(SceneIndexes::HathorGoddess), 0);

    // Ninety seconds later the quit sequence returns to the title.
    h.SetFrameDelta(0.1f);
    // Steps of 0.1 s cover this in about 860 frames instead of 2580. With the 2 s already spent
    // since the completion, the clock stands near 88 s, just short of the quit.
    h.StepSeconds(86.0f);
    EXPECT_EQ(CountEvent("SceneWipeShouldObscure"), 1) << "no quit before ninety seconds";
    // The quit sequence covers the screen, then loads the title.
    ASSERT_TRUE(h.StepUntil([&] { return CountEvent("SceneWipeShouldObscure") == 2; }, 60));
    // The main scene must still be active when the wipe begins. The waits before and after this
    // check allow 60 frames each, which is 6 s at the longer step, so the first one reaches to
    // about 94 s.
    EXPECT_EQ(ActiveSceneIndex(), 1);
    ASSERT_TRUE(h.StepUntil([] { return ActiveSceneIndex() == 0; }, 60));
    // Back to the fixture's own step. StartFromTitle and WaitUntilInPlay limit themselves by
    // frames, so a step of 0.1 s would triple the game time they allow.
    h.SetFrameDelta(1.0f / 30.0f);
    h.Step(2);
    EXPECT_NE(engine::FindObjectOfType<Kestrane::Interactions::TitleScreenStartGame>(), nullptr);

    // The second game starts afresh with the systems that outlived the first.
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::LightTheWay));
    EXPECT_TRUE(TurnTable::IsReady());

    // Every activity has arrived: the starts, each section focused once in route order (then the
    // first again), the completion and the quit.
    ASSERT_NO_FATAL_FAILURE(DrainTelemetry());
    const auto activities = Activities();
    std::vector<std::string> focused;
    for (const auto& a : activities) {
        if (a.rfind("Focused ", 0) == 0) focused.push_back(a);
    }
    std::vector<std::string> expected;
    for (const auto& stop : ROUTE) expected.push_back(FocusedText(stop.Scene));
    expected.push_back(FocusedText(SceneIndexes::LightTheWay));
    // Comparing whole lists checks order and number together: ROUTE.size() + 1 entries are
    // expected, and a skipped, repeated or swapped focus fails.
    EXPECT_EQ(focused, expected);
    EXPECT_EQ(std::count(activities.begin(), activities.end(), "GAME_QUIT"), 1);
    // One logging start against two game starts shows that the return to the title did not start
    // the logging again.
    EXPECT_EQ(std::count(activities.begin(), activities.end(), "Application Logging started"), 1);
    EXPECT_EQ(std::count(activities.begin(), activities.end(), "GAME_STARTED"), 2);
    EXPECT_TRUE(Contains(activities, "AllCompleted"));
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 0);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

TEST_F(DemoRun, ADeathRestartsTheSectionOnceAtTheSameEntrance) {
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::LightTheWay));
    // Lives and loads are taken as baselines, so the checks below measure just what the death
    // changes.
    const int lives = Kestrane::Mechanics::HeroLifePoints::CurrentLives();
    const int loads = CountEvent("SceneLoaded");
    h.Step(3);
    Kestrane::Actors::Heroes::HeroFinder::TheHero()->Die();
    // The restart request is awaited before WaitUntilInPlay, which judges the present state alone
    // and could otherwise accept the copy that is about to be unloaded.
    ASSERT_TRUE(h.StepUntil([&] { return CountEvent("MustRestart") == 1; }, 90));
    EXPECT_EQ(CountEvent("Died"), 1);
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::LightTheWay));
    // Two more seconds, about 60 frames, give a surplus restart time to show before the loads are
    // counted.
    h.StepSeconds(2.0f);

    // One more load, one unload and one remaining copy together mean that the section was
    // replaced: not stacked on the old one, and not reloaded twice.
    EXPECT_EQ(CountEvent("SceneLoaded"), loads + 1);
    EXPECT_EQ(CountEvent("SceneUnloaded"), 1);
    EXPECT_EQ(LoadedCopies(SceneIndexes::LightTheWay), 1);
    EXPECT_EQ(Kestrane::Sections::SectionExitStore::GetEntrance(), Kestrane::Sections::SectionEntrances::ZeroDefault);
    EXPECT_EQ(Kestrane::Mechanics::HeroLifePoints::CurrentLives(), lives - 1);
    EXPECT_EQ(Kestrane::Sections::SectionDeathCounter::GetDeathsFor("LightTheWay"), 1);
    EXPECT_EQ(CountEvent("Exited"), 0);
    // The death order: Died, then MustRestart, then the section goes and comes back.
    const auto died = std::find(events.begin(), events.end(), "Died");
    const auto restart = std::find(events.begin(), events.end(), "MustRestart");
    const auto unloaded = std::find(events.begin(), events.end(), "SceneUnloaded");
    // std::find gives end() for an event that is absent, and end() compares after the others. A
    // missing SceneUnloaded would pass here, so the count of 1 checked above is what rules it out.
    EXPECT_LT(died, restart);
    EXPECT_LT(restart, unloaded);
    // Draining steps more frames, which may append to `events` and invalidate the three iterators,
    // so it has to follow the comparisons.
    ASSERT_NO_FATAL_FAILURE(DrainTelemetry());
    EXPECT_EQ(CountActivity(FocusedText(SceneIndexes::LightTheWay)), 2);
    EXPECT_TRUE(Contains(Activities(), "Died"));
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

TEST_F(DemoRun, EscapeInPlayReturnsToTheTitleAndEscapeAtTheTitleEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::LightTheWay));
    Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(engine::Application::IsQuitting()) << "the main scene only returns to the title";
    ASSERT_TRUE(h.StepUntil([] { return ActiveSceneIndex() == 0; }, 120));
    EXPECT_EQ(LoadedCopies(SceneIndexes::LightTheWay), 0);
    // The name is back at its unfocused value, so the section of the abandoned game does not
    // linger at the title.
    EXPECT_EQ(Kestrane::Sections::SectionActivator::LastFocusedSectionName(), "Never Focused");
    h.Step(2);
    Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::IsQuitting());
    ASSERT_NO_FATAL_FAILURE(DrainTelemetry());
    // Both presses of Escape together leave a single quit record.
    EXPECT_EQ(CountActivity("GAME_QUIT"), 1);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

TEST_F(DemoRun, TheAdvanceCheatSkipsThroughTheRouteAndReplaysTheLastSection) {
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    // Holds F8 until one more exit is recorded, for at most 90 frames or 3 s, then releases it at
    // once so that a key still down does not go on to skip the next section.
    const auto advance = [this] {
        const int exits = CountEvent("Exited");
        h.Input().SetKey(engine::KeyCode::F8, true);
        ASSERT_TRUE(h.StepUntil([&] { return CountEvent("Exited") > exits; }, 90));
        h.Input().SetKey(engine::KeyCode::F8, false);
    };
    for (const auto& stop : ROUTE) {
        ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(stop.Scene));
        advance();
    }
    // Past the last section the cheat's exit 0 brings it back; only its exit 99 completes.
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(SceneIndexes::HathorGoddess));
    EXPECT_EQ(CountEvent("AllCompleted"), 0);
    // One load for each stop, plus one for the last section coming back.
    EXPECT_EQ(CountEvent("SceneLoaded"), static_cast<int>(ROUTE.size()) + 1);
    // This sets the hero's position without stepping afterwards; the frames of the next wait let
    // the exit take effect.
    ASSERT_NO_FATAL_FAILURE(MoveHeroIntoExit());
    ASSERT_TRUE(h.StepUntil([&] { return CountEvent("AllCompleted") == 1; }, 30));
    ASSERT_NO_FATAL_FAILURE(DrainTelemetry());
    EXPECT_EQ(CountActivity(FocusedText(SceneIndexes::HathorGoddess)), 2);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}
