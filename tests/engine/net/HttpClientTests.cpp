/*
 * Sends real requests through HttpClient::Put to a recording server in the same process and checks
 * what the caller can read afterwards. Put hands back a request that is still running, and
 * stepping the Harness moves it on, so the tests alternate frames with short real pauses until
 * IsDone turns true. The results, namely response code, error text and body, are read after that
 * point. The tests that send create a Harness first, so a world exists when Put is called.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/UrlEscape.h"

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "tests/support/RecordingHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace engine;

namespace {
const std::string TOKEN = "tok3nTok3nTok3nTok3nTok3nTok3nTok3nTok3n";

struct Owner : Behaviour {};

// Steps frames (with a short real pause, the server runs on its own thread) until the request
// is done; bounded.
bool StepUntilDone(engine::testing::Harness& h, const std::shared_ptr<HttpRequest>& request) {
    // Gives up after 3000 rounds of at least 1 ms each, so a stuck request makes the caller's
    // ASSERT_TRUE fail after some seconds instead of hanging the run.
    for (int i = 0; i < 3000 && !request->IsDone(); ++i) {
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request->IsDone();
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
} // namespace

// Escaping works byte by byte, not by character: the two UTF-8 bytes C3 A9 of one accented letter
// become two escapes. The slash is escaped as well, so a segment cannot add a level to the path it
// is put in.
TEST(UrlEscape, KeepsUnreservedAndEscapesEverythingElse) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a/b?c#d", "a%2Fb%3Fc%23d"},
        {"100%+", "100%25%2B"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\x01\x7F", 2), "%01%7F"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapePathSegment(c.in), c.out) << c.in;
}

TEST(HttpClient, PutDeliversTheBodyAndSucceedsOn2xx) {
    engine::testing::Harness h;
    kestrane_test::RecordingHttpServer server(TOKEN);
    auto request = HttpClient::Put(server.SchemeHost() + "/a/b.json?auth=" + TOKEN, Bytes("{\"x\":1}"));
    EXPECT_FALSE(request->IsDone()) << "transfers advance in the frame loop, not in Put";
    ASSERT_TRUE(StepUntilDone(h, request));
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseBody(), "{\"x\":1}");
    auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    // The recorded path ends before the question mark, so the auth value is not part of it.
    EXPECT_EQ(received[0].Path, "/a/b.json");
    EXPECT_EQ(received[0].Body, "{\"x\":1}");
    // A finished request no longer counts as active, even while the test still holds its pointer.
    EXPECT_EQ(HttpClient::ActiveCount(), 0);
}

TEST(HttpClient, FailuresGiveAnErrorTextWithoutTheAddress) {
    engine::testing::Harness h;
    kestrane_test::RecordingHttpServer server(TOKEN);

    // Wrong token: the server refuses with 401.
    auto refused = HttpClient::Put(server.SchemeHost() + "/p.json?auth=wrong" + TOKEN, Bytes("{}"));
    ASSERT_TRUE(StepUntilDone(h, refused));
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_EQ(refused->ResponseCode(), 401);
    EXPECT_EQ(refused->Error(), "HTTP error 401");

    // The token is right this time, so the 503 comes from the forced status and not from the token
    // check.
    server.SetFailStatus(503);
    auto failed = HttpClient::Put(server.SchemeHost() + "/p.json?auth=" + TOKEN, Bytes("{}"));
    ASSERT_TRUE(StepUntilDone(h, failed));
    EXPECT_EQ(failed->Error(), "HTTP error 503");

    // Nothing listens on port 1: a transport error.
    auto unreachable = HttpClient::Put("http://127.0.0.1:1/p.json?auth=" + TOKEN, Bytes("{}"));
    ASSERT_TRUE(StepUntilDone(h, unreachable));
    EXPECT_FALSE(unreachable->Succeeded());
    // No HTTP answer arrived, so there is no status and the code reads 0. Callers tell this case
    // from a refusal by the code, as both leave an error text.
    EXPECT_EQ(unreachable->ResponseCode(), 0);
    EXPECT_FALSE(unreachable->Error().empty());

    // The refused request sent "wrong" directly in front of TOKEN, so a search for TOKEN would
    // find a leak from that address too.
    for (const auto& r : {refused, failed, unreachable}) {
        EXPECT_EQ(r->Error().find("127.0.0.1"), std::string::npos) << r->Error();
        EXPECT_EQ(r->Error().find(TOKEN), std::string::npos) << r->Error();
        EXPECT_EQ(r->Error().find("p.json"), std::string::npos) << r->Error();
    }
}

TEST(HttpClient, RejectsAnEmptyAddressAndSchemesOtherThanHttp) {
    engine::testing::Harness h;
    EXPECT_THROW((void)HttpClient::Put("", {}), ArgumentException);
    // An empty address throws at the call, while an unsupported scheme comes back as a request
    // that ends without success. Callers have to handle both ways of failing.
    auto file = HttpClient::Put("file:///etc/hostname", {});
    ASSERT_TRUE(StepUntilDone(h, file));
    EXPECT_FALSE(file->Succeeded());
}

TEST(HttpClient, ARoutineAwaitsTheRequest) {
    engine::testing::Harness h;
    kestrane_test::RecordingHttpServer server(TOKEN);
    auto& owner = CreateObject("owner").AddComponent<Owner>();
    bool resumed = false;
    long status = -1;
    auto request = HttpClient::Put(server.SchemeHost() + "/r.json?auth=" + TOKEN, Bytes("1"));
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // its parameters into its own frame but reaches captures through the lambda object. That
    // object is a temporary and is gone before the routine resumes.
    owner.StartRoutine([](std::shared_ptr<HttpRequest> r, bool* resumedOut, long* statusOut) -> Routine {
        co_await WaitForRequest(r);
        *resumedOut = true;
        *statusOut = r->ResponseCode();
    }(request, &resumed, &status));
    for (int i = 0; i < 3000 && !resumed; ++i) {
        EXPECT_EQ(resumed, false);
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(status, 200);
}

TEST(HttpClient, ARequestStillRunningWhenItsWorldEndsIsAborted) {
    kestrane_test::RecordingHttpServer server(TOKEN);
    server.SetDelayMilliseconds(300);
    // Lives outside the inner block, so the request can still be read after its world has ended.
    std::shared_ptr<HttpRequest> request;
    {
        std::optional<engine::testing::Harness> h;
        h.emplace();
        request = HttpClient::Put(server.SchemeHost() + "/s.json?auth=" + TOKEN, Bytes("{}"));
        // Two steps without a pause take far less than the 300 ms the server waits, so the request
        // is still running when the block ends.
        h->Step(2);
        EXPECT_FALSE(request->IsDone());
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
}
