/*
 * Runs a trade between the local player and one other: each side puts up items, coins and
 * emeralds, and offers are sent whole, not as differences. Init binds the window to the other
 * player and subscribes to the network; OnMessage then takes in the other side's offers, chat and
 * answers. Accepting goes in two steps, with m_Locked marking the first: whoever accepts first
 * locks both windows, and the other side then confirms or declines. Goods change hands on this
 * side only when "tradeFinished" arrives. The window opens the inventory for the trade and closes
 * it when it goes.
 */
#include "screens/trade/trade_menu.h"

#include "backend/client.h"
#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "core/destroy_along_with.h"
#include "core/helpers/swear_filter.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item.h"
#include "screens/messages/messages_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_creator.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "shell/menus/mouse_reactions.h"

namespace vh {
namespace {

constexpr float ChatPadding = 15;
/// From the window's top-right corner: an offered item's details stand on the window's right end, where those of
/// the inventory's items open too.
constexpr Vec2 ItemInfoPosition{-530, 470};
/// The inventory goes up into the corner, so that it and an item's details fit above the trade window.
constexpr Vec2 TradeInventoryPosition{-334, 352};
/// On a phone the trade window runs along the top, and the inventory stands in the middle below it, between the touch
/// controls.
constexpr float PhoneInventoryGap = 8;

// Called once for the types and once for the counts. Both calls walk the items in the same order,
// so the two lists pair by position: "sword,arrow" goes with "2,30".
std::string Join(const TradeMenu::Offer& items, bool counts) {
    std::string joined;
    for (const auto& [type, count] : items) {
        if (!joined.empty()) joined += ',';
        joined += counts ? std::to_string(count) : type;
    }
    return joined;
}

/// Whether the connection would write the message, rather than refuse it as too long or holding the end marker.
bool Serializable(const Message& message) {
    try {
        // Called only for the exception it may throw; the result is dropped.
        Message::Serialize(message);
        return true;
    } catch (const GameError&) {
        return false;
    }
}

Ref<NetworkService> Service() { return NetworkService::PrimaryService(); }

}  // namespace

VH_DESCRIBE(TradeMenu, Component, ItemMenu_asset, ItemInfoMenu_asset, TradeMessage_sound, TradeComplete_sound,
            YourCoins_txt, YourEmeralds_txt, TheirCoins_txt, TheirEmeralds_txt, CoinsPlus_btn, CoinsMinus_btn,
            EmeraldsPlus_btn, EmeraldsMinus_btn, TradeAccept_btn, TradeDecline_btn, TradeAccept_txt, Chat_txt,
            ChatInput_txt, ChatScrollArea, BlackCoverup, YourItemsContainer, TheirItemsContainer, CoinsPlusReleased,
            CoinsMinusReleased, EmeraldsPlusReleased, EmeraldsMinusReleased, TradeAcceptClicked, TradeDeclineClicked)

Ref<TradeMenu> TradeMenu::Find() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    const Ref<Object> window = root ? root->TheObject()->Child(WindowName) : nullptr;
    return window ? window->Get<TradeMenu>() : nullptr;
}

// Steps grow with the amount, so that large sums are reached quickly: 99 rises by 1, 100 by 10,
// and from 100000 on the step stays at 10000.
std::uint32_t TradeMenu::CoinStep(std::uint32_t amount) {
    if (amount < 100) return 1;
    if (amount < 1000) return 10;
    if (amount < 10000) return 100;
    if (amount < 100000) return 1000;
    return 10000;
}

Message TradeMenu::OfferMessage(const std::string& other, std::uint32_t coins, std::uint32_t emeralds,
                                const Offer& items) {
    // The receiver's name goes first. On arrival OnMessage finds the coins at index 0 and the
    // sender's name last, at index 4.
    return Message("myTState", other, coins, emeralds, Join(items, false), Join(items, true));
}

