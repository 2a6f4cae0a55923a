#include "world/objects/donation_schedule_sign.h"

#include "engine/scene/fields.h"
#include "shell/hud/main_ui.h"

namespace vh {

VH_DESCRIBE(DonationScheduleSign, Component, DonationScheduleMenu_asset, CreateDonationMenu)

void DonationScheduleSign::CreateDonationMenu() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    // The window belongs to the interface, which outlives the sign's scene.
    if (root) InstantiateAsync(root.Pointer(), DonationScheduleMenu_asset, Placement(root->TheObject()));
}

}  // namespace vh
