#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/database/database.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

class Button;
class InputField;
class ItemInfoMenu;
class Label;
class Message;
class MouseReactions;
class PlayerStatsEquips;
class ScrollArea;

/// The window in which two players offer each other what they carry. It is the object named "TradeMenu" under the main
/// interface; the item details window offers from the inventory into it. Each side sees both offers, the two can talk,
/// and the room server makes the exchange once both have accepted.
class TradeMenu final : public Component, public PointerListener {
public:
    using Offer = OrderedMap<std::string, std::uint32_t>;

    static constexpr std::string_view WindowName = "TradeMenu";
    /// The most kinds of item that one side may offer.
    static constexpr std::size_t MaxOfferedTypes = 7;
    /// After this many frames a held coin button repeats its step every physics step.
    static constexpr std::uint32_t HoldRepeatFrames = 10;

    /// The trade window that is open, or none.
    static Ref<TradeMenu> Find();
    /// How far one press of a coin button moves an amount: more the larger it already is.
    static std::uint32_t CoinStep(std::uint32_t amount);
    /// "myTState" as this side sends it: the other's name, the amounts, then the types and their counts, each list
    /// joined by ",".
    static Message OfferMessage(const std::string& other, std::uint32_t coins, std::uint32_t emeralds,
                                const Offer& items);
    /// Reads an offer of "myTState" as the room relays it; none when it is not well formed.
    static std::optional<Offer> ReadOffer(const std::string& types, const std::string& counts);

    /// Right after the window is made.
    void Init(Ref<PlayerStatsEquips> otherPlayer);
    Ref<PlayerStatsEquips> OtherPlayer() const { return m_OtherPlayer; }

    /// This player's offer: item type to count, in the order offered.
    const Offer& YourItems() const { return m_YourItems; }
    const Offer& TheirItems() const { return m_TheirItems; }
    std::uint32_t YourCoins() const { return m_YourCoins; }
    std::uint32_t TheirCoins() const { return m_TheirCoins; }
    std::uint32_t YourEmeralds() const { return m_YourEmeralds; }
    std::uint32_t TheirEmeralds() const { return m_TheirEmeralds; }
    /// One more of this type into the offer; nothing while locked, or when the offer is full of other types.
    void OfferItem(const std::string& item);
    /// One fewer of an offered type; nothing while locked.
    void UnOfferItem(const std::string& item);

    /// Once either side has accepted, the offers stand.
    bool IsLocked() const { return m_Locked; }

    void CoinsPlusReleased();
    void CoinsMinusReleased();
    void EmeraldsPlusReleased();
    void EmeraldsMinusReleased();
    void TradeAcceptClicked();
    void TradeDeclineClicked();
    void ChatReturnPressed(const std::string& inputText);
    bool OnMessage(const Message& message);

    /// The chat log as shown.
    const std::string& ChatLog() const { return m_ChatLog; }

    void Describe(Members& members) override;

    AssetReference<Template> ItemMenu_asset = "ItemMenu", ItemInfoMenu_asset = "ItemInfoMenu";
    Asset<Sound> TradeMessage_sound, TradeComplete_sound;
    Ref<Label> YourCoins_txt, YourEmeralds_txt, TheirCoins_txt, TheirEmeralds_txt;
    Ref<Button> CoinsPlus_btn, CoinsMinus_btn, EmeraldsPlus_btn, EmeraldsMinus_btn;
    Ref<Button> TradeAccept_btn, TradeDecline_btn;
    Ref<Label> TradeAccept_txt, Chat_txt;
    Ref<InputField> ChatInput_txt;
    Ref<ScrollArea> ChatScrollArea;
    /// Shown exactly while the window is locked.
    Ref<Object> BlackCoverup;
    /// Each holds the slots "UI Item Box (1)" to "UI Item Box (7)".
    Ref<Object> YourItemsContainer, TheirItemsContainer;
    Ref<ItemInfoMenu> TheItemInfoMenu;
    bool ItemInfoMenuLoading = false;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;

    void UpdateMenu();
    /// Both offers and whether the accept button may be pressed; also while locked, when the other's offer changes.
    void ShowOffers();
    void UpdateCoinsEmeralds();
    void IncrementCoins(bool positive);
    void SendTradeState();
    /// Whether the room connection could carry this offer: every text within its length and free of the end marker.
    bool CanSend(std::uint32_t coins, std::uint32_t emeralds, const Offer& items) const;
    void LockInTrade(const std::string& text);
    void SetItem(bool isPlayersItems, int i, const std::string& itemType, std::uint32_t amount);
    void AddChatText(const std::string& text);
    void ShowItemInfo(const std::string& item);
    void OnLocalPlayerEquipChange() { UpdateMenu(); }
    void RefreshWallet();

    std::uint32_t PlayerCoins() const;
    std::uint32_t WalletEmeralds() const;
    std::string OtherName() const;
    static bool Shown(const Ref<Button>& button);
    static std::uint32_t FramesHeld(const Ref<Button>& button);

    Ref<PlayerStatsEquips> m_OtherPlayer;
    Offer m_YourItems, m_TheirItems;
    std::uint32_t m_YourCoins = 0, m_TheirCoins = 0, m_YourEmeralds = 0, m_TheirEmeralds = 0;
    bool m_Locked = false;
    std::string m_ChatLog;
    DatabaseOperation WalletLoad_operation;
};

}  // namespace vh
