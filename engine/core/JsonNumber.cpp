#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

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
// with integer arithmetic; everything else goes through Grisu2 below. The plain forms the library
// uses bound the fast path too: at most 15 digits before the point, at most 3 zeros after "0.".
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
// Grisu2 for everything else, step for step the library's (alpha -60, gamma -32, its cached
// powers of ten, the conservative interval one unit inside the boundaries, the same rounding
// of the last digit), so that it writes the same digits; only the arithmetic is faster: the
// products in 128 bits, normalising by counting zeros, and the digits of the upper word made by
// division by constants and then cut where the library's digit-by-digit division would stop.
// A song of long numbers spent most of its text here.
struct Fp {
    uint64_t f;
    int e;
};

// The upper 64 bits of x.f * y.f, rounded half up, as the library rounds.
Fp Multiply(Fp x, Fp y) {
    const unsigned __int128 product = static_cast<unsigned __int128>(x.f) * y.f;
    return {static_cast<uint64_t>((product + (uint64_t{1} << 63)) >> 64), x.e + y.e + 64};
}

// While the rest is above the interval and one unit of the last digit closer to the value,
// the last digit is lowered.
void RoundLastDigit(char* last, uint64_t dist, uint64_t delta, uint64_t rest, uint64_t tenK) {
    while (rest < dist && delta - rest >= tenK && (rest + tenK < dist || dist - rest > rest + tenK - dist)) {
        --*last;
        rest += tenK;
    }
}

// The shortest digits of `value` (finite, > 0) into `digits`, with value = digits * 10^exponent.
int Grisu2Digits(char* digits, int& exponent, uint64_t magnitude) {
    const uint64_t biased = magnitude >> 52;
    const uint64_t fraction = magnitude & ((uint64_t{1} << 52) - 1);
    const Fp v = biased == 0 ? Fp{fraction, -1074} : Fp{fraction | (uint64_t{1} << 52), static_cast<int>(biased) - 1075};
    const bool lowerIsCloser = fraction == 0 && biased > 1;
    const Fp plus{2 * v.f + 1, v.e - 1};
    const Fp minus = lowerIsCloser ? Fp{4 * v.f - 1, v.e - 2} : Fp{2 * v.f - 1, v.e - 1};
    const int plusShift = std::countl_zero(plus.f);
    const Fp wPlus{plus.f << plusShift, plus.e - plusShift};
    const Fp wMinus{minus.f << (minus.e - wPlus.e), wPlus.e};
    const int vShift = std::countl_zero(v.f);
    const Fp w{v.f << vShift, v.e - vShift};

    const auto cached = nlohmann::detail::dtoa_impl::get_cached_power_for_binary_exponent(wPlus.e);
    const Fp power{cached.f, cached.e};
    const Fp scaled = Multiply(w, power);
    const Fp lower = Multiply(wMinus, power);
    const Fp upper = Multiply(wPlus, power);
    const uint64_t upperF = upper.f - 1;
    const uint64_t lowerF = lower.f + 1;
    exponent = -cached.k;

    uint64_t delta = upperF - lowerF;
    uint64_t dist = upperF - scaled.f;
    const int shift = -upper.e; // 32 .. 60
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    const auto high = static_cast<uint32_t>(upperF >> shift);
    uint64_t low = upperF & mask;

    // The upper word's digits at once; the library stops after the first digit whose rest
    // (what is left of the upper word, and the lower word) is within the interval. No rest is
    // below the lower word: when that is outside, all of the upper word's digits are taken.
    const int highDigits = DecimalDigits(high);
    WriteDigits(digits + highDigits, high, highDigits);
    uint32_t left = high;
    for (int i = low <= delta ? 0 : highDigits; i < highDigits; ++i) {
        const int after = highDigits - 1 - i;
        left -= static_cast<uint32_t>(digits[i] - '0') * static_cast<uint32_t>(POWERS_OF_10[after]);
        const uint64_t rest = (uint64_t{left} << shift) + low;
        if (rest <= delta) {
            exponent += after;
            RoundLastDigit(digits + i, dist, delta, rest, POWERS_OF_10[after] << shift);
            return i + 1;
        }
    }
    int length = highDigits;
    int lowDigits = 0;
    for (;;) {
        low *= 10;
        digits[length++] = static_cast<char>('0' + (low >> shift));
        low &= mask;
        ++lowDigits;
        delta *= 10;
        dist *= 10;
        if (low <= delta) break;
    }
    exponent -= lowDigits;
    RoundLastDigit(digits + length - 1, dist, delta, low, uint64_t{1} << shift);
    return length;
}

// The library's layout of digits * 10^exponent: plain from 1e-4 up to 1e15, else "d.ddde+XX".
// Digits are copied in fixed 24-byte moves (the text's space has room past its end).
char* LongText(char* p, uint64_t magnitude) {
    char digits[32];
    int exponent = 0;
    const int length = Grisu2Digits(digits, exponent, magnitude);
    const int point = length + exponent; // digits before the decimal point
    if (length <= point && point <= MAX_DIGITS) {
        std::memcpy(p, digits, 24);
        std::memset(p + length, '0', static_cast<size_t>(point - length));
        std::memcpy(p + point, ".0", 2);
        return p + point + 2;
    }
    if (0 < point && point <= MAX_DIGITS) {
        std::memcpy(p, digits, 16);
        p[point] = '.';
        std::memcpy(p + point + 1, digits + point, 16);
        return p + length + 1;
    }
    if (-MAX_LEADING_ZEROS - 1 < point && point <= 0) {
        std::memcpy(p, "0.000", 5);
        std::memcpy(p + 2 - point, digits, 24);
        return p + 2 - point + length;
    }
    *p++ = digits[0];
    *p = '.';
    std::memcpy(p + (length > 1 ? 1 : 0), digits + 1, 24);
    p += length > 1 ? length : 0;
    *p++ = 'e';
    int e = point - 1;
    *p++ = e < 0 ? '-' : '+';
    e = e < 0 ? -e : e;
    if (e >= 100) {
        *p++ = static_cast<char>('0' + e / 100);
        e %= 100;
    }
    std::memcpy(p, DIGIT_PAIRS + 2 * e, 2);
    return p + 2;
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
    return static_cast<size_t>(LongText(p, magnitude) - out);
}

} // namespace engine
