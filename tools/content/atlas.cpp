#include "atlas.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include "bitmap.h"
#include "markup.h"
#include "rasterizer.h"

namespace vh {
namespace {

/// Cells start on multiples of the margin, which keeps them apart in the smaller mipmaps.
int CellSide(int texels) { return (texels + 3 * SpriteMargin - 1) / SpriteMargin * SpriteMargin; }

/// Rounds the edges of a kept part outward to multiples of the margin, within `0` and `end`.
std::pair<int, int> KeptSpan(int from, int to, int end) {
    if (to <= from) return {0, std::min(end, SpriteMargin)};
    const int start = std::max(0, (from - SpriteMargin) / SpriteMargin * SpriteMargin);
    const int stop = std::min(end, (to + 2 * SpriteMargin - 1) / SpriteMargin * SpriteMargin);
    return {start, stop - start};
}

/// Moves as many of the sprites as fit onto a new page of at most this size.
AtlasPage FillPage(std::vector<AtlasSprite>& sprites, int width, int height) {
    std::vector<stbrp_rect> cells(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        cells[i].w = static_cast<stbrp_coord>(CellSide(sprites[i].Kept.Width));
        cells[i].h = static_cast<stbrp_coord>(CellSide(sprites[i].Kept.Height));
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context packer;
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

    AtlasPage page;
    std::vector<AtlasSprite> leftOver;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const stbrp_rect& cell = cells[i];
        if (!cell.was_packed) {
            leftOver.push_back(sprites[i]);
            continue;
        }
        page.Slots.push_back({sprites[i].Sprite, sprites[i].Kept, cell.x + SpriteMargin, cell.y + SpriteMargin});
        page.Width = std::max(page.Width, cell.x + cell.w);
        page.Height = std::max(page.Height, cell.y + cell.h);
    }
    sprites = std::move(leftOver);
    return page;
}

/// The pages that the sprites fill at this size; none when one of them fits on no page.
std::vector<AtlasPage> FillPages(std::vector<AtlasSprite> sprites, int width, int height) {
    std::vector<AtlasPage> pages;
    while (!sprites.empty()) {
        const std::size_t before = sprites.size();
        pages.push_back(FillPage(sprites, width, height));
        if (sprites.size() == before) return {};
    }
    return pages;
}

/// Of the widths at which the sprites still fit on one page, the one that leaves the page smallest: a wide page is only
/// as high as its tallest sprite, and the rest of that height would stay empty.
AtlasPage SmallestPage(const std::vector<AtlasSprite>& sprites, AtlasPage best) {
    int widest = 0;
    for (const AtlasSprite& sprite : sprites) widest = std::max(widest, CellSide(sprite.Kept.Width));
    const auto area = [](const AtlasPage& page) { return static_cast<long>(page.Width) * page.Height; };
    for (int width = widest; width < MaxPageSide; width += SpriteMargin) {
        std::vector<AtlasPage> pages = FillPages(sprites, width, MaxPageSide);
        if (pages.size() == 1 && area(pages.front()) < area(best)) best = std::move(pages.front());
    }
    return best;
}

}  // namespace

// The band keeps the texels that filtering and the smaller copies reach from inside the part just as they were, and
// the rounding keeps the part on the same grid of halvings as the whole drawing.
KeptPart KeptPart::Of(const Drawing& drawing, const Bitmap& picture) {
    if (!drawing.Border.empty() && drawing.Border != "0 0 0 0") return {0, 0, picture.Width, picture.Height};
    const auto [left, top, right, bottom] = picture.OpaqueBounds();
    const auto [x, width] = KeptSpan(left, right, picture.Width);
    const auto [y, height] = KeptSpan(top, bottom, picture.Height);
    return {x, y, width, height};
}

std::string AtlasPage::Key() const {
    std::string inputs = Index();
    for (const Slot& slot : Slots) inputs += PictureKey(*slot.Sprite);
    return "page-" + Fingerprint(inputs);
}

std::vector<OutputFile> AtlasPage::Files(const Cache& cache) const {
    Bitmap bitmap(Width, Height);
    for (const Slot& slot : Slots) {
        const Bitmap picture = Bitmap::FromPng(PictureOf(*slot.Sprite, cache));
        const KeptPart& kept = slot.Kept;
        bitmap.Paste(picture.Cut(kept.Left, kept.Top, kept.Width, kept.Height), slot.Left, slot.Top, SpriteMargin);
    }
    return {{"atlases/" + Name + ".png", bitmap.ToPng()}, {"atlases/" + Name + " sprites.xml", Index()}};
}

std::string AtlasPage::Index() const {
    std::string index = "<Bundle>\n";
    if (!StackPages.empty() && Name == StackPages.front()) {
        std::string pages;
        for (const std::string& page : StackPages) pages += (pages.empty() ? "" : ", ") + Escape(page);
        index += fmt::format(R"(  <TextureStack name="{}" Pages="{}"/>)", Escape(Stack), pages) + "\n";
    }
    for (const auto& [sprite, kept, left, top] : Slots) {
        index += fmt::format(R"(  <Sprite name="{}" labels="{}" Texture="{}" Rect="{} {} {} {}" Pivot="{} {}" )"
                             R"(Border="{}" Density="{}")",
                             Escape(sprite->Name), Escape(sprite->Labels), Escape(Name), left, top, kept.Width,
                             kept.Height, sprite->Pivot.x, sprite->Pivot.y, sprite->Border, sprite->Density);
        if (!Stack.empty()) index += fmt::format(R"( Stack="{}")", Escape(Stack));
        const int right = sprite->Width - kept.Left - kept.Width, bottom = sprite->Height - kept.Top - kept.Height;
        if (kept.Left || kept.Top || right || bottom) {
            index += fmt::format(R"( Trim="{} {} {} {}")", kept.Left, kept.Top, right, bottom);
        }
        index += "/>\n";
    }
    return index + "</Bundle>\n";
}

std::vector<AtlasPage> PackAtlas(const std::string& name, std::vector<AtlasSprite> sprites) {
    std::vector<AtlasPage> pages = FillPages(sprites, MaxPageSide, MaxPageSide);
    if (pages.size() == 1) pages.front() = SmallestPage(sprites, std::move(pages.front()));
    if (pages.size() > 1) {
        // The lowest pages that still hold the sprites on as many pages, found by halving the range of heights.
        int fits = MaxPageSide, fails = SpriteMargin;
        while (fits - fails > SpriteMargin) {
            const int height = (fits + fails) / 2 / SpriteMargin * SpriteMargin;
            (FillPages(sprites, MaxPageSide, height).size() == pages.size() ? fits : fails) = height;
        }
        pages = FillPages(sprites, MaxPageSide, fits);
        int width = 0, height = 0;
        for (const AtlasPage& page : pages) {
            width = std::max(width, page.Width);
            height = std::max(height, page.Height);
        }
        for (AtlasPage& page : pages) {
            page.Width = width;
            page.Height = height;
            page.Stack = name + " atlas";
        }
    }
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i].Name = fmt::format("{} atlas {}", name, i + 1);
    if (pages.size() > 1) {
        for (AtlasPage& page : pages) {
            for (const AtlasPage& other : pages) page.StackPages.push_back(other.Name);
        }
    }
    return pages;
}

}  // namespace vh
