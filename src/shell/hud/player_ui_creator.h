#pragma once

#include <memory>

#include "core/asset_loader_extensions.h"
#include "engine/audio/sound.h"
#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace vh {

class CharacterMenu;
class Collider;
class MainUI;
class Message;
class Notification;
class PlayerUIHandler;

/// On every player object. The local player's makes the main interface and the heads-up display, and shows the
/// server's "notify" as cards; another player's opens its character window when it is right-clicked or touched.
class PlayerUICreator final : public Component {
public:
    /// The local player's heads-up display, once made; through it every notice is shown.
    Ref<PlayerUIHandler> PlayerUI() const { return m_PlayerUI; }
    Ref<Object> GameMainUI() const { return m_GameMainUI; }

    void Describe(Members& members) override;

private:
    void OnStart() override;

    void CreatePlayerUI();
    bool OnNotify(const Message& message);
    void ListenForInspection();
    void Inspect();

    TemplateReference<MainUI> MainUI_asset;
    TemplateReference<Notification> Notification_asset;
    Asset<Template> PlayerUI_template;
    TemplateReference<CharacterMenu> CharacterMenu_asset = "CharacterMenu";
    Asset<Sound> VendorItemSold_sound;

    Ref<Object> m_GameMainUI;
    Ref<PlayerUIHandler> m_PlayerUI;
    bool MainUIBeingCreated = false;
    Ref<Collider> TheCollider;
    std::unique_ptr<InputAction> InspectPlayer_action;
};

}  // namespace vh
