/*
 * Gives each player object its part in the interface, depending on whether it carries a
 * NetworkService. With one, OnStart makes the main interface, then the heads-up display under it,
 * and only then listens for "notify". Without one, it waits for a press and opens that player's
 * character window.
 */
#include "shell/hud/player_ui_creator.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/character/character_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/notification.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {

VH_DESCRIBE(PlayerUICreator, Component, MainUI_asset, Notification_asset, PlayerUI_template, CharacterMenu_asset,
            VendorItemSold_sound)

void PlayerUICreator::OnStart() {
    TheCollider = Get<Collider>();
    if (!Has<NetworkService>()) return ListenForInspection();
    if (MainUIBeingCreated) {
        if (m_GameMainUI) CreatePlayerUI();
        return;
    }
    // Set before the asynchronous creation begins, so that the flag already stands while the
    // interface is still being made.
    MainUIBeingCreated = true;
    InstantiateAsync(this, MainUI_asset, {}, [this](const Ref<MainUI>& made) {
        made->StripCloneSuffix();
        made->KeepAcrossScenes();
        m_GameMainUI = made->TheObject();
        CreatePlayerUI();
    });
}

void PlayerUICreator::CreatePlayerUI() {
    m_PlayerUI = Instantiate(PlayerUI_template, Placement(m_GameMainUI))->Require<PlayerUIHandler>();
    m_PlayerUI->StripCloneSuffix();
    // Under the rest of the interface, the chat among it, so that its darkness overlay veils the world alone.
    m_PlayerUI->TheObject()->SetSiblingIndex(0);
    Require<NetworkService>()->NewMessageDispatcher.Add(this, &PlayerUICreator::OnNotify);
}

bool PlayerUICreator::OnNotify(const Message& message) {
    if (message.Type() != "notify") return false;
    // With the interface gone the notice is dropped, yet still reported as handled.
    if (!m_GameMainUI) return true;
    const std::string title = message.GetString(0, ""), info = message.GetString(1, "");
    std::vector<Asset<Sound>> sounds;
    if (title == "Vendor Item Sold") sounds.push_back(VendorItemSold_sound);
    // Title, info and sounds are captured by value, since the card may be ready only after this
    // method has returned.
    InstantiateAsync(m_GameMainUI.Pointer(), Notification_asset, Placement(m_GameMainUI),
                     [=](const Ref<Notification>& card) { card->Init(title, info, sounds); });
    return true;
}

// With neither a mobile touchscreen nor a mouse no action is made, so Inspect is not bound to
// anything.
void PlayerUICreator::ListenForInspection() {
    if (SystemInfo::IsMobile() && Input::HasTouchscreen()) {
        InspectPlayer_action = std::make_unique<InputAction>("touch", "<Touchscreen>/press");
    } else if (Input::HasMouse()) {
        InspectPlayer_action = std::make_unique<InputAction>("mouse right", "<Mouse>/rightButton");
    } else {
        return;
    }
    InspectPlayer_action->Performed.Add(this, &PlayerUICreator::Inspect);
    InspectPlayer_action->Enable();
}

void PlayerUICreator::Inspect() {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    const Ref<PlayerStatsEquips> player = Get<PlayerStatsEquips>();
    // Every inspectable player hears the same press; the test against its own collider picks out
    // the one pointed at.
    if (!ui || !player || !InspectPlayer_action->IsPressed() || !MiscHelpers::CheckForMouseOver(TheCollider)) return;
    if (CharacterMenu::DoesCharMenuExistForPlayer(Name())) return;
    InstantiateAsync(this, CharacterMenu_asset, Placement(ui->TheObject()), [player](const Ref<CharacterMenu>& menu) {
        // Init has to run before the window's OnStart, which does nothing without a player.
        menu->Init(player);
        menu->SetName("CharacterMenu");
    });
}

}  // namespace vh