std::optional<TradeMenu::Offer> TradeMenu::ReadOffer(const std::string& types, const std::string& counts) {
    // Empty pieces are dropped, so two empty strings read as an empty offer, which is valid: the
    // other side has no items on the table.
    const auto pieces = [](const std::string& joined) {
        std::vector<std::string> kept;
        for (std::string& piece : Split(joined, ',')) {
            if (!piece.empty()) kept.push_back(std::move(piece));
        }
        return kept;
    };
    const std::vector<std::string> typeList = pieces(types), countList = pieces(counts);
    // Every type needs its own count; a list that cannot be paired, or more kinds than a side may offer, is no offer.
    if (typeList.size() != countList.size() || typeList.size() > MaxOfferedTypes) return std::nullopt;
    Offer offer;
    for (std::size_t i = 0; i < typeList.size(); ++i) {
        const std::optional<std::uint32_t> count = Parse<std::uint32_t>(countList[i]);
        // One bad pair voids the whole offer: "sword,arrow" with "2,0" gives none, rather than the
        // sword alone.
        if (!count || *count == 0 || !offer.Add(typeList[i], *count)) return std::nullopt;
    }
    return offer;
}

void TradeMenu::Init(Ref<PlayerStatsEquips> otherPlayer) {
    m_OtherPlayer = otherPlayer;
    if (!otherPlayer) return DestroyObject();
    const Ref<DestroyAlongWith> link = DestroyAlongWith::Bind(*TheObject(), otherPlayer->TheObject());
    if (link) {
        // Captures nothing and looks the local player up when it runs, so it does not depend on
        // this window, which may be gone by then.
        link->Callback = [] {
            if (const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
                local && local->Has<PlayerUICreator>()) {
                PlayerUIHandler::CreateAlert("The other player has exited the area.", Colors::Red);
            }
        };
    }
    UpdateMenu();
    if (const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1()) {
        local->ChangedEventDispatcher.Add(this, &TradeMenu::OnLocalPlayerEquipChange);
    }
    if (const Ref<NetworkService> service = Service()) service->NewMessageDispatcher.Add(this, &TradeMenu::OnMessage);
}

void TradeMenu::OnStart() {
    // A trade takes the whole screen's attention: every other window goes, but private messages stay.
    for (const Ref<GameMenu>& window : std::vector<Ref<GameMenu>>(GameMenu::ActiveMenus())) {
        if (window && window->TheObject() != TheObject() && !window->Has<MessagesMenu>()) window->DestroyObject();
    }
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) {
        if (const Ref<Object> dialogue = ui->TheObject()->Child("NPCChatMenu")) dialogue->DestroyObject();
        const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
        // The inventory serves this trade: one that closes before it is made gets none.
        const Ref<UiRect> own = Require<UiRect>();
        const Vec2 place = SystemInfo::IsMobile()
                               ? Vec2(0, own->AnchoredPosition().y - own->Size().y - PhoneInventoryGap)
                               : TradeInventoryPosition;
        // The inventory is made asynchronously, so the player and the place are captured by value;
        // the locals of OnStart may no longer exist by then.
        InstantiateAsync(this, ItemMenu_asset, Placement(ui->TheObject()), [local, place](const Ref<Object>& made) {
            if (!local) return;
            made->Require<ItemMenu>()->Init(local, ItemMenu::ItemMenuMode::TRADE);
            made->Require<UiRect>()->SetAnchoredPosition(place);
        });
    }
    if (ChatInput_txt) ChatInput_txt->SubmittedDispatcher.Add(this, &TradeMenu::ChatReturnPressed);
    if (BlackCoverup) BlackCoverup->SetActive(false);
    if (Chat_txt) Chat_txt->SetText("");
    RefreshWallet();
    UpdateMenu();
}

void TradeMenu::RefreshWallet() {
    const Ref<NetworkService> service = Service();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return;
    // Emeralds() may change with this load, so the counts and the plus button are redrawn at its
    // end. The operation is kept so that OnDestroy can abort it.
    WalletLoad_operation = client->Wallet.Refresh({this, [this] { UpdateCoinsEmeralds(); }});
}

void TradeMenu::OnDestroy() {
    // The load's callback uses this window, so it must not outlive it.
    WalletLoad_operation.Abort();
    if (const Ref<ItemMenu> inventory = ItemMenu::Instance()) inventory->DestroyObject();
}

std::string TradeMenu::OtherName() const { return m_OtherPlayer ? m_OtherPlayer->Name() : std::string(); }

