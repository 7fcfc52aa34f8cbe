#include "library/Runtime/Persist/StoredIncrementer.h"

#include "engine/core/Exceptions.h"
#include "library/Runtime/Persist/PersistentStorage.h"

#include <cstdint>

namespace Quintaro::Persist {

int StoredIncrementer::GetNextValue(std::string_view key, int maxValue) {
    if (maxValue <= 0) throw engine::ArgumentOutOfRangeException("maxValue must be positive.");
    int64_t stored = PersistentStorage::Load(key, BoxedInt(0)).Value;
    // Wide arithmetic and a non-negative remainder: the result is always in 0..maxValue-1.
    int64_t next = (stored + 1) % maxValue;
    if (next < 0) next += maxValue;
    PersistentStorage::Save(key, BoxedInt(static_cast<int32_t>(next)));
    return static_cast<int>(next);
}

} // namespace Quintaro::Persist
