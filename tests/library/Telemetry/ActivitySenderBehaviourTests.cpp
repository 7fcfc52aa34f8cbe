// The telemetry component: who becomes active, what it starts, and which bus events it sends.
#include "tests/library/Telemetry/ActivitySenderTestSupport.h"

#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySenderBehaviour.h"

#include <sstream>

using namespace Quintaro::Telemetry;
using namespace Quintaro::SimpleEvents;
using kestrane_test::ScopedEnv;

namespace {
// Exercises the telemetry component through real scene loads, switch-offs and bus events, and
// judges it by what lands in the sender's queue. The component and the sender share static state
// (the active instance, the queue, the log capture), so each test starts from the fixture's SetUp
// and often empties the queue before counting. An event travels from EventBinder through the
// active component into the queue, and the send loop takes it out later as frames are stepped.
// Frames advance only when a test steps them, so queue contents between two steps are exact.
constexpr int TITLE = 700;
constexpr int OTHER = 701;

class TelemetryComponent : public kestrane_test::TelemetryTest {
protected:
    void SetUp() override {
        TelemetryTest::SetUp();
        engine::SceneManager::RegisterScene(TITLE, "Title", [] {
            // The id is assigned after AddComponent has returned. Outside a scene load the
            // component is already active by then, so the placed id counts only if activation
            // waits until this builder has run.
            engine::CreateObject("Telemetry").AddComponent<ActivitySenderBehaviour>().AppId = TelemetryAppId::Nuvaro;
        });
        // Holds no telemetry component, so whatever telemetry is left after loading it has
        // survived from an earlier scene.
        engine::SceneManager::RegisterScene(OTHER, "Other", [] { engine::CreateObject("Other"); });
    }
    void TearDown() override {
        // The scene registry is static and would otherwise carry these two builders into the next
        // test.
        engine::SceneManager::ClearRegistry();
        TelemetryTest::TearDown();
    }
    // Reading does not consume anything: in the first test the start line shows up again in the
    // second read.
    std::vector<std::string> Sent() { return ActivitySender::QueuedMessages(); }

    // No endpoint in these tests: the loop drops what it takes, which is fine for reading the queue.
    ScopedEnv m_noHost{ActivitySender::ENDPOINT_SETTING, std::nullopt};
};
} // namespace

TEST_F(TelemetryComponent, FirstSwitchedOnBecomesActiveAndStartsEverything) {
    auto& first = engine::CreateObject("first").AddComponent<ActivitySenderBehaviour>();
    EXPECT_TRUE(first.IsTheActiveOne());
    EXPECT_TRUE(ActivitySenderBehaviour::AlreadyActive());
    EXPECT_TRUE(ActivitySender::IsEngineLogCaptureEnabled());
    // No app id is set here, so the error banner is logged as well, yet it is not in the queue.
    // The start line is the only entry.
    EXPECT_EQ(Sent(), std::vector<std::string>{"Application Logging started"});
    EXPECT_EQ(engine::World::Current().RunningRoutineCount(), 1u);

    auto& second = engine::CreateObject("second").AddComponent<ActivitySenderBehaviour>();
    EXPECT_FALSE(second.IsTheActiveOne());
    // Still one routine: an idle component must not start a second send loop, which would drain
    // the queue at twice the pace.
    EXPECT_EQ(engine::World::Current().RunningRoutineCount(), 1u);
    // Switching off an idle component must leave the shared capture and the active one's
    // subscriptions alone. The two checks and the event below would show it if its shutdown ran
    // regardless of who is active.
    second.SetEnabled(false);
    EXPECT_TRUE(ActivitySenderBehaviour::AlreadyActive());
    EXPECT_TRUE(ActivitySender::IsEngineLogCaptureEnabled());
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Application Logging started", "Died"})) << "sent once, by the active one";
}

TEST_F(TelemetryComponent, ThePlacedAppIdIsTakenWithoutABanner) {
    h.LoadScene(TITLE);
    EXPECT_EQ(ActivitySender::AppId(), TelemetryAppId::Nuvaro);
    EXPECT_FALSE(h.HasLogContaining("TELEMETRY APP ID NOT SET"));
}

TEST_F(TelemetryComponent, DefaultAppIdLogsASevenLineBannerThatIsNotSent) {
    engine::CreateObject("t").AddComponent<ActivitySenderBehaviour>();
    const std::string banner = ActivitySenderBehaviour::AppIdNotSetBanner();
    EXPECT_TRUE(h.HasLog(banner));
    // The seven lines go out as a single log entry, so the count is one and not seven.
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 1);
    std::istringstream lines(banner);
    std::vector<std::string> split;
    // getline gives no extra element for a closing newline, so seven holds whether or not the
    // banner ends with one.
    for (std::string line; std::getline(lines, line);) split.push_back(line);
    ASSERT_EQ(split.size(), 7u);
    for (const std::string& line : split) EXPECT_EQ(line.size(), 45u) << line;
    EXPECT_EQ(split[0], std::string(45, '!'));
    EXPECT_EQ(split[1], "!! TELEMETRY APP ID NOT SET                !!");
    EXPECT_EQ(split[2], "!! ActivitySenderBehaviour.AppId is still  !!");
    EXPECT_EQ(split[3], "!! set to InvalidDefault. Please set it to !!");
    EXPECT_EQ(split[4], "!! the correct TelemetryAppId in the       !!");
    // Only the start and one word of this line are pinned here; its full width is already covered
    // by the loop over all lines.
    EXPECT_EQ(split[5].substr(0, 3), "!! ");
    EXPECT_NE(split[5].find("Inspector."), std::string::npos);
    EXPECT_EQ(split[6], std::string(45, '!'));
    EXPECT_EQ(Sent(), std::vector<std::string>{"Application Logging started"});
    EXPECT_EQ(ActivitySender::AppId(), TelemetryAppId::InvalidDefault) << "telemetry runs all the same";
}