std::uint32_t TradeMenu::PlayerCoins() const {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // Anything below 1 counts as no coins. Without the test, -1 would turn into 4294967295 in the
    // cast and lift the limit on an offer.
    return local && local->Coins > 0 ? static_cast<std::uint32_t>(local->Coins) : 0;
}

std::uint32_t TradeMenu::WalletEmeralds() const {
    const Ref<NetworkService> service = Service();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    return client && client->Wallet.Emeralds() > 0 ? static_cast<std::uint32_t>(client->Wallet.Emeralds()) : 0;
}

// A missing button counts as not shown, so OnStep never treats it as one that has just hidden
// itself.
bool TradeMenu::Shown(const Ref<Button>& button) { return button && button->TheObject()->IsActiveSelf(); }

std::uint32_t TradeMenu::FramesHeld(const Ref<Button>& button) {
    const Ref<MouseReactions> reactions = button ? button->Get<MouseReactions>() : nullptr;
    return reactions ? reactions->FramesHeldDown() : 0;
}

void TradeMenu::UpdateMenu() {
    // Once locked, the items and buttons are no longer redrawn through here; OnMessage calls the
    // two parts itself when a late offer comes in.
    if (m_Locked) return;
    UpdateCoinsEmeralds();
    ShowOffers();
}

void TradeMenu::ShowOffers() {
    const auto fill = [this](bool own, const Offer& items) {
        int i = 0;
        for (const auto& [type, count] : items) {
            if (i >= static_cast<int>(MaxOfferedTypes)) break;
            SetItem(own, i++, type, count);
        }
        // Clears the slots left over, which may still show items of an earlier offer.
        for (; i < static_cast<int>(MaxOfferedTypes); ++i) SetItem(own, i, AllStats::NONE, 0);
    };
    fill(true, m_YourItems);
    fill(false, m_TheirItems);
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    if (!TradeAccept_btn || !local) return;
    std::vector<std::string> incoming;
    for (const auto& [type, count] : m_TheirItems) incoming.push_back(type);
    std::vector<std::pair<std::string, std::uint32_t>> leaving(m_YourItems.begin(), m_YourItems.end());
    // Accepting is possible only if the incoming types fit, with the items given away taken into
    // account.
    TradeAccept_btn->SetInteractable(local->CanHoldItems(incoming, leaving));
}

void TradeMenu::SetItem(bool isPlayersItems, int i, const std::string& itemType, std::uint32_t amount) {
    const Ref<Object>& container = isPlayersItems ? YourItemsContainer : TheirItemsContainer;
    // Slots are named from 1, so index 0 is "UI Item Box (1)".
    const Ref<Object> slot = container ? container->Child("UI Item Box (" + std::to_string(i + 1) + ")") : nullptr;
    if (!slot) return;
    const bool none = itemType == AllStats::NONE;
    if (const Ref<Object> picture = slot->Child("item")) {
        picture->SetActive(true);
        if (const Ref<UIItem> item = picture->Get<UIItem>()) item->SetItem(itemType);
        picture->SetScale({0.5f, 0.5f, 1});
        if (none) {
            picture->SetActive(false);
        } else {
            picture->StripCloneSuffix();
        }
    }
    if (const Ref<Object> amountText = slot->Child("item amount text")) {
        amountText->SetActive(!none);
        if (const Ref<Label> label = amountText->Get<Label>())
            label->SetText(amount == 1 ? "" : std::to_string(amount));
    }
}

bool TradeMenu::CanSend(std::uint32_t coins, std::uint32_t emeralds, const Offer& items) const {
    return Serializable(OfferMessage(OtherName(), coins, emeralds, items));
}

void TradeMenu::OfferItem(const std::string& item) {
    if (m_Locked) return;
    // The limit is on types, not pieces: a type already on offer can still grow when the slots are
    // full.
    if (!m_YourItems.Contains(item) && m_YourItems.size() >= MaxOfferedTypes) return;
    // Changed on a copy, so a refusal by CanSend leaves the current offer as it was.
    Offer offer = m_YourItems;
    ++offer[item];
    if (!CanSend(m_YourCoins, m_YourEmeralds, offer)) return;
    m_YourItems = std::move(offer);
    UpdateMenu();
    SendTradeState();
}

