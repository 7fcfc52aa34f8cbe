// The game's sender against a real HTTP server on loopback, through the real HTTP client.
#include "tests/library/Telemetry/ActivitySenderTestSupport.h"
#include "tests/library/Telemetry/KeepAliveDroppingServer.h"
#include "tests/support/RecordingHttpServer.h"

#include "engine/core/World.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace Quintaro::Telemetry;
using kestrane_test::RecordingHttpServer;
using kestrane_test::ScopedEnv;
using kestrane_test::TEST_TOKEN;

namespace {
// Runs the send loop against live loopback servers and compares what arrives with what was queued.
// LoopOwner is a bare behaviour that only gives the loop something to run on, so no component adds
// a start line of its own. Activities are queued first, then the endpoint settings are put in the
// environment and the loop is started; StepUntil advances frames while the server answers on its
// own thread. Game time moves only in those steps, so a test can change the server between two
// requests without racing the loop.
struct LoopOwner : engine::Behaviour {};

// The fixture's device, build and clock must produce exactly this prefix; its first part follows
// from the app id that StartSending sets. A full path is this plus, for example,
// "13-00-00-000--GAME-STARTED.json".
const std::string BASE = "/Nuvaro/activity/AppInstall---Desktop---Model---Name---0123456789abcdef/Build-v103/"
                         "Session-2026-01-01T13-00-00--Battery-87-percent--Discharging/";

// The message is inserted unescaped, so this fits only texts that need no JSON escaping.
std::string Body(const std::string& message, const std::string& time) {
    return R"({"FullMessage":")" + message + R"(","Timestamp":"2026-01-01T)" + time + R"("})";
}

class SenderAgainstServer : public kestrane_test::TelemetryTest {
protected:
    void StartSending(const std::string& token = TEST_TOKEN) {
        // Both settings stay in place until the fixture is destroyed. They are declared after the
        // server, so they are undone before it goes away.
        m_host.emplace(ActivitySender::ENDPOINT_SETTING, server.SchemeHost());
        m_token.emplace(ActivitySender::TOKEN_SETTING, token);
        ActivitySender::SetAppId(TelemetryAppId::Nuvaro);
        engine::CreateObject("telemetry").AddComponent<LoopOwner>().StartRoutine(ActivitySender::SendLoop());
    }
    // Frames with a short real pause (the server answers on its own thread); bounded.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        // The condition is checked before each frame and once more after the last. At about 60
        // frames per game second, 4000 frames are some 66 seconds of game time but at least 1.2
        // seconds of real sleeping.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            h.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    void ExpectTokenNowhere() {
        for (const auto& line : h.Logs()) EXPECT_EQ(line.Text.find(TEST_TOKEN), std::string::npos) << line.Text;
        for (const auto& text : ActivitySender::QueuedMessages()) EXPECT_EQ(text.find(TEST_TOKEN), std::string::npos);
        // Only bodies are searched: the request target carries the token by design, as its auth
        // parameter.
        for (const auto& put : server.Received()) EXPECT_EQ(put.Body.find(TEST_TOKEN), std::string::npos) << put.Body;
    }

    RecordingHttpServer server{TEST_TOKEN};

private:
    std::optional<ScopedEnv> m_host;
    std::optional<ScopedEnv> m_token;
};
} // namespace

