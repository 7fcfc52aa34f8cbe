#pragma once
// A version stored as its text, {"EncodedValue": "1.2.3"}.
#include "engine/core/Version.h"
#include "library/Runtime/Persist/BoxedJson.h"

#include <string>
#include <string_view>

namespace Quintaro::Persist {

class BoxedVersion {
public:
    std::string EncodedValue;

    BoxedVersion() = default;
    explicit BoxedVersion(const engine::Version& value) { SetValue(value); }
    // Parses the text and keeps the parsed version's own text ("1.02" is kept as "1.2");
    // throws FormatException on a malformed version.
    explicit BoxedVersion(std::string_view text) { SetValue(engine::Version::Parse(text)); }

    // Throws FormatException when the text is no version.
    [[nodiscard]] engine::Version Value() const { return engine::Version::Parse(EncodedValue); }
    void SetValue(const engine::Version& value) { EncodedValue = value.ToString(); }

    bool operator==(const BoxedVersion&) const = default;
};

inline void to_json(nlohmann::json& j, const BoxedVersion& b) { j = nlohmann::json{{"EncodedValue", b.EncodedValue}}; }
inline void from_json(const nlohmann::json& j, BoxedVersion& b) { b.EncodedValue = detail::ReadString(j, "EncodedValue"); }

} // namespace Quintaro::Persist
