#pragma once

#include "engine/scene/component.h"

namespace vh {

class UIItem;
class UiImage;

/// Beside an item picture: turns the picture's colours by the hue of a coloured item, and back for any other.
class ItemColorizer final : public Component {
public:
    /// Whether the picture is turned now.
    bool Colorized = false;
    Ref<UIItem> Item;
    Ref<UiImage> Item_image;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnItemChanged();
};

}  // namespace vh
