#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_GlyphRec_;

namespace vh {

/// One picture of a glyph. Lengths count `Steps` to a pixel.
struct GlyphKey {
    static constexpr int Steps = 4;

    int Face = 0;
    unsigned Id = 0;
    int Size = 0;
    int Outline = 0;
    /// How far right of a whole pixel the pen stands.
    int Shift = 0;
    bool Italic = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): a defaulted comparison, which the check takes for a null pointer
    auto operator<=>(const GlyphKey&) const = default;
};

/// A glyph's place in the atlas, and the pixels that it covers counted from the pen. A blank one has no page.
struct GlyphPicture {
    std::shared_ptr<Texture> Page;
    UvRect Uv;
    Rect Area;
};

/// Draws glyphs on demand into white textures. When too many pages are full it forgets them all and starts afresh;
/// a page lives on for as long as some text still shows it.
class GlyphAtlas {
public:
    static constexpr int LargestPixelSize = 192;

    static GlyphAtlas& OfThisRun();

    GlyphAtlas();

    /// Valid until the next call.
    const GlyphPicture& Find(const GlyphKey& key);

private:
    FT_FaceRec_* Open(int face);
    std::shared_ptr<FT_GlyphRec_> Rasterize(const GlyphKey& key);
    GlyphPicture Paint(const GlyphKey& key);
    PixelRect Reserve(int width, int height);

    Typeface& Files = Typeface::OfThisRun();
    std::shared_ptr<FT_LibraryRec_> Library;
    std::array<FT_FaceRec_*, Typeface::FaceCount> Faces{};
    std::map<GlyphKey, GlyphPicture> Pictures;
    std::shared_ptr<Texture> Page;
    int PagesUsed = 0;
    /// The row being filled: where its next glyph goes, and its height so far.
    PixelRect Shelf;
};

}  // namespace vh
