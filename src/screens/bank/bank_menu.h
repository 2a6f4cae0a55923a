#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/database/database.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

class Button;
class InputField;
class Label;

/// The bank: coins paid in and taken out, and, for a player who bought item storage, whole stacks of item types kept
/// in the player's row of "Banks". It keeps its own copy of the row and changes it as the player stores and retrieves.
class BankMenu final : public Component, public PointerListener {
public:
    /// The bank window that opened last, while it lives.
    static Ref<BankMenu> Instance() { return *m_Instance; }

    /// Takes every held item of the type into the bank, or says in the window why not.
    bool StoreItem(const std::string& item);
    /// Gives back the whole stack of the selected slot.
    void RetrieveItem();
    void UpdateMenu();
    /// The type of the selected slot; empty when none is selected.
    std::string SelectedItem() const;
    /// Whether the player may keep items here: the offer of item storage is gone.
    bool CanStoreItems() const { return !PromoOverlay; }
    /// The coins in the bank; none without a row.
    std::uint32_t BankCoins() const;

    void Deposit();
    void Withdraw();
    void OpenWallet();

    AssetReference<Template> WalletMenu_asset = "WalletMenu";
    Ref<Button> Withdraw_btn, Deposit_btn, OpenWallet_btn, Retrieve_btn;
    Ref<Label> Money_txt, Error_txt;
    Ref<InputField> Input_txt;
    /// The offer of item storage for emeralds.
    Ref<Object> PromoOverlay;
    /// Holds the slots "itembox (1)", "itembox (2)" and so on.
    Ref<Object> ItemsArea;
    std::optional<DatabaseObject> BankObject;
    DatabaseOperation BankLoad_operation, WalletLoad_operation;
    std::uint8_t MaxStorableItems = 0;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBankLoaded(const std::optional<DatabaseObject>& row);
    void OnWalletRefreshed();
    /// Lets the coin buttons act on the amount typed.
    void CheckAmount(const std::string& text);
    /// The amount typed, when it is a whole number above 0 that fits in 32 bits.
    std::optional<std::uint32_t> Amount() const;
    Ref<Object> Slot(int number) const;
    void ClearSelection();
    void Close();

    static inline RunLocal<Ref<BankMenu>> m_Instance;
};

}  // namespace vh
