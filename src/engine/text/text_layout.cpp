/*
 * Set parses the text, shapes it into glyphs and pen positions, breaks it into lines and aligns
 * them in the box; each step reads what the one before it left. Heights grow upwards, so later
 * lines have smaller tops. Quads turns the result into textured rectangles for one pixel density
 * and keeps them until the density or the text changes.
 */
#include "engine/text/text_layout.h"

#include <numeric>

#include "engine/base/numbers.h"
#include "engine/base/run_local.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"

namespace vh {
namespace {

/// A box that was sized to its measured text must not wrap it because of rounding.
constexpr float FitTolerance = 1.0001f;
/// Above this many pixels, uneven gaps of half a pixel no longer show.
constexpr float LargestFinelyPlacedSize = 28;

// Measure overwrites this one layout at each call.
RunLocal<TextLayout> Measuring;

// Control characters and line feeds count as blank; the no-break space does not, so no line breaks
// there.
bool IsBlank(char32_t code) { return code <= ' '; }

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    // The box height only moves lines and does not affect the size, so zero will do.
    Measuring->Set(text, style, {width, 0});
    return Measuring->Size();
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    m_Style = style;
    // Quads refuses a density of zero, so this value forces a rebuild.
    m_QuadDensity = 0;
    RichText::Parse(text, style, m_Characters);
    Shape();
    BreakLines(style.Wrap ? box.x * FitTolerance : Unbounded);
    Align(box);
}

void TextLayout::Shape() {
    Typeface& typeface = Typeface::OfThisRun();
    const auto faceOf = [&](int i) { return typeface.FaceFor(m_Characters[i].Code, m_Characters[i].Bold); };
    m_Glyphs.clear();
    // Entry i + 1 first collects the width of character i, and the sum at the end turns widths
    // into positions: 5, 7, 4 become 0, 5, 12, 16. The width of any range is then one subtraction.
    m_Pens.assign(m_Characters.size() + 1, 0);
    for (int begin = 0, end = 0; begin < CharacterCount(); begin = end) {
        const int face = faceOf(begin);
        const float size = m_Characters[begin].Size;
        // A run shares face and size, since it is shaped and scaled as a whole. Colour and slant
        // do not split it.
        for (end = begin + 1; end < CharacterCount() && m_Characters[end].Size == size && faceOf(end) == face;) ++end;
        for (const ShapedGlyph& glyph : typeface.Shape(face, std::span(m_Characters).subspan(begin, end - begin))) {
            const int character = begin + glyph.Character;
            float& width = m_Pens[character + 1];
            if (!IsBlank(m_Characters[character].Code)) {
                // When a character has several glyphs, each starts after the advances of those
                // before it. Blanks advance the pen but leave no glyph.
                m_Glyphs.push_back({face, glyph.Id, character, glyph.Offset * size + Vec2(width, 0)});
            }
            width += glyph.Advance * size;
        }
    }
    std::partial_sum(m_Pens.begin(), m_Pens.end(), m_Pens.begin());
}

void TextLayout::BreakLines(float width) {
    m_Lines.clear();
    int begin = 0;
    // EndOfLine returns more than begin in each of its branches, so the loop always moves on.
    while (begin < CharacterCount()) {
        AddLine(begin, EndOfLine(begin, width));
        begin = m_Lines.back().End;
    }
    // Gives an empty text, or the place after a final line feed, a line for the caret.
    if (m_Characters.empty() || m_Characters.back().Code == '\n') AddLine(begin, begin);
}

int TextLayout::EndOfLine(int begin, float width) const {
    int afterWord = begin;
    for (int i = begin; i < CharacterCount(); ++i) {
        const char32_t code = m_Characters[i].Code;
        if (code == '\n') return i + 1;
        // Blanks may hang over the edge, and a line takes at least one character however narrow
        // the box. With pens 0, 10, 20, 25, 35, 45 for "ab cd" and a width of 40, the "d"
        // overflows and the line ends after the space. A word without an earlier break is cut at
        // the overflowing character.
        const bool overflows = !IsBlank(code) && i > begin && m_Pens[i + 1] - m_Pens[begin] > width;
        if (overflows) return afterWord > begin ? afterWord : i;
        // A hyphen allows a break only after a visible character on the same line, so "-5" stays
        // whole.
        if (IsBlank(code) || (code == '-' && i > begin && !IsBlank(m_Characters[i - 1].Code))) afterWord = i + 1;
    }
    return CharacterCount();
}

void TextLayout::AddLine(int begin, int end) {
    // An empty line has no characters to take its height from.
    float size = begin == end ? m_Style.Size : 0;
    for (int i = begin; i < end; ++i) size = std::max(size, m_Characters[i].Size);
    // Trailing blanks stay out of the width, so they do not shift centred text.
    int inkEnd = end;
    while (inkEnd > begin && IsBlank(m_Characters[inkEnd - 1].Code)) --inkEnd;
    Typeface& typeface = Typeface::OfThisRun();
    const float ascent = typeface.Ascent() * size;
    m_Lines.push_back({begin, end, m_Pens[inkEnd] - m_Pens[begin], ascent, ascent + typeface.Descent() * size});
}

void TextLayout::Align(Vec2 box) {
    m_Size = {0, 0};
    float depth = 0;
    for (Line& line : m_Lines) {
        line.Left = (box.x - line.Width) * ShareOf(m_Style.Horizontal);
        line.Top = -depth;
        // Spacing counts between lines but not after the last: two lines of height 10 at a spacing
        // of 1.5 measure 15 + 10 = 25.
        m_Size = {std::max(m_Size.x, line.Width), depth + line.Height};
        depth += line.Height * m_Style.LineSpacing;
    }
    // A share of 0 puts the text at the top of the box, 1 at the bottom. A box of 100 with text of
    // 25 and a share of 0.5 gives 62.5.
    const float top = box.y - (box.y - m_Size.y) * ShareOf(m_Style.Vertical);
    for (Line& line : m_Lines) line.Top += top;
}

int TextLayout::LineOf(int index) const {
    // Finds the last line that begins at or before the index, so the index past the final
    // character belongs to the last line.
    const auto isAfter = [](int character, const Line& line) { return character < line.Begin; };
    return static_cast<int>(std::upper_bound(m_Lines.begin(), m_Lines.end(), index, isAfter) - m_Lines.begin()) - 1;
}

Caret TextLayout::CaretAt(int index) const {
    if (m_Lines.empty()) return {};
    index = std::clamp(index, 0, CharacterCount());
    const int number = LineOf(index);
    const Line& line = m_Lines[number];
    return {{line.Left + m_Pens[index] - m_Pens[line.Begin], line.Top - line.Height}, line.Height, number};
}

int TextLayout::IndexAt(Vec2 point) const {
    if (m_Lines.empty()) return 0;
    auto line = m_Lines.begin();
    while (line + 1 != m_Lines.end() && point.y < (line + 1)->Top) ++line;
    // The place after a line's last character is already on the next line.
    const int last = line + 1 == m_Lines.end() ? line->End : line->End - 1;
    const float pen = point.x - line->Left + m_Pens[line->Begin];
    // Steps past a character once the point is right of its middle: with pens 0, 10, 20, a point
    // at 14 gives index 1.
    int index = line->Begin;
    while (index < last && pen > (m_Pens[index] + m_Pens[index + 1]) / 2) ++index;
    return index;
}

std::span<const GlyphQuad> TextLayout::Quads(float density) {
    // Written this way round, the test also refuses a NaN.
    if (!(density > 0)) return {};
    if (density != m_QuadDensity) {
        m_QuadDensity = density;
        m_Quads.clear();
        // Outlines precede the fills of the whole text, so drawing in list order puts no outline
        // over a neighbouring letter.
        if (m_Style.OutlineWidth > 0) AddQuads(m_Style.OutlineWidth);
        AddQuads(0);
    }
    return m_Quads;
}

void TextLayout::AddQuads(float outlineWidth) {
    constexpr int Steps = GlyphKey::Steps;
    for (const Glyph& glyph : m_Glyphs) {
        const StyledCharacter& character = m_Characters[glyph.Character];
        if (!(character.Size > 0)) continue;
        // Larger glyphs are painted at the limit and stretched: size 100 at density 4 would need
        // 400 pixels, so 1.92 is used.
        const float density = std::min(m_QuadDensity, GlyphAtlas::LargestPixelSize / character.Size);
        const float pixelSize = character.Size * density;
        const Line& line = m_Lines[LineOf(glyph.Character)];
        const Vec2 origin(line.Left + m_Pens[glyph.Character] - m_Pens[line.Begin], line.Top - line.Ascent);
        const Vec2 pen = (origin + glyph.Offset) * density;
        // Small text snaps to quarter pixels: a pen at 10.3 becomes 10.25, which is pixel 10 with
        // a shift of 1. Large text snaps to whole pixels, and its shift is 0.
        const float x = pixelSize > LargestFinelyPlacedSize ? std::round(pen.x) : std::round(pen.x * Steps) / Steps;
        const Vec2 pixel(std::floor(x), std::round(pen.y));

        // Rounded sizes let similar requests share a picture. The reference is used up before the
        // next Find can invalidate it.
        const GlyphPicture& picture =
            GlyphAtlas::OfThisRun().Find({glyph.Face, glyph.Id, RoundToEven(pixelSize * Steps),
                                          Ceil(std::min(outlineWidth * density, pixelSize) * Steps),
                                          RoundToEven((x - pixel.x) * Steps), character.Italic});
        if (!picture.Page) continue;
        // The outline fades together with its character.
        const Color outline = m_Style.OutlineTint.WithAlpha(m_Style.OutlineTint.a * character.Tint.a);
        m_Quads.push_back({(pixel + picture.Area.Min) / density, (pixel + picture.Area.Max) / density, picture.Uv.Min,
                           picture.Uv.Max, outlineWidth > 0 ? outline : character.Tint, glyph.Character, picture.Page});
    }
}

}  // namespace vh
