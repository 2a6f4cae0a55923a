/*
 * Plays a purchase and an upgrade through the real windows: a talk opens the shop, clicks buy a
 * sword, then a second talk opens the smith's menu and clicks sharpen it. The two halves depend on
 * each other, since the sword bought first is the one sharpened later. After each deal the
 * player's own state is checked first, and the test then waits until the stored row agrees with
 * it.
 */
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "screens/shop/shop_menu.h"
#include "screens/shop/upgrade_item_menu.h"
#include "screens/village_windows.h"

namespace vh::test {
namespace {

/// Ada buys a sword from Lotte and has Dorr sharpen it, against the real local server. After each purchase her coins
/// and items are those of her stored row.
struct ShopWindows : VillageWindows {
    // The pack is chosen for the story: four rocks pay for the sword's recipe, one stone sharpens
    // it once, and the vest is there to be left out of the smith's list.
    ShopWindows()
        : VillageWindows({.Level = 12,
                          .Coins = 40000,
                          .Items = {"monster rock:4", "stage 1 sharpening stone", "leather vest", "apple:2"}},
                         {19.6f, 2, 11.4f}, 2, "shop") {}
};

TEST_F(ShopWindows, ASwordIsBoughtFromLotteAndSharpenedByDorr) {
    Talk({"Show me your wares."});
    const Ref<ShopMenu> shop = Opened<ShopMenu>("ShopMenu");
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->ItemPanels.size(), shop->My_Items.size());
    Shoot("wares");

    Ref<ShopItemPanel> sword;
    for (const Ref<ShopItemPanel>& panel : shop->ItemPanels) {
        if (panel->Item() == "knight sword") sword = panel;
    }
    ASSERT_TRUE(sword);
    Game.Click(*sword->TheObject());
    // The details menu must exist and also have started before its mode and its buy button can be
    // used.
    ASSERT_TRUE(Game.RunUntil([&] { return shop->TheItemInfoMenu && shop->TheItemInfoMenu->HasStarted(); }));
    Game.RunSeconds(0.6);
    EXPECT_EQ(shop->TheItemInfoMenu->MenuMode(), ItemInfoMenu::MenuModeType::BUY);
    Shoot("sword_details");
    const std::int32_t before = Ada->Coins;
    Game.Click(*shop->TheItemInfoMenu->Buy_btn->TheObject());
    // Checked before the wait for the stored row, so it is the player's own count that has to show
    // the sword.
    ASSERT_EQ(Ada->NumItems("knight sword"), 1);
    EXPECT_EQ(Ada->NumItems("monster rock"), 0) << "The recipe takes the rocks.";
    EXPECT_LT(Ada->Coins, before);
    ASSERT_TRUE(Game.WaitUntil([&] { return ShowsStoredRow(); }));

    Game.Click("ShopMenu/close button");
    // The second talk is with the other villager, so Ada is moved and given a second before it
    // starts.
    Ada->TheObject()->SetPosition({15.3f, 2, 15.6f});
    Game.RunSeconds(1);
    Talk({"Can you work my gear?", "Sharpen a weapon."});
    const Ref<UpgradeItemMenu> smith = Opened<UpgradeItemMenu>("UpgradeItemMenu");
    ASSERT_TRUE(smith);
    Ref<Object> swordPanel;
    // One pass does two things: it finds the sword's panel and makes sure that the vest, which she
    // does carry, is not offered for sharpening.
    for (const Ref<Object>& panel : smith->ItemPanels) {
        if (panel->FindDeepChild("item")->Require<UIItem>()->Item() == "knight sword") swordPanel = panel;
        EXPECT_FALSE(panel->FindDeepChild("item")->Require<UIItem>()->Item() == "leather vest");
    }
    ASSERT_TRUE(swordPanel);
    Game.Click(*swordPanel);
    ASSERT_EQ(smith->SelectedItem, "knight sword");
    Shoot("sharpen");
    Game.Click(*smith->Upgrade_btn->TheObject());
    // Sharpening turns "knight sword" into "knight sword_s1" and uses up the stone.
    EXPECT_EQ(Ada->NumItems("knight sword_s1"), 1);
    EXPECT_EQ(Ada->NumItems("stage 1 sharpening stone"), 0);
    // The choice is cleared, as the name it held no longer stands for an item she has.
    EXPECT_TRUE(smith->SelectedItem.empty());
    ASSERT_TRUE(Game.WaitUntil([&] { return ShowsStoredRow(); }));
    Game.RunSeconds(1);
    Shoot("sharpened");
}

}  // namespace
}  // namespace vh::test
