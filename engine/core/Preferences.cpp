/*
 * Keeps a world's preferences in memory and mirrors them to one JSON file. Reads and changes enter
 * through Loaded, which reads the file on first use or when its path changes, and otherwise
 * retries a file that could not be read. A change then goes through Commit, which applies it in
 * memory and has Flush write the whole document. While the file is unreadable the store is
 * blocked: Flush refuses to write, and changes queue in Pending until Retry replays them over what
 * the file holds.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"
#include "engine/core/StoredText.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* FILE_NAME = "preferences.json";

// A change made while the file could not be read, replayed over its entries once it can.
struct Change {
    enum class Kind { Set, Delete, DeleteAll } What;
    std::string Key;
    std::string Value;
};

struct Store {
    bool Loaded = false;
    std::string LoadedFrom; // the file read; a new data folder means another store
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> Entries;
    // Entries that are not texts: kept as they are and written back unchanged.
    std::map<std::string, nlohmann::json, std::less<>> Others;
    // Set when Flush fails or refuses, cleared by a successful write; Save writes only while it is
    // set.
    bool Dirty = false;
    // The file exists but cannot be read: it is never written over while this holds.
    bool Blocked = false;
    // Limits the refusal error to one per blocked spell; Retry resets it.
    bool WriteRefusalReported = false;
    // Filled only while Blocked, in the order the changes were made: a Set followed by a DeleteAll
    // must replay as nothing.
    std::vector<Change> Pending;
};

Store& State() { return WorldState<Store>(); }

enum class ReadOutcome { Read, Missing, Unreadable };

ReadOutcome ReadWholeFile(const std::string& path, std::string& text, std::string& cause) {
    // Non-blocking so that a FIFO at the path cannot hang the game.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // No file, or a folder on the way that is a plain file: nothing there to lose.
        if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Missing;
        cause = std::strerror(errno);
        return ReadOutcome::Unreadable;
    }
    struct stat info {};
    // Tested on the open descriptor rather than the path, so the file checked is the one then
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        cause = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return ReadOutcome::Unreadable;
    }
    text.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before it delivered anything; that is no failure of
            // the file.
            if (errno == EINTR) continue;
            cause = std::strerror(errno);
            ::close(fd);
            return ReadOutcome::Unreadable;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadOutcome::Read;
}

// "preferences-damaged-2026-01-02T030405Z.json" beside the file, never replacing another.
bool SetDamagedFileAside(const std::string& path, std::string& aside, std::string& cause) {
    DateTime now = Clock::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    std::filesystem::path target(path);
    std::string stem = target.stem().string() + "-damaged-" + stamp;
    // Two files set aside in the same second differ by a suffix: the first name ends in "Z.json",
    // the next in "Z-2.json".
    for (int n = 1; n < 1000; ++n) {
        std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + target.extension().string();
        aside = (target.parent_path() / name).string();
        // The kernel refuses a taken name as part of the rename itself, so no separate check is
        // needed here.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) continue;
        // A plain rename would replace its target, so the name must be seen free first;
        // symlink_status also notices a dangling link, which a check that follows links would
        // miss.
        if (errno == EINVAL && !std::filesystem::exists(std::filesystem::symlink_status(aside))) {
            // A file system without the no-replace rename.
            if (::rename(path.c_str(), aside.c_str()) == 0) return true;
        }
        cause = std::strerror(errno);
        return false;
    }
    cause = "too many damaged copies already";
    return false;
}

void ReportUnreadable(const std::string& path, const std::string& cause) {
    Log::Error("Preferences file " + path + " cannot be read (" + cause +
               "); it is left as it is and changes are kept in memory until it can be read.");
}

// Reads the file into the store; answers false when it exists but cannot be read.
bool ReadFile(Store& store, const std::string& path) {
    // Emptied before the outcome is known, so a caller that wants its entries back after a failure
    // must hold a copy, as Retry does.
    store.Entries.clear();
    store.Others.clear();
    std::string text, cause;
    ReadOutcome outcome = ReadWholeFile(path, text, cause);
    // No file counts as a successful read of an empty store, which lets the first change create
    // it.
    if (outcome == ReadOutcome::Missing) return true;
    if (outcome == ReadOutcome::Unreadable) {
        // Blocked still tells how the previous attempt ended, so the error is logged on the first
        // failure and not on every retry.
        if (!store.Blocked) ReportUnreadable(path, cause);
        return false;
    }
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        std::string aside;
        if (!SetDamagedFileAside(path, aside, cause)) {
            if (!store.Blocked) {
                ReportUnreadable(path, "it is damaged and could not be kept aside: " + cause);
            }
            // Answering false blocks the store, which keeps the next change from writing over the
            // damaged file.
            return false;
        }
        Log::Warning("Preferences file " + path + " is damaged; it is kept as " + aside +
                     " and a new file is started.");
        return true;
    }
    for (const auto& [key, value] : document.items()) {
        if (auto textValue = StoredText::Decode(value)) {
            store.Entries.emplace(key, std::move(*textValue));
        } else {
            store.Others.emplace(key, value);
        }
    }
    return true;
}

void Apply(Store& store, const Change& change) {
    switch (change.What) {
    case Change::Kind::Set:
        // The key now holds a text. If the old non-text entry stayed in Others, a later Delete of
        // the key would bring it back into the file.
        store.Others.erase(change.Key);
        store.Entries.insert_or_assign(change.Key, change.Value);
        break;
    case Change::Kind::Delete: store.Entries.erase(change.Key); break;
    case Change::Kind::DeleteAll: store.Entries.clear(); break;
    }
}

bool Flush(Store& store);

// While blocked, tries the file again; once it reads, the changes made meanwhile go on top.
void Retry(Store& store) {
    if (!store.Blocked) return;
    // For example, the file holds a=1 and b=2, and a was set to 9 while it was unreadable. Once it
    // reads, Entries becomes a=1, b=2, the replay makes a=9, and both are written.
    std::map<std::string, std::string, std::less<>> held = store.Entries;
    if (!ReadFile(store, store.LoadedFrom)) {
        store.Entries = std::move(held);
        store.Others.clear();
        return;
    }
    // Must come before Flush, which refuses to write while Blocked is set.
    store.Blocked = false;
    store.WriteRefusalReported = false;
    for (const Change& change : store.Pending) Apply(store, change);
    bool changed = !store.Pending.empty();
    // The changes are in Entries by now, so if the write below fails, Dirty is enough to have it
    // tried again.
    store.Pending.clear();
    if (changed) Flush(store);
}

Store& Loaded() {
    Store& store = State();
    std::string path = Preferences::FilePath();
    if (!store.Loaded || store.LoadedFrom != path) {
        // Starting from a fresh store keeps the entries of one data folder out of another folder's
        // file.
        store = Store{};
        // Set even if the read fails, so that later calls go to Retry and keep the changes held in
        // memory instead of starting over.
        store.Loaded = true;
        store.LoadedFrom = path;
        store.Blocked = !ReadFile(store, path);
    } else {
        Retry(store);
    }
    return store;
}

bool Flush(Store& store) {
    if (store.Blocked) {
        store.Dirty = true;
        if (!store.WriteRefusalReported) {
            store.WriteRefusalReported = true;
            Log::Error("Preferences not written to " + store.LoadedFrom +
                       ": the file there cannot be read, so it is not written over; the change is kept in memory.");
        }
        return false;
    }
    // Rebuilt from both maps on every write, since the file is replaced whole; leaving out Others
    // would lose the non-text entries.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : store.Others) document[key] = value;
    for (const auto& [key, value] : store.Entries) document[key] = StoredText::Encode(value);
    std::string text = document.dump(2);
    std::string error;
    if (!Files::WriteAllTextAtomic(store.LoadedFrom, text, error)) {
        store.Dirty = true;
        Log::Error("Preferences could not be written to " + store.LoadedFrom + ": " + error);
        return false;
    }
    store.Dirty = false;
    return true;
}

void Commit(Store& store, Change change) {
    // Applied before any write, so reads see the change even when the write fails, and before the
    // move below empties it.
    Apply(store, change);
    if (store.Blocked) store.Pending.push_back(std::move(change));
    Flush(store);
}

} // namespace

std::string Preferences::FilePath() {
    return (std::filesystem::path(Application::PersistentDataPath()) / FILE_NAME).string();
}

bool Preferences::HasKey(std::string_view key) { return Loaded().Entries.contains(key); }

std::optional<std::string> Preferences::GetString(std::string_view key) {
    Store& store = Loaded();
    auto it = store.Entries.find(key);
    if (it == store.Entries.end()) return std::nullopt;
    return it->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback stands in only for an absent key; a stored empty text is returned as it is.
    auto value = GetString(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Keys are member names of the file, which JSON holds only as valid UTF-8.
    if (!StoredText::IsValidUtf8(key)) throw ArgumentException("Preference key is not valid UTF-8 text");
    Commit(Loaded(), {Change::Kind::Set, std::string(key), std::string(value)});
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    // An absent key costs no write. A non-text entry under the key counts as absent here and
    // stays.
    if (!store.Entries.contains(key)) return;
    Commit(store, {Change::Kind::Delete, std::string(key), {}});
}

void Preferences::DeleteAll() { Commit(Loaded(), {Change::Kind::DeleteAll, {}, {}}); }

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Loaded().Entries) keys.push_back(key);
    return keys;
}

bool Preferences::Save() {
    // Loaded may already have written the held changes through Retry, in which case Dirty is clear
    // and nothing is left to do.
    Store& store = Loaded();
    return store.Dirty ? Flush(store) : true;
}

// Changes not yet written are dropped too, Pending included.
void Preferences::Reload() { State() = Store{}; }

} // namespace engine
