#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace vh {

/// One character that will be shown, with the look that the tags around it gave it.
struct StyledCharacter {
    char32_t Code = 0;
    float Size = 0;
    Color Tint{1, 1, 1, 1};
    bool Bold = false;
    bool Italic = false;
};

/// Markup with `<b>`, `<i>`, `<color=red|#RRGGBB[AA]>` and `<size=20|+2|80%>`. An unclosed tag lasts to the end,
/// a stray closing tag does nothing, and anything else between angle brackets is ordinary text.
class RichText {
public:
    /// Makes a player's words safe to put between tags: they come out exactly as written.
    static std::string Escape(std::string_view literal);
    /// The characters that the markup shows.
    static std::string Strip(std::string_view markup);
    /// Replaces `characters`. Tags count only if `style.Rich`; broken UTF-8 becomes U+FFFD.
    static void Parse(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters);
};

}  // namespace vh
