#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

class ItemInfoMenu;
class PlayerStatsEquips;

/// The inventory window: a slot for each item type the player holds, dearest first, as many slots as the player may
/// hold types. Clicking a slot opens the item's details in a window whose buttons suit what the inventory is open for.
class ItemMenu final : public Component, public PointerListener {
public:
    enum class ItemMenuMode { MANAGE, SELL, TRADE, BARGAIN_BIN, VEND, BANK };

    /// The inventory window that opened last.
    static Ref<ItemMenu> Instance() { return *m_Instance; }

    /// Once, right after creation.
    void Init(Ref<PlayerStatsEquips> pStats, ItemMenuMode mode);

    ItemMenuMode Mode() const { return m_Mode; }
    void SetMode(ItemMenuMode mode) { m_Mode = mode; }

    void UpdateMenu();
    /// Shows the item in the details window, opening one when there is none.
    void ShowItemInfo(const std::string& item);

    AssetReference<Template> ItemInfoMenu_asset = "ItemInfoMenu";
    /// Holds the slots "itembox (1)", "itembox (2)" and so on.
    Ref<Object> ItemSection;
    Ref<ItemInfoMenu> TheItemInfoMenu;
    bool LoadingItemInfoMenu = false;
    Ref<PlayerStatsEquips> PStats;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSceneUnloaded();
    /// Adds slots up to the player's capacity, and grows the window by a row for every seven.
    void AddSlotsForCapacity();
    Ref<Object> Slot(int number) const;

    static inline RunLocal<Ref<ItemMenu>> m_Instance;

    bool InitCalled = false;
    ItemMenuMode m_Mode = ItemMenuMode::MANAGE;
    /// The slots that the template holds.
    int TemplateSlots = 0;
};

}  // namespace vh
