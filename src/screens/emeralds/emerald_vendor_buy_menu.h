#pragma once

#include <cstdint>
#include <optional>

#include "backend/database/database.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class Message;

/// The buying side of the emerald market: the cheapest lot of emeralds on sale, an amount to buy from it, and for a
/// seller the way to take back what has not sold.
class EmeraldVendorBuyMenu final : public Component {
public:
    /// The open buy window, if any.
    static Ref<EmeraldVendorBuyMenu> Instance() { return *m_Instance; }

    /// Reads the lots again.
    void ReloadAndUpdate();
    void UpdateMenu();
    void IncreaseEmeralds();
    void DecreaseEmeralds();
    void Buy();
    void Retrieve();
    /// Coins for the chosen amount at the cheapest lot's price. A large lot at a high price passes 32 bits.
    std::uint64_t TotalCost() const;
    bool OnServerMessage(const Message& message);

    /// What the window says of a lot and the amount chosen.
    static std::string DescribeLot(std::uint32_t amount, std::uint32_t cost, std::uint16_t amountToBuy);

    std::uint16_t AmountToBuy() const { return m_AmountToBuy; }
    const std::optional<DatabaseObject>& Lowest() const { return m_Lowest; }

    Asset<Sound> Purchased_sound;
    Ref<Label> Info_txt, Error_txt;
    Ref<Button> Buy_btn, Plus_btn, Minus_btn, Retrieve_btn;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowLots(const DatabaseRows& rows);
    void Close();

    static inline RunLocal<Ref<EmeraldVendorBuyMenu>> m_Instance;

    std::optional<DatabaseObject> m_Lowest;
    std::uint16_t m_AmountToBuy = 0;
    /// What the player agreed to pay when pressing buy; the lots may have changed by the time the server answers.
    std::uint64_t AgreedCost = 0;
    DatabaseOperation LoadOperation;
};

}  // namespace vh
