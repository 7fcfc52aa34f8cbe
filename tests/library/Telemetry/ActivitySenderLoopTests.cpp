// Log capture, the send loop without settings, pacing, and the offline loop.
#include "tests/library/Telemetry/ActivitySenderTestSupport.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "library/Runtime/Telemetry/Activities/ExceptionActivity.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Quintaro::Telemetry;
using kestrane_test::ScopedEnv;
using kestrane_test::TEST_TOKEN;
namespace fs = std::filesystem;

namespace {
// Tests the sender without a server: log capture, the pace of the two loops, and which endpoints
// are accepted. The queue is the main evidence, because a loop without a usable endpoint still
// removes one entry per cycle, and the entries left tell which cycle it has reached. Tests set the
// environment first, then start a loop on the LoopOwner and step an exact number of frames or
// seconds. Where capture is on, lines logged by the loop join the same queue behind the test's
// entries and are handled in later cycles.
struct LoopOwner : engine::Behaviour {};

class SenderLoop : public kestrane_test::TelemetryTest {
protected:
    LoopOwner& Owner() {
        // Created on first use, so tests that start no loop add no object. The pointer does not
        // own it and is kept only to return the same owner again.
        if (!m_owner) m_owner = &engine::CreateObject("telemetry").AddComponent<LoopOwner>();
        return *m_owner;
    }
    static int Count(const std::vector<std::string>& texts, const std::string& text) {
        // Compares whole texts, so "ERROR disk full!" does not count towards "ERROR disk full".
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

private:
    LoopOwner* m_owner = nullptr;
};

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty
    // string, which is why the offline test asserts existence before comparing contents.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST_F(SenderLoop, LogCaptureTurnsEveryLineIntoAnActivityAndLimitsRepeatedErrors) {
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::EnableEngineLogCapture(); // subscribes once only
    for (int i = 0; i < 12; ++i) engine::Log::Error("disk full");
    for (int i = 0; i < 12; ++i) engine::Log::Warning("slow frame");
    for (int i = 0; i < 12; ++i) engine::Log::Write(engine::LogType::Exception, "Boom: bad");
    engine::Log::Info("hello");
    engine::Log::Assert("x > 0");
    engine::Log::Error("disk full!");

    const auto texts = ActivitySender::QueuedMessages();
    // Twelve were logged and ten kept: from the eleventh identical error on, nothing is queued.
    EXPECT_EQ(Count(texts, "ERROR disk full"), 10);
    // Warnings have no limit. This is also where a second subscription would show, with 24 entries
    // instead of 12.
    EXPECT_EQ(Count(texts, "WARNING slow frame"), 12);
    EXPECT_EQ(Count(texts, "EXCEPTION Boom: bad"), 10);
    EXPECT_EQ(Count(texts, "LOG hello"), 1);
    EXPECT_EQ(Count(texts, "ASSERT x > 0"), 1);
    EXPECT_EQ(Count(texts, "ERROR disk full!"), 1) << "counted per exact text";
    // 10 errors, 12 warnings, 10 exceptions and three single lines make 35, so nothing else has
    // slipped in.
    EXPECT_EQ(texts.size(), 35u);
    EXPECT_EQ(texts.front(), "ERROR disk full");
    EXPECT_EQ(texts.back(), "ERROR disk full!");

    ActivitySender::DisableEngineLogCapture();
    // Switching off twice must be harmless, and entries already captured stay queued.
    ActivitySender::DisableEngineLogCapture();
    engine::Log::Info("after");
    EXPECT_EQ(ActivitySender::QueueLength(), 35);
    EXPECT_FALSE(ActivitySender::IsEngineLogCaptureEnabled());
}

TEST_F(SenderLoop, TheTwentiethExceptionActivitySwitchesCaptureOff) {
    ActivitySender::EnableExceptionLogging();
    // Constructing the object is what counts; it is never sent, and its destruction takes nothing
    // back. Running from 1 to below the limit makes 19, one short of the switch-off.
    for (int i = 1; i < ExceptionActivity::MAX_EXCEPTIONS; ++i) ExceptionActivity made("e");
    EXPECT_TRUE(ActivitySender::IsEngineLogCaptureEnabled());
    ExceptionActivity twentieth("e");
    EXPECT_FALSE(ActivitySender::IsEngineLogCaptureEnabled());
    EXPECT_EQ(ExceptionActivity::ExceptionCount(), 20);
}

TEST_F(SenderLoop, WithoutSettingsOneActivityIsDroppedPerCycleAndThatIsSaidOnce) {
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, std::nullopt);
    ScopedEnv token(ActivitySender::TOKEN_SETTING, TEST_TOKEN);
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::SendActivity(std::vector<std::string>{"a", "b", "c"});
    Owner().StartRoutine(ActivitySender::SendLoop());

