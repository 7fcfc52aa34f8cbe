/*
 * Ranks deities by their distance around a ring of five values and draws random ones from a
 * filtered list. GetRandom relies on GetAllGodTypes for both the filtering and the empty check.
 */
#include "game/Mechanics/Manners/DeitiesExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Kestrane::Mechanics::Manners {

namespace {
constexpr int kDeityCount = 5;
}

bool DeitiesExtensions::IsGreaterThan(Deities d, Deities other) noexcept {
    if (NotValid(d) || IsEqualTo(d, other) || NotValid(other)) return false;
    const int a = static_cast<int>(d);
    const int b = static_cast<int>(other);
    if (b < 1 || b > kDeityCount) return false;
    // How far other lies after d in the cycle 1..5.
    const int ahead = ((b - a) % kDeityCount + kDeityCount) % kDeityCount;
    // For d = 4 and other = 1, b - a is -3; % keeps the sign, and adding 5 gives 2, a win. Against
    // 2 the distance is 3, a loss.
    return ahead == 1 || ahead == 2;
}

bool DeitiesExtensions::IsLesserThan(Deities d, Deities other) noexcept {
    if (NotValid(d) || IsEqualTo(d, other)) return false;
    // Two different deities in 1..5 that are not 1 or 2 apart are 3 or 4 apart, which is a loss.
    return !IsGreaterThan(d, other);
}

std::vector<Deities> DeitiesExtensions::GetAllGodTypes(const std::vector<Deities>& exclusions) {
    std::vector<Deities> all;
    for (int v = 1; v <= kDeityCount; ++v) {
        const auto d = static_cast<Deities>(v);
        if (std::find(exclusions.begin(), exclusions.end(), d) == exclusions.end()) all.push_back(d);
    }
    if (all.empty()) throw engine::IndexOutOfRangeException("Unable to chose a valid random GodTypes");
    return all;
}

Deities DeitiesExtensions::GetRandom(Deities /*d*/, const std::vector<Deities>& exclusions) {
    const std::vector<Deities> all = GetAllGodTypes(exclusions);
    // The list has at least one entry here, because GetAllGodTypes throws otherwise.
    return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

} // namespace Kestrane::Mechanics::Manners
