#pragma once
// Texts kept in JSON byte for byte. A valid UTF-8 text is a JSON string of itself, so files
// written before read as they did; any other text (a stray Latin-1 byte, a cut multi-byte
// sequence) becomes {"$bytes": "..."}, a string in which each byte is the code point of the
// same number. NUL is valid UTF-8 and travels as "\u0000".
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::StoredText {

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
[[nodiscard]] bool IsValidUtf8(std::string_view bytes) noexcept;

[[nodiscard]] nlohmann::json Encode(std::string_view bytes);
// The text a value holds, or none when it is neither a string nor an encoded text.
[[nodiscard]] std::optional<std::string> Decode(const nlohmann::json& value);

// Every text inside a document, in place (member names are left as they are).
void EncodeAll(nlohmann::json& document);
void DecodeAll(nlohmann::json& document);

} // namespace engine::StoredText
