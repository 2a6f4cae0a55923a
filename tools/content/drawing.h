#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace vh {

/// One picture of a drawing file; see docs/art.md.
struct Drawing {
    std::string Name, Labels, Border;
    /// Empty for a texture, which gets a file of its own.
    std::string Atlas;
    /// "file:line", for errors.
    std::string Place;
    Vec2 Pivot{0.5f, 0.5f};
    float Density = 1;
    /// In texels.
    int Width = 0, Height = 0;
    /// A whole SVG document, which is all that its look depends on.
    std::string Document;

    bool IsSprite() const { return !Atlas.empty(); }
};

/// What every drawing shares: the palette, the outline and the shading.
struct DrawingStyle {
    static constexpr const char* FileName = "art/style.svg";

    /// A content folder without one has an empty style.
    static DrawingStyle Read(const std::filesystem::path& contentFolder);

    std::string Markup;
};

/// Throws a `ContentError` that names the file and the line.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const DrawingStyle& style);

}  // namespace vh
