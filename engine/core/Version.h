#pragma once
// A version number of two to four non-negative parts (major.minor[.build[.revision]]). Parts
// that were not given are -1 and are left out of the text form.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    Version() = default;
    Version(int major, int minor) : Major(major), Minor(minor) {}
    Version(int major, int minor, int build) : Major(major), Minor(minor), Build(build) {}
    Version(int major, int minor, int build, int revision)
        : Major(major), Minor(minor), Build(build), Revision(revision) {}

    // "1.2", "2.0.0", "1.2.3.4".
    [[nodiscard]] std::string ToString() const;
    // Two to four dot-separated decimal parts, each 0..2147483647 (blanks around a part are
    // allowed; "1.02" reads as 1.2). Throws FormatException otherwise.
    [[nodiscard]] static Version Parse(std::string_view text);
    [[nodiscard]] static std::optional<Version> TryParse(std::string_view text);

    auto operator<=>(const Version&) const = default;
};

} // namespace engine
