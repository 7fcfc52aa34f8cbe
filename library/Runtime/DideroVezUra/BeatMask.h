#pragma once
// Picks beats out of a repeating cycle: bit n of Pattern selects beat n of a cycle of Length
// beats. Masks have no equality of their own; holders that group by mask group by object.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::DideroVezUra {

class BeatMask {
public:
    enum class PatternBeats : int32_t {
        None = 0,
        Beat1 = 1 << 0,
        Beat2 = 1 << 1,
        Beat3 = 1 << 2,
        Beat4 = 1 << 3,
        Beat5 = 1 << 4,
        Beat6 = 1 << 5,
        Beat7 = 1 << 6,
        Beat8 = 1 << 7,
        Beat9 = 1 << 8,
        Beat10 = 1 << 9,
        Beat11 = 1 << 10,
        Beat12 = 1 << 11,
        Beat13 = 1 << 12,
        Beat14 = 1 << 13,
        Beat15 = 1 << 14,
        Beat16 = 1 << 15,
    };

    // Lengths in beats, whatever the names say.
    enum class PatternSizes : int32_t {
        FourBars = 4,
        EightBars = 8,
        TwelveBars = 12,
        SixteenBars = 16,
        TwentyFourBars = 24,
        ThirtyTwoBars = 32,
    };

    // Plain construction gives Pattern 0 and Length 0 (a 32-beat cycle over the whole pattern).
    PatternBeats Pattern = PatternBeats::None;
    PatternSizes Length = static_cast<PatternSizes>(0);

    BeatMask() = default;
    BeatMask(PatternBeats pattern, PatternSizes length) : Pattern(pattern), Length(length) {}

    // A new mask on every call: all 32 bits over 4 beats.
    [[nodiscard]] static BeatMask All() { return BeatMask(static_cast<PatternBeats>(-1), PatternSizes::FourBars); }
    // A new mask on every call: no beat over 4 beats.
    [[nodiscard]] static BeatMask None() { return BeatMask(PatternBeats::None, PatternSizes::FourBars); }

    // Whether beat number beatCount (counted from 0 since the last restart) is selected.
    [[nodiscard]] bool Selects(int beatCount) const noexcept;
};

[[nodiscard]] constexpr BeatMask::PatternBeats operator|(BeatMask::PatternBeats a, BeatMask::PatternBeats b) noexcept {
    return static_cast<BeatMask::PatternBeats>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr BeatMask::PatternBeats operator&(BeatMask::PatternBeats a, BeatMask::PatternBeats b) noexcept {
    return static_cast<BeatMask::PatternBeats>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

} // namespace Quintaro::DideroVezUra

ENGINE_ENUM_NAMES(Quintaro::DideroVezUra::BeatMask::PatternBeats, "PatternBeats",
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::None, "None"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat1, "Beat1"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat2, "Beat2"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat3, "Beat3"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat4, "Beat4"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat5, "Beat5"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat6, "Beat6"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat7, "Beat7"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat8, "Beat8"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat9, "Beat9"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat10, "Beat10"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat11, "Beat11"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat12, "Beat12"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat13, "Beat13"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat14, "Beat14"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat15, "Beat15"},
                  {Quintaro::DideroVezUra::BeatMask::PatternBeats::Beat16, "Beat16"})

ENGINE_ENUM_NAMES(Quintaro::DideroVezUra::BeatMask::PatternSizes, "PatternSizes",
                  {Quintaro::DideroVezUra::BeatMask::PatternSizes::FourBars, "FourBars"},
                  {Quintaro::DideroVezUra::BeatMask::PatternSizes::EightBars, "EightBars"},
                  {Quintaro::DideroVezUra::BeatMask::PatternSizes::TwelveBars, "TwelveBars"},
                  {Quintaro::DideroVezUra::BeatMask::PatternSizes::SixteenBars, "SixteenBars"},
                  {Quintaro::DideroVezUra::BeatMask::PatternSizes::TwentyFourBars, "TwentyFourBars"},
                  {Quintaro::DideroVezUra::BeatMask::PatternSizes::ThirtyTwoBars, "ThirtyTwoBars"})
