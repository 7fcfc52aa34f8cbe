#pragma once
// Texts that generated C++ source can hold safely: string literals and identifiers.
#include <string>
#include <string_view>

namespace Quintaro::HierarchyAnalyzer::CppText {

// The text as a double-quoted C++ string literal: quote, backslash and control characters
// escaped, valid UTF-8 written as itself, any other byte escaped, so the literal holds exactly
// the same bytes.
[[nodiscard]] std::string StringLiteral(std::string_view text);
// A keyword or an alternative token ("and", "compl", ...): never usable as a name.
[[nodiscard]] bool IsReservedWord(std::string_view word);
// The ASCII letters, digits and underscores of the text, as a name that can be declared: runs
// of underscores shortened to one, a leading digit or underscore given a "T" before it, a
// reserved word given a "_" after it. An empty or all-punctuation text gives an empty name.
[[nodiscard]] std::string Identifier(std::string_view text);

} // namespace Quintaro::HierarchyAnalyzer::CppText
