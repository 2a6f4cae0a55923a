/*
 * Runs the bank window: it loads the player's bank row, then refreshes the wallet, and the answer
 * decides whether the item slots or the storage offer stays on screen. Storing and retrieving
 * items change the local row in BankObject and the player's inventory, notify the network service
 * and redraw through UpdateMenu. Coin transfers change only the carried coins, notify the service
 * and close the window. The selected slot has no field of its own; its yellow tint is the record
 * that SelectedItem reads back.
 */
#include "screens/bank/bank_menu.h"

#include "backend/client.h"
#include "core/asset_loader_extensions.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/assets/assets.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

// The wallet entry that unlocks item storage; OnWalletRefreshed looks it up under exactly this
// text.
constexpr std::string_view BankItems = "bank items";

std::string SlotName(int number) { return "itembox (" + std::to_string(number) + ")"; }

// A missing slot, or one without an image, counts as not selected, so a caller that gets true may
// use the slot without a null check.
bool IsSelected(const Ref<Object>& slot) {
    const Ref<UiImage> image = slot ? slot->Get<UiImage>() : nullptr;
    return image && image->Tint == Colors::Yellow;
}

void SetTint(const Ref<Object>& slot, Color colour) {
    if (const Ref<UiImage> image = slot ? slot->Get<UiImage>() : nullptr) image->Tint = colour;
}

// Negative coins count as 0. A plain cast would turn -1 into 4294967295 and let every deposit pass
// the balance test.
std::uint32_t PlayerCoins(const PlayerStatsEquips& player) {
    return player.Coins < 0 ? 0 : static_cast<std::uint32_t>(player.Coins);
}

}  // namespace

VH_DESCRIBE(BankMenu, Component, WalletMenu_asset, Withdraw_btn, Deposit_btn, OpenWallet_btn, Retrieve_btn, Money_txt,
            Error_txt, Input_txt, PromoOverlay, ItemsArea, Deposit, Withdraw, OpenWallet, RetrieveItem)

void BankMenu::OnCreate() { *m_Instance = this; }

// Sets the window up before any data has arrived, then starts the load. The first UpdateMenu
// therefore shows an account of 0, and the coin buttons stay off until an amount is typed that the
// known balances cover.
void BankMenu::OnStart() {
    while (Slot(MaxStorableItems + 1) && MaxStorableItems < 255) ++MaxStorableItems;
    if (Withdraw_btn) Withdraw_btn->SetInteractable(false);
    if (Deposit_btn) Deposit_btn->SetInteractable(false);
    if (Input_txt) Input_txt->ChangedDispatcher.Add(this, &BankMenu::CheckAmount);
    Scenes::UnloadedDispatcher->Add(this, [this] { DestroyObject(); });
    if (Retrieve_btn) Retrieve_btn->TheObject()->SetActive(false);
    if (Error_txt) Error_txt->SetText("");
    // Until the emerald shop is among the content, there is nowhere to send the player.
    if (OpenWallet_btn) {
        OpenWallet_btn->TheObject()->SetActive(WalletMenu_asset && Assets::Exists<Template>(WalletMenu_asset.Address));
    }
    UpdateMenu();

    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return;
    // The operation is kept in a member so that OnDestroy can abort it. If the load fails,
    // BankObject stays unset: BankCoins gives 0 and StoreItem refuses.
    BankLoad_operation = client->Database.Load(
        "Banks", client->ConnectUserId, {this, [this](const std::optional<DatabaseObject>& row) { OnBankLoaded(row); }},
        {this, [this](const BackendException& error) {
             if (Error_txt) Error_txt->SetText(error.Text());
         }});
}

// Aborts both requests, whichever is under way, and takes the inventory down too, but only if it
// is in BANK mode; an inventory in another mode is left alone.
void BankMenu::OnDestroy() {
    BankLoad_operation.Abort();
    WalletLoad_operation.Abort();
    if (const Ref<ItemMenu> inventory = ItemMenu::Instance();
        inventory && inventory->Mode() == ItemMenu::ItemMenuMode::BANK) {
        inventory->DestroyObject();
    }
}

