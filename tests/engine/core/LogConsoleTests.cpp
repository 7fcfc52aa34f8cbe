// The console echo of the log: buffered, yet every line shows, in order, and nothing is lost to
// a crash.
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// Both console streams write into one transcript, counting the writes that reach it.
struct Transcript {
    // One string for both streams keeps the order between them visible, which two separate
    // captures would lose.
    std::string Text;
    // Goes up once for each call of the write callback, that is for each time a stream's buffer is
    // handed on, not for each line.
    int Writes = 0;
};

// Write callback for fopencookie. Returning the full size reports that all bytes were taken; a
// smaller number would count as a write error.
ssize_t Record(void* cookie, const char* data, size_t size) {
    auto* t = static_cast<Transcript*>(cookie);
    t->Text.append(data, size);
    ++t->Writes;
    return static_cast<ssize_t>(size);
}

// The stream keeps a pointer to the transcript, which must outlive it, since closing the stream
// can still write.
FILE* OpenRecorder(Transcript& t) {
    cookie_io_functions_t io{};
    io.write = Record;
    return ::fopencookie(&t, "w", io);
}

class LogConsole : public ::testing::Test {
protected:
    void SetUp() override {
        m_out = OpenRecorder(m_transcript);
        m_err = OpenRecorder(m_transcript);
        Log::SetConsoleStreams(m_out, m_err);
        Log::SetConsoleOutput(true);
    }
    void TearDown() override {
        Log::SetConsoleOutput(false);
        // Takes the streams away from the log before they are closed, so that it does not hold on
        // to a closed FILE.
        Log::SetConsoleStreams(nullptr, nullptr);
        std::fclose(m_out);
        std::fclose(m_err);
    }
    engine::testing::Harness h;
    Transcript m_transcript;
    FILE* m_out = nullptr;
    FILE* m_err = nullptr;
};

} // namespace

TEST_F(LogConsole, ManyWarningsTakeAFewWritesAndEveryLineShowsByTheEndOfTheFrame) {
    std::string expected;
    // Comes to about 844 KB of text, so the limit of 8 writes below means more than 100 KB a write
    // on average.
    for (int i = 0; i < 15000; ++i) {
        const std::string line = "Weird note mapping happened! Input Enum #" + std::to_string(i);
        Log::Warning(line);
        expected += "[Warning] " + line + "\n";
    }
    h.Step(); // the end of a frame empties the buffers
    EXPECT_EQ(m_transcript.Text, expected);
    EXPECT_LE(m_transcript.Writes, 8);
}

TEST_F(LogConsole, ErrorsShowAtOnceAndTheTwoStreamsKeepTheirOrder) {
    Log::Info("one");
    Log::Warning("two");
    Log::Info("three");
    // Info and warnings go to different streams. "two" pushes out "one", "three" pushes out "two",
    // and "three" itself is still waiting.
    EXPECT_EQ(m_transcript.Text, "one\n[Warning] two\n") << "a line waits for the frame's end or a line on the other stream";
    for (LogType type : {LogType::Error, LogType::Exception, LogType::Assert}) {
        // Clears only what has reached the transcript. "three" is still in the log's buffer and so
        // turns up in the first round alone; the error lines leave nothing waiting for the later
        // rounds.
        m_transcript.Text.clear();
        Log::Info("before");
        Log::Write(type, "now");
        EXPECT_EQ(m_transcript.Text, (type == LogType::Error ? "three\n" : std::string()) + "before\n[" +
                                         std::string(LogTypeName(type)) + "] now\n");
    }
}

TEST(LogCrash, LinesLoggedBeforeACrashOrAnExitStillShow) {
    for (int signal : {SIGSEGV, SIGABRT, 0 /* a normal exit */}) {
        SCOPED_TRACE(signal);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(pipeFds[1], 1);
            ::dup2(pipeFds[1], 2);
            ::close(pipeFds[0]);
            // Null streams stand for the process's own stdout and stderr, which by now both lead
            // into the pipe.
            Log::SetConsoleStreams(nullptr, nullptr);
            Log::SetConsoleOutput(true);
            // No frame ends in the child, so what is still buffered can reach the pipe only
            // through the handling of the signal or the exit.
            for (int i = 0; i < 2000; ++i) Log::Warning("line " + std::to_string(i));
            Log::Info("last");
            if (signal != 0) ::raise(signal);
            // Ends the child here; if it returned, it would carry on with the rest of the test
            // program as a second process.
            std::exit(0);
        }
        ::close(pipeFds[1]);
        std::string text;
        char buffer[65536];
        // read reports the end only when every write end is closed, hence the parent's close
        // above. Reading comes before waitpid because a child blocked on a full pipe would not
        // exit.
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (signal == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            // The signal ends the process as before (or a sanitizer's handler reports it).
            EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
        }
        EXPECT_NE(text.find("[Warning] line 0\n"), std::string::npos);
        // The last warning directly followed by the info line shows that the order between the two
        // streams survives the crash too.
        EXPECT_NE(text.find("[Warning] line 1999\nlast\n"), std::string::npos);
    }
}

