/*
 * Carries out the button presses of the item details window. The handlers check what a request
 * needs, send it under a short name such as "sellI", and for dropping, eating, buying and shop
 * sales change the local inventory in the same call, without waiting for a reply. Equipping only
 * sends its request, while storing, trading and vending hand the item to the window concerned.
 * CloseWhenNoneLeft may destroy this window, so it comes last in the handlers that call it.
 */
#include "core/items/other_items.h"
#include "core/items/weapon_stat.h"
#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "player/animation/player_animator_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/bargain_bin_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/trade/trade_menu.h"
#include "screens/vending/vendor_buy_menu.h"
#include "screens/vending/vendor_sell_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "world/shared_objects/bargain_bin.h"

namespace vh {
namespace {

using Mode = ItemInfoMenu::MenuModeType;
using ClassType = WeaponStat::ClassType;

constexpr Color Red{1, 0, 0, 1};

// Without a primary network service the request is dropped silently, and the caller still carries
// on with its local changes.
void Send(const auto&... values) {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send(values...);
}

// The skill's own output counts only while the primary weapon is of the Gunman class and the
// player has the skills component; otherwise the price uses the skill's plain base value.
float SellFactor(const PlayerStatsEquips& player) {
    const float base = AllSkills::GetSkill("gun point").BaseVal1;
    if (player.PrimaryWeaponClassType() != ClassType::Gunman) return base;
    const Ref<PlayerSpecialSkills> skills = player.Get<PlayerSpecialSkills>();
    return skills ? skills->GetSkillVal1Output("gun point") : base;
}

}  // namespace

// Returns nothing, so a handler can refuse and leave in one statement with `return Refuse(...)`.
void ItemInfoMenu::Refuse(std::string_view words, bool withSound) {
    PlayerUIHandler::CreateAlert(words, Red);
    if (withSound) PlaySound(Denied_sound);
}

// Plays through the main UI's speaker rather than one on this window, so a handler may close the
// window right after.
void ItemInfoMenu::PlaySound(const Asset<Sound>& clip) const {
    if (const Ref<MainUI> root = MainUI::TheMainUI(); root && clip) root->Speaker()->PlayOnce(clip);
}

// Reads the count as it stands, so it must run after RemoveItem. A missing player counts as having
// none left.
void ItemInfoMenu::CloseWhenNoneLeft() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player || player->NumItems(ItemToDisplay()) == 0) DestroyObject();
}

void ItemInfoMenu::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button :
         {UnEquip_btn, Drop_btn, Sell_btn, Buy100_btn, Buy10_btn, Buy_btn, Equip2_btn, Equip_btn, Store_btn}) {
        if (button) button->SetInteractable(interactable);
    }
}

void ItemInfoMenu::EquipClicked() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    // Stats are looked up by the plain type, while the request below sends the full string with
    // its upgrades.
    const std::string base = ItemStat::StripUpgradesFromType(ItemToDisplay());
    const ItemStat* stats = AllStats::GetItemStats(base);
    // A level equal to the required one is enough: 10 passes for 10, 9 is refused. An item without
    // stats skips this check.
    if (stats && player->Level < stats->RequiredLevel())
        return Refuse("Not high enough level to equip this item.", true);
    const auto* weapon = dynamic_cast<const WeaponStat*>(stats);
    // A gun and a weapon that is not a gun are not kept together. Equipping a weapon with
    // ShootRate 0 while a gun is in the off hand gives false against true, so the off hand is
    // emptied first; with two guns the values match and it stays. Weapons that have Defense skip
    // this step.
    if (weapon && weapon->Defense == 0 && player->Weapon2() != AllStats::NONE) {
        const bool isGun = weapon->ShootRate > 0;
        const bool offHandIsGun = player->SecondaryWeaponClassType() == ClassType::Gunman;
        // The final true addresses the off hand, as in Equip2Clicked. This goes out before the
        // equip request, so the hand is cleared first.
        if (isGun != offHandIsGun) Send("equip", std::string(AllStats::NONE), 0, true);
    }
    Send("equip", ItemToDisplay(), static_cast<int>(AllStats::GetItemKind(base)));
    PlaySound(Equip_sound);
    // Keeps a second click from repeating the request; nothing in this handler switches the
    // buttons on again.
    SetButtonsInteractable(false);
}

