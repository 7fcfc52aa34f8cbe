#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
// A double m * 2^-f with m odd is a binary fraction of f fractional bits; its exact decimal
// expansion has exactly f digits after the point (the last one a 5). When that expansion has at
// most 15 significant digits (DBL_DIG), no other decimal of at most 15 digits reads back as the
// same double, so it is the one shortest text of the value, and Grisu2, which writes the fewest
// digits inside the value's rounding interval, writes those digits. Such values are written here
// with integer arithmetic; the library writes everything else. The plain forms the library uses
// bound the fast path too: at most 15 digits before the point, at most 3 zeros after "0.".
constexpr int MAX_DIGITS = 15;
constexpr int MAX_LEADING_ZEROS = 3;
// Fractional bits of the longest fraction with at most MAX_DIGITS digits after the leading zeros.
constexpr int MAX_FRACTION_BITS = MAX_DIGITS + MAX_LEADING_ZEROS;

constexpr uint64_t POWERS_OF_10[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull};

constexpr uint64_t POWERS_OF_5[MAX_FRACTION_BITS + 1] = {
    1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull, 1953125ull,
    9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
    152587890625ull, 762939453125ull, 3814697265625ull};

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Decimal digits of n (n >= 1).
int DecimalDigits(uint64_t n) {
    const int guess = ((64 - std::countl_zero(n)) * 1233) >> 12; // floor(bits * log10(2))
    return guess + (n >= POWERS_OF_10[guess] ? 1 : 0);
}

// Writes the `count` lowest decimal digits of n, with leading zeros, ending just before `end`.
void WriteDigits(char* end, uint64_t n, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, DIGIT_PAIRS + 2 * (n % 100), 2);
        n /= 100;
    }
    if (count != 0) end[-1] = static_cast<char>('0' + n % 10);
}

// The text of a short binary fraction or whole number (magnitude bits, sign written already) at
// `p`; its end, or nullptr when the value is not one.
char* ShortText(char* p, uint64_t magnitude) {
    const int biased = static_cast<int>(magnitude >> 52);
    // Normal values below 2^50: anything larger has more than 15 digits before the point.
    if (biased == 0 || biased >= 1023 + 50) return nullptr;
    const uint64_t mantissa = (magnitude & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - biased; // value = mantissa / 2^shift, shift >= 3
    const int zeros = std::countr_zero(mantissa);
    if (zeros >= shift) {
        const uint64_t whole = mantissa >> shift;
        if (whole >= POWERS_OF_10[MAX_DIGITS]) return nullptr;
        const int digits = DecimalDigits(whole);
        WriteDigits(p + digits, whole, digits);
        std::memcpy(p + digits, ".0", 2);
        return p + digits + 2;
    }
    const int bits = shift - zeros;
    if (bits > MAX_FRACTION_BITS) return nullptr;
    const uint64_t odd = mantissa >> zeros;
    const uint64_t whole = odd >> bits;
    const uint64_t decimals = (odd & ((uint64_t{1} << bits) - 1)) * POWERS_OF_5[bits]; // `bits` digits
    if (whole != 0) {
        const int digits = DecimalDigits(whole);
        if (digits + bits > MAX_DIGITS) return nullptr;
        WriteDigits(p + digits, whole, digits);
        p[digits] = '.';
        WriteDigits(p + digits + 1 + bits, decimals, bits);
        return p + digits + 1 + bits;
    }
    const int digits = DecimalDigits(decimals);
    if (digits > MAX_DIGITS || bits - digits > MAX_LEADING_ZEROS) return nullptr;
    std::memcpy(p, "0.", 2);
    WriteDigits(p + 2 + bits, decimals, bits);
    return p + 2 + bits;
}
} // namespace

size_t JsonNumberText(char* out, double value) noexcept {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const uint64_t magnitude = bits & ~(uint64_t{1} << 63);
    if (magnitude >= (uint64_t{0x7FF} << 52)) {
        std::memcpy(out, "null", 4);
        return 4;
    }
    char* p = out;
    if (bits != magnitude) *p++ = '-';
    if (magnitude == 0) {
        std::memcpy(p, "0.0", 3);
        return static_cast<size_t>(p + 3 - out);
    }
    if (char* end = ShortText(p, magnitude)) return static_cast<size_t>(end - out);

    char* end = nlohmann::detail::to_chars(out, out + JSON_NUMBER_MAX_BYTES - 2, value);
    if (std::none_of(out, end, [](char c) { return c == '.' || c == 'e'; })) {
        *end++ = '.';
        *end++ = '0';
    }
    return static_cast<size_t>(end - out);
}

} // namespace engine
