// Address, path segments and text forms of the activity sender.
#include "tests/library/Telemetry/ActivitySenderTestSupport.h"

#include "engine/core/Clock.h"
#include "library/Runtime/Telemetry/Activities/ExceptionActivity.h"
#include "library/Runtime/Telemetry/Activities/ValidationResultActivity.h"

#include <set>

using namespace Quintaro::Telemetry;
using engine::DateTime;
using engine::DateTimeKind;
using kestrane_test::ScopedEnv;
using kestrane_test::TEST_TOKEN;

namespace {
ActivityBase At(std::string message, int h, int m, int s, int ms) {
    ActivityBase a(std::move(message));
    a.Timestamp = DateTime::FromParts(2026, 3, 1, h, m, s, ms, DateTimeKind::Local);
    return a;
}

class ActivityTexts : public kestrane_test::TelemetryTest {};
} // namespace

TEST_F(ActivityTexts, UrlSafeFormKeepsLettersDigitsAndHyphens) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"GAME_STARTED", "GAME-STARTED"},
        {"Level 3: the Gate!", "Level-3-the-Gate"},
        {"  \t lots \n of\r\n  blanks  ", "lots-of-blanks"},
        {"!!!...???", ""},
        {"", ""},
        {"a-b", "a-b"},
        {"caf\xC3\xA9 au lait", "caf-au-lait"},
        {"path/../x.json?auth=1#frag[0]$", "path-x-json-auth-1-frag-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ActivitySender::MakeStringUrlSafe(c.in), c.out) << c.in;
}

TEST_F(ActivityTexts, TruncateAndStripInvalidChars) {
    EXPECT_EQ(ActivitySender::Truncate("", 3), "");
    EXPECT_EQ(ActivitySender::Truncate("abc", 3), "abc");
    EXPECT_EQ(ActivitySender::Truncate("abcd", 3), "abc");
    EXPECT_EQ(ActivitySender::Truncate("abcd", 0), "");
    EXPECT_EQ(ActivitySender::StripInvalidChars("AppInstall---Desk top---Mo.del_1---h\xC3\xA9st"), "AppInstall---Desktop---Model1---hst");
}

TEST_F(ActivityTexts, LeafIsTimePartAndMessageCutToEightyCharacters) {
    EXPECT_EQ(ActivitySender::GetLeaf(At("GAME_STARTED", 13, 45, 10, 123)), "13-45-10-123--GAME-STARTED");
    EXPECT_EQ(ActivitySender::GetLeaf(At("?!.:", 13, 45, 10, 123)), "13-45-10-123--");
    EXPECT_EQ(ActivitySender::GetLeaf(At("Focused Section (3)", 0, 0, 0, 5)), "00-00-00-005--Focused-Section-3");

    const std::string longText(100, 'x');
    const std::string leaf = ActivitySender::GetLeaf(At(longText, 13, 45, 10, 123));
    EXPECT_EQ(leaf.size(), 80u);
    EXPECT_EQ(leaf, "13-45-10-123--" + std::string(66, 'x'));
}

TEST_F(ActivityTexts, VersionSegmentDropsDotsAndIsSafeAsADatabaseKey) {
    struct Case {
        std::string version, segment;
    } cases[] = {
        {"1.0.3", "Build-v103"},
        {"2.10.0", "Build-v2100"},
        {"1.0-rc1", "Build-v10-rc1"},
        // Characters the database refuses in keys become "-" instead of splitting the path.
        {"1.0/beta#2$[x]", "Build-v10-beta-2--x-"},
        {std::string("1.\x01" "2"), "Build-v1-2"},
    };
    for (const Case& c : cases) {
        engine::Application::SetVersion(c.version);
        EXPECT_EQ(ActivitySender::GetAppVersion(), c.segment) << c.version;
    }
}