void TradeMenu::UnOfferItem(const std::string& item) {
    if (m_Locked) return;
    Offer offer = m_YourItems;
    std::uint32_t* count = offer.Find(item);
    if (!count) return;
    // The last piece takes its type with it; a count of 0 would make the other side reject the
    // whole offer.
    if (*count < 2) {
        offer.Remove(item);
    } else {
        --*count;
    }
    if (!CanSend(m_YourCoins, m_YourEmeralds, offer)) return;
    m_YourItems = std::move(offer);
    UpdateMenu();
    SendTradeState();
}

// Sends the complete offer each time, so a message replaces what the other side knew and needs no
// earlier one.
void TradeMenu::SendTradeState() {
    const Message state = OfferMessage(OtherName(), m_YourCoins, m_YourEmeralds, m_YourItems);
    if (!Serializable(state)) return;
    if (const Ref<NetworkService> service = Service()) service->Send(state);
}

void TradeMenu::IncrementCoins(bool positive) {
    // The step comes from the amount before the change: 1000 goes up to 1100, but down to 900, and
    // from there by 10.
    const std::uint32_t step = CoinStep(m_YourCoins);
    if (positive) {
        // Summed in 64 bits so that it cannot wrap, then cut to the coins held: with 1050 coins,
        // 1000 rises to 1050 and not 1100.
        const std::uint64_t raised = std::uint64_t{m_YourCoins} + step;
        m_YourCoins = static_cast<std::uint32_t>(std::min<std::uint64_t>(raised, PlayerCoins()));
    } else if (m_YourCoins >= step) {
        m_YourCoins -= step;
    }
}

void TradeMenu::UpdateCoinsEmeralds() {
    if (YourCoins_txt) YourCoins_txt->SetText(ToCommaString(m_YourCoins));
    if (TheirCoins_txt) TheirCoins_txt->SetText(ToCommaString(m_TheirCoins));
    if (YourEmeralds_txt) YourEmeralds_txt->SetText(ToCommaString(m_YourEmeralds));
    if (TheirEmeralds_txt) TheirEmeralds_txt->SetText(ToCommaString(m_TheirEmeralds));
    // The amounts above are still refreshed after locking, but the buttons that LockInTrade hid
    // must stay hidden.
    if (m_Locked) return;
    const auto show = [](const Ref<Button>& button, bool shown) {
        if (button) button->TheObject()->SetActive(shown);
    };
    show(CoinsPlus_btn, m_YourCoins < PlayerCoins());
    show(CoinsMinus_btn, m_YourCoins != 0);
    show(EmeraldsMinus_btn, m_YourEmeralds != 0);
    // Emeralds go one way only: whoever offers them first.
    show(EmeraldsPlus_btn, m_YourEmeralds < WalletEmeralds() && m_TheirEmeralds == 0);
}

// Ends both a click and a hold. OnStep raises a held amount without sending it, so this adds one
// more step and sends the total.
void TradeMenu::CoinsPlusReleased() {
    if (m_Locked) return;
    IncrementCoins(true);
    UpdateCoinsEmeralds();
    SendTradeState();
}

void TradeMenu::CoinsMinusReleased() {
    if (m_Locked) return;
    IncrementCoins(false);
    UpdateCoinsEmeralds();
    SendTradeState();
}

void TradeMenu::EmeraldsPlusReleased() {
    if (m_Locked || m_YourEmeralds >= WalletEmeralds() || m_TheirEmeralds != 0) return;
    ++m_YourEmeralds;
    UpdateCoinsEmeralds();
    SendTradeState();
}

void TradeMenu::EmeraldsMinusReleased() {
    if (m_Locked || m_YourEmeralds == 0) return;
    --m_YourEmeralds;
    UpdateCoinsEmeralds();
    SendTradeState();
}

