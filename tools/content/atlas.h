#pragma once

#include <string>
#include <vector>

#include "cache.h"
#include "drawing.h"
#include "output_file.h"

namespace vh {

/// The largest texture that every WebGL 2 device takes.
inline constexpr int MaxPageSide = 2048;
/// Texels around each sprite that repeat its edge, so that mipmaps do not mix neighbours.
inline constexpr int SpriteMargin = 4;
inline constexpr int MaxSpriteSide = MaxPageSide - 2 * SpriteMargin;

/// One texture that holds many sprites.
struct AtlasPage {
    struct Slot {
        const Drawing* Sprite;
        int Left, Top;
    };

    std::string Name;
    int Width = 0, Height = 0;
    std::vector<Slot> Slots;

    /// Names all that `Files` depends on.
    std::string Key() const;
    /// The texture, and the bundle that lists its sprites.
    std::vector<OutputFile> Files(const Cache& cache) const;

private:
    std::string Index() const;
};

/// Lays the sprites out on as few pages as they need. The pages point at the drawings.
std::vector<AtlasPage> PackAtlas(const std::string& name, std::vector<const Drawing*> sprites);

}  // namespace vh
