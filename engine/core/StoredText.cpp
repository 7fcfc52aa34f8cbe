/*
 * Turns text of arbitrary bytes into JSON values and back without losing a byte. Encode keeps
 * valid UTF-8 as a plain string and otherwise widens each byte to a code point inside a one-member
 * object; Decode checks for that exact shape and narrows the code points again. EncodeAll and
 * DecodeAll apply the pair to a whole document by recursion, replacing values in place. No state
 * is kept between calls.
 */
#include "engine/core/StoredText.h"

namespace engine::StoredText {

namespace {
constexpr const char* BYTES = "$bytes";

// Only an object of exactly this shape is an encoded text; any other object is left as it is.
bool IsEncodedForm(const nlohmann::json& value) {
    if (!value.is_object() || value.size() != 1) return false;
    auto it = value.find(BYTES);
    if (it == value.end() || !it->is_string()) return false;
    // Every code point must fit one byte.
    const std::string& s = it->get_ref<const std::string&>();
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) continue;
        // Lead bytes C2 and C3 cover U+0080 to U+00FF; a higher lead byte, such as C4 for U+0100,
        // has no single byte to return to.
        if (c != 0xC2 && c != 0xC3) return false;
        ++i;
    }
    return true;
}
} // namespace

bool IsValidUtf8(std::string_view bytes) noexcept {
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        // C0 and C1 could only start overlong forms, so they fall through to the rejection along
        // with stray continuation bytes and F5 to FF.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;      // overlong
            if (c == 0xED) high = 0x9F;     // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;      // overlong
            if (c == 0xF4) high = 0x8F;     // above U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end, such as E2 82 with its third byte gone, is refused before
        // any byte past the end is read.
        if (i + length > n) return false;
        auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) return false;
        for (int k = 2; k < length; ++k) {
            auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

nlohmann::json Encode(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string latin;
    latin.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            latin.push_back(ch);
        } else {
            // The top two bits go into the lead byte and the low six into the second: E9 becomes
            // C3 A9, and Decode joins C0 and 29 (hex) to get E9 back.
            latin.push_back(static_cast<char>(0xC0 | (c >> 6)));
            latin.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return nlohmann::json{{BYTES, std::move(latin)}};
}

std::optional<std::string> Decode(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!IsEncodedForm(value)) return std::nullopt;
    const std::string& latin = value.at(BYTES).get_ref<const std::string&>();
    std::string bytes;
    bytes.reserve(latin.size());
    for (size_t i = 0; i < latin.size(); ++i) {
        auto c = static_cast<unsigned char>(latin[i]);
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else {
            auto next = static_cast<unsigned char>(latin[++i]);
            bytes.push_back(static_cast<char>(((c & 0x03) << 6) | (next & 0x3F)));
        }
    }
    return bytes;
}

void EncodeAll(nlohmann::json& document) {
    if (document.is_string()) {
        const std::string& s = document.get_ref<const std::string&>();
        if (!IsValidUtf8(s)) document = Encode(s);
    } else if (document.is_structured()) {
        for (auto& child : document) EncodeAll(child);
    }
}

void DecodeAll(nlohmann::json& document) {
    // Tested before descending, since the wrapper is itself an object and the walk would only
    // reach the string inside it.
    if (IsEncodedForm(document)) {
        document = *Decode(document);
    } else if (document.is_structured()) {
        for (auto& child : document) DecodeAll(child);
    }
}

} // namespace engine::StoredText
