/*
 * Turns numbers, patterns and exceptions into text. Both floating-point ToText forms go through
 * PrintG, and FormatDynamic rethrows fmt's format errors as the engine's own FormatException.
 */
#include "engine/core/Format.h"

#include "engine/core/Exceptions.h"

#include <cstdio>

namespace engine {

namespace {
std::string PrintG(double value, int digits) {
    char buffer[64];
    // Switches to an exponent when the integer part needs more than `digits` digits: 12345678 at 7
    // digits gives 1.234568E+07. The upper-case G is also why the names compared below are in
    // capitals.
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    std::string text(buffer);
    if (text == "INF") return "Infinity";
    if (text == "-INF") return "-Infinity";
    if (text == "NAN" || text == "-NAN") return "NaN";
    return text;
}
} // namespace

std::string ToText(float value) { return PrintG(value, 7); }
std::string ToText(double value) { return PrintG(value, 15); }

std::string FormatDynamic(std::string_view pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& e) {
        throw FormatException(std::string("Input string was not in a correct format: ") + e.what());
    }
}

std::string DescribeException(const std::exception& e) {
    if (const auto* engineException = dynamic_cast<const Exception*>(&e)) {
        return std::string(engineException->KindName()) + ": " + e.what();
    }
    return std::string("Exception: ") + e.what();
}

} // namespace engine
