#include "engine/core/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StaticStores.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

namespace engine {

namespace {

constexpr const char* FILE_NAME = "preferences.json";

struct Store {
    bool Loaded = false;
    std::string LoadedFrom; // the file read; a new data folder means another store
    std::map<std::string, std::string, std::less<>> Entries;
    bool Dirty = false;
};

Store& State() {
    static Store store;
    static const bool registered = [] {
        StaticStores::Register("engine.Preferences", [] { State() = Store{}; });
        return true;
    }();
    (void)registered;
    return store;
}

void ReadFile(Store& store, const std::string& path) {
    store.Entries.clear();
    store.Dirty = false;
    auto text = Files::ReadAllText(path);
    if (!text) return; // no file yet: an empty store
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warning("Preferences file " + path + " is unreadable; its entries are ignored until the next save.");
        return;
    }
    bool skipped = false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            store.Entries.emplace(key, value.get<std::string>());
        } else {
            skipped = true;
        }
    }
    if (skipped) Log::Warning("Preferences file " + path + " holds entries that are not texts; they are ignored.");
}

Store& Loaded() {
    Store& store = State();
    std::string path = Preferences::FilePath();
    if (!store.Loaded || store.LoadedFrom != path) {
        ReadFile(store, path);
        store.Loaded = true;
        store.LoadedFrom = path;
    }
    return store;
}

bool Flush(Store& store) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : store.Entries) document[key] = value;
    std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!Files::WriteAllTextAtomic(store.LoadedFrom, text, error)) {
        store.Dirty = true;
        Log::Error("Preferences could not be written to " + store.LoadedFrom + ": " + error);
        return false;
    }
    store.Dirty = false;
    return true;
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
    auto value = GetString(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store& store = Loaded();
    store.Entries.insert_or_assign(std::string(key), std::string(value));
    Flush(store);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    auto it = store.Entries.find(key);
    if (it == store.Entries.end()) return;
    store.Entries.erase(it);
    Flush(store);
}

void Preferences::DeleteAll() {
    Store& store = Loaded();
    store.Entries.clear();
    Flush(store);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Loaded().Entries) keys.push_back(key);
    return keys;
}

bool Preferences::Save() {
    Store& store = Loaded();
    return store.Dirty ? Flush(store) : true;
}

void Preferences::Reload() { State() = Store{}; }

} // namespace engine
