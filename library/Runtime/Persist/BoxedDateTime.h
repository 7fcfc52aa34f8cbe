#pragma once
// A date-time stored as its round-trip text, {"EncodedValue": "2026-01-01T12:00:00.0000000Z"}:
// fractional seconds and the offset survive.
#include "engine/core/DateTime.h"
#include "library/Runtime/Persist/BoxedJson.h"

#include <string>

namespace Quintaro::Persist {

class BoxedDateTime {
public:
    static constexpr const char* ENCODING_FORMAT = "O";

    std::string EncodedValue;

    BoxedDateTime() = default;
    explicit BoxedDateTime(const engine::DateTime& value) { SetValue(value); }

    // Throws FormatException when the text is no round-trip date-time.
    [[nodiscard]] engine::DateTime Value() const;
    void SetValue(const engine::DateTime& value) { EncodedValue = value.ToRoundTripString(); }

    bool operator==(const BoxedDateTime&) const = default;
};

inline void to_json(nlohmann::json& j, const BoxedDateTime& b) { j = nlohmann::json{{"EncodedValue", b.EncodedValue}}; }
inline void from_json(const nlohmann::json& j, BoxedDateTime& b) { b.EncodedValue = detail::ReadString(j, "EncodedValue"); }

} // namespace Quintaro::Persist
