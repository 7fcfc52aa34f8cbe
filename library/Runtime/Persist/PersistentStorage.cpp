/*
 * Passes key tests and erasing straight to the preference store, and lists stored texts for the
 * keys named by PersistKeys.
 */
#include "library/Runtime/Persist/PersistentStorage.h"

namespace Quintaro::Persist {

bool PersistentStorage::ContainsKey(std::string_view key) { return engine::Preferences::HasKey(key); }

void PersistentStorage::EraseKey(std::string_view key) { engine::Preferences::DeleteKey(key); }

// Not limited to the keys in PersistKeys: the store is told to delete without any filter.
void PersistentStorage::EraseEverything() { engine::Preferences::DeleteAll(); }

std::vector<std::string> PersistentStorage::StorageContents() {
    std::vector<std::string> lines;
    for (const std::string& key : PersistKeys::Keys()) {
        // Shows the raw JSON text as stored, without decoding it into a record.
        lines.push_back(key + " => " + engine::Preferences::GetString(key, ""));
    }
    return lines;
}

} // namespace Quintaro::Persist
