/*
 * Small helpers that set the sprite, tint and visibility of a preview's plain pictures, and do
 * nothing for a picture that is not set.
 */
#include "screens/previews/preview_pictures.h"

#include "core/items/item_stat.h"
#include "core/main.h"
#include "engine/ui/ui_image.h"

namespace vh::PreviewPictures {

void ShowSprite(const Ref<UiImage>& image, std::string_view spriteName, bool withPivot) {
    if (!image) return;
    // The sprite comes first, because the size and pivot below are taken from it.
    image->Sprite = Main::GetEquipSprite(ItemStat::StripUpgradesFromType(spriteName));
    image->UseSpriteSize();
    if (withPivot) image->UseSpritePivot();
}

void Tint(const Ref<UiImage>& image, Color colour) {
    if (image) image->Tint = colour;
}

void Show(const Ref<UiImage>& image, bool shown) {
    if (image) image->TheObject()->SetActive(shown);
}

}  // namespace vh::PreviewPictures