    // "WARNING " is the prefix capture adds; the logged line starts at "Telemetry".
    const std::string warning =
        "WARNING Telemetry has no endpoint: FIREBASE_SCHEME_HOST and FIREBASE_SECRET are not set; activities are dropped.";
    // What is queued, not only how much: a two-frame wait would leave three entries too.
    h.Step(2);
    EXPECT_EQ(ActivitySender::QueuedMessages(), (std::vector<std::string>{"a", "b", "c"}))
        << "three frames pass before the first take";
    // The third frame brings the first take. Dropping "a" logs the warning, and capture queues it
    // at the end, so the length stays three while the contents change.
    h.Step(1);
    // "a" dropped; the one warning was captured and queued behind "c".
    EXPECT_EQ(ActivitySender::QueuedMessages(), (std::vector<std::string>{"b", "c", warning}));
    // 0.45 s is still inside the half-second rest, so nothing may move.
    h.StepSeconds(0.45f);
    EXPECT_EQ(ActivitySender::QueuedMessages(), (std::vector<std::string>{"b", "c", warning}))
        << "the loop rests 0.5 s of game time";
    // Now about 0.65 s after the first take: past one rest but short of a second, so exactly "b"
    // is gone.
    h.StepSeconds(0.2f);
    EXPECT_EQ(ActivitySender::QueuedMessages(), (std::vector<std::string>{"c", warning}));
    h.StepSeconds(3.0f);
    EXPECT_EQ(ActivitySender::QueueLength(), 0);
    // Four entries were dropped but only the first drop warned. A warning per drop would be
    // captured each time and keep the queue from ever emptying.
    EXPECT_EQ(h.CountLogs(engine::LogType::Warning), 1);
    EXPECT_FALSE(h.HasLogContaining("FIREBASE LOG ERROR"));
    EXPECT_FALSE(h.HasLogContaining(TEST_TOKEN));
}

TEST_F(SenderLoop, AMissingTokenCountsAsNoEndpoint) {
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, "https://db.example.test");
    // Empty counts the same as unset. The endpoint itself is acceptable here, so the token alone
    // decides the outcome.
    ScopedEnv token(ActivitySender::TOKEN_SETTING, "");
    EXPECT_FALSE(ActivitySender::ReadSettings().has_value());
    ActivitySender::SendActivity("a");
    Owner().StartRoutine(ActivitySender::SendLoop());
    h.Step(3);
    EXPECT_EQ(ActivitySender::QueueLength(), 0);
    EXPECT_TRUE(h.HasLogContaining("Telemetry has no endpoint"));
    EXPECT_GE(engine::World::Current().RunningRoutineCount(), 1u) << "the loop goes on";
}

TEST_F(SenderLoop, HoldsWhileTimeStandsStillAndSendsOnePerCycleAfterwards) {
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, std::nullopt);
    Owner().StartRoutine(ActivitySender::SendLoop());
    // A cycle that finds the queue empty still rests, so the entries queued next must wait for
    // that rest to end.
    h.Step(3); // first cycle: nothing queued, now resting
    engine::Time::SetTimeScale(0.0f);
    ActivitySender::SendActivity(std::vector<std::string>{"x", "y"});
    // Frames keep running, but at time scale zero no game time passes and the rest does not get
    // shorter. A loop resting in real time would have taken both entries.
    h.StepSeconds(5.0f);
    EXPECT_EQ(ActivitySender::QueuedMessages(), (std::vector<std::string>{"x", "y"}));
    engine::Time::SetTimeScale(1.0f);
    // 0.6 s covers one rest of 0.5 s but not two, so each of these steps lets exactly one entry
    // go.
    h.StepSeconds(0.6f);
    EXPECT_EQ(ActivitySender::QueuedMessages(), (std::vector<std::string>{"y"}));
    h.StepSeconds(0.6f);
    EXPECT_EQ(ActivitySender::QueueLength(), 0);
}

