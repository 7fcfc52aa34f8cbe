// The atomic file write on real files: links written through, special files refused and left
// alone, permissions kept, and nothing half-written when the write fails.
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Files;

class FilesWrite : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrane-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // An unprivileged child must be able to reach it.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(dir, ignored);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t Entries(const fs::path& folder) const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // Runs the write in a child process (after `prepare`) and answers the error it reported, or
    // "ok".
    static std::string WriteInChild(const std::function<bool()>& prepare, const fs::path& path, const std::string& text) {
        return WriteInChild(prepare, [&](std::string& error) { return Files::WriteAllTextAtomic(path.string(), text, error); });
    }
    static std::string WriteInChild(const std::function<bool()>& prepare, const std::function<bool(std::string&)>& write) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return "pipe failed";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            std::string error = "could not prepare the child";
            if (prepare()) {
                error.clear();
                if (write(error)) error = "ok";
            }
            (void)!::write(pipeEnds[1], error.data(), error.size());
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        std::string report;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
        ::close(pipeEnds[0]);
        ::waitpid(pid, nullptr, 0);
        return report;
    }
    fs::path dir;
};

TEST_F(FilesWrite, MakesFoldersReplacesFilesAndKeepsTheirPermissions) {
    std::string error;
    ASSERT_TRUE(Files::WriteAllTextAtomic((dir / "a" / "b" / "f.txt").string(), "one", error)) << error;
    EXPECT_EQ(Read(dir / "a" / "b" / "f.txt"), "one");
    fs::permissions(dir / "a" / "b" / "f.txt", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Files::WriteAllTextAtomic((dir / "a" / "b" / "f.txt").string(), std::string("two\0bytes", 9), error)) << error;
    EXPECT_EQ(Read(dir / "a" / "b" / "f.txt"), std::string("two\0bytes", 9));
    EXPECT_EQ(fs::status(dir / "a" / "b" / "f.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(dir / "a" / "b"), 1u);
}

TEST_F(FilesWrite, WritesThroughSymlinksAndKeepsThem) {
    // A chain of two links, one of them relative to its own folder.
    fs::create_directory(dir / "data");
    std::ofstream(dir / "data" / "real.json") << "old";
    fs::create_symlink("data/real.json", dir / "near.json");
    fs::create_symlink(dir / "near.json", dir / "far.json");
    std::string error;
    ASSERT_TRUE(Files::WriteAllTextAtomic((dir / "far.json").string(), "new", error)) << error;
    EXPECT_EQ(Read(dir / "data" / "real.json"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "far.json"));
    EXPECT_TRUE(fs::is_symlink(dir / "near.json"));
    // A link whose target does not exist yet creates the target.
    fs::create_symlink("made/later.json", dir / "dangling.json");
    ASSERT_TRUE(Files::WriteAllTextAtomic((dir / "dangling.json").string(), "made", error)) << error;
    EXPECT_EQ(Read(dir / "made" / "later.json"), "made");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.json"));
}

TEST_F(FilesWrite, RefusesFoldersFifosDevicesAndSocketsAndLeavesThemAlone) {
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", dir / "null"); // a device, through a link
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "sock").string();
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    struct Case {
        const char* name;
        const char* what;
    };
    for (const Case c : {Case{"folder", "it is a folder"}, Case{"fifo", "it is a FIFO"}, Case{"null", "it is a device"},
                         Case{"sock", "it is a socket"}}) {
        std::string error;
        EXPECT_FALSE(Files::WriteAllTextAtomic((dir / c.name).string(), "x", error)) << c.name;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
        EXPECT_NE(error.find("left alone"), std::string::npos) << error;
    }
    ::close(sock);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_socket(dir / "sock"));
    EXPECT_EQ(Entries(dir), 4u);
    std::string error;
    EXPECT_FALSE(Files::WriteAllTextAtomic((dir / "folder/").string(), "x", error));
}

