/*
 * Passes the stored address to the browser when the control is clicked.
 */
#include "shell/menus/ui_open_url_on_click.h"

#include "engine/platform/browser.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(UIOpenURLOnClick, Component, URL)

void UIOpenURLOnClick::OnPointerClick(const PointerEvent&) { Browser::OpenUrl(URL); }

}  // namespace vh
