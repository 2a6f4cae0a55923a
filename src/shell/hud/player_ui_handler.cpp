/*
 * Keeps the local player's display current, opens windows from its buttons and shows short
 * notices. OnStart takes the player, draws everything once and then subscribes, so later changes
 * arrive through Refresh, RefreshGuildButton and OnEncyclopediaEntry. The window openers all go
 * through OpenWindow, which creates the window asynchronously under this object's own parent.
 * CanOpen decides both whether a window opens and whether its button may be shown, so the two stay
 * in agreement.
 */
#include "shell/hud/player_ui_handler.h"

#include "core/stats/all_stats.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/bargain_bin_menu.h"
#include "world/shared_objects/bargain_bin.h"

#include "core/asset_loader_extensions.h"
#include "core/numbers_extensions.h"
#include "core/stats/other_stat_info.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "shell/character/character_menu.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

// CreateAlert finds the notice on show by this name, which is how a new one replaces it.
constexpr std::string_view AlertName = "AlertText";
constexpr double AlertSeconds = 4;
constexpr double BlinkSeconds = 10;
constexpr double BlinkInterval = 0.5;
constexpr float BlinkScale = 1.5f;
// Both limits are the last level without the button: the wallet appears from level 5, the
// Vorupedia from level 3.
constexpr std::uint32_t LastLevelWithoutWallet = 4;
constexpr std::uint32_t LastLevelWithoutVorupedia = 2;

}  // namespace

VH_DESCRIBE(PlayerUIHandler, Component, MobileUI_asset, CharacterMenu_asset, ItemMenu_asset, FriendMenu_asset,
            MapMenu_asset, OptionsMenu_asset, WalletMenu_asset, VorupediaMenu_asset, GuildFeaturesMenu_asset,
            AlertText_template, VorupediaUnlock_sound, HP_text, MP_text, XP_text, Money_text, Level_text,
            HPBar_transform, MPBar_transform, XPBar_transform, Wallet_btn, Vorupedia_btn, Guild_btn, Character_btn,
            Item_btn, Friend_btn, Map_btn, Options_btn, CreateCharacterMenu, CreateItemMenu, CreateFriendMenu,
            CreateMapMenu, CreateOptionsMenu, CreateWalletMenu, CreateVorunhaleMenu, CreateGuildFeaturesMenu)

void PlayerUIHandler::OnCreate() { *Instance = this; }

void PlayerUIHandler::OnStart() {
    HideButtonsOfMissingWindows();
    Player = PlayerStatsEquips::Player1();
    // The subscriptions below report only later changes, so the first state is drawn here. Without
    // a player this hides the guild button, and Refresh leaves the display as it is.
    RefreshGuildButton();
    Refresh();
    if (Player) {
        Player->ChangedEventDispatcher.Add(this, &PlayerUIHandler::Refresh);
        if (const Ref<PlayerOtherData> social = Player->Get<PlayerOtherData>()) {
            social->GuildChangedDispatcher.Add(this, &PlayerUIHandler::RefreshGuildButton);
        }
    }
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &PlayerUIHandler::OnEncyclopediaEntry);
    if (SystemInfo::IsMobile()) OpenWindow(MobileUI_asset);
}

void PlayerUIHandler::CreateAlert(std::string_view words, float r, float g, float b, float a) {
    if (const Ref<Object> old = TheObject()->Child(AlertName)) {
        // The old notice gives up its name and is hidden before it is destroyed, so neither the
        // lookup nor the picture depends on when the destruction takes effect.
        old->SetName({});
        old->SetActive(false);
        old->DestroyObject();
    }
    // Without a template the earlier notice is still gone, and nothing takes its place.
    if (!AlertText_template) return;
    const Ref<Object> alert = Instantiate(AlertText_template, Placement(TheObject()));
    alert->SetName(std::string(AlertName));
    const Ref<Label> text = alert->FindInChildren<Label>();
    text->SetText(words);
    text->Tint = {r, g, b, a};
    // The delay belongs to this one object, so a notice that replaces it gets its own full 4
    // seconds.
    alert->DestroyObject(AlertSeconds);
}

