/*
 * Wires a question to two buttons and passes either click through Answer, which closes the dialog
 * and then runs the chosen reaction.
 */
#include "shell/menus/confirmation_menu.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace vh {

VH_DESCRIBE(ConfirmationMenu, Component, Display_txt, Yes_btn, No_btn)

void ConfirmationMenu::Init(std::string_view text, std::function<void()> onConfirm, std::function<void()> onDeny) {
    if (!onConfirm) throw GameError("A confirmation needs something to confirm.");
    Display_txt->SetText(text);
    Yes_btn->ClickedDispatcher.Add(this, [this, onConfirm = std::move(onConfirm)] { Answer(onConfirm); });
    No_btn->ClickedDispatcher.Add(this, [this, onDeny = std::move(onDeny)] { Answer(onDeny); });
}

void ConfirmationMenu::Answer(const std::function<void()>& reaction) {
    // A second click while the dialog is closing is ignored, so one reaction at most runs.
    if (IsBeingDestroyed()) return;
    DestroyObject();
    if (reaction) reaction();
}

}  // namespace vh
