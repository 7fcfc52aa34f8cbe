/*
 * Turns free text into pieces of C++ source. StringLiteral quotes it, passing well-formed UTF-8
 * through and escaping control characters and stray bytes; Identifier drops what a name cannot
 * hold and steers clear of reserved words, so different texts can end up with the same name.
 */
#include "library/Runtime/HierarchyAnalyzer/Formatters/CppText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace Quintaro::HierarchyAnalyzer::CppText {

namespace {

// Length of the well-formed UTF-8 sequence starting at `i`, or 0.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    // Plain char may be signed; 0xC2 would then be negative and miss every range below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // 0xC0 and 0xC1 are left out, as they could only start overlong forms of ASCII. Continuation
    // bytes, 0x80 to 0xBF, cannot lead and end in the 0 case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A smaller second byte after 0xE0 would be an overlong form of a shorter sequence.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same rule against overlong forms; after 0xF4 the limit keeps the value within
        // U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Comes before any further byte is read, so text that breaks off inside a sequence gives 0 and
    // is not read past its end.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

void AppendOctal(std::string& out, unsigned char c) {
    // Always three digits, so a following digit cannot join the escape.
    std::array<char, 5> buffer{};
    // 0x07 becomes \007 and 0xFF becomes \377: four characters and the terminator fill the buffer
    // exactly.
    std::snprintf(buffer.data(), buffer.size(), "\\%03o", static_cast<unsigned>(c));
    out += buffer.data();
}

// Searched from the front with exact case, so the order is free and a word can be added anywhere.
constexpr std::string_view kReserved[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    // Identifiers with a special meaning in some places, and the preprocessor's own words.
    "final", "override", "import", "module", "defined"};

} // namespace

std::string StringLiteral(std::string_view text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            // A bad byte costs only itself and the scan resumes right after it: 0xC3 followed by A
            // gives \303 and then A.
            if (length == 0) {
                AppendOctal(out, c);
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            // The remaining control characters and DEL; a zero byte inside the text becomes \000.
            if (c < 0x20 || c == 0x7F) {
                AppendOctal(out, c);
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    return out + "\"";
}

bool IsReservedWord(std::string_view word) {
    return std::find(std::begin(kReserved), std::end(kReserved), word) != std::end(kReserved);
}

// Keeps ASCII letters, digits and single underscores: "Door #2" gives Door2. Returns an empty
// string if nothing is left, so callers must allow for that.
std::string Identifier(std::string_view text) {
    std::string name;
    for (char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Compares with the last character kept, so underscores separated only by dropped ones
        // merge too: "a_ _b" gives a_b. Names with a double underscore are reserved in C++.
        if (letterOrDigit || (c == '_' && (name.empty() || name.back() != '_'))) name += c;
    }
    if (name.empty()) return name;
    // A leading underscore followed by a capital (or a second one) is reserved to the compiler.
    if (name[0] == '_' || (name[0] >= '0' && name[0] <= '9')) name = "T" + name;
    // "class" becomes class_. No word in the list ends in an underscore, so the result cannot be
    // reserved again.
    if (IsReservedWord(name)) name += "_";
    return name;
}

} // namespace Quintaro::HierarchyAnalyzer::CppText
