#include "library/Runtime/DideroVezUra/BeatMask.h"

namespace Quintaro::DideroVezUra {

bool BeatMask::Selects(int beatCount) const noexcept {
    const int length = static_cast<int>(Length);
    // Length 0 (never sized) reads the whole 32-bit pattern as the cycle.
    const int k = length == 0 ? beatCount : beatCount % length;
    const uint32_t bits = static_cast<uint32_t>(Pattern);
    return ((bits >> (static_cast<uint32_t>(k) & 31u)) & 1u) != 0;
}

} // namespace Quintaro::DideroVezUra
