/*
 * Compares the text engine::JsonNumberText writes for a double, byte for byte, with what
 * nlohmann::json dumps. Each case is a generator that feeds values to a callback, and one loop at
 * the end runs the cases and checks every value together with its negative. The fast path's limits
 * get dense coverage, the rest is sampled with fixed seeds, so a failure repeats on the next run.
 * Mismatches are counted for each case and the first five are shown.
 */
#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr double INF = std::numeric_limits<double>::infinity();

using Values = std::function<void(const std::function<void(double)>&)>;

// Every k / 2^bits for k in [first, last].
Values Multiples(int bits, uint64_t first, uint64_t last) {
    // Captures by value, because the returned function outlives the parameters.
    return [=](const auto& check) {
        // With bits = 8, k = 1 gives 0.00390625. The k used here stay below 2^53, so the
        // conversion to double is exact and ldexp only shifts the exponent.
        for (uint64_t k = first; k <= last; ++k) check(std::ldexp(static_cast<double>(k), -bits));
    };
}

// 17 significant digits tell any two finite doubles apart; the bit pattern also separates NaNs
// with different payloads.
std::string Describe(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
    return text;
}

// Texts that are the library's own for every value, and for its negative.
TEST(JsonNumber, WritesWhatTheJsonLibraryDumps) {
    const struct {
        const char* what;
        Values values;
    } cases[] = {
        // Elapsed times of a song, and deltas: every short fraction up to the limits of the
        // fast path (18 fractional bits below 1, 15 significant digits).
        {"every 1/256 up to 4096", Multiples(8, 0, (4096u << 8) - 1)},
        {"every 2^-14 up to 64", Multiples(14, 0, (64u << 14) - 1)},
        {"every 2^-18 up to 1", Multiples(18, 0, (1u << 18) - 1)},
        {"every 2^-20 up to 1/16", Multiples(20, 0, (1u << 16) - 1)},
        {"whole numbers and halves about 2^49 .. 2^50",
         Multiples(1, (uint64_t{1} << 50) - 2000, (uint64_t{1} << 50) + 2000)},
        {"whole numbers and fractions about 10^15", [](const auto& check) {
             // The spacing of doubles changes across these bases: 1/64 near 1e14, 1/8 near 1e15
             // and 2 near 1e16. A step of 0.0625 is thus exact at the first and gets rounded at
             // the other two.
             for (double base : {1e14, 1e15, 1e16}) {
                 for (int i = -300; i <= 300; ++i) {
                     check(base + i);
                     check(base + i * 0.25);
                     check(base + i * 0.0625);
                 }
             }
         }},
        // Values with d digits before the point and `bits` fractional bits, on both sides of the
        // 15 digits the fast path takes.
        {"random short fractions of every length", [](const auto& check) {
             std::mt19937_64 random(7);
             for (int bits = 1; bits <= 22; ++bits) {
                 for (int digits = 0; digits <= 16; ++digits) {
                     // For digits = 3 the range is 100 up to but not including 1000. For digits =
                     // 0 it is 0 up to 1, which leaves a whole part of 0.
                     const uint64_t low = digits == 0 ? 0 : (digits == 1 ? 1 : std::llround(std::pow(10.0, digits - 1)));
                     const uint64_t high = digits == 0 ? 1 : std::llround(std::pow(10.0, digits));
                     for (int i = 0; i < 400; ++i) {
                         const uint64_t whole = low + random() % (high - low);
                         // Setting the lowest bit keeps the fraction from reducing to fewer bits:
                         // with bits = 3, 4/8 becomes 5/8 instead of 1/2.
                         const uint64_t fraction = (random() % (uint64_t{1} << bits)) | 1;
                         check(std::ldexp(static_cast<double>((whole << bits) | fraction), -bits));
                     }
                 }
             }
         }},
        {"random floats widened", [](const auto& check) {
             std::mt19937 random(11);
             // Any 32-bit pattern is taken as a float, so subnormals, infinities and NaNs turn up
             // as well.
             for (int i = 0; i < 300000; ++i) check(static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(random()))));
         }},
        {"random float seconds up to 5000", [](const auto& check) {
             std::mt19937 random(13);
             std::uniform_real_distribution<float> seconds(0.0f, 5000.0f), delta(0.0f, 40.0f);
             for (int i = 0; i < 200000; ++i) {
                 check(seconds(random));
                 check(delta(random));
             }
         }},
        {"random doubles", [](const auto& check) {
             std::mt19937_64 random(17);
             // Random bits spread the exponents evenly over the whole range. About one value in
             // 2048 has the top exponent and is an infinity or a NaN, some 146 of these.
             for (int i = 0; i < 300000; ++i) check(std::bit_cast<double>(random()));
         }},
        // Decimals of few digits, which are no binary fractions: Grisu2 stops inside the upper
        // word of its scaled value, or just after it.
        {"decimals of few digits at every scale", [](const auto& check) {
             for (int k = 1; k < 100000; ++k) check(k / 1000.0);
             for (int e = -12; e <= 22; ++e) {
                 // The product may be a rounded one. That does no harm, since both writers get the
                 // same double.
                 for (int k = 1; k < 2000; k += 7) check(k * std::pow(10.0, e));
             }
         }},
        {"powers of 2 and their neighbours", [](const auto& check) {
             // Runs from the smallest subnormal to the largest power of 2. At a normal power of 2
             // the gap to the next double below is half the gap above, a lopsided interval that
             // shortest-digit algorithms must treat apart.
             for (int e = -1074; e <= 1023; ++e) {
                 const double p = std::ldexp(1.0, e);
                 check(p);
                 check(std::nextafter(p, 0.0));
                 check(std::nextafter(p, INF));
             }
         }},
        {"powers of 10 and their neighbours", [](const auto& check) {
             for (int e = -30; e <= 30; ++e) {
                 // Parsing the text gives the double nearest to the power of ten, whatever pow
                 // would round to.
                 const double p = std::stod("1e" + std::to_string(e));
                 for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, INF), 2 * p, 5 * p, 9.5 * p}) check(v);
             }
         }},
        {"zeros, extremes, infinities and NaN", [](const auto& check) {
             // JSON has no infinity or NaN, and the library writes null for them; the NaN patterns
             // here check that the payload makes no difference.
             for (double v : {0.0, 1.0, 0.5, 0.0001, 0.00006103515625, 0.0001220703125, std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::min(), std::nextafter(std::numeric_limits<double>::min(), 0.0),
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::epsilon(),
                              static_cast<double>(std::numeric_limits<float>::max()),
                              static_cast<double>(std::numeric_limits<float>::min()), INF,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::bit_cast<double>(uint64_t{0x7FF0000000000001}), std::bit_cast<double>(uint64_t{0x7FFFFFFFFFFFFFFF})}) {
                 check(v);
             }
         }},
    };

    // What json(v).dump() writes, through the serializer that dump runs, made once.
    std::string expected;
    // The adapter appends to expected, so the string must be cleared before each dump or the texts
    // would pile up.
    nlohmann::detail::serializer<nlohmann::json> dumper(nlohmann::detail::output_adapter<char>(expected), ' ');
    for (const auto& c : cases) {
        long checked = 0, wrong = 0;
        std::vector<std::string> examples;
        c.values([&](double value) {
            // The negative also turns 0.0 into -0.0, a different double with a text of its own.
            for (double v : {value, -value}) {
                // A guard after the space the function may use: it must write nothing past it.
                char text[engine::JSON_NUMBER_MAX_BYTES + 8];
                std::memset(text, '#', sizeof text);
                const size_t length = engine::JsonNumberText(text, v);
                expected.clear();
                dumper.dump(nlohmann::json(v), false, false, 0);
                const bool guardIntact = std::string_view(text + engine::JSON_NUMBER_MAX_BYTES, 8) == "########";
                ++checked;
                // The length is tested first: with one that is too large, the string_view would
                // reach past the array.
                if (length > engine::JSON_NUMBER_MAX_BYTES || std::string_view(text, length) != expected || !guardIntact) {
                    // Counting goes on after five, but no more examples are built, which keeps the
                    // message readable when a whole case fails.
                    if (++wrong <= 5) {
                        examples.push_back(Describe(v) + ": \"" + std::string(text, std::min(length, sizeof text)) +
                                           "\", the library writes \"" + expected + "\"");
                    }
                }
            }
        });
        std::string shown;
        for (const auto& e : examples) shown += "\n  " + e;
        EXPECT_EQ(wrong, 0) << c.what << ": " << wrong << " of " << checked << " differ" << shown;
    }
}
} // namespace
