/*
 * Checks how DateTime converts between calendar parts, ticks, Unix milliseconds and round-trip
 * text, how it does arithmetic, and which input it refuses. A value is a tick count with a Kind.
 * Local values hold wall time and need Clock's offset to name an instant, so the fixture sets that
 * offset before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;

class DateTimeTest : public ::testing::Test {
protected:
    // A fixed offset of two hours makes the local results independent of the machine's time zone.
    void SetUp() override { Clock::SetLocalOffsetMinutes(120); }
    void TearDown() override { Clock::ResetSources(); }
};

TEST_F(DateTimeTest, PartsAndUnixMilliseconds) {
    const DateTime d = DateTime::FromParts(2024, 2, 29, 23, 59, 58, 987, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 987);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.ToUnixMilliseconds(), 1709251198987);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709251198987), d);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).Ticks, DateTime::UnixEpochTicks);
    // One millisecond before the epoch: negative values are valid and survive the round trip.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks, 0);
    // A millisecond is 10000 ticks, so .999 plus 9999 ticks is the last tick that can be
    // represented.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks, DateTime::MaxTicks);

    // Local ticks are wall time; the instant is 2 h earlier in UTC here.
    const DateTime local = DateTime::FromParts(1970, 1, 1, 2, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToUnixMilliseconds(), 0);
    EXPECT_EQ(local.ToUniversalTime().Hour(), 0);

    // A leap day in a common year, month 13, year 0 and April 31 are refused, not rolled over into
    // a neighbouring date.
    for (auto [y, m, day] : {std::tuple{2023, 2, 29}, {2024, 13, 1}, {0, 1, 1}, {2024, 4, 31}})
        EXPECT_THROW((void)DateTime::FromParts(y, m, day), std::invalid_argument) << y << "-" << m << "-" << day;
    EXPECT_THROW((void)DateTime::FromParts(2024, 1, 1, 24), std::invalid_argument);
    EXPECT_THROW((void)DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1000), std::invalid_argument);
}

TEST_F(DateTimeTest, ArithmeticAndComparison) {
    const DateTime a = DateTime::FromParts(2024, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // 59.5 s plus 0.75 s is 60.25 s, which carries through every larger part into 2025 and leaves
    // 250 ms.
    const DateTime b = a.AddSeconds(0.75);
    EXPECT_EQ(b.Year(), 2025);
    EXPECT_EQ(b.Millisecond(), 250);
    EXPECT_DOUBLE_EQ(b - a, 0.75);
    EXPECT_DOUBLE_EQ(a - b, -0.75);
    // The half millisecond is kept: 1.5 times 10000 ticks.
    EXPECT_EQ(a.AddMilliseconds(1.5).Ticks - a.Ticks, 15000);
    EXPECT_EQ(b.Kind, DateTimeKind::Utc);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.AddSeconds(-3600).Hour(), 22);
    // A default value sits at tick 0, so a step back leaves the range; both ends throw and do not
    // wrap.
    EXPECT_THROW((void)DateTime{}.AddSeconds(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime{DateTime::MaxTicks}.AddMilliseconds(1), std::out_of_range);
}

TEST_F(DateTimeTest, RoundTripTextKeepsInstantFractionAndKind) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The suffix carries the kind: Z for Utc, none for Unspecified, the offset for Local. The
    // fraction is written with seven digits, one per tick, so 10 ms becomes .0100000.
    const Case cases[] = {
        {DateTime::FromParts(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc).AddTicks(1234567), "2024-03-05T07:08:09.1234567Z"},
        {DateTime::FromParts(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified), "0001-01-01T00:00:00.0000000"},
        {DateTime::FromParts(2024, 3, 5, 7, 8, 9, 10, DateTimeKind::Local), "2024-03-05T07:08:09.0100000+02:00"},
        {DateTime{DateTime::MaxTicks, DateTimeKind::Utc}, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        const DateTime back = DateTime::ParseRoundTrip(c.text);
        EXPECT_EQ(back.Ticks, c.value.Ticks) << c.text;
        EXPECT_EQ(back.Kind, c.value.Kind) << c.text;
    }
    // -330 minutes is five and a half hours behind UTC, written as -05:30.
    Clock::SetLocalOffsetMinutes(-330);
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local).ToRoundTripString(),
              "2024-01-01T00:00:00.0000000-05:30");
    // Another zone's offset names the same instant, read back as local time here (-05:30).
    const DateTime moved = DateTime::ParseRoundTrip("2024-01-01T12:00:00.0000000+01:00");
    // 12:00 at +01:00 is 11:00 UTC, and 5 h 30 min less is 05:30 local.
    EXPECT_EQ(moved.Kind, DateTimeKind::Local);
    EXPECT_EQ(moved.Hour(), 5);
    EXPECT_EQ(moved.Minute(), 30);
    // Fewer fraction digits are accepted.
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-01-01T00:00:00.5Z").Millisecond(), 500);
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-01-01T00:00:00Z").Kind, DateTimeKind::Utc);
}

TEST_F(DateTimeTest, ParseRejectsMalformedText) {
    // Mixes wrong shapes, such as a lone dot, eight fraction digits or an offset without a colon,
    // with fields out of range. The last entry is well formed, but its instant falls half an hour
    // before year 1.
    const char* bad[] = {
        "",
        "yesterday",
        "2024-03-05",
        "2024-03-05 07:08:09.1234567Z",
        "2024-3-05T07:08:09Z",
        "2024-02-30T00:00:00Z",
        "2024-03-05T24:00:00Z",
        "2024-03-05T07:60:00Z",
        "2024-03-05T07:08:09.Z",
        "2024-03-05T07:08:09.12345678Z",
        "2024-03-05T07:08:09.1234567ZZ",
        "2024-03-05T07:08:09.1234567+0200",
        "2024-03-05T07:08:09.1234567+15:00",
        "2024-03-05T07:08:09.1234567 ",
        "0000-01-01T00:00:00Z",
        "0001-01-01T00:30:00+01:00",
    };
    // Even that last entry must give invalid_argument, not the out_of_range that arithmetic
    // throws.
    for (const char* text : bad) EXPECT_THROW((void)DateTime::ParseRoundTrip(text), std::invalid_argument) << text;
}
