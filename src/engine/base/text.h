#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Lengths and positions count characters; a byte that is not valid UTF-8 counts as one.
namespace vh {

std::size_t CharacterCount(std::string_view text);
/// Never fails: a range beyond the end is cut short.
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// Every character outside ASCII becomes "?".
std::string ToAscii(std::string_view text);

/// Only ASCII letters change case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The first letter of each word in upper case and the others in lower; a word all in capitals stays.
std::string ToTitleCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty parts, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
/// The trimmed, non-empty parts.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Lets a hash map with string keys be searched with a string view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace vh
