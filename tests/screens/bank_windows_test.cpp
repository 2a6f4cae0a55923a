/*
 * Drives the bank, dye and bargain bin windows with clicks, drags and typed amounts, and checks
 * the results both on the client's own player and in the rows the server stored. One test puts
 * coins and a stack of apples into the bank and fetches the apples back; the other dyes a vest,
 * buys from one bin and sells to another. The steps of a test build on each other's coins and
 * items, so each action waits until the stored row agrees before the next one starts.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/bargain_bin_menu.h"
#include "screens/bank/colorize_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "screens/village_windows.h"
#include "world/shared_objects/bargain_bin.h"

namespace vh::test {
namespace {

/// Ada, who bought item storage, at the shrine's coffer, Grandpa Plantain's dyes and the bins by the well, against
/// the real local server. After each action her coins and items are those of her stored row.
struct BankWindows : VillageWindows {
    BankWindows()
        : VillageWindows({.Level = 12,
                          .Coins = 30000,
                          .Items = {"apple:5", "leather vest", "colorizer", "monster bone", "iron sword"}},
                         {-11.7f, 2, 13.6f}, 5, "bank", [](TestServer& server) {
                             // This entry is the purchase of item storage, on which the waits for
                             // CanStoreItems in the bank test rely.
                             server.WriteRow("WalletUsers", "Ada", {{"items", std::string("bank items")}});
                         }) {}
    void GoTo(Vec3 position) {
        Ada->TheObject()->SetPosition(position);
        Game.RunSeconds(1);
    }
    /// Opens the inventory from the heads-up display and the details of one of its items.
    Ref<ItemInfoMenu> DetailsFromInventory(const std::string& item) {
        Game.Click("items");
        EXPECT_TRUE(Game.RunUntil([] { return ItemMenu::Instance() && ItemMenu::Instance()->HasStarted(); }));
        Game.RunSeconds(0.6);
        // Boxes are matched by item type, so a caller need not know the slot. If no box holds the
        // item, nothing is clicked and the wait below reports it.
        for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
            if (box->ItemType() == item) Game.Click(*box->TheObject());
        }
        EXPECT_TRUE(Game.RunUntil([] {
            const Ref<ItemInfoMenu> details = ItemMenu::Instance()->TheItemInfoMenu;
            return details && details->HasStarted();
        }));
        Game.RunSeconds(0.6);
        return ItemMenu::Instance()->TheItemInfoMenu;
    }
};

TEST_F(BankWindows, CoinsAndAStackGoIntoTheCofferAndComeBack) {
    Talk({"Will you keep my coins safe?", "Open it, please."});
    Ref<BankMenu> bank = Opened<BankMenu>("BankMenu");
    ASSERT_TRUE(bank);
    ASSERT_TRUE(Game.RunUntil([&] { return bank->CanStoreItems(); }));
    // The amount is 2^32, which would wrap to 0 if it were cut to 32 bits, so the button has to
    // stay disabled for the number as typed.
    Game.TypeInto("BankMenu/body/amount", "4294967296");
    EXPECT_FALSE(bank->Deposit_btn->IsInteractable()) << "An amount beyond 32 bits is nothing.";
    Game.TypeInto("BankMenu/body/amount", "500");
    EXPECT_TRUE(bank->Deposit_btn->IsInteractable());
    // The account is still empty, so 500 can be deposited but not withdrawn.
    EXPECT_FALSE(bank->Withdraw_btn->IsInteractable());
    Game.Click(*bank->Deposit_btn->TheObject());
    // 30000 less 500, checked without a wait: the client changes its own count at the click, and
    // the wait below then proves that the server came to the same result.
    EXPECT_EQ(Ada->Coins, 29500);
    ASSERT_TRUE(
        Game.WaitUntil([&] { return ShowsStoredRow() && Server.ReadRow("Banks", "Ada").Number("coin") == 500; }));
    // The window closes by itself after a deposit and the reference turns empty, which is why the
    // talk has to be repeated before anything can be stored.
    ASSERT_TRUE(Game.RunUntil([&] { return !bank; }));

    Talk({"Will you keep my coins safe?", "Open it, please."});
    bank = Opened<BankMenu>("BankMenu");
    ASSERT_TRUE(Game.RunUntil([&] { return bank->CanStoreItems(); }));
    EXPECT_TRUE(Game.SeesText("Bank account: 500"));
    const Ref<ItemInfoMenu> apple = DetailsFromInventory("apple");
    // The details opened from the inventory take their mode from the bank window standing open,
    // and that mode is what offers the store button.
    ASSERT_EQ(apple->MenuMode(), ItemInfoMenu::MenuModeType::BANK);
    Game.Click(*apple->Store_btn->TheObject());
    EXPECT_EQ(Ada->NumItems("apple"), 0);
    ASSERT_TRUE(Game.WaitUntil([&] {
        server::Row stored = Server.ReadRow("Banks", "Ada");
        // One click stores the whole stack, so all 5 apples arrive and none stay with Ada.
        return ShowsStoredRow() && stored.Map("items").Number("apple") == 5;
    }));
    Game.RunSeconds(0.6);
    Shoot("stored");

    Game.Click("BankMenu/body/items/itembox (1)");
    ASSERT_EQ(bank->SelectedItem(), "apple");
    Game.Click(*bank->Retrieve_btn->TheObject());
    EXPECT_EQ(Ada->NumItems("apple"), 5);
    // The entry itself must be gone from the bank's row; one left behind with a count of 0 would
    // not pass.
    ASSERT_TRUE(
        Game.WaitUntil([&] { return ShowsStoredRow() && !Server.ReadRow("Banks", "Ada").Map("items").Has("apple"); }));
}

TEST_F(BankWindows, AVestIsDyedAndBinsBuyAndSell) {
    GoTo({8.9f, 2, 15.2f});
    Talk({"Can you dye my gear?", "Let me choose."});
    const Ref<ColorizeMenu> dyes = Opened<ColorizeMenu>("ColorizeMenu");
    ASSERT_TRUE(dyes);
    // Kept to show later that dyeing replaces an entry: one vest goes, one dyed vest comes, and
    // the size stays the same.
    const std::size_t wearables = dyes->ItemPanels.size();
    ASSERT_GE(wearables, 2u) << "The vest and the sword at least.";
    Game.Drag("ColorizeMenu/body/hue", {60, 0});
    // Read once after the drag, because the dyed vest's type name is built from this exact hue in
    // both checks below.
    const std::uint8_t hue = dyes->Hue();
    ASSERT_GT(hue, 0);
    // The iterator points into the window's live list, so it serves only for the click before the
    // dyeing; afterwards the list is searched afresh.
    const auto vest = std::find_if(dyes->ItemPanels.begin(), dyes->ItemPanels.end(),
                                   [](const auto& panel) { return panel.second == "leather vest"; });
    ASSERT_NE(vest, dyes->ItemPanels.end());
    Game.Click(*vest->first);
    Shoot("dyes");
    Game.Click(*dyes->Colorize_btn->TheObject());
    EXPECT_EQ(Ada->NumItems(ItemStat::GetColorizedTypeString("leather vest", hue)), 1);
    EXPECT_EQ(Ada->NumItems("colorizer"), 0);
    ASSERT_EQ(dyes->ItemPanels.size(), wearables);
    EXPECT_TRUE(std::any_of(dyes->ItemPanels.begin(), dyes->ItemPanels.end(), [&](const auto& panel) {
        return panel.second == ItemStat::GetColorizedTypeString("leather vest", hue);
    })) << "The list holds the new vest.";
    ASSERT_TRUE(Game.WaitUntil([&] { return ShowsStoredRow(); }));
    Game.Click("ColorizeMenu/close button");

    GoTo({0.6f, 2, 16.8f});
    Game.Tap(Control::V);
    const Ref<BargainBinMenu> full = Opened<BargainBinMenu>(BargainBinMenu::WindowName);
    ASSERT_TRUE(full);
    // A copy, since it is still needed after the purchase, when the window closes.
    const std::string offered = full->Bin()->Item;
    ASSERT_NE(offered, "none");
    Game.RunSeconds(0.6);
    Shoot("bin_full");
    Game.Click(*full->Buy_btn->TheObject());
    // The count of 1 presumes that Ada held none of the offered item before. With an offer of
    // apples she would reach 6 and the wait would run out.
    ASSERT_TRUE(Game.WaitUntil([&] { return Ada->NumItems(offered) == 1 && ShowsStoredRow(); }));
    ASSERT_TRUE(Game.RunUntil([&] { return !full; }));

    GoTo({12.2f, 2, 16.9f});
    Game.Tap(Control::V);
    const Ref<BargainBinMenu> empty = Opened<BargainBinMenu>(BargainBinMenu::WindowName);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(Game.SeesText("Worth limit: 1,000"));
    const Ref<ItemInfoMenu> bone = DetailsFromInventory("monster bone");
    ASSERT_EQ(bone->MenuMode(), ItemInfoMenu::MenuModeType::BARGAIN_BIN_BUY);
    Shoot("bin_sell");
    const std::int32_t before = Ada->Coins;
    Game.Click(*bone->Sell_btn->TheObject());
    ASSERT_TRUE(Game.WaitUntil([&] { return Ada->NumItems("monster bone") == 0 && ShowsStoredRow(); }));
    // The price is not fixed here, only that the sale brought in something.
    EXPECT_GT(Ada->Coins, before);
    EXPECT_EQ(Server.ReadRow("BargainBins", "bargain bin 2").Text("itemName"), "monster bone");
    // A sale closes both the bin's window and the inventory that was opened over it.
    ASSERT_TRUE(Game.RunUntil([&] { return !empty && !ItemMenu::Instance(); }));
}

}  // namespace
}  // namespace vh::test
