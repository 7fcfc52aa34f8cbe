// The game executable started as `make play` starts it, on a machine without a display.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct GameRun {
    // Stays -1 when the pipe cannot be opened, so the tests' check for 0 fails.
    int status = -1;
    std::string output; // stdout and stderr together
};

// The environment string becomes arguments of env, such as "-u DISPLAY" to unset a variable. popen
// captures only stdout, hence the 2>&1.
GameRun RunGame(const std::string& environment, const std::string& arguments) {
    const std::string command =
        "env " + environment + " '" + std::string(KESTRANE_GAME_BINARY) + "' " + arguments + " 2>&1";
    GameRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) run.output.append(buffer, n);
    // release() gives up ownership so the deleter does not close the pipe a second time. pclose
    // waits for the game and returns its wait status, which is 0 only for a normal exit with code
    // 0.
    run.status = pclose(pipe.release());
    return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HeadlessPlay, WithoutADisplayTheGameSaysSoAndHowToPlayInAWindow) {
    // Both variables are unset so that a developer's own desktop session is not picked up.
    const GameRun run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY", "--seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "No display found")) << run.output;
    EXPECT_TRUE(Has(run.output, "the game runs headless")) << run.output;
    EXPECT_TRUE(Has(run.output, "To play in a window, run `make play` in a desktop session")) << run.output;
    EXPECT_TRUE(Has(run.output, "DISPLAY=:0 make play")) << run.output;
    EXPECT_TRUE(Has(run.output, "Application ended.")) << run.output;
}

TEST(HeadlessPlay, AskedForHeadlessItRunsWithoutTheHint) {
    const GameRun run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY", "--headless --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    // Same environment as above, so the flag alone accounts for the missing hint.
    EXPECT_FALSE(Has(run.output, "No display found")) << run.output;
    EXPECT_TRUE(Has(run.output, "Application ended.")) << run.output;
}

} // namespace
