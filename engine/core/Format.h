#pragma once
// Text formatting with positional "{0}" placeholders, and the default number-to-text forms
// used in log lines, telemetry and on-screen texts.
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Up to 7 significant digits, C locale, no trailing zeros ("0.857375", "0.9025", "1.5").
std::string ToText(float value);
// Up to 15 significant digits, C locale, no trailing zeros.
std::string ToText(double value);
inline std::string ToText(int value) { return std::to_string(value); }
inline std::string ToText(long value) { return std::to_string(value); }
inline std::string ToText(long long value) { return std::to_string(value); }
inline std::string ToText(unsigned value) { return std::to_string(value); }
inline std::string ToText(unsigned long value) { return std::to_string(value); }
inline std::string ToText(unsigned long long value) { return std::to_string(value); }
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(std::string_view value) { return std::string(value); }

namespace detail {
template <class T>
decltype(auto) FormatArg(const T& value) {
    if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
        return ToText(value);
    } else {
        return (value);
    }
}
} // namespace detail

// Format("{0} of {1}", a, b). Floats and booleans use ToText. A malformed pattern throws
// engine::FormatException.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args);

std::string FormatDynamic(std::string_view pattern, fmt::format_args args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatDynamic(pattern, fmt::make_format_args(detail::FormatArg(args)...));
}

} // namespace engine