TEST_F(SenderAgainstServer, SendsEachActivityInOrderUnderItsPath) {
    // With capture on, any line the sender logged would become a further activity and break the
    // count of three.
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::SendActivity("GAME_STARTED");
    ActivitySender::SendActivity("Focused Section 1");
    ActivitySender::SendActivity("GAME_STARTED"); // same millisecond as the first
    StartSending();
    ASSERT_TRUE(StepUntil([&] { return server.ReceivedCount() >= 3; }));

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].Path, BASE + "13-00-00-000--GAME-STARTED.json");
    EXPECT_EQ(received[1].Path, BASE + "13-00-00-000--Focused-Section-1.json");
    // Same text and same millisecond would give the same path, so the later one gets "_2". Without
    // it the two records would share one address.
    EXPECT_EQ(received[2].Path, BASE + "13-00-00-000--GAME-STARTED_2.json");
    EXPECT_EQ(received[0].Target, received[0].Path + "?auth=" + TEST_TOKEN);
    // The time is that of queueing, not of sending: frames pass before the loop takes its first
    // entry, yet the stamp is still the starting moment. The body also keeps the underscore that
    // the path turns into a hyphen.
    EXPECT_EQ(received[0].Body, Body("GAME_STARTED", "13:00:00.000"));
    EXPECT_EQ(received[1].Body, Body("Focused Section 1", "13:00:00.000"));
    const auto stored = server.Stored();
    EXPECT_EQ(stored.size(), 3u) << "both GAME_STARTED records arrive";
    EXPECT_FALSE(h.HasLogContaining("FIREBASE LOG ERROR"));
    ExpectTokenNowhere();
}

TEST_F(SenderAgainstServer, NothingIsLostWhileTheServerIsUp) {
    std::vector<std::string> sent;
    for (int i = 0; i < 12; ++i) {
        sent.push_back("activity " + std::to_string(i));
        ActivitySender::SendActivity(sent.back());
        h.Step(); // a frame apart: 16 or 17 ms
    }
    StartSending();
    ASSERT_TRUE(StepUntil([&] { return server.ReceivedCount() >= sent.size(); }));
    // One more second gives the loop about two further cycles, so a repeated request would show up
    // in the exact count below.
    h.StepSeconds(1.0f);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(received[i].Status, 200);
        EXPECT_NE(received[i].Body.find("\"FullMessage\":\"" + sent[i] + "\""), std::string::npos) << received[i].Body;
        // The closing ".json" matters: without it "--activity-1" would also match the paths of
        // activities 10 and 11.
        EXPECT_NE(received[i].Path.find("--activity-" + std::to_string(i) + ".json"), std::string::npos) << received[i].Path;
    }
    EXPECT_EQ(server.Stored().size(), sent.size());
    EXPECT_EQ(ActivitySender::QueueLength(), 0);
}

TEST_F(SenderAgainstServer, AKeptAliveConnectionClosedAsTheNextRequestGoesOutLosesNothing) {
    kestrane_test::KeepAliveDroppingServer dropping;
    // Set by hand because StartSending would point the loop at the fixture's own server. No app id
    // is set either, so this test looks at bodies and not at paths.
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, dropping.SchemeHost());
    ScopedEnv token(ActivitySender::TOKEN_SETTING, TEST_TOKEN);
    const std::vector<std::string> sent{"first", "second", "third"};
    for (const std::string& text : sent) ActivitySender::SendActivity(text);
    engine::CreateObject("telemetry").AddComponent<LoopOwner>().StartRoutine(ActivitySender::SendLoop());
    // An error line also ends the wait, so a lost activity fails at the checks below instead of
    // using up all frames.
    ASSERT_TRUE(StepUntil([&] { return dropping.Answered().size() >= sent.size() || h.HasLogContaining("FIREBASE LOG ERROR"); }));
    // Leaves time for about three more cycles, in which an activity sent twice would raise the
    // answered count.
    h.StepSeconds(1.5f);

    // The first request opens a fresh connection and has none to lose; only the two that reuse one
    // can be hung up on. Each must then be repeated without an error reaching the log.
    EXPECT_EQ(dropping.HungUp(), 2) << "the second and third requests each met a closing connection";
    EXPECT_FALSE(h.HasLogContaining("FIREBASE LOG ERROR"));
    const auto answered = dropping.Answered();
    ASSERT_EQ(answered.size(), sent.size()) << "each activity arrives exactly once";
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_NE(answered[i].find("\"FullMessage\":\"" + sent[i] + "\""), std::string::npos) << answered[i];
    }
}

