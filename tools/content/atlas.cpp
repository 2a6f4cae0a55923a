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

/// Moves as many of the sprites as fit onto a new page.
AtlasPage FillPage(std::vector<const Drawing*>& sprites) {
    std::vector<stbrp_rect> cells(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        cells[i].w = static_cast<stbrp_coord>(CellSide(sprites[i]->Width));
        cells[i].h = static_cast<stbrp_coord>(CellSide(sprites[i]->Height));
    }
    std::vector<stbrp_node> nodes(MaxPageSide);
    stbrp_context packer;
    stbrp_init_target(&packer, MaxPageSide, MaxPageSide, nodes.data(), MaxPageSide);
    stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

    AtlasPage page;
    std::vector<const Drawing*> leftOver;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const stbrp_rect& cell = cells[i];
        if (!cell.was_packed) {
            leftOver.push_back(sprites[i]);
            continue;
        }
        page.Slots.push_back({sprites[i], cell.x + SpriteMargin, cell.y + SpriteMargin});
        page.Width = std::max(page.Width, cell.x + cell.w);
        page.Height = std::max(page.Height, cell.y + cell.h);
    }
    sprites = std::move(leftOver);
    return page;
}

}  // namespace

std::string AtlasPage::Key() const {
    std::string inputs = Index();
    for (const Slot& slot : Slots) inputs += PictureKey(*slot.Sprite);
    return "page-" + Fingerprint(inputs);
}

std::vector<OutputFile> AtlasPage::Files(const Cache& cache) const {
    Bitmap bitmap(Width, Height);
    for (const Slot& slot : Slots) {
        bitmap.Paste(Bitmap::FromPng(PictureOf(*slot.Sprite, cache)), slot.Left, slot.Top, SpriteMargin);
    }
    return {{"atlases/" + Name + ".png", bitmap.ToPng()}, {"atlases/" + Name + " sprites.xml", Index()}};
}

std::string AtlasPage::Index() const {
    std::string index = "<Bundle>\n";
    for (const auto& [sprite, left, top] : Slots) {
        index += fmt::format(R"(  <Sprite name="{}" labels="{}" Texture="{}" Rect="{} {} {} {}" Pivot="{} {}" )"
                             R"(Border="{}" Density="{}"/>)",
                             Escape(sprite->Name), Escape(sprite->Labels), Escape(Name), left, top, sprite->Width,
                             sprite->Height, sprite->Pivot.x, sprite->Pivot.y, sprite->Border, sprite->Density);
        index += '\n';
    }
    return index + "</Bundle>\n";
}

std::vector<AtlasPage> PackAtlas(const std::string& name, std::vector<const Drawing*> sprites) {
    std::vector<AtlasPage> pages;
    while (!sprites.empty()) {
        pages.push_back(FillPage(sprites));
        pages.back().Name = fmt::format("{} atlas {}", name, pages.size());
    }
    return pages;
}

}  // namespace vh
