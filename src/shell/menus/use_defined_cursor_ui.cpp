/*
 * Sets one cursor picture when the pointer enters and another when it leaves; only the first is
 * given a hot spot.
 */
#include "shell/menus/use_defined_cursor_ui.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(UseDefinedCursorUI, Component, NormalCursor_texture, OverCursor_texture, OverHotSpot)

void UseDefinedCursorUI::OnPointerEnter(const PointerEvent&) { Screen::SetCursor(OverCursor_texture, OverHotSpot); }

void UseDefinedCursorUI::OnPointerExit(const PointerEvent&) { Screen::SetCursor(NormalCursor_texture); }

}  // namespace vh