void ItemInfoMenu::Equip2Clicked() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(ItemStat::StripUpgradesFromType(ItemToDisplay()));
    if (weapon && player->Level < weapon->RequiredLevel()) {
        return Refuse("Not high enough level to equip this item.", true);
    }
    Send("equip", ItemToDisplay(), 0, true);
    PlaySound(Equip_sound);
}

void ItemInfoMenu::UnEquipClicked() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    const auto kind = AllStats::GetItemKind(ItemStat::StripUpgradesFromType(ItemToDisplay()));
    // The flag is true when the off hand holds exactly this string, upgrades included, so with the
    // same item in both hands the off hand is the one emptied.
    Send("equip", std::string(AllStats::NONE), static_cast<int>(kind), player->Weapon2() == ItemToDisplay());
    PlaySound(UnEquip_sound);
}

void ItemInfoMenu::DropClicked() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    // Removal has to precede the closing check: with two held, the first drop leaves one and the
    // window stays, and the second leaves none and destroys it.
    player->RemoveItem(ItemToDisplay(), 1);
    Send("dropI", ItemToDisplay());
    PlaySound(Drop_sound);
    UpdateMenu();
    CloseWhenNoneLeft();
}

void ItemInfoMenu::UseClicked() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    const Ref<PlayerAnimatorController> animation = player->FindInChildren<PlayerAnimatorController>();
    if (!animation || !animation->IsInEatableAnimation()) return Refuse("Cannot use the healing item right now.");
    if (player->Health() <= 0) return Refuse("Cannot use an item while you are dead.");
    // An item that is not a healing item is neither removed nor sent.
    if (AllStats::GetItemStats<HealingItemStat>(ItemStat::StripUpgradesFromType(ItemToDisplay()))) {
        player->RemoveItem(ItemToDisplay(), 1);
        Send("consumeI", ItemToDisplay());
        if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
            service->BounceToClients("eatAnim", player->Name());
        }
        if (const Ref<Animator> animator = player->FindInChildren<Animator>()) animator->SetTrigger("eat food");
        UpdateMenu();
        if (const Ref<GameMenu> window = Get<GameMenu>()) window->StartFocusTween();
    }
    CloseWhenNoneLeft();
}

void ItemInfoMenu::BuyClicked(int quantity) {
    // A vendor listing is bought as a whole, so the quantity is ignored on this path.
    if (MenuMode() == Mode::VENDOR_BUY) return BuyFromVendor();
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player || MenuMode() != Mode::BUY || quantity <= 0) return;
    const ItemStat* stats = AllStats::GetItemStats(ItemToDisplay());
    if (!stats) return;
    if (!player->HasItems(stats->Crafting())) return Refuse("You do not have the required crafting items.");
    // Multiplied in 64 bits because the product can exceed 32: a worth of 50,000,000 times 100 is
    // 5,000,000,000, which would wrap and pass as a far lower price.
    const std::uint64_t price = std::uint64_t{stats->Worth()} * static_cast<std::uint64_t>(quantity);
    // The sign is tested first, since a negative balance cast to unsigned would look like a huge
    // fortune.
    if (player->Coins < 0 || static_cast<std::uint64_t>(player->Coins) < price) {
        return Refuse("You do not have enough money to purchase this item.");
    }
    if (!player->CanHoldItems({ItemToDisplay()})) return Refuse("You do not have enough room in your inventory.");
    const auto amount = static_cast<std::uint32_t>(quantity);
    Send("buyItem", ItemToDisplay(), amount);
    player->GiveItem(ItemToDisplay(), amount);
    player->RemoveItem(AllStats::COIN, static_cast<std::uint32_t>(price));
    player->RemoveItem(stats->Crafting());
    if (const Ref<GameMenu> window = Get<GameMenu>()) window->StartFocusTween();
    PlaySound(Buy_sound);
}

void ItemInfoMenu::SellClicked(bool sellAll) {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    if (MenuMode() == Mode::BARGAIN_BIN_BUY) return SellIntoBargainBin();
    if (MenuMode() != Mode::SELL) return;
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(ItemToDisplay()));
    const std::uint32_t amount = sellAll ? player->NumItems(ItemToDisplay()) : 1;
    // Selling all with none held gives an amount of zero and ends here, before anything is sent.
    if (!stats || amount == 0) return;
    const std::uint32_t worth = stats->TotalWorth(ItemToDisplay());
    const std::uint32_t total = amount * worth;  // the server takes the product in 32 bits too
    // The factor applies to the whole total, so a fraction is lost once at most: three items worth
    // 5 at a factor of 0.5 make 7.5 before conversion, not three separate 2.5s.
    const auto coins = Truncate<std::uint32_t>(SellFactor(*player) * static_cast<float>(total));
    // A copy, because ItemToDisplay returns a reference into this window, and the string must stay
    // the same through the request and the removal.
    const std::string item = ItemToDisplay();
    Send("sellI", item, amount);
    player->RemoveItem(item, amount);
    player->GiveItem(AllStats::COIN, coins);
    PlaySound(Buy_sound);
    CloseWhenNoneLeft();
}

