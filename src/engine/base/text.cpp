/*
 * Text helpers for UTF-8 strings. Those that count or cut characters decode to code points first
 * and encode again afterwards, with invalid input turned into a replacement character on the way.
 * Case mapping and comparison work on single bytes and change only ASCII letters, which leaves
 * multi-byte characters intact. `Trim` returns a view into the caller's text, so that text must
 * outlive it; the other functions build new strings.
 */
#include "engine/base/text.h"

#include <utf8/checked.h>

#include <algorithm>
#include <iterator>

namespace vh {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }
// Bytes above 127 belong to multi-byte characters and count as letters, so that an accented
// character does not split a word.
bool IsLetter(char c) { return Lower(c) != Upper(c) || static_cast<unsigned char>(c) > 127; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    for (auto at = text.begin(); at != text.end();) {
        // Decodes the valid stretch, then replaces one bad byte and goes on after it: `a`, a stray
        // 0xFF and `b` give three code points.
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::utf8to32(at, invalid, std::back_inserter(result));
        if (invalid == text.end()) break;
        result += ReplacementCharacter;
        at = invalid + 1;
    }
    return result;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t c : codePoints) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form, and `utf8::append` would throw
        // on them.
        const bool valid = c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
        utf8::append(valid ? c : ReplacementCharacter, std::back_inserter(result));
    }
    return result;
}

std::size_t CharacterCount(std::string_view text) { return ToCodePoints(text).size(); }

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
    // `substr` throws when the start lies past the end, so the start is clamped and the result is
    // then empty. A count that is too large is cut by `substr` itself.
    const std::u32string all = ToCodePoints(text);
    return FromCodePoints(std::u32string_view(all).substr(std::min(first, all.size()), count));
}

std::string ToAscii(std::string_view text) {
    std::string result;
    // Gives one question mark for each code point, not for each byte.
    for (const char32_t c : ToCodePoints(text)) result += c < 128 ? static_cast<char>(c) : '?';
    return result;
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }
std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

std::string ToTitleCase(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsLetter(text[at])) {
            result += text[at++];
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (IsLetter(text[end]) || text[end] == '\'')) ++end;
        const std::string_view word = text.substr(at, end - at);
        // A word without lowercase ASCII letters is kept, so `USA` stays as it is, while `hELLO`
        // becomes `Hello` and `don't` becomes `Don't`.
        result += ToUpper(word) == word ? std::string(word) : Upper(word[0]) + ToLower(word.substr(1));
        at = end;
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, texts of different lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match for ever, so it leaves the text unchanged. Replacements are not
    // searched again: `aa` to `a` turns `aaa` into `aa`.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        parts.emplace_back(text.substr(0, at));
    }
    // The rest is added even when empty, so `a,,b,` gives four parts and an empty text gives one.
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const std::string& part : Split(text, separator)) {
        // Unlike `Split`, drops blank parts: `a, ,b` gives `a` and `b`.
        if (const std::string_view trimmed = Trim(part); !trimmed.empty()) parts.emplace_back(trimmed);
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) result.append(i > 0 ? separator : "").append(parts[i]);
    return result;
}

}  // namespace vh
