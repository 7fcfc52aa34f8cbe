/*
 * Answers what time it is from sources held per world, falling back to the system clock and
 * localtime_r. Without a local source, LocalNow takes UtcNow through DateTime::ToLocalTime, which
 * comes back to LocalOffsetMinutesAt, so a replaced UTC source or a fixed offset moves local time
 * as well.
 */
#include "engine/core/Clock.h"

#include "engine/core/WorldContext.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {
namespace {

struct Sources {
    std::function<DateTime()> utc;
    std::function<DateTime()> local;
    std::optional<int> offsetMinutes;
};

// Replaced sources belong to the world that set them.
Sources& State() { return WorldState<Sources>(); }

}  // namespace

DateTime Clock::UtcNow() {
    Sources& s = State();
    if (s.utc) {
        DateTime t = s.utc();
        t.Kind = DateTimeKind::Utc;
        return t;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so one second of 1,000,000,000 ns becomes 10,000,000 ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return {DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc};
}

DateTime Clock::LocalNow() {
    Sources& s = State();
    if (s.local) {
        DateTime t = s.local();
        t.Kind = DateTimeKind::Local;
        return t;
    }
    return UtcNow().ToLocalTime();
}

void Clock::SetUtcSource(std::function<DateTime()> source) { State().utc = std::move(source); }

void Clock::SetLocalSource(std::function<DateTime()> source) { State().local = std::move(source); }

void Clock::ResetSources() {
    Sources& s = State();
    s.utc = nullptr;
    s.local = nullptr;
    s.offsetMinutes.reset();
}

int Clock::LocalOffsetMinutes() { return LocalOffsetMinutesAt(UtcNow()); }

int Clock::LocalOffsetMinutesAt(const DateTime& utc) {
    Sources& s = State();
    if (s.offsetMinutes) return *s.offsetMinutes;
    const int64_t unixSeconds = (utc.Ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // If the C library cannot convert the time, the offset is 0 and local time equals UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    // tm_gmtoff counts seconds east of UTC with daylight saving included: 7200 gives 120.
    return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::SetLocalOffsetMinutes(int minutes) { State().offsetMinutes = minutes; }

void Clock::ResetLocalOffset() { State().offsetMinutes.reset(); }

}  // namespace engine