void ItemInfoMenu::SellIntoBargainBin() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    // The bin is reached through its open window; if a link in this chain is missing, the sale
    // ends without a notice.
    const Ref<Object> window = mainUI ? mainUI->TheObject()->Child(BargainBinMenu::WindowName) : nullptr;
    const Ref<BargainBinMenu> binMenu = window ? window->Get<BargainBinMenu>() : nullptr;
    const Ref<BargainBin> bin = binMenu ? binMenu->Bin() : nullptr;
    if (!bin) return;
    // The bin's limit is on the plain item: upgrades do not count.
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(ItemToDisplay()));
    // A worth equal to the limit is accepted: a limit of 500 takes 500 and refuses 501.
    if (stats && stats->Worth() > bin->WorthLimit) {
        binMenu->DisplayWorthAlert();
        return Refuse("This item is to expensive for this bargain bin.", true);
    }
    // Unlike a shop sale, this leaves the local inventory and coins alone.
    Send("sellBargainItem", bin->TheObject()->Name(), ItemToDisplay());
    if (const Ref<GameMenu> menu = Get<GameMenu>()) menu->CloseMenu();
}

// The bank window does the moving; this window closes even when no bank is open.
void ItemInfoMenu::StoreItem() {
    if (const Ref<BankMenu> bank = BankMenu::Instance()) bank->StoreItem(ItemToDisplay());
    if (const Ref<GameMenu> menu = Get<GameMenu>()) menu->CloseMenu();
}

namespace {

Ref<Object> WindowUnderMainUI(std::string_view name) {
    const Ref<MainUI> root = MainUI::TheMainUI();
    return root ? root->TheObject()->Child(name) : nullptr;
}

}  // namespace

void ItemInfoMenu::BuyFromVendor() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player) return;
    const Ref<Object> window = WindowUnderMainUI(VendorBuyMenu::WindowName);
    const Ref<VendorBuyMenu> browse = window ? window->Get<VendorBuyMenu>() : nullptr;
    const std::string key = browse ? browse->SelectedItemDBKey() : "";
    const std::uint32_t price = browse ? browse->SelectedItemPrice() : 0;
    // The key identifies the listing, not the item type. It is empty when the browsing window is
    // gone as well as when it has no selection, and both end in the same notice.
    if (key.empty()) {
        if (const Ref<GameMenu> details = Get<GameMenu>()) details->CloseMenu();
        return Refuse("Item no longer available.");
    }
    if (player->Coins < 0 || static_cast<std::uint32_t>(player->Coins) < price) {
        return Refuse("Not have enough money to purchase this item.");
    }
    if (!player->CanHoldItems({ItemToDisplay()})) return Refuse("Not have enough room in your inventory.");
    Send("buyVItem", key);
    player->GiveItem(ItemToDisplay(), 1);
    player->RemoveItem(AllStats::COIN, price);
    // Keeps another click from sending the same listing's key again.
    if (Buy_btn) Buy_btn->SetInteractable(false);
    if (const Ref<GameMenu> details = Get<GameMenu>()) details->StartFocusTween();
    PlaySound(Buy_sound);
}

void ItemInfoMenu::TradeClicked() {
    if (const Ref<TradeMenu> trade = TradeMenu::Find()) trade->OfferItem(ItemToDisplay());
    UpdateMenu();
}

void ItemInfoMenu::DeclineClicked() {
    if (const Ref<TradeMenu> trade = TradeMenu::Find()) trade->UnOfferItem(ItemToDisplay());
    UpdateMenu();
}

void ItemInfoMenu::VendItem() {
    const Ref<Object> window = WindowUnderMainUI(VendorSellMenu::WindowName);
    // With no vending window open, only the buttons are refreshed.
    if (const Ref<VendorSellMenu> vending = window ? window->Get<VendorSellMenu>() : nullptr) {
        vending->ChooseItem(ItemToDisplay());
    }
    UpdateMenu();
}

}  // namespace vh
