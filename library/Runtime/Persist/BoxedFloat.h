/*
 * Wraps a float as a one-member JSON object, with the conversions nlohmann looks up beside the
 * type.
 */
#pragma once
// A single-precision float stored as {"Value": 0.5}.
#include "library/Runtime/Persist/BoxedJson.h"

namespace Quintaro::Persist {

struct BoxedFloat {
    float Value = 0.0f;

    BoxedFloat() = default;
    explicit BoxedFloat(float value) : Value(value) {}
    // Follows float comparison, so a record holding NaN does not equal itself.
    bool operator==(const BoxedFloat&) const = default;
};

inline void to_json(nlohmann::json& j, const BoxedFloat& b) { j = nlohmann::json{{"Value", b.Value}}; }
// A whole number such as 1 is accepted and read as 1.0.
inline void from_json(const nlohmann::json& j, BoxedFloat& b) { b.Value = detail::ReadFloat(j, "Value"); }

} // namespace Quintaro::Persist
