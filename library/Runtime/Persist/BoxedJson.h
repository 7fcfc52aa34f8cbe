/*
 * Fetches a named member, checks its JSON type and, for integers, its range, then converts it.
 * Failures are thrown as exceptions derived from std::exception, the type PersistentStorage::Load
 * catches to return its fallback.
 */
#pragma once
// Strict readers shared by the boxed records: a member of the wrong type is a read failure
// (the storage then gives the caller's fallback), never a silent conversion.
#include <nlohmann/json.hpp>

#include <stdexcept>

#include <cstdint>
#include <limits>
#include <string>

namespace Quintaro::Persist::detail {

// at() throws when the name is absent or j is not an object, so a missing member fails like one of
// the wrong type.
inline const nlohmann::json& Member(const nlohmann::json& j, const char* name) { return j.at(name); }

inline bool ReadBool(const nlohmann::json& j, const char* name) {
    const auto& v = Member(j, name);
    if (!v.is_boolean()) throw std::invalid_argument(std::string(name) + " is not a boolean");
    return v.get<bool>();
}

inline int32_t ReadInt(const nlohmann::json& j, const char* name) {
    const auto& v = Member(j, name);
    if (!v.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an integer");
    auto wide = v.get<int64_t>();
    // Above the int64_t maximum the conversion to wide wraps: 18446744073709551615 would become -1
    // and pass the 32-bit test below. The unsigned value is therefore tested first.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        throw std::invalid_argument(std::string(name) + " is out of range");
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument(std::string(name) + " is out of range");
    }
    return static_cast<int32_t>(wide);
}

inline float ReadFloat(const nlohmann::json& j, const char* name) {
    const auto& v = Member(j, name);
    if (!v.is_number()) throw std::invalid_argument(std::string(name) + " is not a number");
    // Read as a double and then narrowed, so digits beyond float precision are rounded away.
    return static_cast<float>(v.get<double>());
}

inline std::string ReadString(const nlohmann::json& j, const char* name) {
    const auto& v = Member(j, name);
    if (!v.is_string()) throw std::invalid_argument(std::string(name) + " is not a text");
    return v.get<std::string>();
}

} // namespace Quintaro::Persist::detail
