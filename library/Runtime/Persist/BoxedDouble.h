#pragma once
// A double stored as text, {"EncodedValue": "0.1"}, so that no digit is lost on the way.
// The text is the shortest one that reads back as the same double: plain digits for decimal
// exponents -4..14, otherwise "1.5E+20" / "1E-07"; "NaN", "Infinity", "-Infinity".
#include "library/Runtime/Persist/BoxedJson.h"

#include <string>
#include <string_view>

namespace Quintaro::Persist {

class BoxedDouble {
public:
    std::string EncodedValue;

    BoxedDouble() = default;
    explicit BoxedDouble(double value) { SetValue(value); }

    // The text read as a double; 0 when it is not a number.
    [[nodiscard]] double Value() const;
    void SetValue(double value) { EncodedValue = ToText(value); }

    [[nodiscard]] static std::string ToText(double value);

    bool operator==(const BoxedDouble&) const = default;
};

inline void to_json(nlohmann::json& j, const BoxedDouble& b) { j = nlohmann::json{{"EncodedValue", b.EncodedValue}}; }
inline void from_json(const nlohmann::json& j, BoxedDouble& b) { b.EncodedValue = detail::ReadString(j, "EncodedValue"); }

} // namespace Quintaro::Persist
