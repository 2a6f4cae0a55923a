/*
 * Parse cuts one tag or one character at a time off the front of the text and gives each shown
 * character the look that is open at that point. OpenTags counts the depth of bold and italic and
 * stacks sizes and colours, so closing an inner tag brings back the outer value. Escape relies on
 * Parse turning its replacement tag back into an angle bracket.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include "engine/base/numbers.h"

namespace vh {
namespace {

constexpr std::string_view LessThanTag = "<lt>";
constexpr std::size_t LongestTag = 32;
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr float LargestSize = 1000;

// Needs a text that is not empty. An invalid start costs one byte and yields one replacement
// character, so the parser can recover at the next byte.
char32_t TakeCharacter(std::string_view& text) {
    constexpr std::size_t LongestSequence = 4;
    const char* next = text.data();
    // Checking a short window avoids validating the whole rest for each character. It may cut a
    // later character in two, but only a fault at the very start counts.
    const char* const end = next + std::min(text.size(), LongestSequence);
    const bool valid = utf8::find_invalid(next, end) != next;
    const char32_t code = valid ? utf8::unchecked::next(next) : ReplacementCharacter;
    text.remove_prefix(valid ? static_cast<std::size_t>(next - text.data()) : 1);
    return code;
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : Base(style) {}

    StyledCharacter Dress(char32_t code) const {
        return {code, Sizes.empty() ? Base.Size : Sizes.back(), Tints.empty() ? Base.Tint : Tints.back(),
                Base.Bold || Bold > 0, Base.Italic || Italic > 0};
    }

    /// Consumes the tag that `text` starts with, if it is one.
    bool Take(std::string_view& text) {
        // The short search keeps a lone bracket from scanning a long text. On refusal the text is
        // untouched, and Parse shows the bracket as a character.
        const std::size_t close = text.substr(0, LongestTag).find('>');
        if (close == text.npos || !Obey(ToLower(text.substr(1, close - 1)))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

private:
    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") return Count(Bold, tag);
        if (tag == "i" || tag == "/i") return Count(Italic, tag);
        if (tag == "/color") return Close(Tints);
        if (tag == "/size") return Close(Sizes);
        if (tag.starts_with("color=")) return OpenTint(ValueOf(tag));
        if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
        return false;
    }

    bool OpenTint(std::string_view value) {
        // An unreadable colour makes the whole tag ordinary text.
        const std::optional<Color> tint = ParseColor(value);
        // A fading text takes its coloured words along.
        if (tint) Tints.push_back(tint->WithAlpha(tint->a * Base.Tint.a));
        return tint.has_value();
    }

    // Percentages and signed values refer to the base size, not to the enclosing tag. With a base
    // of 20, "80%" gives 16, "-2" gives 18, and "-50%" gives -10, which is raised to 0.
    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const bool relative = value.starts_with('+') || value.starts_with('-');
        const std::optional<float> number = Parse<float>(value.substr(0, value.size() - percent));
        if (!number) return false;
        const float size = percent ? Base.Size * *number / 100 : relative ? Base.Size + *number : *number;
        Sizes.push_back(std::clamp(size, 0.0f, LargestSize));
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // The length check keeps a single quote mark from counting as both ends.
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }
    static bool Count(int& depth, std::string_view tag) {
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        depth = std::max(0, depth + (tag[0] == '/' ? -1 : 1));
        return true;
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // A reference, so the style must outlive this object.
    const TextStyle& Base;
    int Bold = 0, Italic = 0;
    std::vector<Color> Tints;
    std::vector<float> Sizes;
};

}  // namespace

std::string RichText::Escape(std::string_view literal) { return ReplaceAll(literal, "<", LessThanTag); }

std::string RichText::Strip(std::string_view markup) {
    std::vector<StyledCharacter> characters;
    Parse(markup, {.Rich = true}, characters);
    std::string shown;
    for (const StyledCharacter& character : characters) utf8::append(character.Code, std::back_inserter(shown));
    return shown;
}

void RichText::Parse(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags(style);
    while (!text.empty()) {
        // Tested before Take, which does not know this tag. The match is exact, so capitals show
        // as text.
        if (style.Rich && text.starts_with(LessThanTag)) {
            characters.push_back(tags.Dress('<'));
            text.remove_prefix(LessThanTag.size());
        } else if (!style.Rich || text[0] != '<' || !tags.Take(text)) {
            characters.push_back(tags.Dress(TakeCharacter(text)));
        }
    }
}

}  // namespace vh
