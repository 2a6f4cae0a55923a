#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/database/database_object.h"
#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class DropDown;
class ItemInfoMenu;
class Toggle;
class Vendor;
class VendorItemPanel;

/// The window, named "Vendor Buy Menu", in which a player browses the stand's listings, filtered and sorted by the
/// drop-down's caption, and buys in the details window that a click on a listing opens.
class VendorBuyMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "Vendor Buy Menu";

    /// The open browse window, if any.
    static Ref<VendorBuyMenu> Instance() { return *m_Instance; }

    /// The chosen listing's key, or "" when none is chosen.
    std::string SelectedItemDBKey() const;
    /// The chosen listing's price, or 0.
    std::uint32_t SelectedItemPrice() const;
    /// The first panel drawn in the selection yellow.
    Ref<VendorItemPanel> SelectedPanel() const;

    void SortDropDownChanged();
    void ClickedItemPanel(Ref<VendorItemPanel> panel);

    /// Whether the caption lets the listing through.
    static bool PassesFilter(std::string_view caption, const DatabaseObject& row);
    /// The listings in the order that the caption asks for.
    static void Sort(std::string_view caption, std::vector<DatabaseObject>& rows);

    TemplateReference<ItemInfoMenu> ItemInfoMenu_asset = "ItemInfoMenu";
    Ref<ItemInfoMenu> TheItemInfoMenu;
    bool ItemInfoMenuLoading = false;
    TemplateReference<VendorItemPanel> VendorItemPanel_ = "Vendor Item Panel";
    Ref<Object> ItemArea;
    Ref<DropDown> Sort_dropDown;
    Ref<Toggle> RetailPrice_toggle;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void RebuildPanels();
    void OnVendorChanged(bool wasAdded, const DatabaseObject& row);
    void OnRetailToggle(bool on);
    std::vector<Ref<VendorItemPanel>> Panels() const;
    std::string Caption() const;

    static inline RunLocal<Ref<VendorBuyMenu>> m_Instance;

    Ref<Vendor> Stand;
};

}  // namespace vh
