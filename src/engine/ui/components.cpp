/*
 * Enters the interface's component types in the registry it is given, and keeps no state of its
 * own.
 */
#include "engine/components.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layouts.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/table.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace vh {

// A type is registered by its own line, kept in alphabetical order, so a new component needs one
// here too. Label, UiRect and Widget have no include of their own; their declarations arrive
// through the other headers.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<DropDown>();
    registry.Add<FitToContent>();
    registry.Add<GridLayout>();
    registry.Add<InputField>();
    registry.Add<Label>();
    registry.Add<OnScreenButton>();
    registry.Add<OnScreenStick>();
    registry.Add<ScrollArea>();
    registry.Add<Slider>();
    registry.Add<StackLayout>();
    registry.Add<Table>();
    registry.Add<Toggle>();
    registry.Add<TouchLayout>();
    registry.Add<UiGroup>();
    registry.Add<UiImage>();
    registry.Add<UiMask>();
    registry.Add<UiRect>();
    registry.Add<Widget>();
}

}  // namespace vh