TEST_F(ActivityTexts, SessionIdNamesTheStartAndTheBatteryAndIsMadeOnce) {
    struct Case {
        float level;
        engine::BatteryStatus status;
        std::string expected;
    } cases[] = {
        {0.87f, engine::BatteryStatus::Discharging, "Session-2026-01-01T13-00-00--Battery-87-percent--Discharging"},
        {-1.0f, engine::BatteryStatus::Unknown, "Session-2026-01-01T13-00-00--Battery-NONE--Unknown"},
        {1.0f, engine::BatteryStatus::Full, "Session-2026-01-01T13-00-00--Battery-100-percent--Full"},
        {0.0f, engine::BatteryStatus::NotCharging, "Session-2026-01-01T13-00-00--Battery-0-percent--NotCharging"},
        // A level that is not a whole percentage keeps no "." in the key.
        {0.875f, engine::BatteryStatus::Charging, "Session-2026-01-01T13-00-00--Battery-87-5-percent--Charging"},
    };
    for (const Case& c : cases) {
        h.ClearGameState();
        engine::DeviceInfo::SetFacts({engine::DeviceType::Desktop, "Model", "Name", "id", {c.level, c.status}});
        EXPECT_EQ(ActivitySender::GetAppSessionId(), c.expected);
    }
    h.AdvanceWallClock(3600);
    engine::DeviceInfo::SetFacts({engine::DeviceType::Desktop, "Model", "Name", "id", {0.1f, engine::BatteryStatus::Charging}});
    EXPECT_EQ(ActivitySender::GetAppSessionId(), cases[4].expected) << "fixed for the process";
}

TEST_F(ActivityTexts, InstallationIdIsFilteredAndUsesSixteenCharactersOfTheIdentifier) {
    engine::DeviceInfo::SetFacts({engine::DeviceType::Desktop, "Think Pad X1 (Lenovo)", "my-host.local",
                                  "0123456789abcdef0123456789abcdef", {}});
    EXPECT_EQ(ActivitySender::GetInstallationId(), "AppInstall---Desktop---ThinkPadX1Lenovo---my-hostlocal---0123456789abcdef");
    engine::DeviceInfo::SetFacts({engine::DeviceType::Desktop, "Other", "Other", "fffff", {}});
    EXPECT_EQ(ActivitySender::GetInstallationId(), "AppInstall---Desktop---ThinkPadX1Lenovo---my-hostlocal---0123456789abcdef")
        << "fixed for the process";

    h.ClearGameState();
    engine::DeviceInfo::SetFacts({engine::DeviceType::Handheld, "M", "N", "abc", {}});
    EXPECT_EQ(ActivitySender::GetInstallationId(), "AppInstall---Handheld---M---N---abc");
}

TEST_F(ActivityTexts, FullAddressFollowsTheWireFormat) {
    ScopedEnv host(ActivitySender::ENDPOINT_SETTING, "https://db.example.test");
    ScopedEnv token(ActivitySender::TOKEN_SETTING, TEST_TOKEN);
    engine::Clock::SetLocalSource([] { return DateTime::FromParts(2026, 3, 1, 9, 15, 42, 0, DateTimeKind::Local); });
    engine::DeviceInfo::SetFacts({engine::DeviceType::Handheld, "Model", "Name", "0123456789abcdefXYZ",
                                  {0.87f, engine::BatteryStatus::Discharging}});
    ActivitySender::SetAppId(TelemetryAppId::Nuvaro);

    const std::string path =
        "/Nuvaro/activity/AppInstall---Handheld---Model---Name---0123456789abcdef/Build-v103/"
        "Session-2026-03-01T09-15-42--Battery-87-percent--Discharging/09-16-03-250--GAME-STARTED.json";
    const ActivityBase activity = At("GAME_STARTED", 9, 16, 3, 250);
    EXPECT_EQ(ActivitySender::GetRequestPath(activity), path);
    EXPECT_EQ(ActivitySender::GetFullRequestURL(activity), "https://db.example.test" + path + "?auth=" + TEST_TOKEN);

    ActivitySender::SetAppId(TelemetryAppId::InvalidDefault);
    EXPECT_EQ(ActivitySender::GetRequestPath(activity).rfind("/InvalidDefault/activity/", 0), 0u);
}

TEST_F(ActivityTexts, EveryPathSegmentIsSafeWhateverTheFacts) {
    engine::Application::SetVersion("9.9/../../x?y#z");
    engine::DeviceInfo::SetFacts({engine::DeviceType::Desktop, "M/o.d#e$l[0]", "h/o?s t", "i.d/", {0.333f, engine::BatteryStatus::Full}});
    const std::string path = ActivitySender::GetRequestPath(At("a/b.c#d$e[f]g?h i\x01", 1, 2, 3, 4));
    ASSERT_GT(path.size(), 5u);
    EXPECT_EQ(path.substr(path.size() - 5), ".json");
    const std::string keys = path.substr(0, path.size() - 5);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), '/'), 6) << path;
    for (char c : std::string(".#$[]?")) EXPECT_EQ(keys.find(c), std::string::npos) << c << " in " << path;
    for (unsigned char c : keys) {
        EXPECT_GE(c, 0x21);
        EXPECT_LT(c, 0x7F);
    }
}

