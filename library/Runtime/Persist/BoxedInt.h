/*
 * Wraps a 32-bit integer as a one-member JSON object, with the conversions nlohmann looks up
 * beside the type.
 */
#pragma once
// A 32-bit integer stored as {"Value": 7}.
#include "library/Runtime/Persist/BoxedJson.h"

namespace Quintaro::Persist {

struct BoxedInt {
    int32_t Value = 0;

    BoxedInt() = default;
    explicit BoxedInt(int32_t value) : Value(value) {}
    bool operator==(const BoxedInt&) const = default;
};

inline void to_json(nlohmann::json& j, const BoxedInt& b) { j = nlohmann::json{{"Value", b.Value}}; }
// Both 7.0 and 3000000000 throw: the first is a floating-point number in JSON, the second does not
// fit 32 bits.
inline void from_json(const nlohmann::json& j, BoxedInt& b) { b.Value = detail::ReadInt(j, "Value"); }

} // namespace Quintaro::Persist
