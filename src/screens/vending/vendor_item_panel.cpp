/*
 * Turns one row of the stand's listings into a picture, an info text and a tooltip. OnCreate keeps
 * the label's first text as the template, and DisplayItem fills a fresh copy of it on each call,
 * so the placeholders survive a redraw. SetShowRetailPrice redraws from the row that DisplayItem
 * stored. The price lookup is shared by the text and by GetRetailPrice, so both give the same
 * figure.
 */
#include "screens/vending/vendor_item_panel.h"

#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "screens/items/ui_item.h"
#include "shell/menus/show_tool_tip.h"

namespace vh {
namespace {

// The stats are looked up under the plain type, but the worth is taken from the full type with its
// upgrades. An unknown type gives 0 and sets canBuy to false, so the caller's variable is written
// in either case.
std::uint32_t RetailPriceOf(const std::string& type, bool& canBuy) {
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(type));
    canBuy = stats && stats->CanBuy;
    return stats ? stats->TotalWorth(type) : 0;
}

}  // namespace

VH_DESCRIBE(VendorItemPanel, Component, Item_image, Info_txt, VendorPanelPromoted_sprite)

std::string VendorPanelText(std::string text, const DatabaseObject& row, bool showRetailPrice) {
    const std::string type = row.GetString("i", "");
    text = ReplaceAll(text, "$cost", ToCommaString(row.GetInteger<std::uint32_t>("price", 0)));
    if (showRetailPrice) {
        bool canBuy = false;
        const std::uint32_t retail = RetailPriceOf(type, canBuy);
        text = ReplaceAll(text, "$retailPrice", canBuy ? ToCommaString(retail) : "un-buyable");
    } else if (const std::size_t first = text.find('\n'); first != std::string::npos) {
        // The retail price has the second line to itself.
        const std::size_t next = first + 2 <= text.size() ? text.find('\n', first + 2) : std::string::npos;
        // Erases from the first line break up to, but not including, the second: "A\nB\nC" has
        // breaks at 1 and 3, loses two characters and becomes "A\nC". With no second break,
        // everything from the first one on goes.
        text.erase(first, next == std::string::npos ? std::string::npos : next - first);
    }
    std::string upgrades;
    const std::string base = ItemStat::StripUpgradesFromType(ItemStat::StripColorizedFromType(type), upgrades);
    text = ReplaceAll(
        text, "$itemType",
        RichText::Escape(base) + "<size=80%> " + RichText::Escape(ReplaceAll(upgrades, "_", " ")) + "</size>");
    return ReplaceAll(text, "$amount", ToCommaString(row.GetInteger<std::uint32_t>("amt", 0)));
}

void VendorItemPanel::OnCreate() {
    // Must run before DisplayItem, which overwrites the label with the filled text.
    if (Info_txt) OriginalText = Info_txt->Text();
}

void VendorItemPanel::DisplayItem(const DatabaseObject& itemObject, bool showRetailPrice) {
    // Stored first, because Item() below reads the type from this member and not from the
    // argument.
    ItemObject = itemObject;
    m_ShowRetailPrice = showRetailPrice;
    if (Item_image) Item_image->SetItem(Item());
    if (Info_txt) Info_txt->SetRichText(VendorPanelText(OriginalText, ItemObject, showRetailPrice));
    // A panel may be filled more than once, so an existing tooltip is reused and a second one is
    // not added.
    const Ref<ShowToolTip> toolTip = Has<ShowToolTip>() ? Get<ShowToolTip>() : TheObject()->Add<ShowToolTip>();
    toolTip->Words = "Seller: " + ItemObject.GetString("p", "");
    if (ItemObject.GetBool("promot", false) && VendorPanelPromoted_sprite) {
        if (const Ref<UiImage> background = Get<UiImage>()) background->Sprite = VendorPanelPromoted_sprite;
    }
}

std::uint32_t VendorItemPanel::GetRetailPrice(bool& canBuy) const { return RetailPriceOf(Item(), canBuy); }

void VendorItemPanel::SetShowRetailPrice(bool show) {
    if (show == m_ShowRetailPrice) return;
    DisplayItem(ItemObject, show);
}

}  // namespace vh