TEST_F(ActivityTexts, ActivitiesOfOneMillisecondGetDistinctLeavesAndFiles) {
    // The harness clock stands still within a frame, so these share their millisecond. The
    // queue owns them; the pointers stay valid while they wait there.
    std::vector<const ActivityBase*> queued;
    auto queue = [&](std::string text) {
        auto a = std::make_unique<ActivityBase>(std::move(text));
        queued.push_back(a.get());
        ActivitySender::SendActivity(std::move(a));
    };
    queue("GAME_STARTED");
    queue("GAME_STARTED");
    queue("GAME STARTED 2"); // must not meet the second one's leaf
    queue(std::string(120, 'y'));
    queue(std::string(120, 'y'));
    queue(std::string(120, 'y') + "z"); // differs only past the cut
    h.Step();
    queue("GAME_STARTED");

    std::vector<std::string> leaves, stems;
    for (const ActivityBase* a : queued) {
        leaves.push_back(ActivitySender::GetLeaf(*a));
        stems.push_back(ActivitySender::GetOfflineFilePath(*a));
    }
    EXPECT_EQ(leaves[0], "13-00-00-000--GAME-STARTED");
    EXPECT_EQ(leaves[1], "13-00-00-000--GAME-STARTED_2");
    EXPECT_EQ(leaves[2], "13-00-00-000--GAME-STARTED-2") << "another text needs no index";
    EXPECT_EQ(leaves[3].size(), 80u);
    EXPECT_EQ(leaves[4].size(), 80u);
    EXPECT_EQ(leaves[5].size(), 80u);
    EXPECT_EQ(leaves[6], "13-00-00-016--GAME-STARTED") << "a new millisecond starts again";
    EXPECT_EQ(std::set<std::string>(leaves.begin(), leaves.end()).size(), leaves.size());
    EXPECT_EQ(std::set<std::string>(stems.begin(), stems.end()).size(), stems.size());
    EXPECT_EQ(stems[0], "2026-01-01-13-00-00-000GAME-STARTED");
    EXPECT_EQ(stems[1], "2026-01-01-13-00-00-000GAME-STARTED_2");
}

TEST_F(ActivityTexts, BodyIsOneJsonObjectOfThePublicFieldsInOrder) {
    ActivityBase plain = At("He said \"hi\"\\ \n\tthen\x01left", 9, 16, 3, 250);
    EXPECT_EQ(plain.ToJson(),
              R"({"FullMessage":"He said \"hi\"\\ \n\tthen\u0001left","Timestamp":"2026-03-01T09:16:03.250"})");
    const std::vector<uint8_t> bytes = plain.ToEncodedJson();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), plain.ToJson());

    // Outside 7-bit ASCII: one "?" per character, also for broken UTF-8.
    ActivityBase wide = At("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xFF!", 0, 0, 0, 0);
    EXPECT_EQ(wide.ToJson(), R"({"FullMessage":"caf? ? ? ?!","Timestamp":"2026-03-01T00:00:00.000"})");

    ExceptionActivity exception("boom");
    exception.Timestamp = plain.Timestamp;
    exception.StackTrace = "at f()\nat g()";
    EXPECT_EQ(exception.ToJson(),
              R"j({"FullMessage":"boom","Timestamp":"2026-03-01T09:16:03.250","StackTrace":"at f()\nat g()"})j");

    ValidationResultActivity validation("checked");
    validation.Timestamp = plain.Timestamp;
    EXPECT_EQ(validation.ToJson(), R"({"FullMessage":"checked","Timestamp":"2026-03-01T09:16:03.250","Problems":[]})");
    validation.Problems = {"a \"b\"", "c"};
    EXPECT_EQ(validation.ToJson(),
              R"({"FullMessage":"checked","Timestamp":"2026-03-01T09:16:03.250","Problems":["a \"b\"","c"]})");
}

TEST_F(ActivityTexts, QueueKeepsOrderAndClears) {
    ActivitySender::SendActivity("one");
    ActivitySender::SendActivity(std::vector<std::string>{"two", "three"});
    ActivitySender::SendActivity(std::unique_ptr<ActivityBase>());
    EXPECT_EQ(ActivitySender::QueueLength(), 3);
    ASSERT_NE(ActivitySender::PeekOldest(), nullptr);
    EXPECT_EQ(ActivitySender::PeekOldest()->FullMessage, "one");
    ActivitySender::ClearQueue();
    EXPECT_EQ(ActivitySender::QueueLength(), 0);
    EXPECT_EQ(ActivitySender::PeekOldest(), nullptr);
}
