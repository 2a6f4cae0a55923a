/*
 * Fills the inventory window from the player's item counts and keeps it current. Init must run
 * before OnStart, which without a player neither draws nor subscribes. OnStart counts the
 * template's slots, adds more up to the capacity, draws, and then hooks UpdateMenu to the player's
 * change event. Slots are found by name with numbers running from 1, so a gap in the numbering
 * would end the loops early. A click goes from the slot's UIItemBox to ShowItemInfo, which picks
 * the details mode that suits the inventory's mode.
 */
#include "screens/items/item_menu.h"

#include <algorithm>
#include <vector>

#include "core/items/item_stat.h"
#include "core/stats/all_stats.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layouts.h"
#include "engine/ui/ui_rect.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "screens/items/ui_item_box.h"

namespace vh {
namespace {

using InfoMode = ItemInfoMenu::MenuModeType;

/// Capacity is bought in rows of this many slots.
constexpr int SlotsPerRow = 7;

std::string SlotName(int number) { return "itembox (" + std::to_string(number) + ")"; }

InfoMode InfoModeFor(ItemMenu::ItemMenuMode mode) {
    switch (mode) {
        case ItemMenu::ItemMenuMode::MANAGE: return InfoMode::OWNED;
        case ItemMenu::ItemMenuMode::SELL: return InfoMode::SELL;
        case ItemMenu::ItemMenuMode::TRADE: return InfoMode::TRADE;
        case ItemMenu::ItemMenuMode::BARGAIN_BIN: return InfoMode::BARGAIN_BIN_BUY;
        case ItemMenu::ItemMenuMode::VEND: return InfoMode::VENDOR_SELL;
        case ItemMenu::ItemMenuMode::BANK: return InfoMode::BANK;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return InfoMode::DISPLAY;
}

// Upgrades do not affect the result, and an item without stats counts as 0 and so sorts last.
std::uint32_t BaseWorth(const std::string& itemType) {
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(itemType));
    return stats ? stats->Worth() : 0;
}

}  // namespace

VH_DESCRIBE(ItemMenu, Component, ItemInfoMenu_asset, ItemSection)

void ItemMenu::Init(Ref<PlayerStatsEquips> pStats, ItemMenuMode mode) {
    if (InitCalled) throw GameError("Init can only be called once on ItemMenu.");
    InitCalled = true;
    PStats = pStats;
    m_Mode = mode;
}

void ItemMenu::OnStart() {
    *m_Instance = this;
    while (Slot(TemplateSlots + 1)) ++TemplateSlots;
    if (!PStats) return;
    AddSlotsForCapacity();
    UpdateMenu();
    PStats->ChangedEventDispatcher.Add(this, &ItemMenu::UpdateMenu);
    Scenes::UnloadedDispatcher->Add(this, [this] { OnSceneUnloaded(); });
}

void ItemMenu::OnDestroy() {
    // Without this the player would go on calling UpdateMenu on a destroyed window.
    if (PStats) PStats->ChangedEventDispatcher.Remove(this);
}

void ItemMenu::OnSceneUnloaded() {
    // Only the plain inventory stays open when a scene unloads.
    if (m_Mode != ItemMenuMode::MANAGE) DestroyObject();
}

Ref<Object> ItemMenu::Slot(int number) const { return ItemSection ? ItemSection->Child(SlotName(number)) : nullptr; }

// Runs on each update, as the capacity may have risen since the last one. It only ever adds: a
// lower capacity removes no slots.
void ItemMenu::AddSlotsForCapacity() {
    const Ref<Object> first = Slot(1);
    if (!first) return;
    int slots = TemplateSlots;
    while (Slot(slots + 1)) ++slots;
    const int capacity = PStats->MaxItemTypes;
    if (capacity <= slots) return;
    // Rows that earlier calls added, which the window's height already includes. With 21 template
    // slots and 28 present, this is 1.
    const int rowsBefore = std::max(0, slots - TemplateSlots) / SlotsPerRow;
    // The copies are made of the first slot as the template made it, without the pieces and the offset of what it
    // shows; the next update fills it again.
    if (const Ref<UIItemBox> box = first->Get<UIItemBox>(); box && box->Item_image) {
        box->Item_image->SetItem(AllStats::NONE);
    }
    for (int number = slots + 1; number <= capacity; ++number)
        first->Clone(Placement(ItemSection))->SetName(SlotName(number));
    // Continuing that example, a capacity of 35 gives 14 / 7 - 1 = 1, so the window grows by one
    // row and not again by the first.
    const int rows = (capacity - TemplateSlots) / SlotsPerRow - rowsBefore;
    if (rows <= 0) return;
    const Ref<GridLayout> grid = ItemSection->Get<GridLayout>();
    // A grid row takes its spacing as well as its cell; without a grid the first slot's height
    // stands in.
    const float rowHeight = grid ? grid->CellSize().y + grid->Spacing().y : first->Require<UiRect>()->Height();
    const Ref<UiRect> window = TheObject()->Require<UiRect>();
    window->SetHeight(window->Height() + rowHeight * static_cast<float>(rows));
    const Ref<UiRect> section = ItemSection->Require<UiRect>();
    if (section->Height() > 0) section->SetHeight(section->Height() + rowHeight * static_cast<float>(rows));
}

void ItemMenu::UpdateMenu() {
    if (!PStats) return;
    AddSlotsForCapacity();
    std::vector<std::pair<std::string, std::uint32_t>> items;
    for (const auto& [type, count] : PStats->Items()) items.emplace_back(type, count);
    // The sort is stable, so items of equal worth keep the order of Items() and do not swap places
    // between updates.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return BaseWorth(a.first) > BaseWorth(b.first); });
    for (int number = 1; const Ref<Object> slot = Slot(number); ++number) {
        const Ref<UIItemBox> box = slot->Get<UIItemBox>();
        if (!box) continue;
        const auto index = static_cast<std::size_t>(number - 1);
        if (index < items.size()) {
            box->UpdateDisplay(*PStats, items[index].first, items[index].second);
        } else {
            // Slots past the last item are cleared, or they would still show what they held
            // before.
            box->UpdateDisplay(*PStats, "", 0);
        }
    }
}

void ItemMenu::OnPointerClick(const PointerEvent& event) {
    if (!event.Target) return;
    const Ref<UIItemBox> box = event.Target->Get<UIItemBox>();
    if (!box) return;
    const std::string type = box->ItemType();
    if (!type.empty()) ShowItemInfo(type);
}

void ItemMenu::ShowItemInfo(const std::string& item) {
    // The window reference and the loading flag are passed by reference, so the helper's changes
    // to them persist in this inventory between clicks.
    ShowItemDetails(*this, ItemInfoMenu_asset, TheItemInfoMenu, LoadingItemInfoMenu, item, InfoModeFor(m_Mode));
}

}  // namespace vh
