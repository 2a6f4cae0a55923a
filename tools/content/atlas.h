#pragma once

#include <string>
#include <vector>

#include "bitmap.h"
#include "cache.h"
#include "drawing.h"
#include "output_file.h"

namespace vh {

/// The largest texture that every WebGL 2 device takes.
inline constexpr int MaxPageSide = 2048;
/// Texels around each sprite that repeat its edge, so that mipmaps do not mix neighbours.
inline constexpr int SpriteMargin = 4;
inline constexpr int MaxSpriteSide = MaxPageSide - 2 * SpriteMargin;

/// The part of a drawing that an atlas keeps: what lies outside it is clear, and is left out of the page.
struct KeptPart {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    /// The texels that are not wholly clear, with a clear band around them wide enough for filtering and mipmaps.
    /// A drawing with a border is kept whole, since its slices are stretched from its edges.
    static KeptPart Of(const Drawing& drawing, const Bitmap& picture);
};

/// One texture that holds many sprites.
struct AtlasPage {
    struct Slot {
        const Drawing* Sprite;
        KeptPart Kept;
        /// Where the kept part lies on the page.
        int Left, Top;
    };

    std::string Name;
    int Width = 0, Height = 0;
    std::vector<Slot> Slots;
    /// The atlas's pages when it has several, all of one size, so that they stack into one texture; its first page's
    /// bundle names them.
    std::string Stack;
    std::vector<std::string> StackPages;

    /// Names all that `Files` depends on.
    std::string Key() const;
    /// The texture, and the bundle that lists its sprites.
    std::vector<OutputFile> Files(const Cache& cache) const;

private:
    std::string Index() const;
};

struct AtlasSprite {
    const Drawing* Sprite;
    KeptPart Kept;
};

/// Lays the sprites out on as few pages as they need, and pages of one size when they need several. The pages point
/// at the drawings.
std::vector<AtlasPage> PackAtlas(const std::string& name, std::vector<AtlasSprite> sprites);

}  // namespace vh
