/*
 * Renders the drawings to PNGs in parallel, embeds each in an SVG cell with its caption and a dot
 * at its pivot, and renders the whole as one picture. Cells fill rows from the left, and the sheet
 * grows as high as the rows need. The layout and the cells take their sizes from the same
 * function, so the two agree.
 */
#include "contact_sheet.h"

#include <fmt/core.h>

#include "engine/net/encoding.h"
#include "markup.h"
#include "parallel.h"
#include "rasterizer.h"

namespace vh {
namespace {

constexpr float SheetWidth = 1600;
constexpr float Gap = 12;
constexpr float CaptionHeight = 16;
constexpr float LetterWidth = 6.5f;
constexpr float Zoom = 2;
constexpr float LargestSide = 500;

Vec2 ShownSize(const Drawing& drawing) {
    const Vec2 size = Vec2(drawing.Width, drawing.Height) / drawing.Density;
    // Sizes here are in units, not texels: 200 by 100 is doubled to 400 by 200, while 400 by 100
    // is scaled by only 1.25, so that its longer side ends at 500.
    return size * std::min(Zoom, LargestSide / std::max(size.x, size.y));
}

std::string Cell(const Drawing& drawing, const std::string& png, Vec2 corner) {
    const Vec2 size = ShownSize(drawing);
    // Pivots count up from the bottom edge while SVG counts down from the top, hence the 1 - y.
    return fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{3}" fill="#a3b8a6"/>)svg"
                       R"svg(<image width="{2}" height="{3}" href="data:image/png;base64,{4}"/>)svg"
                       R"svg(<circle cx="{5}" cy="{6}" r="2" fill="#f0f"/><text y="{3}" dy="12">{7}</text></g>)svg",
                       corner.x, corner.y, size.x, size.y, ToBase64(AsBytes(png)), drawing.Pivot.x * size.x,
                       (1 - drawing.Pivot.y) * size.y, Escape(drawing.Name));
}

}  // namespace

std::string MakeContactSheet(const std::vector<Drawing>& drawings) {
    std::vector<std::string> pictures(drawings.size());
    ForEachInParallel(drawings.size(), [&](std::size_t i) { pictures[i] = Rasterize(drawings[i].Document); });

    std::string cells;
    Vec2 corner(Gap);
    float bottom = Gap;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Vec2 size = ShownSize(drawings[i]);
        const float width = std::max(size.x, LetterWidth * static_cast<float>(drawings[i].Name.size()));
        // The bottom lies below the tallest cell so far, caption and gap included, so a new row
        // clears the one above.
        if (corner.x + width > SheetWidth) corner = {Gap, bottom};
        cells += Cell(drawings[i], pictures[i], corner);
        corner.x += std::ceil(width) + Gap;
        bottom = std::max(bottom, corner.y + std::ceil(size.y) + CaptionHeight + Gap);
    }
    return Rasterize(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="11" )"
                    R"(font-family="sans-serif"><rect width="100%" height="100%" fill="#c9d6ca"/>{}</svg>)",
                    SheetWidth, bottom, cells));
}

}  // namespace vh
