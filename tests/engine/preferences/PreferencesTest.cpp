/*
 * Drives the preference store against real files and checks what it returns, what it logs and what
 * is left on disk. The store is one static object, so each test sets up a harness with its own
 * data folder and uses Reload to make the store read the file again. Sound files must round-trip,
 * damaged ones are moved aside, and unreadable ones are left alone while changes wait in memory
 * for a Save that succeeds. Scenarios that give up privileges or use up file handles run in a
 * forked child, which sends its failures back as text.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/StoredText.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::LogType;
using engine::Preferences;

namespace {

// Reads in binary so that bytes can be compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream closes on return, so the text is on disk before the store
// next looks.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// What the store must do with a file that exists but cannot be read: read as empty, say so once
// naming the file and the cause, keep changes in memory, refuse to write (one more error) and
// leave the file alone. Answers what went wrong, empty when nothing did; it runs in forked
// children too, where a failed EXPECT would not reach the parent.
std::string HoldsBackChanges(engine::testing::Harness& h, const std::string& cause) {
    // Failed checks are gathered rather than stopping at the first, so one run names everything
    // that went wrong.
    std::string failures;
    auto check = [&](bool ok, const char* what) {
        if (!ok) failures += std::string(what) + "; ";
    };
    // This has to be the first access: it triggers the read that logs the one error counted next.
    check(Preferences::GetString("a", "fallback") == "fallback", "reads as empty");
    check(h.CountLogs(LogType::Error) == 1, "one error on reading");
    check(h.HasLogContaining(Preferences::FilePath()), "the error names the file");
    check(h.HasLogContaining(cause), ("the error gives the cause " + cause).c_str());
    // Three changes and a Save follow, yet the error count may rise only from 1 to 2. They leave
    // "b" as the one pending entry, which callers later expect to find in the file.
    Preferences::SetString("b", "2");
    Preferences::SetString("c", "3");
    Preferences::DeleteKey("c");
    check(Preferences::GetString("b", "") == "2", "the change is kept in memory");
    check(!Preferences::HasKey("c"), "a delete is kept in memory");
    check(!Preferences::Save(), "Save says the file is not up to date");
    check(h.CountLogs(LogType::Error) == 2, "one more error, for the refused writes");
    check(h.HasLogContaining("not written over"), "the write error says why");
    return failures;
}

// Runs `scenario` in a forked child and answers its failures. With `unprivileged`, a child of
// root first becomes the user nobody, since root reads any file; if it cannot, that is a
// failure, never a silent pass.
std::string InChild(bool unprivileged, const std::function<std::string()>& scenario) {
    // The pipe is the child's only way to report, as memory changed after the fork is not seen by
    // the parent.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string result;
        // Groups go first and the user last, because once the user id is given up the process may
        // no longer change its groups.
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            result = "could not become the user nobody";
        } else if (unprivileged && ::geteuid() == 0) {
            // The user id is asked for again after the drop, so calls that report success without
            // taking effect are caught too.
            result = "still root";
        } else {
            result = scenario();
        }
        // Success writes nothing, and the parent then just sees the end of the pipe. Leaving
        // through `_exit` skips destructors and exit handlers, so the child does not tear down the
        // harness or the test run it inherited.
        if (!result.empty()) (void)!::write(pipeFds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[512];
    // Read returns 0 only once every write end is closed, which is why the parent closed its own
    // copy first. With it open, this loop would never end.
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashes before writing would otherwise look like a pass, since an empty answer
    // means success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += "the child did not end normally";
    return result;
}

// Holds one text and one number, so a later merge can be checked for keeping both kinds of entry.
const std::string ORIGINAL = "{\"a\": \"1\", \"n\": 5}";

} // namespace

TEST(Preferences, EntriesLiveInOneJsonFileInTheDataFolder) {
    engine::testing::Harness h;
    EXPECT_EQ(Preferences::FilePath(), (std::filesystem::path(h.DataFolder()) / "preferences.json").string());
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("a", "fallback"), "fallback");

    // The value is itself JSON, and must be stored as a plain string rather than as a nested
    // object.
    Preferences::SetString("a", "{\"Value\":7}");
    Preferences::SetString("b", "two");
    Preferences::SetString("b", "second");
    Preferences::DeleteKey("missing");

    // Written through at once, and read again by a fresh store.
    auto onDisk = nlohmann::json::parse(ReadText(Preferences::FilePath()));
    // Compared before any Save or Reload, so the changes must have reached the disk by themselves.
    // The second value of "b" has replaced the first.
    EXPECT_EQ(onDisk, (nlohmann::json{{"a", "{\"Value\":7}"}, {"b", "second"}}));
    Preferences::Reload();
    // Without a fallback, GetString answers an optional, which tells a missing key from an empty
    // text.
    EXPECT_EQ(Preferences::GetString("a").value_or(""), "{\"Value\":7}");
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"a", "b"}));

    Preferences::DeleteKey("a");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    Preferences::DeleteAll();
    Preferences::Reload();
    EXPECT_TRUE(Preferences::Keys().empty());

    // Nothing but the store's own file is left in the folder (no temporary files).
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(h.DataFolder())) {
        (void)entry;
        ++files;
    }
    // The one file is still there after DeleteAll, which empties the store but does not remove its
    // file.
    EXPECT_EQ(files, 1);
    EXPECT_EQ(h.CountLogs(LogType::Warning) + h.CountLogs(LogType::Error), 0);
}

TEST(Preferences, DamagedFileIsKeptAsideWithTheTimeInItsNameBeforeANewOneStarts) {
    struct Case {
        const char* Name;
        std::string FileText;
    };
    // The last case is well formed apart from one byte, and its "b" is readable. The store still
    // answers the fallback for "b", so a damaged file is given up whole rather than salvaged entry
    // by entry.
    const std::vector<Case> cases = {
        {"truncated", "{\"a\": \"1\", \"b\": \"tw"},
        {"not json", "\x01\x02garbage"},
        {"empty file", ""},
        {"not an object", "[\"a\", \"b\"]"},
        {"a value that is not valid UTF-8", "{\"a\": \"Jos\xE9\", \"b\": \"2\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::testing::Harness h; // its wall clock reads 2026-01-01 12:00:00
        // Written after the harness is set up but before the first preference is read. An earlier
        // read would load the store without this text.
        WriteText(Preferences::FilePath(), c.FileText);
        const std::string aside = h.DataFolder() + "/preferences-damaged-2026-01-01T120000Z.json";

        EXPECT_EQ(Preferences::GetString("b", "fallback"), "fallback");
        EXPECT_TRUE(Preferences::Keys().empty());
        // Two reads have happened by now, but the damage is reported only once.
        ASSERT_EQ(h.CountLogs(LogType::Warning), 1);
        EXPECT_TRUE(h.HasLogContaining(Preferences::FilePath()));
        EXPECT_TRUE(h.HasLogContaining(aside));
        EXPECT_EQ(ReadText(aside), c.FileText); // every byte kept

        Preferences::SetString("c", "fresh");
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetString("c", ""), "fresh");
        EXPECT_EQ(ReadText(aside), c.FileText);
        // Reading back the newly written file adds no warning, so the fresh start left a sound
        // file.
        EXPECT_EQ(h.CountLogs(LogType::Warning), 1);

        // A second damaged file in the same second never replaces the first copy.
        WriteText(Preferences::FilePath(), c.FileText + "x");
        Preferences::Reload();
        // "c" lived in the file that was just overwritten, so it must vanish with it and not
        // linger in memory.
        EXPECT_FALSE(Preferences::HasKey("c"));
        EXPECT_EQ(ReadText(aside), c.FileText);
        // The clock has not moved, so both copies would get the same name. The later one gets the
        // suffix "-2".
        EXPECT_EQ(ReadText(h.DataFolder() + "/preferences-damaged-2026-01-01T120000Z-2.json"), c.FileText + "x");
        EXPECT_EQ(h.CountLogs(LogType::Error), 0);
    }
}

TEST(Preferences, EntriesThatAreNotTextsStayInTheFileUnchanged) {
    engine::testing::Harness h;
    // These values are easily changed by a rewrite: "big" is the largest unsigned 64-bit integer,
    // which a double cannot hold exactly, and "f" is a small negative fraction.
    const nlohmann::json others = nlohmann::json::parse(R"({"n": 5, "big": 18446744073709551615, "f": -1.25e-7,
        "o": {"x": [1, true, null], "s": "in"}, "l": [], "b": false, "z": null, "bytesLookalike": {"$bytes": 7}})");
    nlohmann::json file = others;
    file["a"] = "1";
    WriteText(Preferences::FilePath(), file.dump());

    // Entries that are not texts are hidden from Keys and HasKey, though they remain in the file.
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(Preferences::HasKey("n"));
    Preferences::SetString("c", "3");
    Preferences::DeleteKey("a");
    nlohmann::json expected = others;
    expected["c"] = "3";
    // The file was rewritten for both the set and the delete, and every foreign entry had to come
    // through each time.
    EXPECT_EQ(nlohmann::json::parse(ReadText(Preferences::FilePath())), expected);
    Preferences::DeleteAll();
    Preferences::Reload();
    EXPECT_TRUE(Preferences::Keys().empty());
    // DeleteAll removes only the texts, so the file goes back to exactly the foreign entries.
    EXPECT_EQ(nlohmann::json::parse(ReadText(Preferences::FilePath())), others);

    // Writing a text under such a key is the one change that replaces it.
    Preferences::SetString("n", "now a text");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("n", ""), "now a text");
    EXPECT_EQ(h.CountLogs(LogType::Warning) + h.CountLogs(LogType::Error), 0);
}

TEST(Preferences, AnyTextIsKeptByteForByteAndValidUtf8IsWrittenAsItself) {
    engine::testing::Harness h;
    using namespace std::string_literals;
    // The `s` suffix keeps a literal's full length, so "a\0b" is three bytes instead of ending at
    // the zero. The entry with "$bytes" is ordinary text that looks like an object and must come
    // back as text.
    const std::vector<std::string> texts = {
        "Jos\xE9"s, "a\0b"s, "\0"s, "\xFF\xFE\x80"s, "caf\xC3"s, "\xED\xA0\x80"s /* an encoded surrogate */,
        "\xC0\xAF"s /* overlong */, "\xF4\x90\x80\x80"s /* above U+10FFFF */, "Jos\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x8E\xB5"s,
        R"({"$bytes":"x"})", "", "\x7F\x01 plain"s};
    for (size_t i = 0; i < texts.size(); ++i) Preferences::SetString("k" + std::to_string(i), texts[i]);
    Preferences::Reload();
    auto onDisk = nlohmann::json::parse(ReadText(Preferences::FilePath()));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string key = "k" + std::to_string(i);
        EXPECT_EQ(Preferences::GetString(key), texts[i]);
        bool valid = engine::StoredText::IsValidUtf8(texts[i]);
        // Valid texts must appear in the file as JSON strings and invalid ones as something else.
        // "caf\xC3" is invalid because its last byte starts a sequence that never finishes.
        EXPECT_EQ(onDisk[key].is_string(), valid);
        if (valid) {
            EXPECT_EQ(onDisk[key].get<std::string>(), texts[i]);
        }
    }
    EXPECT_FALSE(engine::StoredText::IsValidUtf8("\xED\xA0\x80"));
    // Values may hold any bytes, but a key must be valid UTF-8 and is refused with an exception.
    EXPECT_THROW(Preferences::SetString("bad\xE9", "v"), engine::ArgumentException);
}

