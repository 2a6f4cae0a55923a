#include "shell/hud/player_ui_creator.h"

#include "engine/scene/fields.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/notification.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {

VH_DESCRIBE(PlayerUICreator, Component, MainUI_asset, Notification_asset, PlayerUI_template, VendorItemSold_sound)

void PlayerUICreator::OnStart() {
    if (!Has<NetworkService>()) return;
    if (MainUIBeingCreated) {
        if (m_GameMainUI) CreatePlayerUI();
        return;
    }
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
    Require<NetworkService>()->NewMessageDispatcher.Add(this, &PlayerUICreator::OnNotify);
}

bool PlayerUICreator::OnNotify(const Message& message) {
    if (message.Type() != "notify") return false;
    if (!m_GameMainUI) return true;
    const std::string title = message.GetString(0, ""), info = message.GetString(1, "");
    std::vector<Asset<Sound>> sounds;
    if (title == "Vendor Item Sold") sounds.push_back(VendorItemSold_sound);
    InstantiateAsync(m_GameMainUI.Pointer(), Notification_asset, Placement(m_GameMainUI),
                     [=](const Ref<Notification>& card) { card->Init(title, info, sounds); });
    return true;
}

}  // namespace vh
