#pragma once
// The text of a double exactly as the JSON library's dump writes it (shortest round-trip digits
// by its Grisu2, "1e-05" and "1e+16" past its plain range, ".0" on whole numbers, "null" for
// infinities and NaN), made faster: the short binary fractions that note lists are mostly made
// of with integer arithmetic, everything else by the library's Grisu2 steps in cheaper
// arithmetic (only its table of powers of ten is used).
#include <cstddef>

namespace engine {

// The space JsonNumberText may write into (bytes); the longest text it writes is 24 bytes.
inline constexpr size_t JSON_NUMBER_MAX_BYTES = 40;

// Writes `value`'s text at `out` (at least JSON_NUMBER_MAX_BYTES of space; no terminating zero)
// and returns its length in bytes.
size_t JsonNumberText(char* out, double value) noexcept;

} // namespace engine
