/*
 * Destroys the notice's own object when the OK button is clicked.
 */
#include "shell/touch/zp_consent_menu.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"

namespace vh {

VH_DESCRIBE(ZP_ConsentMenu, Component, OK_btn)

void ZP_ConsentMenu::OnStart() {
    OK_btn->ClickedDispatcher.Add(this, [this] { DestroyObject(); });
}

}  // namespace vh