void PlayerUIHandler::CreateAlert(std::string_view words, Color colour) {
    if (const Ref<PlayerUIHandler> hud = Current()) hud->CreateAlert(words, colour.r, colour.g, colour.b, colour.a);
}

void PlayerUIHandler::Refresh() {
    if (!Player) return;
    // A total of zero or less gives an empty bar instead of a division by zero; 30 of 120 gives
    // 0.25, which becomes the bar's horizontal scale.
    const auto share = [](double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0.0f; };
    const float health = share(Player->Health(), Player->FullTotalHealth());
    const float mana = share(Player->MP(), Player->TotalMP);
    const float experience = share(Player->XP, OtherStatInfo::NextXP(Player->Level + 1));
    HPBar_transform->SetScale({health, 1, 1});
    MPBar_transform->SetScale({mana, 1, 1});
    XPBar_transform->SetScale({experience, 1, 1});
    // Rounds to hundredths of a percent: a share of 0.12346 becomes 1234.6, then 1235, and is
    // shown as 12.35%.
    const double percent = RoundToEven<std::int64_t>(static_cast<double>(experience) * 100 * 100) / 100.0;
    XP_text->SetText(FormatUpTo(percent, 2) + "%");
    HP_text->SetText(fmt::format("{}/{}", Player->Health(), Player->FullTotalHealth()));
    MP_text->SetText(fmt::format("{}/{}", Player->MP(), Player->TotalMP));
    Level_text->SetText(fmt::format("Level: {}", Player->Level));
    Money_text->SetText(ToCommaString(Player->Coins));
    // SetActive(true) would undo what HideButtonsOfMissingWindows did at the start, so the
    // template is checked again here and not just the level.
    if (Wallet_btn) Wallet_btn->SetActive(Player->Level > LastLevelWithoutWallet && CanOpen(WalletMenu_asset));
    if (Vorupedia_btn) {
        Vorupedia_btn->SetActive(Player->Level > LastLevelWithoutVorupedia && CanOpen(VorupediaMenu_asset));
    }
}

void PlayerUIHandler::RefreshGuildButton() {
    // No player, no social data and an empty guild name all lead to a hidden button.
    const Ref<PlayerOtherData> social = Player ? Player->Get<PlayerOtherData>() : nullptr;
    if (Guild_btn) Guild_btn->SetActive(social && !social->Guild().empty() && CanOpen(GuildFeaturesMenu_asset));
}

// Returns true just for the one message type it handles, after the sound, the notice and the blink
// have been started.
bool PlayerUIHandler::OnEncyclopediaEntry(const Message& message) {
    if (message.Type() != "voruEnemy") return false;
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) ui->Speaker()->PlayOnce(VorupediaUnlock_sound);
    CreateAlert("new Vorupedia Entry: " + message.GetString(0, ""), Colors::White);
    if (Vorupedia_btn) Run(BlinkEncyclopediaButton());
    return true;
}

// For 10 seconds the button is enlarged for one frame at a time, each time more than half a second
// after the last. With frames of 0.2 seconds that happens at 0.6, 1.2 and 1.8 seconds, and so on.
Routine PlayerUIHandler::BlinkEncyclopediaButton() {
    const Ref<Object> button = Vorupedia_btn->TheObject();
    // A blink that begins during another's enlarged frame takes the button's size at rest, so it is not left enlarged.
    if (RunningBlinks++ == 0) BlinkRestScale = button->Scale();
    const Vec3 startScale = BlinkRestScale;
    double lastEnlarged = 0;
    // The button can be destroyed while the routine waits for a frame, so it is tested before each
    // use.
    for (double elapsed = 0; elapsed < BlinkSeconds && button; elapsed += Time::Delta()) {
        const bool enlarge = elapsed - lastEnlarged > BlinkInterval;
        if (enlarge) lastEnlarged = elapsed;
        button->SetScale(enlarge ? startScale * BlinkScale : startScale);
        co_await NextFrame();
    }
    // Counted down even if the button is gone; otherwise the next blink would not measure the size
    // at rest anew.
    --RunningBlinks;
    if (button) button->SetScale(startScale);
}