void BankMenu::OnBankLoaded(const std::optional<DatabaseObject>& row) {
    // A player without a row gets an empty one rather than none. That separates "nothing stored
    // yet" from "not loaded", and StoreItem accepts items only once BankObject is set.
    BankObject = row.value_or(DatabaseObject());
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return OnWalletRefreshed();
    // A wallet that cannot be read leaves the offer up; the coins work either way.
    WalletLoad_operation = client->Wallet.Refresh({this, [this] { OnWalletRefreshed(); }},
                                                  {this, [this](const BackendException&) { OnWalletRefreshed(); }});
}

// Keeps either the slots or the offer and destroys the other. No client, a failed refresh and a
// wallet without the entry all end in the second branch, where ItemsArea becomes null, Slot finds
// nothing and the loops over the slots do nothing.
void BankMenu::OnWalletRefreshed() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (client && client->Wallet.Has(BankItems)) {
        if (PromoOverlay) PromoOverlay->DestroyObject();
        // CanStoreItems tests this reference, so clearing it is what marks storage as available.
        PromoOverlay = nullptr;
    } else {
        if (ItemsArea) ItemsArea->DestroyObject();
        ItemsArea = nullptr;
    }
    UpdateMenu();
}

Ref<Object> BankMenu::Slot(int number) const { return ItemsArea ? ItemsArea->Child(SlotName(number)) : nullptr; }

std::uint32_t BankMenu::BankCoins() const { return BankObject ? BankObject->GetInteger<std::uint32_t>("coin", 0) : 0; }

// Redraws everything from BankObject and the player; call it after changing either. It may run
// before the row is loaded or after the slots are gone, in which case only the coin texts and
// buttons are refreshed.
void BankMenu::UpdateMenu() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (Money_txt) {
        Money_txt->SetText("Bank account: " + ToCommaString(BankCoins()) +
                           "\nCarrying money: " + ToCommaString(player ? PlayerCoins(*player) : 0));
    }
    // The balances may have changed since the amount was typed, so the buttons are judged again.
    CheckAmount(Input_txt ? Input_txt->Text() : "");
    if (!ItemsArea || !player) return;
    const DatabaseObject* items = BankObject && BankObject->Contains("items") ? &BankObject->GetMap("items") : nullptr;
    const std::vector<std::string> types = items ? items->Properties() : std::vector<std::string>();
    // Slots are filled by position in the list of stored types, not by a slot number kept in the
    // row. With three types, slots 1 to 3 show indexes 0 to 2 and the remaining slots are emptied.
    for (int number = 1; number <= MaxStorableItems; ++number) {
        const Ref<Object> slot = Slot(number);
        const Ref<UIItemBox> box = slot ? slot->Get<UIItemBox>() : nullptr;
        if (!box) continue;
        const auto index = static_cast<std::size_t>(number - 1);
        if (items && index < types.size()) {
            box->UpdateDisplay(*player, types[index], items->GetInteger<std::uint32_t>(types[index], 0));
        } else {
            box->UpdateDisplay(*player, "", 0);
        }
    }
}

std::optional<std::uint32_t> BankMenu::Amount() const {
    if (!Input_txt) return std::nullopt;
    const std::optional<std::uint32_t> amount = Parse<std::uint32_t>(Input_txt->Text());
    return amount && *amount > 0 ? amount : std::nullopt;
}

// The text passed in is ignored; Amount reads the field again, so typing and UpdateMenu share one
// path. With 500 in the bank, 200 carried and 300 typed, withdrawing is allowed and depositing is
// not.
void BankMenu::CheckAmount(const std::string&) {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::optional<std::uint32_t> amount = Amount();
    if (Withdraw_btn) Withdraw_btn->SetInteractable(amount && BankCoins() >= *amount);
    if (Deposit_btn) Deposit_btn->SetInteractable(amount && player && PlayerCoins(*player) >= *amount);
}

void BankMenu::Close() {
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        DestroyObject();
    }
}

// Repeats the test behind the button, because the carried coins can change after CheckAmount last
// ran. BankObject keeps its old coin count here; closing the window means that count is not shown
// afterwards.
void BankMenu::Deposit() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::optional<std::uint32_t> amount = Amount();
    // An amount that does not fit in 32 bits, or more than is carried, is never sent.
    if (!player || !amount || PlayerCoins(*player) < *amount) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("bankD", *amount);
    player->RemoveItem(AllStats::COIN, *amount);
    if (Deposit_btn) Deposit_btn->SetInteractable(false);
    Close();
}

