#pragma once
// A date and time of day as 100 ns ticks since 0001-01-01T00:00:00, with a kind saying whether
// the ticks are UTC, local wall-clock time or unspecified.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

// "Unspecified", "Utc", "Local"; the decimal value for an unnamed one.
[[nodiscard]] std::string ToString(DateTimeKind kind);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::DateTimeKind, "DateTimeKind", {engine::DateTimeKind::Unspecified, "Unspecified"},
                  {engine::DateTimeKind::Utc, "Utc"}, {engine::DateTimeKind::Local, "Local"})

namespace engine {

struct DateTime {
    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31T23:59:59.9999999

    // Milliseconds since 1970-01-01T00:00:00 UTC. Throws std::out_of_range past year 9999.
    [[nodiscard]] static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
    // The instant in milliseconds since the Unix epoch (floored). Local ticks are taken back to
    // UTC with the local offset; unspecified ones are read as UTC.
    [[nodiscard]] int64_t ToUnixMilliseconds() const;
    // Throws std::invalid_argument when a part is out of range (year 1..9999, a real day of the
    // month, hour 0..23, minute and second 0..59, millisecond 0..999).
    [[nodiscard]] static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                            int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] int Year() const noexcept;
    [[nodiscard]] int Month() const noexcept;   // 1..12
    [[nodiscard]] int Day() const noexcept;     // 1..31
    [[nodiscard]] int Hour() const noexcept;    // 0..23
    [[nodiscard]] int Minute() const noexcept;  // 0..59
    [[nodiscard]] int Second() const noexcept;  // 0..59
    [[nodiscard]] int Millisecond() const noexcept;  // 0..999
    [[nodiscard]] int DayOfWeek() const noexcept;    // 0 = Sunday

    // The same kind, moved by the amount (rounded to the nearest tick). Throws std::out_of_range
    // when the result leaves years 1..9999.
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const;
    [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // Local -> UTC with the local offset; Unspecified is taken as local (both give Utc).
    [[nodiscard]] DateTime ToUniversalTime() const;
    // UTC -> local; Unspecified is taken as UTC (both give Local).
    [[nodiscard]] DateTime ToLocalTime() const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" (Utc), the local offset such as "+02:00" (Local) or
    // nothing (Unspecified).
    [[nodiscard]] std::string ToRoundTripString() const;
    // Reads the form above (1 to 7 fraction digits, or none). "Z" gives Utc; an offset gives the
    // same instant as Local time; no suffix gives Unspecified. Throws std::invalid_argument on a
    // malformed text.
    [[nodiscard]] static DateTime ParseRoundTrip(std::string_view text);
};

// Seconds from b to a; the kinds are not looked at.
[[nodiscard]] inline double operator-(const DateTime& a, const DateTime& b) noexcept {
    return static_cast<double>(a.Ticks - b.Ticks) / static_cast<double>(DateTime::TicksPerSecond);
}
// Comparisons look at the ticks only.
[[nodiscard]] inline bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.Ticks == b.Ticks; }
[[nodiscard]] inline std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept {
    return a.Ticks <=> b.Ticks;
}

}  // namespace engine
