#pragma once
// Percent-escaping for one URL path segment (or query value): everything but the unreserved
// characters A-Z a-z 0-9 - . _ ~ becomes %XX, so "/" "?" "#" and blanks cannot change the path.
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string EscapePathSegment(std::string_view text);

} // namespace engine
