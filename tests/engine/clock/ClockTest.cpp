/*
 * Compares Clock with the system clock, then replaces its UTC source, local source and offset.
 * These are static state shared by the whole process, so the fixture resets them after each test
 * to keep a fixed time from reaching the next one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::ResetSources(); }
};

TEST_F(ClockTest, SystemClocksAreNowWithSubSecondPrecision) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const DateTime utc = Clock::UtcNow();
    EXPECT_EQ(utc.Kind, DateTimeKind::Utc);
    EXPECT_NEAR(static_cast<double>(utc.ToUnixMilliseconds()), static_cast<double>(ms), 1000.0);
    EXPECT_NE(utc.Ticks % DateTime::TicksPerSecond, 0);  // 1 in 10^7 chance of a false failure
    const DateTime local = Clock::LocalNow();
    EXPECT_EQ(local.Kind, DateTimeKind::Local);
    // The difference is in seconds of wall time, so an offset of 120 minutes would give 7200.
    EXPECT_NEAR(local - utc, Clock::LocalOffsetMinutes() * 60.0, 1.0);
}

TEST_F(ClockTest, SourcesAndOffsetCanBeReplacedAndReset) {
    const DateTime fixed = DateTime::FromParts(2030, 6, 1, 12, 0, 0, 250, DateTimeKind::Unspecified);
    // The source refers to a local variable, so it must be reset before anything calls it after
    // this test.
    Clock::SetUtcSource([&] { return fixed; });
    Clock::SetLocalOffsetMinutes(-60);
    EXPECT_EQ(Clock::UtcNow().Ticks, fixed.Ticks);
    // The fixed value is Unspecified; the clock sets the kind itself.
    EXPECT_EQ(Clock::UtcNow().Kind, DateTimeKind::Utc);
    // Without a local source, local time follows the UTC source and the offset.
    EXPECT_EQ(Clock::LocalNow().Hour(), 11);
    EXPECT_EQ(Clock::LocalNow().Millisecond(), 250);
    EXPECT_EQ(Clock::LocalOffsetMinutes(), -60);

    // A local source takes precedence over the UTC source and the offset of -60.
    Clock::SetLocalSource([] { return DateTime::FromParts(2001, 2, 3, 4, 5, 6, 7); });
    EXPECT_EQ(Clock::LocalNow().Year(), 2001);
    EXPECT_EQ(Clock::LocalNow().Kind, DateTimeKind::Local);

    Clock::ResetSources();
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
    EXPECT_NE(Clock::LocalNow().Year(), 2001);
}
