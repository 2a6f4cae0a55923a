/*
 * Listens for Tab while enabled and moves the focus one control down, if there is one.
 */
#include "shell/menus/tab_input_navigator.h"

#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"

namespace vh {
namespace {

constexpr Vec2 Down{0, -1};

}  // namespace

void TabInputNavigator::OnStart() {
    TabKey_input.Performed.Add(this, &TabInputNavigator::OnTab);
    TabKey_input.Enable();
}

void TabInputNavigator::OnEnable() {
    // Before the start this does nothing; OnStart enables the key itself, once the handler is
    // attached.
    if (HasStarted()) TabKey_input.Enable();
}

void TabInputNavigator::OnDisable() { TabKey_input.Disable(); }

void TabInputNavigator::OnTab() {
    const Ref<Widget> focused = Ui::Focused();
    if (!focused) return;
    const Ref<Widget> below = focused->Neighbour(Down);
    if (!below) return;
    // Focusing a field starts editing it, as a click would.
    below->Focus();
}

}  // namespace vh
