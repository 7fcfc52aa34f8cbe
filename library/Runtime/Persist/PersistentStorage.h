#pragma once
// Small records saved under text keys in the preference store, as JSON text, and loaded back
// with the caller's fallback. Load never fails towards its caller: a missing key or a text
// that does not read as the record gives the fallback.
//
//   PersistentStorage::Save(PersistKeys::TEST_VALUE, BoxedInt(7));
//   int n = PersistentStorage::Load(PersistKeys::TEST_VALUE, BoxedInt(0)).Value;
//
// A record needs to_json/from_json (nlohmann) found next to it; the Boxed* records have them.
#include "engine/core/Preferences.h"
#include "engine/core/StoredText.h"
#include "engine/core/Version.h"
#include "library/Runtime/Persist/BoxedBool.h"
#include "library/Runtime/Persist/BoxedDateTime.h"
#include "library/Runtime/Persist/BoxedDouble.h"
#include "library/Runtime/Persist/BoxedFloat.h"
#include "library/Runtime/Persist/BoxedInt.h"
#include "library/Runtime/Persist/BoxedList.h"
#include "library/Runtime/Persist/BoxedVersion.h"
#include "library/Runtime/Persist/PersistKeys.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Quintaro::Persist {

class PersistentStorage {
public:
    // Nothing reads it; kept with the stored data's scheme.
    static inline engine::Version MinimumRequiredScheme{2, 0, 0};

    static void Init() {}

    // Replaces any earlier text under the key.
    template <class T>
    static void Save(std::string_view storageKey, const T& thingToSave) {
        nlohmann::json j = thingToSave;
        // Texts that are not valid UTF-8 travel encoded, so they come back byte for byte.
        engine::StoredText::EncodeAll(j);
        engine::Preferences::SetString(storageKey, j.dump());
    }

    template <class T>
    [[nodiscard]] static T Load(std::string_view storageKey, T fallbackValue) {
        auto text = engine::Preferences::GetString(storageKey);
        if (!text) return fallbackValue;
        try {
            nlohmann::json j = nlohmann::json::parse(*text);
            engine::StoredText::DecodeAll(j);
            return j.template get<T>();
        } catch (const std::exception&) {
            return fallbackValue;
        }
    }

    [[nodiscard]] static bool ContainsKey(std::string_view key);
    static void EraseKey(std::string_view key);
    static void EraseEverything();
    // One line per key of PersistKeys::Keys(): "{key} => {stored text}" (empty when absent).
    [[nodiscard]] static std::vector<std::string> StorageContents();
};

} // namespace Quintaro::Persist