TEST_F(TelemetryComponent, SendsOnlyTheBusEventsOfInterest) {
    h.LoadScene(TITLE);
    // Removes what activation queued, so that the comparison below sees bus events alone.
    ActivitySender::ClearQueue();
    for (auto v : engine::EnumValues<HeroEventTypes>()) EventBinder::Trigger(v);
    for (auto v : engine::EnumValues<SectionEventTypes>()) EventBinder::Trigger(v);
    for (auto v : engine::EnumValues<CameraEventTypes>()) EventBinder::Trigger(v);
    for (auto v : engine::EnumValues<CoreEventTypes>()) EventBinder::Trigger(v);
    for (auto v : engine::EnumValues<NuvaroEventTypes>()) EventBinder::Trigger(v);
    // The comparison is ordered: names appear in the order of the loops above and, within a loop,
    // in enumerator order. An entry is the bare name, without its enum type.
    std::vector<std::string> expected = {"Died", "GainedLifePoints", "OutOfLifePoints", "Exited", "AllCompleted", "ShakeTriggered"};
    EXPECT_EQ(Sent(), expected);

    ActivitySender::ClearQueue();
    std::vector<std::string> brellock;
    for (auto v : engine::EnumValues<BrellockEventTypes>()) {
        EventBinder::Trigger(v);
        // This bus is forwarded whole except for one value. InvalidIgnore is triggered like the
        // rest but must leave no entry.
        if (v != BrellockEventTypes::InvalidIgnore) brellock.push_back(engine::EnumName(v));
    }
    EXPECT_EQ(Sent(), brellock);

    ActivitySender::ClearQueue();
    // Neither number has an enumerator, so the selection must let unknown values through instead
    // of treating them as uninteresting.
    EventBinder::Trigger(static_cast<HeroEventTypes>(777));
    EventBinder::Trigger(static_cast<NuvaroEventTypes>(5));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"777", "5"})) << "values without a name go by their number";
}

TEST_F(TelemetryComponent, SwitchedOffStopsEventsAndCaptureButQueuedActivitiesStillLeave) {
    auto& telemetry = engine::CreateObject("t").AddComponent<ActivitySenderBehaviour>();
    ActivitySender::SendActivity(std::vector<std::string>{"q1", "q2"});
    telemetry.SetEnabled(false);
    EXPECT_FALSE(ActivitySenderBehaviour::AlreadyActive());
    EXPECT_FALSE(ActivitySender::IsEngineLogCaptureEnabled());
    EventBinder::Trigger(HeroEventTypes::Died);
    engine::Log::Info("not captured");
    // The three are the start line, q1 and q2. Neither the event nor the log line after the
    // switch-off adds a fourth.
    EXPECT_EQ(ActivitySender::QueueLength(), 3);

    // The loop takes one entry per half second of game time or so, which makes three seconds ample
    // for three entries. Capture is off, so the loop's own warning about the missing endpoint is
    // not queued behind them.
    h.StepSeconds(3.0f);
    EXPECT_EQ(ActivitySender::QueueLength(), 0) << "the send loop outlives the switch-off";

    telemetry.SetEnabled(true);
    EXPECT_TRUE(telemetry.IsTheActiveOne());
    // Activation runs anew and queues its start line again; the queue was empty, so it stands
    // alone.
    EXPECT_EQ(Sent(), std::vector<std::string>{"Application Logging started"});
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(Sent().back(), "Died");
}

TEST_F(TelemetryComponent, TheActiveOneSurvivesSceneLoadsAndALaterOneDiesWithItsScene) {
    h.LoadScene(TITLE);
    auto* active = engine::FindObjectOfType<ActivitySenderBehaviour>();
    ASSERT_NE(active, nullptr);
    // A handle can be asked after its object is destroyed and then yields null, where the raw
    // pointer would dangle.
    engine::Handle<ActivitySenderBehaviour> activeHandle(*active);

    engine::SceneManager::LoadScene(TITLE); // the title scene again: a second component
    h.Step();
    auto all = engine::FindObjectsOfType<ActivitySenderBehaviour>();
    ASSERT_EQ(all.size(), 2u);
    ASSERT_TRUE(activeHandle.Get() != nullptr);
    EXPECT_TRUE(activeHandle->IsTheActiveOne());
    // The search order is not relied on: whichever of the two is not the known active one must be
    // the idle one.
    engine::Handle<ActivitySenderBehaviour> idle(all[0] == activeHandle.Get() ? *all[1] : *all[0]);
    EXPECT_FALSE(idle->IsTheActiveOne());

    engine::SceneManager::LoadScene(OTHER);
    h.Step(2);
    EXPECT_EQ(idle.Get(), nullptr) << "an idle one lives and dies with its scene";
    ASSERT_NE(activeHandle.Get(), nullptr);
    EXPECT_TRUE(ActivitySenderBehaviour::AlreadyActive());
    EXPECT_TRUE(ActivitySender::IsEngineLogCaptureEnabled());
    ActivitySender::ClearQueue();
    EventBinder::Trigger(HeroEventTypes::Died);
    // MustRestart is not among the forwarded events, so a single Died shows that the survivor is
    // still subscribed once and still selects.
    EventBinder::Trigger(SectionEventTypes::MustRestart);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Died"});
}