TEST(Preferences, FileThatCannotBeReadIsNeverWrittenOverAndChangesAreWrittenOnceItReads) {
    // Causes that hold for root too, each mended afterwards by putting the sound file back.
    struct Case {
        const char* Name;
        std::function<void(const std::string& path)> Block;
        std::string Cause;
    };
    // The link's target is relative and so resolves within its own folder, back to itself. A plain
    // open of a FIFO for reading waits for a writer, so the store has to tell what it is without
    // getting stuck there.
    const std::vector<Case> cases = {
        {"a link to itself", [](const std::string& path) { std::filesystem::create_symlink("preferences.json", path); },
         "Too many levels of symbolic links"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "it is a folder"},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::testing::Harness h;
        const std::string path = Preferences::FilePath();
        c.Block(path);
        EXPECT_EQ(HoldsBackChanges(h, c.Cause), "");
        std::error_code ec;
        // The error code overload is needed because following the looping link fails, and the
        // other overload would throw.
        EXPECT_FALSE(std::filesystem::is_regular_file(path, ec)); // left as it was

        // This removes the link itself, the empty folder or the FIFO, clearing the way for a
        // regular file.
        std::filesystem::remove(path);
        WriteText(path, ORIGINAL);
        EXPECT_TRUE(Preferences::Save());
        // Save had to read the file it could not read before and merge into it: "a" and "n" come
        // from disk, "b" from memory. "c" was set and deleted while held back, so it leaves no
        // trace.
        EXPECT_EQ(nlohmann::json::parse(ReadText(path)), (nlohmann::json{{"a", "1"}, {"n", 5}, {"b", "2"}}));
        EXPECT_EQ(Preferences::GetString("a", ""), "1");
        // Still the two errors from before; recovering adds none.
        EXPECT_EQ(h.CountLogs(LogType::Error), 2);
    }
}

