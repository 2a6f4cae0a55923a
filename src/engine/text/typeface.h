#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"

struct hb_font_t;
struct hb_buffer_t;

namespace vh {

/// A glyph chosen for a character; lengths are for a text of size 1.
struct ShapedGlyph {
    unsigned Id = 0;
    int Character = 0;
    Vec2 Offset{0, 0};
    float Advance = 0;
};

/// The content's font files, which choose and space glyphs. Each is opened when first needed.
class Typeface {
public:
    /// Regular and bold, then the fallback's regular and bold.
    static constexpr int FaceCount = 4;

    static Typeface& OfThisRun();

    Typeface();

    /// The first face that has the character; the main one, for its empty box, if none has.
    int FaceFor(char32_t code, bool bold);
    bool Has(int face, char32_t code);
    /// Of the main face at size 1, both positive.
    float Ascent();
    float Descent();
    /// Valid until the next call.
    std::span<const ShapedGlyph> Shape(int face, std::span<const StyledCharacter> run);
    std::span<const std::uint8_t> FileBytes(int face);

private:
    hb_font_t* Open(int face);

    std::array<std::shared_ptr<hb_font_t>, FaceCount> Faces;
    std::shared_ptr<hb_buffer_t> Buffer;
    std::vector<ShapedGlyph> Shaped;
};

}  // namespace vh
