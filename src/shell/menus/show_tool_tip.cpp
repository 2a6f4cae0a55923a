/*
 * Asks the main interface to show or remove the tooltip as the pointer comes and goes.
 */
#include "shell/menus/show_tool_tip.h"

#include "engine/scene/fields.h"
#include "shell/hud/main_ui.h"

namespace vh {

VH_DESCRIBE(ShowToolTip, Component, Words)

void ShowToolTip::OnPointerEnter(const PointerEvent&) {
    if (ToolTipPresent) return;
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) ui->ShowToolTip(Words, Position().x, Position().y);
    ToolTipPresent = true;
}

void ShowToolTip::OnPointerExit(const PointerEvent&) { Remove(); }

// A control disabled under the pointer removes its tooltip without waiting for OnPointerExit.
void ShowToolTip::OnDisable() { Remove(); }

void ShowToolTip::Remove() {
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) ui->RemoveToolTip();
    ToolTipPresent = false;
}

}  // namespace vh
