#pragma once

#include <string_view>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class Label;
class Message;
class PlayerStatsEquips;

/// The heads-up display of the local player: bars, level and coins, the buttons that open the main windows, and the
/// one-line notice through which the whole game refuses and confirms.
class PlayerUIHandler final : public Component {
public:
    /// The local player's display; empty while there is none.
    static Ref<PlayerUIHandler> Current() { return *Instance; }

    /// Shows one line for 4 seconds in place of any earlier one: red (1, 0, 0, 1) to refuse, white to confirm.
    void CreateAlert(std::string_view words, float r, float g, float b, float a);
    /// The same on the local player's display, from anywhere; nothing happens while there is none.
    static void CreateAlert(std::string_view words, Color colour);

    // The window openers of the buttons. A window whose template the content does not have yet is not opened.
    void CreateCharacterMenu();
    void CreateItemMenu();
    void CreateFriendMenu();
    void CreateMapMenu();
    void CreateOptionsMenu();
    void CreateWalletMenu();
    void CreateVorunhaleMenu();
    void CreateGuildFeaturesMenu();

    /// Redraws the bars and numbers from the local player.
    void Refresh();

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;

    bool OnEncyclopediaEntry(const Message& message);
    void RefreshGuildButton();
    Routine BlinkEncyclopediaButton();
    /// Opens a window under the main interface, if the content has its template; `bind` gets it before it starts.
    void OpenWindow(const AssetReference<Template>& window, std::function<void(Ref<Object>)> bind = {});
    static bool CanOpen(const AssetReference<Template>& window);
    void HideButtonsOfMissingWindows() const;

    static inline RunLocal<Ref<PlayerUIHandler>> Instance;

    Ref<PlayerStatsEquips> Player;
    int RunningBlinks = 0;
    Vec3 BlinkRestScale{1};

    AssetReference<Template> MobileUI_asset = "MobileUI";
    AssetReference<Template> CharacterMenu_asset = "CharacterMenu";
    AssetReference<Template> ItemMenu_asset = "ItemMenu";
    AssetReference<Template> FriendMenu_asset = "FriendMenu";
    AssetReference<Template> MapMenu_asset = "MapMenu";
    AssetReference<Template> OptionsMenu_asset = "OptionsMenu";
    AssetReference<Template> WalletMenu_asset = "WalletMenu";
    AssetReference<Template> VorupediaMenu_asset = "VorupediaMenu";
    AssetReference<Template> GuildFeaturesMenu_asset = "GuildFeaturesMenu";
    Asset<Template> AlertText_template;
    Asset<Sound> VorupediaUnlock_sound;

    Ref<Label> HP_text, MP_text, XP_text, Money_text, Level_text;
    Ref<Object> HPBar_transform, MPBar_transform, XPBar_transform;
    Ref<Button> Wallet_btn, Vorupedia_btn, Guild_btn;
    // Hidden while the content has no template of their window.
    Ref<Button> Character_btn, Item_btn, Friend_btn, Map_btn, Options_btn;
};

}  // namespace vh