bool PlayerUIHandler::CanOpen(const AssetReference<Template>& window) {
    return window && Assets::Exists<Template>(window.Address);
}

void PlayerUIHandler::HideButtonsOfMissingWindows() const {
    const std::pair<const Ref<Button>&, const AssetReference<Template>&> buttons[] = {
        {Character_btn, CharacterMenu_asset}, {Item_btn, ItemMenu_asset},
        {Friend_btn, FriendMenu_asset},       {Map_btn, MapMenu_asset},
        {Options_btn, OptionsMenu_asset},     {Wallet_btn, WalletMenu_asset},
        {Vorupedia_btn, VorupediaMenu_asset}, {Guild_btn, GuildFeaturesMenu_asset},
    };
    // This only hides. A button whose window exists keeps its state, which for the wallet,
    // Vorupedia and guild buttons is then settled by the refresh methods.
    for (const auto& [button, window] : buttons) {
        if (button && !CanOpen(window)) button->SetActive(false);
    }
}

void PlayerUIHandler::OpenWindow(const AssetReference<Template>& window, std::function<void(Ref<Object>)> bind) {
    if (!CanOpen(window)) return;
    // The window becomes a sibling of this display, not a child; CreateItemMenu looks for the
    // bargain bin window in the same place.
    const Ref<Object> root = Parent();
    if (!root) return;
    // The window is made later, after this call has returned, so the callback owns `bind` instead
    // of referring to the parameter.
    InstantiateAsync(this, window, Placement(root), [bind = std::move(bind)](const Ref<Object>& made) {
        if (bind) bind(made);
    });
}

void PlayerUIHandler::CreateCharacterMenu() {
    if (!Player || CharacterMenu::DoesCharMenuExistForPlayer(Player->Name())) return;
    // The callback holds its own reference to the player and tests it, because the player may be
    // gone by the time the window is made.
    OpenWindow(CharacterMenu_asset, [player = Player](const Ref<Object>& window) {
        if (player) window->Require<CharacterMenu>()->Init(player);
    });
}
void PlayerUIHandler::CreateItemMenu() {
    // Beside an open trade the inventory offers what it holds; beside an empty bargain bin or a bank, it sells into
    // the one or stores in the other.
    auto mode = TradeRequest::IsTradeWindowOpen() ? ItemMenu::ItemMenuMode::TRADE : ItemMenu::ItemMenuMode::MANAGE;
    if (mode == ItemMenu::ItemMenuMode::MANAGE) {
        const Ref<Object> binWindow = Parent() ? Parent()->Child(BargainBinMenu::WindowName) : nullptr;
        const Ref<BargainBinMenu> binMenu = binWindow ? binWindow->Get<BargainBinMenu>() : nullptr;
        // A bin that already holds an item does not count. The bank is then tried, and without one
        // the mode stays MANAGE.
        if (binMenu && binMenu->Bin() && binMenu->Bin()->Item == AllStats::NONE) {
            mode = ItemMenu::ItemMenuMode::BARGAIN_BIN;
        } else if (BankMenu::Instance()) {
            mode = ItemMenu::ItemMenuMode::BANK;
        }
    }
    // The mode is fixed at the time of the call; a trade or bank opened while the window loads
    // does not change it.
    OpenWindow(ItemMenu_asset, [player = Player, mode](const Ref<Object>& window) {
        if (player) window->Require<ItemMenu>()->Init(player, mode);
    });
}
void PlayerUIHandler::CreateFriendMenu() { OpenWindow(FriendMenu_asset); }
void PlayerUIHandler::CreateMapMenu() { OpenWindow(MapMenu_asset); }
void PlayerUIHandler::CreateOptionsMenu() { OpenWindow(OptionsMenu_asset); }
void PlayerUIHandler::CreateWalletMenu() { OpenWindow(WalletMenu_asset); }
void PlayerUIHandler::CreateVorunhaleMenu() { OpenWindow(VorupediaMenu_asset); }
void PlayerUIHandler::CreateGuildFeaturesMenu() { OpenWindow(GuildFeaturesMenu_asset); }

}  // namespace vh
