/*
 * A click copies the focused widget's image tint into the choice, then raises the change event
 * with it; focus on nothing, or on no image, changes nothing.
 */
#include "screens/items/color_picker.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"

namespace vh {

VH_DESCRIBE(ColorPicker, Component, ChosenColor, ColorClicked)

void ColorPicker::ColorClicked() {
    const Ref<Widget> swatch = Ui::Focused();
    const Ref<UiImage> image = swatch ? swatch->Get<UiImage>() : nullptr;
    if (!image) return;
    ChosenColor = image->Tint;
    ColorChangedDispatcher.Raise(ChosenColor);
}

}  // namespace vh
