/*
 * Converts version numbers between text and their integer parts. TryParse splits at the dots and
 * hands each piece to ParsePart, a single bad piece making the whole text invalid; Parse wraps it
 * for callers that want an exception.
 */
#include "engine/core/Version.h"

#include "engine/core/Exceptions.h"

#include <charconv>
#include <vector>

namespace engine {

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<int> ParsePart(std::string_view text) {
    text = Trim(text);
    // The digit test turns away signs; from_chars on its own would accept a leading minus.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets the error, and the end test catches leftovers such as the x in 1x.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}
} // namespace

std::string Version::ToString() const {
    std::string text = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0) {
        text += "." + std::to_string(Build);
        if (Revision >= 0) text += "." + std::to_string(Revision);
    }
    return text;
}

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        auto part = ParsePart(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // A trailing or doubled dot yields an empty piece, so "1.2." fails here.
        if (!part) return std::nullopt;
        parts.push_back(*part);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    Version v(parts[0], parts[1]);
    // Parts left out stay -1, so 1.2 compares below 1.2.0.
    if (parts.size() > 2) v.Build = parts[2];
    if (parts.size() > 3) v.Revision = parts[3];
    return v;
}

Version Version::Parse(std::string_view text) {
    if (auto v = TryParse(text)) return *v;
    throw FormatException("Version string '" + std::string(text) + "' is not a valid version.");
}

} // namespace engine