TEST_F(SenderLoop, OfflineLoopWritesOneFilePerActivity) {
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, "https://db.example.test");
    ScopedEnv token(ActivitySender::TOKEN_SETTING, TEST_TOKEN);
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::SendActivity("GAME_STARTED");
    ActivitySender::SendActivity("GAME_STARTED"); // same millisecond: a file of its own
    Owner().StartRoutine(ActivitySender::OfflineLoop());
    h.StepSeconds(2.0f);

    const fs::path folder = fs::path(h.DataFolder()) / "OfflineTelemetry";
    const fs::path first = folder / "2026-01-01-13-00-00-000GAME-STARTED.txt";
    // The suffix goes before the extension. Without it the second activity would land on the first
    // one's file name.
    const fs::path second = folder / "2026-01-01-13-00-00-000GAME-STARTED_2.txt";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second));
    EXPECT_EQ(ReadFile(first), R"({"FullMessage":"GAME_STARTED","Timestamp":"2026-01-01T13:00:00.000"})");
    EXPECT_TRUE(h.HasLog("Wrote Telemetry to " + first.string()));
    // The "Wrote Telemetry to" line is an activity of its own, written in a later cycle.
    bool wroteLogLine = false;
    // Each written file logs a line, which capture turns into another activity and so another
    // file. The folder keeps growing, so the test looks for one such name in any order instead of
    // counting files.
    for (const auto& entry : fs::directory_iterator(folder)) {
        wroteLogLine |= entry.path().filename().string().find("LOG-Wrote-Telemetry-to-") != std::string::npos;
    }
    EXPECT_TRUE(wroteLogLine);

    // The token is set in the environment throughout, so the loop could have read it; no file may
    // contain it.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(ReadFile(entry.path()).find(TEST_TOKEN), std::string::npos) << entry.path();
    }
    EXPECT_FALSE(h.HasLogContaining(TEST_TOKEN));
}

TEST_F(SenderLoop, OnlyHttpsOrLoopbackEndpointsAreSentTo) {
    // Scheme and host name are matched without regard to case, a port is allowed, and all of
    // 127.x.x.x counts as loopback, not just 127.0.0.1.
    for (const char* endpoint : {"https://db.example.test", "HTTPS://db.example.test:8443", "http://127.0.0.1:8080",
                                 "http://127.9.8.7", "http://localhost:1", "http://LocalHost", "http://[::1]:5000"}) {
        EXPECT_TRUE(ActivitySender::IsEncryptedOrLoopback(endpoint)) << endpoint;
    }
    for (const char* endpoint : {"http://db.example.test", "http://127.0.0.1.example.test", "http://localhost.example.test",
                                 "http://localhost@db.example.test", "http://x@127.0.0.1", "http://10.0.0.1",
                                 "http://[::2]", "http://[::1", "ftp://db.example.test", "db.example.test", "https:/x",
                                 "https://", "", " https://db.example.test"}) {
        EXPECT_FALSE(ActivitySender::IsEncryptedOrLoopback(endpoint)) << endpoint;
    }
}

TEST_F(SenderLoop, APlainHttpEndpointGetsOneErrorAndNothingIsSent) {
    // Were a request started, the unknown host would fail it and the loop would say so.
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, "http://db.example.test");
    ScopedEnv token(ActivitySender::TOKEN_SETTING, TEST_TOKEN);
    // Capture stays off here, so the error is not queued as a fourth entry and three cycles empty
    // the queue.
    ActivitySender::SendActivity(std::vector<std::string>{"a", "b", "c"});
    Owner().StartRoutine(ActivitySender::SendLoop());
    h.StepSeconds(3.0f);
    EXPECT_EQ(ActivitySender::QueueLength(), 0) << "each cycle still drops its one activity";
    // Three drops, one error: like the missing-endpoint warning, it is not repeated every cycle.
    EXPECT_EQ(h.CountLogs(engine::LogType::Error), 1);
    EXPECT_TRUE(h.HasLogContaining("is not https://"));
    EXPECT_FALSE(h.HasLogContaining("FIREBASE LOG ERROR")) << "no request was started";
    EXPECT_FALSE(h.HasLogContaining(TEST_TOKEN));
    // The error names the problem with the scheme but must not repeat the configured address.
    EXPECT_FALSE(h.HasLogContaining("db.example.test"));
}