TEST_F(LogConsole, ARunOfLinesReadsAsTheLinesLoggedOneByOne) {
    // Through the console alone, with a subscriber, with the console off, after a line of the
    // other stream, and an error run that shows at once; a line of another thread waits for the
    // run and follows it whole.
    const auto run = [](LogType type, int count) {
        // The run lasts as long as this object, so it ends when the lambda returns.
        Log::Lines lines(type);
        for (int i = 0; i < count; ++i) lines.Put("line " + std::to_string(i));
    };
    Log::Info("before");
    run(LogType::Warning, 3000);
    h.Step();
    std::string expected = "before\n";
    for (int i = 0; i < 3000; ++i) expected += "[Warning] line " + std::to_string(i) + "\n";
    EXPECT_EQ(m_transcript.Text, expected);

    std::vector<std::string> heard;
    {
        auto subscription = Log::Subscribe([&](const std::string& text, const std::string&, LogType) { heard.push_back(text); });
        m_transcript.Text.clear();
        run(LogType::Warning, 2);
        // With the console off, the subscriber must still hear the line. It is therefore the third
        // entry in heard but missing from the transcript.
        Log::SetConsoleOutput(false);
        run(LogType::Log, 1);
        Log::SetConsoleOutput(true);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"line 0", "line 1", "line 0"}));
    h.Step();
    EXPECT_EQ(m_transcript.Text, "[Warning] line 0\n[Warning] line 1\n");

    m_transcript.Text.clear();
    // Declared outside the block so that the join comes after the run has ended. The thread's line
    // waits for the run, and joining while the run is open could wait forever.
    std::thread other;
    {
        Log::Lines lines(LogType::Error);
        // Started while the run is open, so its warning can be logged at any moment between the
        // 200 lines but must not show among them.
        other = std::thread([] { Log::Warning("other thread"); });
        for (int i = 0; i < 200; ++i) lines.Put("line " + std::to_string(i));
    }
    EXPECT_EQ(m_transcript.Text.substr(0, 15), "[Error] line 0\n") << "an error run shows at once";
    other.join();
    h.Step();
    const std::string tail = "[Warning] other thread\n";
    ASSERT_GE(m_transcript.Text.size(), tail.size());
    // Only the end is compared: the thread's line must be last, whenever it was logged.
    EXPECT_EQ(m_transcript.Text.substr(m_transcript.Text.size() - tail.size()), tail) << "the other thread's line after the run";
}

TEST_F(LogConsole, AMadeTextReadsAsItsLinesPutOneByOne) {
    // Put many times, across the console's buffer; with a subscriber; and into a run of another
    // type, where its lines take that run's type.
    const Log::Lines::Text text(LogType::Warning, {"The value '57' is not defined", "57 mapped to 0"});
    const std::string once = "[Warning] The value '57' is not defined\n[Warning] 57 mapped to 0\n";
    {
        Log::Lines lines(LogType::Warning);
        for (int i = 0; i < 5000; ++i) lines.Put(text); // about 320 KB
        lines.Put("last");
    }
    h.Step();
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += once;
    EXPECT_EQ(m_transcript.Text, expected + "[Warning] last\n");

    std::vector<std::pair<std::string, LogType>> heard;
    m_transcript.Text.clear();
    {
        // Declared before the run and so destroyed after it, which keeps the subscriber listening
        // until the run has ended.
        auto subscription = Log::Subscribe([&](const std::string& line, const std::string&, LogType type) { heard.emplace_back(line, type); });
        Log::Lines lines(LogType::Warning);
        lines.Put(text);
    }
    {
        // The subscription ended with the block above, so heard stays at two entries. The text was
        // made for warnings, but this run's type decides, and its lines show without a prefix.
        Log::Lines lines(LogType::Log);
        lines.Put(text);
    }
    h.Step();
    using Heard = std::vector<std::pair<std::string, LogType>>;
    EXPECT_EQ(heard, (Heard{{"The value '57' is not defined", LogType::Warning}, {"57 mapped to 0", LogType::Warning}}));
    EXPECT_EQ(m_transcript.Text, once + "The value '57' is not defined\n57 mapped to 0\n");
}
