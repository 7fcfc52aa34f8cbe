/*
 * Wraps a bool as a one-member JSON object. nlohmann finds the two free functions by
 * argument-dependent lookup, so they belong in the record's own namespace.
 */
#pragma once
// A bool stored as {"Value": true}.
#include "library/Runtime/Persist/BoxedJson.h"

namespace Quintaro::Persist {

struct BoxedBool {
    bool Value = false;

    BoxedBool() = default;
    explicit BoxedBool(bool value) : Value(value) {}
    bool operator==(const BoxedBool&) const = default;
};

inline void to_json(nlohmann::json& j, const BoxedBool& b) { j = nlohmann::json{{"Value", b.Value}}; }
// A missing or non-boolean member throws before the assignment, leaving b unchanged.
inline void from_json(const nlohmann::json& j, BoxedBool& b) { b.Value = detail::ReadBool(j, "Value"); }

} // namespace Quintaro::Persist
