// The network and audio libraries are opened when first used, not when the process starts or a
// world makes its systems: a tool run that sends and plays nothing never maps them.
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "tests/support/RecordingHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(library) != std::string::npos) return true;
    }
    return false;
}

} // namespace

TEST(LateLibraries, NetworkAndAudioLibrariesAreOpenedOnlyWhenUsed) {
    if (Mapped("/libcurl") || Mapped("/libopenal")) {
        GTEST_SKIP() << "opened by an earlier test of this process (ctest runs every test alone)";
    }
    engine::testing::Harness h; // a world with every engine system
    h.Step(3);
    EXPECT_FALSE(Mapped("/libcurl"));
    EXPECT_FALSE(Mapped("/libopenal"));

    const std::string token = "tok3nTok3nTok3nTok3nTok3nTok3nTok3nTok3n";
    kestrane_test::RecordingHttpServer server(token);
    auto request = engine::HttpClient::Put(server.SchemeHost() + "/a.json?auth=" + token, {'{', '}'});
    for (int i = 0; i < 3000 && !request->IsDone(); ++i) {
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_TRUE(Mapped("/libcurl"));
    EXPECT_FALSE(Mapped("/libopenal"));
}