TEST(Preferences, FileWithoutReadPermissionIsNeverWrittenOver) {
    engine::testing::Harness h;
    const std::string path = Preferences::FilePath();
    WriteText(path, ORIGINAL);
    ::chmod(path.c_str(), 0);
    // The folder is open to anyone, so an unguarded store could replace the file.
    ::chmod(h.DataFolder().c_str(), 0777);
    // The child's pending changes end with it, so the parent checks only what happened on disk.
    EXPECT_EQ(InChild(true, [&] { return HoldsBackChanges(h, "Permission denied"); }), "");
    EXPECT_EQ(ReadText(path), ORIGINAL);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(h.DataFolder())) files += entry.exists() ? 1 : 0;
    EXPECT_EQ(files, 1); // no temporary file or copy left behind
}

TEST(Preferences, OutOfFileHandlesHoldsChangesBackUntilOneIsFree) {
    engine::testing::Harness h;
    const std::string path = Preferences::FilePath();
    WriteText(path, ORIGINAL);
    // Run in a child so that the lowered limit and the used-up handles do not affect the test
    // process.
    EXPECT_EQ(InChild(false,
                      [&] {
                          rlimit limit{};
                          ::getrlimit(RLIMIT_NOFILE, &limit);
                          // Only the soft limit is lowered, and 64 keeps the filling loop short.
                          limit.rlim_cur = 64;
                          ::setrlimit(RLIMIT_NOFILE, &limit);
                          std::vector<int> held;
                          // Duplicates a handle until the system refuses, so the store finds none
                          // free. The pipe to the parent is already open and still works.
                          for (int fd; (fd = ::dup(0)) >= 0;) held.push_back(fd);
                          std::string failures = HoldsBackChanges(h, "Too many open files");
                          // Freed before Save, which needs handles to read the file and write it.
                          for (int fd : held) ::close(fd);
                          if (!Preferences::Save()) failures += "not written once a handle is free; ";
                          return failures;
                      }),
              "");
    // Written by the child and read here by the parent, so the merged result really reached the
    // disk.
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)), (nlohmann::json{{"a", "1"}, {"n", 5}, {"b", "2"}}));
}

TEST(Preferences, FailedWriteIsLoggedKeepsTheValueAndIsRetried) {
    engine::testing::Harness h;
    // A data folder that cannot exist: its parent is a plain file.
    std::string blocker = h.DataFolder() + "/blocker";
    WriteText(blocker, "x");
    // No folder can be created below a plain file, so every write fails here, even for root.
    engine::Application::SetPersistentDataPath(blocker + "/data");

    // A failed write is logged and the value kept, but the caller gets no exception. Only Save
    // reports the failure, through its result.
    EXPECT_NO_THROW(Preferences::SetString("k", "v"));
    EXPECT_EQ(h.CountLogs(LogType::Error), 1);
    EXPECT_EQ(Preferences::GetString("k", ""), "v");
    EXPECT_FALSE(Preferences::Save());

    // With the plain file gone the path can be created, and Save must make the missing folders
    // itself.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("k", ""), "v");
    // The data path is shared by the whole process, so it is pointed back at the harness's folder
    // before the test ends.
    engine::Application::SetPersistentDataPath(h.DataFolder());
}