// Mirrors Deposit, with the limit taken from the loaded row instead of the carried coins. An
// unloaded row counts as 0, and since Amount never yields 0, nothing can be withdrawn then.
void BankMenu::Withdraw() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::optional<std::uint32_t> amount = Amount();
    if (!player || !amount || BankCoins() < *amount) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("bankW", *amount);
    player->GiveItem(AllStats::COIN, *amount);
    if (Withdraw_btn) Withdraw_btn->SetInteractable(false);
    Close();
}

void BankMenu::OpenWallet() {
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        InstantiateAsync(mainUI.Pointer(), WalletMenu_asset, Placement(mainUI->TheObject()));
    }
}

void BankMenu::ClearSelection() {
    for (int number = 1; number <= MaxStorableItems; ++number) SetTint(Slot(number), Colors::White);
}

// Clears first, so at most one slot is yellow afterwards. A click on anything but a slot inside
// ItemsArea just drops the selection and hides the retrieve button.
void BankMenu::OnPointerClick(const PointerEvent& event) {
    ClearSelection();
    const Ref<Object> target = event.Target;
    // Being an item box is not enough, since such boxes may sit elsewhere; the target must also
    // lie inside this window's ItemsArea.
    const bool onSlot = target && target->Has<UIItemBox>() && ItemsArea && target->IsInside(*ItemsArea);
    if (onSlot) SetTint(target, Colors::Yellow);
    if (Retrieve_btn) Retrieve_btn->TheObject()->SetActive(onSlot);
}

std::string BankMenu::SelectedItem() const {
    for (int number = 1; number <= MaxStorableItems; ++number) {
        const Ref<Object> slot = Slot(number);
        if (!IsSelected(slot)) continue;
        const Ref<UIItemBox> box = slot->Get<UIItemBox>();
        return box ? box->ItemType() : "";
    }
    return "";
}

// Moves one stored type from the local row to the player. An empty slot, an unloaded row or a type
// no longer stored ends it silently; a lack of room leaves the row untouched and says so.
void BankMenu::RetrieveItem() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::string type = SelectedItem();
    if (!player || type.empty() || !BankObject || !BankObject->Contains("items")) return;
    DatabaseObject& items = BankObject->GetMap("items");
    if (!items.Contains(type)) return;
    if (!player->CanHoldItems({type})) {
        if (Error_txt) Error_txt->SetText("Not enough room in inventory to hold this item.");
        return;
    }
    // Read before the entry is removed below, as the count is gone after that.
    const auto count = items.GetInteger<std::uint32_t>(type, 0);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("retrieveItem", type);
    player->GiveItem(type, count);
    items.Remove(type);
    if (Error_txt) Error_txt->SetText("");
    // Removing a type can move later ones to other slots. A tint left in place could then mark a
    // different item from the one the player chose.
    ClearSelection();
    UpdateMenu();
    if (Retrieve_btn) Retrieve_btn->TheObject()->SetActive(false);
}

// Moves the whole stack or nothing: each refusal comes before the row is changed, and the
// inventory removal must succeed before the bank gets the amount.
bool BankMenu::StoreItem(const std::string& item) {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const auto refuse = [this](std::string_view words) {
        if (Error_txt) Error_txt->SetText(words);
        return false;
    };
    if (!player || !BankObject) return refuse("Failed to store item.");
    if (BankObject->Contains("items")) {
        const DatabaseObject& items = BankObject->GetMap("items");
        // A type already in the bank needs no new slot. With 20 slots and 20 types stored, a 21st
        // type is refused but more of a stored one passes.
        if (items.Properties().size() >= MaxStorableItems && !items.Contains(item)) {
            return refuse("ATM is full of items, cannot store.");
        }
    }
    if (PlayerStatsEquips::NumberOfItemEquipped(item) > 0) return refuse("Cannot store an equipped item type.");
    const std::uint32_t amount = player->NumItems(item);
    if (amount == 0 || !player->RemoveItem(item, amount)) return refuse("Failed to store item.");
    // A new row has no item map, so it is made with the first stored item; GetMap on the next line
    // relies on it.
    if (!BankObject->Contains("items")) BankObject->Set("items", DatabaseObject());
    BankObject->GetMap("items").Add(item, amount);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("storeItem", item);
    UpdateMenu();
    return true;
}

}  // namespace vh