TEST_F(SenderAgainstServer, AFailedRequestIsLoggedDroppedAndReportedLater) {
    // Needed for the second half: capture turns the loop's error line into an activity, which is
    // how the failure gets reported.
    ActivitySender::EnableEngineLogCapture();
    server.SetFailStatus(503);
    ActivitySender::SendActivity("lost one");
    StartSending();
    ASSERT_TRUE(StepUntil([&] { return h.HasLogContaining("FIREBASE LOG ERROR: "); }));
    EXPECT_TRUE(h.HasLog("FIREBASE LOG ERROR: HTTP error 503"));
    EXPECT_EQ(h.CountLogs(engine::LogType::Log), 1) << "at information level";

    // No frame has run since the error was logged and the loop rests between requests, so the next
    // request is certain to meet the recovered server.
    server.SetFailStatus(0);
    ActivitySender::SendActivity("after recovery");
    ASSERT_TRUE(StepUntil([&] { return server.Stored().size() >= 2; }));
    const auto received = server.Received();
    // The queue order decides the indexes: the failed activity, then the captured error line, then
    // the one queued after recovery. Two of the three are stored.
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[0].Status, 503);
    EXPECT_NE(received[0].Body.find("lost one"), std::string::npos);
    EXPECT_NE(received[1].Body.find("\"LOG FIREBASE LOG ERROR: HTTP error 503\""), std::string::npos) << received[1].Body;
    EXPECT_NE(received[2].Body.find("after recovery"), std::string::npos);
    for (const auto& [path, body] : server.Stored()) EXPECT_EQ(body.find("lost one"), std::string::npos) << "no retry";
    ExpectTokenNowhere();
}

TEST_F(SenderAgainstServer, AWrongTokenIsRefusedAndNeverShown) {
    const std::string wrong = "Wr0ngWr0ngWr0ngWr0ngWr0ngWr0ngWr0ngWr0ng";
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::SendActivity("GAME_STARTED");
    StartSending(wrong);
    ASSERT_TRUE(StepUntil([&] { return h.HasLogContaining("FIREBASE LOG ERROR: "); }));
    EXPECT_TRUE(h.HasLog("FIREBASE LOG ERROR: HTTP error 401"));
    EXPECT_TRUE(server.Stored().empty());
    for (const auto& line : h.Logs()) {
        // The search is for the token actually sent, since that is the one an error text could
        // repeat.
        EXPECT_EQ(line.Text.find(wrong), std::string::npos);
        EXPECT_EQ(line.Text.find(server.SchemeHost()), std::string::npos) << "the address stays out of the log";
    }
}

TEST_F(SenderAgainstServer, AnUnreachableServerFailsWithoutNamingTheAddress) {
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::SendActivity("one");
    ActivitySender::SendActivity("two");
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, "http://127.0.0.1:1");
    ScopedEnv token(ActivitySender::TOKEN_SETTING, TEST_TOKEN);
    engine::CreateObject("telemetry").AddComponent<LoopOwner>().StartRoutine(ActivitySender::SendLoop());
    // At least two, not exactly two: capture turns each failure line into a new activity, which
    // fails in its turn, so the queue does not run dry here.
    ASSERT_TRUE(StepUntil([&] {
        int n = 0;
        // rfind from position 0 is a starts-with test, so a line that merely quotes the prefix
        // further on is not counted.
        for (const auto& line : h.Logs()) n += line.Text.rfind("FIREBASE LOG ERROR: ", 0) == 0 ? 1 : 0;
        return n >= 2;
    }));
    for (const auto& line : h.Logs()) {
        EXPECT_EQ(line.Text.find("127.0.0.1"), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find(TEST_TOKEN), std::string::npos) << line.Text;
    }
    EXPECT_GE(engine::World::Current().RunningRoutineCount(), 1u) << "the loop goes on";
}
