#pragma once
// Wall clocks: UTC and local time of day, replaceable by tests. Unaffected by the game's time scale.
// A replaced source or offset belongs to the current world and goes with it.

#include <functional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    Clock() = delete;  // static only

    // Now, as Utc, to the tick.
    [[nodiscard]] static DateTime UtcNow();
    // Now, as Local: UtcNow() moved by the local offset unless a local source is set.
    [[nodiscard]] static DateTime LocalNow();

    // Replace the clocks (tests). The kind of what a source returns is set to Utc / Local.
    static void SetUtcSource(std::function<DateTime()> source);
    static void SetLocalSource(std::function<DateTime()> source);
    // Back to the system clocks and the C library's local offset.
    static void ResetSources();

    // Minutes east of UTC of the local time zone at the instant UtcNow(), from the C library
    // unless a test has fixed it.
    [[nodiscard]] static int LocalOffsetMinutes();
    // The same at a given instant (its ticks read as UTC), so daylight saving applies.
    [[nodiscard]] static int LocalOffsetMinutesAt(const DateTime& utc);
    // Fix the local offset (tests); ResetSources or ResetLocalOffset undoes it.
    static void SetLocalOffsetMinutes(int minutes);
    static void ResetLocalOffset();
};

}  // namespace engine
