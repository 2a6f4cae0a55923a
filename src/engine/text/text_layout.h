#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace vh {

class Texture;

/// One glyph, or its outline, ready to draw.
struct GlyphQuad {
    Vec2 Min, Max;
    /// The texture coordinates at `Min` and at `Max`.
    Vec2 UvAtMin, UvAtMax;
    Color Tint;
    /// Index among the shown characters: skip the quads from n on to reveal only n characters.
    int Character = 0;
    std::shared_ptr<Texture> Page;
};

/// Where a text cursor stands: the foot of its bar, and the bar's height.
struct Caret {
    Vec2 Position{0, 0};
    float Height = 0;
    int Line = 0;
};

/// A text broken into lines and placed in a box whose lower left corner is (0, 0), with y up.
/// Text that does not fit hangs out of the box. Indices count shown characters, not bytes and not tags.
class TextLayout {
public:
    static constexpr float Unbounded = 1e9f;

    /// The size that the text needs; it wraps at `width` if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = Unbounded);

    /// Cheap enough for every change: nothing is rasterised before `Quads` is asked.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The widest line by the height of all lines. An empty text is one line high.
    Vec2 Size() const { return m_Size; }
    int CharacterCount() const { return static_cast<int>(m_Characters.size()); }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }

    /// Outlines first, then the letters; cached until the text or the density changes. `density` is screen pixels
    /// to a unit. Corners fall on whole pixels, so the text is crisp if the box's corner does too.
    std::span<const GlyphQuad> Quads(float density = 1);

    /// The cursor before character `index`, which is clamped to 0 .. `CharacterCount()`.
    Caret CaretAt(int index) const;
    /// The cursor index nearest to a point.
    int IndexAt(Vec2 point) const;

private:
    /// The characters `Begin` to `End`, with the space or line feed that ends them.
    struct Line {
        int Begin = 0, End = 0;
        float Width = 0, Ascent = 0, Height = 0;
        float Left = 0, Top = 0;
    };
    struct Glyph {
        int Face = 0;
        unsigned Id = 0;
        int Character = 0;
        Vec2 Offset{0, 0};
    };

    void Shape();
    void BreakLines(float width);
    int EndOfLine(int begin, float width) const;
    void AddLine(int begin, int end);
    void Align(Vec2 box);
    int LineOf(int index) const;
    void AddQuads(float outlineWidth);

    TextStyle m_Style;
    std::vector<StyledCharacter> m_Characters;
    /// The pen's position before each character and after the last, as if all were on one line.
    std::vector<float> m_Pens;
    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
    std::vector<GlyphQuad> m_Quads;
    float m_QuadDensity = 0;
    Vec2 m_Size{0, 0};
};

}  // namespace vh
