/*
 * Checks text formatting, enum name lookup and log delivery by comparing exact strings and values.
 * The log test collects lines through a subscriber whose subscription lasts as long as the object
 * returned by Log::Subscribe, so block scope decides which lines it receives.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace Demo {
// Dark (10) stands before Light (5), so the EnumValues check below tells declaration order from
// numeric order.
enum class Shade : int32_t { None = 0, Dark = 10, Light = 5 };
}
ENGINE_ENUM_NAMES(Demo::Shade, "Shade", {Demo::Shade::None, "None"}, {Demo::Shade::Dark, "Dark"},
                  {Demo::Shade::Light, "Light"})

TEST(Format, PositionalPlaceholdersAndDefaultNumberText) {
    EXPECT_EQ(Format("{1} before {0}", "a", 2), "2 before a");
    EXPECT_EQ(Format("{0}", 0.857375f), "0.857375");
    EXPECT_EQ(Format("{0}", 0.9025f), "0.9025");
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");
    EXPECT_EQ(Format("{0}", 3.0f), "3");
    // Seven significant digits, not the shortest text that reads back as the same float, which
    // would be 0.33333334.
    EXPECT_EQ(ToText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(Format("{0}", true), "True");
    EXPECT_THROW((void)Format("{0} {1}", 1), FormatException);
}

TEST(EnumNames, NamesValuesAndUnnamed) {
    EXPECT_EQ(EnumTypeName<Demo::Shade>(), "Shade");
    EXPECT_EQ(EnumName(Demo::Shade::Dark), "Dark");
    // A value with no registered name falls back to its number as text.
    EXPECT_EQ(EnumName(static_cast<Demo::Shade>(77)), "77");
    EXPECT_EQ(EnumValues<Demo::Shade>(),
              (std::vector<Demo::Shade>{Demo::Shade::None, Demo::Shade::Dark, Demo::Shade::Light}));
}

TEST(Log, SubscribersGetEveryLineAndAFailingOneBreaksNothing) {
    engine::testing::Harness h;
    std::vector<std::pair<std::string, LogType>> got;
    // Subscribed first and held to the end of the test, so it throws on each line that the second
    // subscriber must still receive.
    auto bad = Log::Subscribe([](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); });
    {
        auto good = Log::Subscribe([&](const std::string& text, const std::string&, LogType type) {
            got.emplace_back(text, type);
        });
        Log::Info("one");
        Log::Warning("two");
        Log::Error("three");
        Log::Exception(ArgumentException("four"));
    }
    // The inner block has ended and dropped its subscription, so the count below stays at 4, while
    // the harness still records this line.
    Log::Info("after unsubscribe");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1], (std::pair<std::string, LogType>{"two", LogType::Warning}));
    EXPECT_EQ(got[3], (std::pair<std::string, LogType>{"ArgumentException: four", LogType::Exception}));
    EXPECT_TRUE(h.HasLog("after unsubscribe"));
}