void TradeMenu::OnStep() {
    if (m_Locked) return;
    // Noted before the change, because UpdateCoinsEmeralds may hide the button during it.
    const bool plusWasShown = Shown(CoinsPlus_btn), minusWasShown = Shown(CoinsMinus_btn);
    // Once held for more than HoldRepeatFrames, the button moves the amount by one step per call.
    // With 1000 coins, 998 goes to 1000, the plus button hides and the offer is sent below.
    if (plusWasShown && FramesHeld(CoinsPlus_btn) > HoldRepeatFrames) {
        IncrementCoins(true);
        UpdateCoinsEmeralds();
    } else if (minusWasShown && FramesHeld(CoinsMinus_btn) > HoldRepeatFrames) {
        IncrementCoins(false);
        UpdateCoinsEmeralds();
    }
    // A button that hid itself under the pointer will see no release, so the amount that it reached goes now.
    if ((plusWasShown && !Shown(CoinsPlus_btn)) || (minusWasShown && !Shown(CoinsMinus_btn))) SendTradeState();
}

// Called on both sides: by the one who accepts first, and on the other when "tAccepted" arrives.
// No method here unlocks again, so from then on this side's own offer stands until the trade ends
// or is declined.
void TradeMenu::LockInTrade(const std::string& text) {
    m_Locked = true;
    if (BlackCoverup) BlackCoverup->SetActive(true);
    if (TradeAccept_txt) TradeAccept_txt->SetText(text);
    for (const Ref<Button>& button : {CoinsPlus_btn, CoinsMinus_btn, EmeraldsPlus_btn, EmeraldsMinus_btn}) {
        if (button) button->TheObject()->SetActive(false);
    }
}

void TradeMenu::TradeAcceptClicked() {
    const Ref<NetworkService> service = Service();
    // An unlocked window means that this side accepts first: it sends "tAccepted" and waits. A
    // locked one means that the other side already has, so this click is the confirmation,
    // "tradeFinal". Hiding both buttons afterwards keeps the first side from confirming its own
    // acceptance with a second click.
    if (!m_Locked) {
        if (service) service->Send("tAccepted", OtherName());
        LockInTrade("Waiting for " + OtherName() + " to accept or decline.");
    } else {
        if (service) service->Send("tradeFinal", OtherName());
    }
    for (const Ref<Button>& button : {TradeAccept_btn, TradeDecline_btn}) {
        if (button) button->TheObject()->SetActive(false);
    }
}

void TradeMenu::TradeDeclineClicked() {
    if (const Ref<NetworkService> service = Service()) service->Send("tDeclined", OtherName());
    PlayerUIHandler::CreateAlert("You have declined the trade.", Colors::Red);
    DestroyObject();
}

