/*
 * Turns a glyph key into a picture on a texture page. Find answers from its cache; on a miss,
 * Paint has FreeType rasterise the glyph, reserves a place and writes the coverage as the alpha of
 * white pixels. Places are handed out left to right in rows, and a new page begins when the
 * current one has no height left.
 */
#include "engine/text/glyph_atlas.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/base/error.h"
#include "engine/base/run_local.h"

namespace vh {
namespace {

constexpr int PageSide = 1024;
constexpr int MaxPages = 4;
/// A clear rim, so that filtering fades a glyph out and never reaches its neighbour.
constexpr int Rim = 1;
/// FreeType counts 64 to a pixel.
constexpr int PerStep = 64 / GlyphKey::Steps;
constexpr FT_Fixed One = 0x10000;
// In 16.16 fixed point, a shear of one fifth: a point 10 pixels above the baseline moves 2 to the
// right.
constexpr FT_Fixed ItalicSlant = One / 5;

RunLocal<GlyphAtlas> RunAtlas;

// Replaces the glyph by its outer border. If no stroker can be made, the glyph keeps its normal
// shape.
void Widen(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

GlyphAtlas& GlyphAtlas::OfThisRun() { return *RunAtlas; }

GlyphAtlas::GlyphAtlas() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw GameError("The font rasteriser cannot start.");
    Library.reset(library, &FT_Done_FreeType);
}

const GlyphPicture& GlyphAtlas::Find(const GlyphKey& key) {
    if (const auto found = Pictures.find(key); found != Pictures.end()) return found->second;
    // Paint may clear the map, which is why earlier references do not last. Blank results are
    // stored too, so a failed glyph is not retried at every call.
    return Pictures.emplace(key, Paint(key)).first->second;
}

FT_Face GlyphAtlas::Open(int face) {
    if (Faces[face]) return Faces[face];
    const std::span<const std::uint8_t> file = Files.FileBytes(face);
    // FreeType reads from these bytes without copying them, so they must outlive the face.
    if (FT_New_Memory_Face(Library.get(), file.data(), static_cast<FT_Long>(file.size()), 0, &Faces[face]) != 0) {
        throw GameError("A font of the content cannot be drawn.");
    }
    return Faces[face];
}

std::shared_ptr<FT_GlyphRec_> GlyphAtlas::Rasterize(const GlyphKey& key) {
    FT_Face face = Open(key.Face);
    FT_Matrix slant{One, key.Italic ? ItalicSlant : 0, 0, One};
    FT_Vector shift{static_cast<FT_Pos>(key.Shift) * PerStep, 0};
    // Keys share the face, so transform and size are set anew each time. A Size of 80 is 20
    // pixels: 80 * 16 = 1280 sixty-fourths.
    FT_Set_Transform(face, &slant, &shift);
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the tops and feet of letters and leaves their widths as they were measured.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(key.Size) * PerStep, 0, 0) != 0 ||
        FT_Load_Glyph(face, key.Id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return nullptr;
    }
    if (key.Outline > 0) Widen(Library.get(), glyph, key.Outline * PerStep);
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts only here, because stroking and rendering may each replace the pointer. A
    // glyph that failed to render is still released.
    const std::shared_ptr<FT_GlyphRec_> owned(glyph, &FT_Done_Glyph);
    return drawn ? owned : nullptr;
}

GlyphPicture GlyphAtlas::Paint(const GlyphKey& key) {
    const std::shared_ptr<FT_GlyphRec_> glyph = Rasterize(key);
    if (!glyph) return {};
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const int width = static_cast<int>(drawn.bitmap.width);
    const int height = static_cast<int>(drawn.bitmap.rows);
    if (width == 0 || height == 0) return {};

    const PixelRect place = Reserve(width + 2 * Rim, height + 2 * Rim);
    Image& page = Page->Edit(place);
    for (int row = 0; row < height; ++row) {
        // The bitmap starts with its top row, while the page counts rows upwards: with a height of
        // 10, row 0 lands 9 above the rim.
        const unsigned char* coverage = drawn.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * drawn.bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            page.Set(place.X + Rim + x, place.Y + Rim + height - 1 - row, {255, 255, 255, coverage[x]});
        }
    }
    const Vec2 corner(drawn.left - Rim, drawn.top - height - Rim);
    return {Page, Page->UvOf(place), Rect::FromSize(corner, Vec2(place.Width, place.Height))};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // The next row starts above the tallest glyph of the finished one.
    if (Shelf.X + width > PageSide) Shelf = {0, Shelf.Y + Shelf.Height, 0, 0};
    if (!Page || Shelf.Y + height > PageSide) {
        // True for pages 1, 5, 9 and so on, so the fifth page makes the atlas forget the first
        // four.
        if (PagesUsed++ % MaxPages == 0) Pictures.clear();
        Page = Texture::Create(PageSide, PageSide, Colors::White.WithAlpha(0));
        Shelf = {};
    }
    const PixelRect place{Shelf.X, Shelf.Y, width, height};
    Shelf.X += width;
    Shelf.Height = std::max(Shelf.Height, height);
    return place;
}

}  // namespace vh
