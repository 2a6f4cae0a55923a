/*
 * Checks how shop listings are described, sorted, filtered and priced. Listing builds database
 * rows like those the menus read, and the tests pass them straight to the panel's and menus'
 * functions without opening a window. The fixture loads the item stats first, since worths and
 * item categories are looked up by item type.
 */
#include "core/stats/all_stats.h"
#include "screens/vending/vendor_buy_menu.h"
#include "screens/vending/vendor_item_panel.h"
#include "screens/vending/vendor_sell_menu.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

DatabaseObject Listing(const std::string& key, const std::string& item, std::uint32_t price, bool promoted = false,
                       std::uint32_t units = 1) {
    DatabaseObject row;
    row.Key = key;
    row.Set("i", item);
    row.Set("price", price);
    row.Set("amt", units);
    row.Set("p", "Brindle");
    // The flag is written only for promoted rows, so the others lack the field altogether instead
    // of holding false.
    if (promoted) row.Set("promot", true);
    return row;
}

std::vector<std::string> Keys(const std::vector<DatabaseObject>& rows) {
    std::vector<std::string> keys;
    for (const DatabaseObject& row : rows) keys.push_back(row.Key);
    return keys;
}

struct VendingTest : testing::Test {
    // Game is a member and so already exists when this body loads the stats.
    VendingTest() { AllStats::LoadNow(); }
    TestGame Game;
};

TEST_F(VendingTest, AListingsTextNamesItsUpgradesAndDropsTheShopLineUnlessAsked) {
    const std::string original = "$itemType\nShop: $retailPrice\n$cost each, $amount left";
    // The worth is computed from the stats, so the expected text follows them if they change.
    const std::uint32_t sword = AllStats::GetItemStats("iron sword")->TotalWorth("iron sword_s2_c45");
    const struct {
        DatabaseObject Row;
        bool Retail;
        std::string Expected;
    } cases[] = {
        {Listing("a", "iron sword_s2_c45", 1500, false, 3), true,
         "iron sword<size=80%> s2</size>\nShop: " + FormatGrouped(std::uint64_t{sword}) + "\n1,500 each, 3 left"},
        {Listing("b", "iron sword_s2_c45", 1500, false, 3), false,
         "iron sword<size=80%> s2</size>\n1,500 each, 3 left"},
        {Listing("c", "monster bone", 6, false, 12), true,
         "monster bone<size=80%> </size>\nShop: un-buyable\n6 each, 12 left"},
    };
    // An item without upgrades still gets the size tags, around a lone space. Without the retail
    // price the whole Shop line goes, its line break included.
    for (const auto& [row, retail, expected] : cases) {
        EXPECT_EQ(VendorPanelText(original, row, retail), expected) << row.Key;
    }
}

TEST_F(VendingTest, TheCaptionFiltersAndRunesAloneAreSortedByTypeThenPrice) {
    // Promoted rows come first under "all items" and the rest keep their given order. Under the
    // sorted caption the type outranks the price: the stage 1 rune at 400 precedes the stage 2
    // runes at 30 and 90.
    const std::vector<DatabaseObject> rows = {
        Listing("sword", "iron sword", 10),          Listing("rune 2b", "stage 2 fire rune", 90),
        Listing("boots", "leather boots", 5, true),  Listing("rune 1", "stage 1 fire rune", 400),
        Listing("rune 2a", "stage 2 fire rune", 30), Listing("bone", "monster bone", 6, true),
        Listing("upgraded", "iron sword_s1", 20),
    };
    const struct {
        std::string_view Caption;
        std::vector<std::string> Shown;
    } cases[] = {
        {"runes only (sorted)", {"rune 1", "rune 2a", "rune 2b"}},
        {"weapons only", {"sword", "upgraded"}},
        {"shoes only", {"boots"}},
        {"materials only", {"bone"}},
        {"upgraded items only", {"upgraded"}},
        {"all items", {"boots", "bone", "sword", "rune 2b", "rune 1", "rune 2a", "upgraded"}},
    };
    for (const auto& [caption, shown] : cases) {
        // Sort reorders the rows in place, so each caption starts from a fresh copy.
        std::vector<DatabaseObject> sorted = rows;
        VendorBuyMenu::Sort(caption, sorted);
        std::erase_if(sorted, [&](const DatabaseObject& row) { return !VendorBuyMenu::PassesFilter(caption, row); });
        EXPECT_EQ(Keys(sorted), shown) << caption;
    }
}

TEST_F(VendingTest, TheStorePriceIsRoundedHalvesToEven) {
    // The store pays 30 percent: 5 gives 1.5 and rounds to 2, while 15 gives 4.5 and rounds down
    // to 4, the even neighbour.
    for (const auto& [worth, shown] : {std::pair{100u, 30u}, {5u, 2u}, {15u, 4u}, {0u, 0u}}) {
        EXPECT_EQ(VendorSellMenu::StoreSellPrice(worth), shown) << worth;
    }
    // The first 36 characters end just after "Full", so the rest of the description is left open.
    EXPECT_EQ(VendorSellMenu::DescribeItem("iron sword_s1_c30").substr(0, 36), "Item: iron sword s1 (colorized)\nFull");
}

}  // namespace
}  // namespace vh::test