bool TradeMenu::OnMessage(const Message& message) {
    const std::string& type = message.Type();
    const std::string other = OtherName();
    // Checks count and type before reading, so a short or oddly typed message counts as coming
    // from someone else.
    const auto from = [&](std::size_t index) {
        return message.Count() > index && std::holds_alternative<std::string>(message[index]) &&
               message.GetString(index) == other;
    };
    if (type == "myTState") {
        // A name at index 4 also proves that 0 to 3 exist, which the type checks below rely on.
        if (!from(4)) return false;
        const auto isText = [&](std::size_t index) { return std::holds_alternative<std::string>(message[index]); };
        const auto isUInt = [&](std::size_t index) { return std::holds_alternative<std::uint32_t>(message[index]); };
        const std::optional<Offer> offer = isUInt(0) && isUInt(1) && isText(2) && isText(3)
                                               ? ReadOffer(message.GetString(2), message.GetString(3))
                                               : std::nullopt;
        // A malformed offer changes nothing; the room would not make an exchange of it either.
        if (!offer) return true;
        m_TheirCoins = message.GetUInt(0);
        m_TheirEmeralds = message.GetUInt(1);
        m_TheirItems = *offer;
        if (m_Locked) {
            // Whoever has yet to confirm sees what is now on the table and whether it still fits.
            UpdateCoinsEmeralds();
            ShowOffers();
        } else {
            UpdateMenu();
        }
        return true;
    }
    if (type == "tMsg") {
        if (!from(1) || !std::holds_alternative<std::string>(message[0])) return false;
        AddChatText(other + ": " + message.GetString(0));
        if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && TradeMessage_sound) {
            ui->Speaker()->PlayOnce(TradeMessage_sound);
        }
        return true;
    }
    if (type == "tAccepted") {
        if (!from(0)) return false;
        // The accept and decline buttons stay, as this side has yet to answer.
        LockInTrade(other + " has accepted and is waiting for you to accept or decline.");
        return true;
    }
    if (type == "tDeclined") {
        if (!from(0)) return false;
        DestroyObject();
        // The name was copied into other at the top, so it can be used after DestroyObject.
        PlayerUIHandler::CreateAlert(other + " has declined the trade.", Colors::Red);
        return true;
    }
    if (type == "tradeFinished") {
        if (const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1()) {
            // What is given goes out before what is received comes in, so that the freed room can
            // be used; ShowOffers also hands both lists to CanHoldItems.
            for (const auto& [item, count] : m_YourItems) local->RemoveItem(item, count);
            for (const auto& [item, count] : m_TheirItems) local->GiveItem(item, count);
            // Coins are moved as an item of type COIN. Emeralds are left out, being read from the
            // client's wallet and not from the player.
            local->RemoveItem(AllStats::COIN, m_YourCoins);
            local->GiveItem(AllStats::COIN, m_TheirCoins);
        }
        PlayerUIHandler::CreateAlert("The trade has been completed.", Colors::White);
        if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && TradeComplete_sound) {
            ui->Speaker()->PlayOnce(TradeComplete_sound);
        }
        DestroyObject();
        return true;
    }
    if (type == "tradeFailed") {
        DestroyObject();
        PlayerUIHandler::CreateAlert("Trade failed: " + message.GetString(0, ""), Colors::Red);
        return true;
    }
    return false;
}

void TradeMenu::ChatReturnPressed(const std::string& inputText) {
    // Filtered before the message is built, so that both sides read the same text.
    const std::string text = SwearFilter::RemoveProfanity(inputText);
    const Message line("tMsg", text, OtherName());
    // A line that the connection would refuse stays in the field, so that nothing seems said that was not.
    if (!Serializable(line)) return;
    if (const Ref<NetworkService> service = Service()) service->Send(line);
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // Added here directly: OnMessage takes chat only from the other player.
    AddChatText((local ? local->Name() : std::string()) + ": " + text);
    if (ChatInput_txt) ChatInput_txt->SetText("");
}

void TradeMenu::AddChatText(const std::string& text) {
    if (!m_ChatLog.empty()) m_ChatLog += '\n';
    m_ChatLog += text;
    if (!Chat_txt) return;
    // Players' words, drawn as they stand.
    Chat_txt->SetText(m_ChatLog);
    if (const Ref<Object> holder = Chat_txt->Parent()) {
        // The holder has to fit the text before the scroll to the bottom: text 40 high makes it 55
        // high.
        holder->Require<UiRect>()->SetHeight(Chat_txt->TextSize().y + ChatPadding);
    }
    if (ChatScrollArea) ChatScrollArea->ScrollToBottom();
}

void TradeMenu::OnPointerClick(const PointerEvent& event) {
    const Ref<Object> target = event.Target;
    if (!target || !Contains(target->Name(), "UI Item Box")) return;
    const Ref<Object> picture = target->Child("item");
    const Ref<UiImage> image = picture ? picture->Get<UiImage>() : nullptr;
    const Ref<UIItem> item = picture ? picture->Get<UIItem>() : nullptr;
    // An empty slot has its picture hidden by SetItem, so a click on it does nothing.
    if (image && image->Sprite && item && picture->IsActiveSelf()) ShowItemInfo(item->Item());
}

void TradeMenu::ShowItemInfo(const std::string& item) {
    ShowItemDetails(*this, ItemInfoMenu_asset, TheItemInfoMenu, ItemInfoMenuLoading, item,
                    ItemInfoMenu::MenuModeType::DISPLAY, [](const Ref<Object>& made) {
                        const Ref<UiRect> rect = made->Require<UiRect>();
                        // The anchor goes first, because the position is measured from it.
                        rect->SetAnchor({1, 1});
                        rect->SetAnchoredPosition(ItemInfoPosition);
                    });
}

}  // namespace vh
