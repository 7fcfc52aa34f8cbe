#pragma once
// Comparisons under the deity ranking, and random draws of deities. InvalidDefault equals and
// beats nothing, itself included.
#include "game/Mechanics/Manners/Deities.h"

#include <vector>

namespace Kestrane::Mechanics::Manners {

class DeitiesExtensions {
public:
    DeitiesExtensions() = delete;

    [[nodiscard]] static bool IsValid(Deities d) noexcept { return d != Deities::InvalidDefault; }
    [[nodiscard]] static bool NotValid(Deities d) noexcept { return d == Deities::InvalidDefault; }
    [[nodiscard]] static bool IsEqualTo(Deities d, Deities other) noexcept { return IsValid(d) && d == other; }
    [[nodiscard]] static bool NotEqualTo(Deities d, Deities other) noexcept { return !IsEqualTo(d, other); }
    [[nodiscard]] static bool IsGreaterThan(Deities d, Deities other) noexcept;
    [[nodiscard]] static bool IsLesserThan(Deities d, Deities other) noexcept;
    [[nodiscard]] static bool IsGreaterThanOrEqualTo(Deities d, Deities other) noexcept {
        return IsEqualTo(d, other) || IsGreaterThan(d, other);
    }
    [[nodiscard]] static bool IsLesserThanOrEqualTo(Deities d, Deities other) noexcept {
        return IsEqualTo(d, other) || IsLesserThan(d, other);
    }

    // The valid deities in ascending value order less the exclusions; throws
    // IndexOutOfRangeException when none is left.
    [[nodiscard]] static std::vector<Deities> GetAllGodTypes(const std::vector<Deities>& exclusions);
    // One uniform draw from GetAllGodTypes(exclusions); the receiver is not used.
    [[nodiscard]] static Deities GetRandom(Deities d, const std::vector<Deities>& exclusions = {});
};

} // namespace Kestrane::Mechanics::Manners
