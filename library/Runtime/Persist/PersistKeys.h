/*
 * Gathers fixed key texts and builds the high score key for a scope, so that saving and loading
 * code can share the same spelling.
 */
#pragma once
// The library's storage key texts.
#include <string>
#include <string_view>
#include <vector>

namespace Quintaro::Persist {

// Records are found by these exact texts: changing one makes values saved under the old text
// unreachable through its constant.
class PersistKeys {
public:
    // The one key Keys() returns, and so the only one StorageContents lists; a new constant is not
    // listed until it is added there.
    static constexpr std::string_view TEST_VALUE = "TestValue";
    static constexpr std::string_view LAST_STORE_REVIEW_PROMPT_DATETIME = "LastReviewPromptTime";
    static constexpr std::string_view LAST_VALID_COURSEID = "LastCourseId";
    static constexpr std::string_view PERFORMANCE_CAPABILITY = "DevicePerformanceStats";
    static constexpr std::string_view LAST_TERRAIN_VARIANT = "LastTerrainVariant";
    static constexpr std::string_view CURRENT_POINTS = "CurrentPointsBalance";

    // The keys the contents listing shows.
    [[nodiscard]] static std::vector<std::string> Keys() { return {std::string(TEST_VALUE)}; }
    // "HighScoreFor{scope}".
    [[nodiscard]] static std::string BuildHighScoreKey(std::string_view scope) { return "HighScoreFor" + std::string(scope); }
};

} // namespace Quintaro::Persist
