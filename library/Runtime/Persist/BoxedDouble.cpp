/*
 * Converts a double to its shortest round-trip text and back. ToText takes digits and exponent
 * from std::to_chars and lays them out again as plain or scientific text; Value parses with
 * std::from_chars, which also reads "NaN" and "Infinity", and turns a failed parse into 0.
 */
#include "library/Runtime/Persist/BoxedDouble.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace Quintaro::Persist {

namespace {

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5x" is refused; "1e999" is refused as out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

double BoxedDouble::Value() const {
    try {
        return ParseNumber(EncodedValue).value_or(0.0);
    } catch (...) {
        return 0.0;
    }
}

std::string BoxedDouble::ToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // Shortest round-trip digits in scientific form: "d[.ddd]e[+-]xx".
    char buffer[64];
    // Without a precision argument to_chars gives the fewest digits that read back exactly: -1500
    // becomes "-1.5e+03". The longest double needs 24 characters, well within the buffer.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view sci(buffer, static_cast<size_t>(end - buffer));
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits;
    // Dropping the point leaves bare digits with the point implied after the first: "1.5e+03"
    // gives "15" and exponent 3.
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    // 1e14 is still written out in full, 1e15 becomes "1E+15"; 0.0001 stays plain, 0.00001 becomes
    // "1E-05".
    if (exponent >= 15 || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) text += "." + digits.substr(1);
        std::string magnitude = std::to_string(std::abs(exponent));
        // The exponent has at least two digits, so 7 is written "07".
        if (magnitude.size() < 2) magnitude = "0" + magnitude;
        text += (exponent < 0 ? "E-" : "E+") + magnitude;
    } else if (exponent >= 0) {
        size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            // 1500 has digits "15" and whole = 4, so two zeros are appended. Zero takes this path
            // too and gives "0", or "-0" for negative zero.
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            // 12.5 has digits "125" and whole = 2, giving "12.5".
            text += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        // 0.0015 has exponent -3, so two zeros go between the point and "15".
        text += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

} // namespace Quintaro::Persist
