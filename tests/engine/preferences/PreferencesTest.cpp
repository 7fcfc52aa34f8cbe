#include "engine/core/Preferences.h"

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

using engine::LogType;
using engine::Preferences;

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace

TEST(Preferences, EntriesLiveInOneJsonFileInTheDataFolder) {
    engine::testing::Harness h;
    EXPECT_EQ(Preferences::FilePath(), (std::filesystem::path(h.DataFolder()) / "preferences.json").string());
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("a", "fallback"), "fallback");

    Preferences::SetString("a", "{\"Value\":7}");
    Preferences::SetString("b", "two");
    Preferences::SetString("b", "second");
    Preferences::DeleteKey("missing");

    // Written through at once, and read again by a fresh store.
    auto onDisk = nlohmann::json::parse(ReadText(Preferences::FilePath()));
    EXPECT_EQ(onDisk, (nlohmann::json{{"a", "{\"Value\":7}"}, {"b", "second"}}));
    Preferences::Reload();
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
    EXPECT_EQ(files, 1);
    EXPECT_EQ(h.CountLogs(LogType::Warning) + h.CountLogs(LogType::Error), 0);
}

TEST(Preferences, CorruptedFileGivesFallbacksOnceLoggedAndTheNextSaveRepairsIt) {
    struct Case {
        const char* Name;
        std::string FileText;
        std::vector<std::string> SurvivingKeys;
    };
    const std::vector<Case> cases = {
        {"truncated", "{\"a\": \"1\", \"b\": \"tw", {}},
        {"not json", "\x01\x02garbage", {}},
        {"empty file", "", {}},
        {"not an object", "[\"a\", \"b\"]", {}},
        {"an entry that is not a text", "{\"a\": \"1\", \"b\": 2}", {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::testing::Harness h;
        WriteText(Preferences::FilePath(), c.FileText);

        EXPECT_EQ(Preferences::GetString("b", "fallback"), "fallback");
        EXPECT_FALSE(Preferences::HasKey("b"));
        EXPECT_EQ(Preferences::Keys(), c.SurvivingKeys);
        EXPECT_EQ(h.CountLogs(LogType::Warning), 1);

        Preferences::SetString("c", "fresh");
        EXPECT_EQ(h.CountLogs(LogType::Warning), 1);
        auto repaired = nlohmann::json::parse(ReadText(Preferences::FilePath()), nullptr, false);
        ASSERT_TRUE(repaired.is_object());
        EXPECT_EQ(repaired["c"], "fresh");
        EXPECT_EQ(repaired.size(), c.SurvivingKeys.size() + 1);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetString("c", ""), "fresh");
        EXPECT_EQ(h.CountLogs(LogType::Warning), 1);
    }
}

TEST(Preferences, FailedWriteIsLoggedKeepsTheValueAndIsRetried) {
    engine::testing::Harness h;
    // A data folder that cannot exist: its parent is a plain file.
    std::string blocker = h.DataFolder() + "/blocker";
    WriteText(blocker, "x");
    engine::Application::SetPersistentDataPath(blocker + "/data");

    EXPECT_NO_THROW(Preferences::SetString("k", "v"));
    EXPECT_EQ(h.CountLogs(LogType::Error), 1);
    EXPECT_EQ(Preferences::GetString("k", ""), "v");
    EXPECT_FALSE(Preferences::Save());

    std::filesystem::remove(blocker);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("k", ""), "v");
    engine::Application::SetPersistentDataPath(h.DataFolder());
}
