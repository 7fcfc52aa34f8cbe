/*
 * Converts tick counts to and from calendar fields, Unix milliseconds, UTC or local time, and
 * round-trip text. Calendar work passes through day numbers counted from 1970, which kDaysTo1970
 * shifts to the year 1 origin of the ticks. Local conversions ask Clock for the offset, so an
 * offset fixed for the current world applies here too. Arithmetic that leaves the supported years
 * throws std::out_of_range, while bad parts or text throw std::invalid_argument.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
    // negative years: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The month index runs from March = 0, and (153 * index + 2) / 5 is the number of days before
    // that month: April gives 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. That date has era 4 and doe
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the last day of an era, 146096
    // - 100 + 4 - 1 = 145999 gives year 399, where plain division would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that counting from March took away.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

constexpr int64_t kDaysTo1970 = 719162;  // days from 0001-01-01 to 1970-01-01
// Ties the constant to the algorithm, so a change to either that breaks the match fails to
// compile.
static_assert(-DaysFromCivil(1, 1, 1) == kDaysTo1970);

constexpr bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(int y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be within 1..12, since it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

Civil DateOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - kDaysTo1970); }

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime outside years 1 to 9999");
    return ticks;
}

int64_t RoundToTicks(double amount, double ticksPerUnit) {
    const double t = std::round(amount * ticksPerUnit);
    // The comparison is negated so that NaN, which fails every ordering test, is refused too. The
    // limit also keeps the cast to int64_t in range.
    if (!(std::fabs(t) <= static_cast<double>(DateTime::MaxTicks))) throw std::out_of_range("DateTime offset out of range");
    return static_cast<int64_t>(t);
}

// Offset of local wall time given as local ticks: the zone's offset is looked up at the UTC
// instant, found by one refinement step (enough away from the hour a clock change skips).
int LocalOffsetForLocalTicks(int64_t localTicks) {
    // The first lookup reads local ticks as if they were UTC, which can land on the wrong side of
    // a clock change. If a zone goes from -300 to -240 at 07:00 UTC, local 03:30 that day first
    // finds -300; the second lookup, at 08:30 UTC, finds -240.
    const int first = Clock::LocalOffsetMinutesAt({localTicks, DateTimeKind::Utc});
    return Clock::LocalOffsetMinutesAt({localTicks - first * DateTime::TicksPerMinute, DateTimeKind::Utc});
}

[[noreturn]] void Malformed(std::string_view text, const char* why) {
    throw std::invalid_argument("Malformed round-trip date-time \"" + std::string(text) + "\": " + why);
}

}  // namespace

std::string ToString(DateTimeKind kind) { return EnumName(kind); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    constexpr int64_t kMaxMs = (MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
    constexpr int64_t kMinMs = -UnixEpochTicks / TicksPerMillisecond;
    // Checked before multiplying, so the product below cannot overflow.
    if (milliseconds < kMinMs || milliseconds > kMaxMs) throw std::out_of_range("Unix milliseconds outside years 1 to 9999");
    return {UnixEpochTicks + milliseconds * TicksPerMillisecond, kind};
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Only Local is converted here, because ToUniversalTime would treat Unspecified as local as
    // well.
    const int64_t utcTicks = Kind == DateTimeKind::Local ? ToUniversalTime().Ticks : Ticks;
    // One tick before 1970 gives rel = -1 and a result of -1 ms; plain division would give 0.
    const int64_t rel = utcTicks - UnixEpochTicks;
    // Floor, so instants before 1970 do not round towards the epoch.
    return rel >= 0 ? rel / TicksPerMillisecond : -((-rel + TicksPerMillisecond - 1) / TicksPerMillisecond);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    if (year < 1 || year > 9999) throw std::invalid_argument("DateTime year " + std::to_string(year) + " is outside 1..9999");
    if (month < 1 || month > 12) throw std::invalid_argument("DateTime month " + std::to_string(month) + " is outside 1..12");
    // Relies on the month check above, since DaysInMonth does not check its argument.
    if (day < 1 || day > DaysInMonth(year, month))
        throw std::invalid_argument("DateTime day " + std::to_string(day) + " does not exist in " + std::to_string(year) +
                                    "-" + std::to_string(month));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("DateTime time of day " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                    std::to_string(second) + " is out of range");
    if (millisecond < 0 || millisecond > 999)
        throw std::invalid_argument("DateTime millisecond " + std::to_string(millisecond) + " is outside 0..999");
    const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    const int64_t ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
                          millisecond * TicksPerMillisecond;
    return {ticks, kind};
}

int DateTime::Year() const noexcept { return DateOf(Ticks).year; }
int DateTime::Month() const noexcept { return DateOf(Ticks).month; }
int DateTime::Day() const noexcept { return DateOf(Ticks).day; }
// Tick 0 is a midnight, so the remainder of whole hours by 24 is the hour of the day; the other
// time fields work the same way.
int DateTime::Hour() const noexcept { return static_cast<int>(Ticks / TicksPerHour % 24); }
int DateTime::Minute() const noexcept { return static_cast<int>(Ticks / TicksPerMinute % 60); }
int DateTime::Second() const noexcept { return static_cast<int>(Ticks / TicksPerSecond % 60); }
int DateTime::Millisecond() const noexcept { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const noexcept { return static_cast<int>((Ticks / TicksPerDay + 1) % 7); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left instead of adding first, so a huge positive amount is refused
    // before the sum could overflow.
    if ((ticks > 0 && Ticks > MaxTicks - ticks) || (ticks < 0 && Ticks < -ticks))
        throw std::out_of_range("DateTime outside years 1 to 9999");
    return {Ticks + ticks, Kind};
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(RoundToTicks(milliseconds, static_cast<double>(TicksPerMillisecond)));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(RoundToTicks(seconds, static_cast<double>(TicksPerSecond)));
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind == DateTimeKind::Utc) return *this;
    const int offset = LocalOffsetForLocalTicks(Ticks);
    // Near either end of the range the offset alone can push the result out, hence the check.
    return {CheckedTicks(Ticks - offset * TicksPerMinute), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (Kind == DateTimeKind::Local) return *this;
    // These ticks already count as UTC, so one lookup is enough, unlike in ToUniversalTime.
    const int offset = Clock::LocalOffsetMinutesAt({Ticks, DateTimeKind::Utc});
    return {CheckedTicks(Ticks + offset * TicksPerMinute), DateTimeKind::Local};
}

std::string DateTime::ToRoundTripString() const {
    const Civil c = DateOf(Ticks);
    char buf[48];
    // The fraction is padded to seven digits, one per tick place, so 5 ticks print as ".0000005"
    // and parse back exactly.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, Hour(), Minute(),
                  Second(), static_cast<long long>(Ticks % TicksPerSecond));
    std::string text = buf;
    if (Kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (Kind == DateTimeKind::Local) {
        const int offset = LocalOffsetForLocalTicks(Ticks);
        // The sign is split off first because / and % would both carry it: -210 prints as
        // "-03:30".
        const int a = offset < 0 ? -offset : offset;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', a / 60, a % 60);
        text += buf;
    }
    return text;
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    size_t pos = 0;
    // Both helpers advance the shared pos, so the calls below must follow the order of the text.
    // Malformed does not return, so parsing ends at the first mismatch.
    auto digits = [&](size_t count, const char* what) {
        int v = 0;
        for (size_t i = 0; i < count; ++i, ++pos) {
            if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') Malformed(text, what);
            v = v * 10 + (text[pos] - '0');
        }
        return v;
    };
    auto expect = [&](char ch, const char* what) {
        if (pos >= text.size() || text[pos] != ch) Malformed(text, what);
        ++pos;
    };

    const int year = digits(4, "expected a four-digit year");
    expect('-', "expected '-' after the year");
    const int month = digits(2, "expected a two-digit month");
    expect('-', "expected '-' after the month");
    const int day = digits(2, "expected a two-digit day");
    expect('T', "expected 'T' between date and time");
    const int hour = digits(2, "expected a two-digit hour");
    expect(':', "expected ':' after the hour");
    const int minute = digits(2, "expected two-digit minutes");
    expect(':', "expected ':' after the minutes");
    const int second = digits(2, "expected two-digit seconds");

    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int count = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++count > 7) Malformed(text, "more than seven fraction digits");
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
        }
        if (count == 0) Malformed(text, "expected fraction digits after '.'");
        // Scales a short fraction up to ticks: ".25" reads as 25 and becomes 2,500,000.
        for (; count < 7; ++count) fraction *= 10;
    }

    DateTime result;
    // Range errors from FromParts are thrown again with the whole text in the message.
    try {
        result = FromParts(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified);
    } catch (const std::invalid_argument& e) {
        Malformed(text, e.what());
    }
    // The fraction is below one second, so even the last second of 9999 stays within MaxTicks.
    result.Ticks += fraction;

    if (pos == text.size()) return result;
    if (text[pos] == 'Z') {
        ++pos;
        if (pos != text.size()) Malformed(text, "unexpected text after 'Z'");
        result.Kind = DateTimeKind::Utc;
        return result;
    }
    if (text[pos] != '+' && text[pos] != '-') Malformed(text, "expected 'Z', an offset or the end");
    // The sign is kept apart from the hours, so "-00:30" does not lose it.
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    const int offHours = digits(2, "expected two-digit offset hours");
    expect(':', "expected ':' in the offset");
    const int offMinutes = digits(2, "expected two-digit offset minutes");
    if (pos != text.size()) Malformed(text, "unexpected text after the offset");
    if (offHours > 14 || offMinutes > 59) Malformed(text, "offset out of range");
    // The instant the text names, then as local time here (the same ticks when the offsets agree).
    const int64_t utcTicks = result.Ticks - sign * (offHours * TicksPerHour + offMinutes * TicksPerMinute);
    if (utcTicks < 0 || utcTicks > MaxTicks) Malformed(text, "the instant is outside years 1 to 9999");
    // For example, 12:00 with "+02:00" is 10:00 UTC, and where the local offset is -240 the result
    // is 06:00 Local. The offset written in the text is not kept.
    const int localOffset = Clock::LocalOffsetMinutesAt({utcTicks, DateTimeKind::Utc});
    const int64_t localTicks = utcTicks + localOffset * TicksPerMinute;
    if (localTicks < 0 || localTicks > MaxTicks) Malformed(text, "the local time is outside years 1 to 9999");
    return {localTicks, DateTimeKind::Local};
}

}  // namespace engine
