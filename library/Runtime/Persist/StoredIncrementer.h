#pragma once
// A stored counter that cycles through 0 .. maxValue - 1.
#include <string_view>

namespace Quintaro::Persist {

class StoredIncrementer {
public:
    // The value after the stored one (nothing stored counts as 0), which is stored in its place.
    // maxValue must be positive (ArgumentOutOfRangeException otherwise).
    static int GetNextValue(std::string_view key, int maxValue);
};

} // namespace Quintaro::Persist