// Root ignores folder permissions, so the write runs as an unprivileged user when the test runs
// as root.
TEST_F(FilesWrite, AFolderThatCannotBeMadeIsNamedWithItsRealCause) {
    fs::create_directory(dir / "readonly");
    fs::permissions(dir / "readonly", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto unprivileged = [] {
        if (::geteuid() != 0) return true;
        return ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::geteuid() == 65534;
    };
    const std::string report = WriteInChild(unprivileged, dir / "readonly" / "new" / "f.txt", "x");
    EXPECT_EQ(report, "cannot create the folder " + (dir / "readonly" / "new").string() + ": Permission denied");
    EXPECT_EQ(Entries(dir / "readonly"), 0u);

    std::ofstream(dir / "plain") << "x";
    std::string error;
    EXPECT_FALSE(Files::WriteAllTextAtomic((dir / "plain" / "sub" / "f.txt").string(), "x", error));
    EXPECT_EQ(error, "cannot create the folder " + (dir / "plain").string() + ": a file of that name is in the way");
}

// A file-size limit makes the write fail part-way, as a full disk would (root included).
TEST_F(FilesWrite, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    std::ofstream(dir / "save.json") << "old contents";
    const auto limited = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const std::string report = WriteInChild(limited, dir / "save.json", std::string(64 * 1024, 'x'));
    EXPECT_EQ(report, "File too large");
    EXPECT_EQ(Read(dir / "save.json"), "old contents");
    EXPECT_EQ(Entries(dir), 1u); // no temporary left behind

    // The same through the streamed write, the failure coming in one of its buffer's writes.
    const std::string streamed = WriteInChild(limited, [&](std::string& error) {
        return Files::WriteTextAtomic((dir / "save.json").string(), [](engine::TextSink& sink) {
            for (int i = 0; i < 20000; ++i) sink.Append("0123456789");
        }, error);
    });
    EXPECT_EQ(streamed, "File too large");
    EXPECT_EQ(Read(dir / "save.json"), "old contents");
    EXPECT_EQ(Entries(dir), 1u);

    // And with the text written out on another thread, the failure coming in one of its writes.
    const std::string aside = WriteInChild(limited, [&](std::string& error) {
        const auto file = engine::AtomicTextFile::Begin((dir / "save.json").string(), error);
        return file != nullptr && file->Finish([](engine::TextSink& sink) {
            for (int i = 0; i < 200000; ++i) sink.Append("0123456789");
        }, error, true);
    });
    EXPECT_EQ(aside, "File too large");
    EXPECT_EQ(Read(dir / "save.json"), "old contents");
    EXPECT_EQ(Entries(dir), 1u);
}

// Text made piece by piece, across many fills of the buffer and in pieces larger than it, lands
// whole; a writer that throws leaves the old file and no temporary. Written here, and written out
// on another thread while it is made (with room made ahead of it, and without).
TEST_F(FilesWrite, AStreamedWriteLandsWholeOrNotAtAll) {
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        const auto writeText = [&](const fs::path& path, const std::function<void(engine::TextSink&)>& write, std::string& error) {
            if (way == 0) return Files::WriteTextAtomic(path.string(), write, error);
            const auto file = engine::AtomicTextFile::Begin(path.string(), error);
            if (file == nullptr) return false;
            if (way == 2) file->Reserve(1 << 20);
            return file->Finish(write, error, true);
        };
        std::string expected;
        const auto write = [&](engine::TextSink& sink) {
            for (int i = 0; i < 30000; ++i) {
                const std::string piece = std::to_string(i) + (i % 7 == 0 ? "\n" : ",");
                sink.Append(piece);
                sink.Append(';');
                char* room = sink.Reserve(3);
                std::memcpy(room, "abc", 3);
                sink.Commit(3);
                expected += piece + ";abc";
                if (i % 10000 == 0) {
                    const std::string large(engine::TextSink::BUFFER_BYTES + 17, static_cast<char>('a' + i % 26));
                    sink.Append(large);
                    expected += large;
                }
            }
        };
        std::string error;
        ASSERT_TRUE(writeText(dir / "list.json", write, error)) << error;
        EXPECT_GT(expected.size(), 4 * engine::TextSink::BUFFER_BYTES);
        EXPECT_EQ(Read(dir / "list.json"), expected);

        const auto failing = [](engine::TextSink& sink) {
            for (int i = 0; i < 100000; ++i) sink.Append("0123456789");
            sink.Append(std::string(3 * engine::TextSink::BUFFER_BYTES, 'x'));
            throw std::runtime_error("made up");
        };
        EXPECT_THROW((void)writeText(dir / "list.json", failing, error), std::runtime_error);
        EXPECT_EQ(Read(dir / "list.json"), expected);
        EXPECT_EQ(Entries(dir), 1u);
    }
}

TEST_F(FilesWrite, RoomMadeAheadOfTheTextLeavesTheFileWhereTheTextEnds) {
    // Room larger and smaller than the text, made while the text is written from another
    // thread, and a file dropped unfinished: the target holds the text or stays as it was, and
    // no temporary file is left.
    const fs::path path = dir / "notes" / "list.json";
    for (const size_t room : {size_t{0}, size_t{100}, size_t{3} << 20}) {
        SCOPED_TRACE(room);
        std::string error;
        const auto file = engine::AtomicTextFile::Begin(path.string(), error);
        ASSERT_NE(file, nullptr) << error;
        std::string expected;
        std::thread maker([&] {
            for (size_t step = 1; step <= 8; ++step) file->Reserve(room * step / 8);
        });
        ASSERT_TRUE(file->Finish(
            [&](engine::TextSink& sink) {
                for (int i = 0; i < 20000; ++i) {
                    const std::string piece = std::to_string(i) + ",";
                    sink.Append(piece);
                    expected += piece;
                }
                maker.join();
            },
            error))
            << error;
        EXPECT_EQ(Read(path), expected);
        EXPECT_EQ(Entries(path.parent_path()), 1u);
    }
    const std::string kept = Read(path);
    {
        std::string error;
        auto dropped = engine::AtomicTextFile::Begin(path.string(), error);
        ASSERT_NE(dropped, nullptr) << error;
        dropped->Reserve(1 << 20);
    }
    EXPECT_EQ(Read(path), kept);
    EXPECT_EQ(Entries(path.parent_path()), 1u);
    {
        // Folders made for a file that is dropped go with it.
        std::string error;
        auto dropped = engine::AtomicTextFile::Begin((dir / "new" / "deeper" / "list.json").string(), error);
        ASSERT_NE(dropped, nullptr) << error;
        EXPECT_TRUE(fs::is_directory(dir / "new" / "deeper"));
    }
    EXPECT_FALSE(fs::exists(dir / "new"));

    std::ofstream(dir / "in-the-way") << "a file";
    std::string error;
    EXPECT_EQ(engine::AtomicTextFile::Begin((dir / "in-the-way" / "list.json").string(), error), nullptr);
    EXPECT_NE(error.find("in the way"), std::string::npos) << error;
}

TEST(FilesRead, ReadsWholeFilesAndAnswersNoneForMissingOnes) {
    const fs::path file = fs::temp_directory_path() / ("kestrane-read-" + std::to_string(::getpid()));
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i * 7);
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(Files::ReadAllText(file.string()), bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc).flush();
    EXPECT_EQ(Files::ReadAllText(file.string()), "");
    fs::remove(file);
    EXPECT_EQ(Files::ReadAllText(file.string()), std::nullopt);
    EXPECT_EQ(Files::ReadAllText("/proc/self/status")->rfind("Name:", 0), 0u); // no size to go by
}

} // namespace
