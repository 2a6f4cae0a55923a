/*
 * Tests the inventory, the details window, item pictures and the colour picker with the real
 * tables and drawings but without a server. The fixture builds a camera, a player and the
 * interface; tests then change the player's items directly and look at what the windows show. The
 * inventory follows the player's items, each slot holds a picture that can split into pieces and
 * carry icons, and a chosen slot fills a single details window. Some tests also save screenshots,
 * which are for looking at and are not compared.
 */
#include "screens/items/item_menu.h"

#include "core/items/item_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/color_picker.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "screens/items/ui_item_box.h"
#include "screens/items/whip_ui_item.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "support/expected_error.h"
#include "support/test_game.h"
#include "world/furniture/original_position_holder.h"

namespace vh::test {
namespace {

using InfoMode = ItemInfoMenu::MenuModeType;

/// The local player with the real tables and drawings, under the real interface root and display.
struct ItemWindowsTest : testing::Test {
    // The tables and drawings are complete before the player and the interface are made, so a test
    // can give items and open windows straight away without waiting for assets.
    ItemWindowsTest() {
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera"><Camera Background="#5d7f4a"/><Main/></Object>)");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Player = Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)")
                     ->Require<PlayerStatsEquips>();
        Root = Instantiate("Main UI")->Require<MainUI>();
        Instantiate("Player HUD", Placement(Root->TheObject()));
        Game.RunFrames();
    }

    // Goes through the display's button as a player would. The window loads over several frames,
    // hence the wait for its instance and then half a second more before it is used. If it never
    // comes, the result is empty.
    Ref<ItemMenu> OpenInventory() {
        Game.Click("items");
        EXPECT_TRUE(Game.RunUntil([] { return static_cast<bool>(ItemMenu::Instance()); }));
        Game.RunSeconds(0.5);
        return ItemMenu::Instance();
    }
    // Slots are numbered from 1. The result is empty for a number beyond SlotCount, and most
    // callers use it unchecked, so stay within the capacity.
    static Ref<UIItemBox> Box(const Ref<ItemMenu>& menu, int number) {
        const Ref<Object> slot = menu->ItemSection->Child(fmt::format("itembox ({})", number));
        return slot ? slot->Require<UIItemBox>() : nullptr;
    }
    static int SlotCount(const Ref<ItemMenu>& menu) { return menu->ItemSection->ChildCount(); }
    // Searches below the interface root and returns one window, whoever opened it. Where the
    // number of windows matters, count them with FindAllInChildren.
    Ref<ItemInfoMenu> Details() const { return Root->TheObject()->FindInChildren<ItemInfoMenu>(); }
    static std::string Stats(const ItemInfoMenu& details) { return details.Stats_txt->Text(); }

    // Declared first and so destroyed last, after the references below have been released.
    TestGame Game;
    Ref<PlayerStatsEquips> Player;
    Ref<MainUI> Root;
};

TEST_F(ItemWindowsTest, TheDisplayOpensTheInventoryDearestFirstAndASlotOpensOneDetailsWindow) {
    // Given in another order than the one expected, so the window has to sort them itself: sword,
    // vest, apple.
    Player->GiveItem("apple", 5);
    Player->GiveItem("iron sword_s2", 1);
    Player->GiveItem("leather vest", 1);
    // A worn item stays in the inventory and keeps its slot; only the mark on the slot tells that
    // it is worn.
    Player->SetShirt("leather vest");
    const Ref<ItemMenu> menu = OpenInventory();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->TheObject()->Name(), "ItemMenu");
    EXPECT_EQ(menu->Mode(), ItemMenu::ItemMenuMode::MANAGE);
    // The normal capacity is three rows of seven, and empty slots are built as well.
    EXPECT_EQ(SlotCount(menu), 21);
    EXPECT_EQ(Box(menu, 1)->ItemType(), "iron sword_s2");
    EXPECT_EQ(Box(menu, 2)->ItemType(), "leather vest");
    EXPECT_TRUE(Box(menu, 2)->E_icon->IsActiveSelf()) << "worn";
    EXPECT_FALSE(Box(menu, 1)->E_icon->IsActiveSelf());
    EXPECT_EQ(Box(menu, 1)->Amount_txt->Text(), "") << "a single one shows no number";
    EXPECT_EQ(Box(menu, 3)->ItemType(), "apple");
    EXPECT_EQ(Box(menu, 3)->Amount_txt->Text(), "5");
    EXPECT_EQ(Box(menu, 4)->ItemType(), "");
    EXPECT_FALSE(Box(menu, 4)->Require<UiImage>()->CatchesPointer) << "an empty slot ignores clicks";

    // Loading takes some frames. The first request wins, which is why the sword and not the apple
    // is expected below.
    menu->ShowItemInfo("iron sword_s2");
    menu->ShowItemInfo("apple");  // while the first is still loading: ignored
    ASSERT_TRUE(Game.RunUntil([&] { return static_cast<bool>(menu->TheItemInfoMenu); }));
    Game.RunSeconds(0.5);
    const Ref<ItemInfoMenu> details = Details();
    EXPECT_EQ(details, menu->TheItemInfoMenu);
    EXPECT_EQ(details->MenuMode(), InfoMode::OWNED);
    EXPECT_EQ(details->ItemToDisplay(), "iron sword_s2");
    EXPECT_TRUE(Game.SeesText("iron sword"));
    EXPECT_TRUE(details->Equip_btn->TheObject()->IsActiveSelf());
    EXPECT_TRUE(details->Drop_btn->TheObject()->IsActiveSelf());
    EXPECT_FALSE(details->UnEquip_btn->TheObject()->IsActiveSelf());

    // With the window already open, another slot refills it. The reference taken earlier stays
    // valid and now tells of the vest.
    Game.Click(*Box(menu, 2)->TheObject());
    Game.RunSeconds(0.5);
    EXPECT_EQ(Root->TheObject()->FindAllInChildren<ItemInfoMenu>().size(), 1u);
    EXPECT_EQ(details->ItemToDisplay(), "leather vest");
    EXPECT_TRUE(details->UnEquip_btn->TheObject()->IsActiveSelf());
    EXPECT_FALSE(details->Drop_btn->TheObject()->IsActiveSelf()) << "the only one is worn";
}

// A full inventory and the details of a weapon, a piece of armour and food, kept as pictures for looking at.
TEST_F(ItemWindowsTest, AFullInventoryAndTheDetailsOfEachKind) {
    // The list below has exactly 28 kinds, so it fills every slot of four rows; a kind added there
    // needs more capacity here.
    Player->MaxItemTypes = 28;
    Player->Level = 30;
    for (const char* item : {"knight sword_s3_f2",
                             "great axe",
                             "knight shield_h1",
                             "crow bow",
                             "moon staff",
                             "clockwork rifle",
                             "serpent whip_p1",
                             "rope whip",
                             "knight helmet",
                             "wizard hat_c40",
                             "banana suit",
                             "ranger tunic",
                             "knight armor_h2",
                             "wizard pants",
                             "iron greaves",
                             "knight boots",
                             "sport cleats",
                             "hero cape",
                             "monster bone",
                             "great frog eye",
                             "shellshocker spike",
                             "stage 3 sharpening stone",
                             "stage 2 fire rune",
                             "stage 5 ice rune",
                             "glass of slime",
                             "health potion",
                             "arrow",
                             "honey cake"}) {
        // Only usable things get a stack of 12, so that the pictures show slots with and without a
        // number.
        Player->GiveItem(item, AllStats::GetItemKind(item) == AllStats::ItemKind::USABLE ? 12 : 1);
    }
    Player->SetShirt("banana suit");
    Player->SetWeapon("knight sword_s3_f2");
    const Ref<ItemMenu> menu = OpenInventory();
    // Asks only that each slot is taken, not by what, so a change of prices does not disturb this
    // test.
    for (int number = 1; number <= 28; ++number) EXPECT_NE(Box(menu, number)->ItemType(), "") << number;
    for (const char* item : {"knight sword_s3_f2", "knight armor_h2", "honey cake", "serpent whip_p1"}) {
        menu->ShowItemInfo(item);
        // Only the first item has to wait for the window to load and start. For the others it is
        // there already and the condition holds at once.
        ASSERT_TRUE(Game.RunUntil([&] { return menu->TheItemInfoMenu && menu->TheItemInfoMenu->HasStarted(); }));
        Game.RunSeconds(0.5);
        EXPECT_EQ(menu->TheItemInfoMenu->ItemToDisplay(), item);
        // The size is not set back, so the next item is opened at 1280x720 and then drawn at both
        // sizes again. The upgrades are stripped from the file names.
        for (const Vec2 size : {Vec2(960, 540), Vec2(1280, 720)}) {
            Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            Game.RunFrames(2);
            Game.Screenshot(BuildFolder() /
                            fmt::format("items_{}_{}x{}.png", ItemStat::StripUpgradesFromType(item), size.x, size.y));
        }
    }
}

TEST_F(ItemWindowsTest, EveryItemHasItsDrawingsAndStaysInsideItsSlot) {
    std::vector<std::string> items;
    for (const ItemStat* item : AllStats::Tables().AllItems()) {
        SCOPED_TRACE(item->Type);
        EXPECT_TRUE(Main::GetEquipSprite(item->Type));
        // Clothes need more than their front: a shirt has four drawings, counting its back, arm
        // and arm back, and a helmet has two.
        const AllStats::ItemKind kind = AllStats::GetItemKind(item->Type);
        if (kind == AllStats::ItemKind::SHIRT) {
            for (const char* part : {" back", " arm", " arm back"})
                EXPECT_TRUE(Main::GetEquipSprite(item->Type + part));
        }
        if (kind == AllStats::ItemKind::HELMET) EXPECT_TRUE(Main::GetEquipSprite(item->Type + " back"));
        if (item->Type != AllStats::COIN) items.push_back(item->Type);
    }

    // What a picture draws past its slot shows in the frame of pixels around it, which is otherwise the window's own.
    const Ref<ItemMenu> menu = OpenInventory();
    // Taken with the window open but without items. It is the reference for every batch, so
    // nothing else on the screen may change in the meantime.
    const Image empty = Game.Picture();
    constexpr int Frame = 3;
    // Works in batches of 21, the number of slots. The last batch may be smaller: 50 items would
    // make 21, 21 and 8.
    for (std::size_t first = 0; first < items.size(); first += 21) {
        const std::size_t end = std::min(items.size(), first + 21);
        for (std::size_t i = first; i < end; ++i) Player->GiveItem(items[i], 1);
        Game.RunFrames(2);
        const Image full = Game.Picture();
        // Filled slots come first, so only as many as the batch has items are examined.
        for (int number = 1; number <= static_cast<int>(end - first); ++number) {
            const Ref<UIItemBox> box = Box(menu, number);
            const Rect slot = box->Require<UiRect>()->ScreenRect();
            int past = 0;
            for (int y = static_cast<int>(slot.Min.y) - Frame; y < static_cast<int>(slot.Max.y) + Frame; ++y) {
                for (int x = static_cast<int>(slot.Min.x) - Frame; x < static_cast<int>(slot.Max.x) + Frame; ++x) {
                    // Pixels whose centre lies within the slot belong to the picture and may
                    // differ. Only the ring of three pixels around it is compared, and a single
                    // changed pixel there fails the item.
                    if (slot.Contains(Vec2(x, y) + 0.5f)) continue;
                    past += full.At(x, y) != empty.At(x, y);
                }
            }
            EXPECT_EQ(past, 0) << box->ItemType() << " reaches past its slot";
        }
        // Each batch is taken away before the next is given. Left in place, the kinds would exceed
        // the capacity and the slot numbers would no longer match the batch.
        for (std::size_t i = first; i < end; ++i) Player->RemoveItem(items[i], 1);
    }
}

TEST_F(ItemWindowsTest, SlotsComeInRowsOfSevenAlsoWhenCapacityGrowsWhileOpen) {
    Player->MaxItemTypes = 28;
    const Ref<ItemMenu> menu = OpenInventory();
    EXPECT_EQ(SlotCount(menu), 28);
    // 324 is the height for three rows and each further row adds 78, so 28 slots give 402 and 35
    // give 480.
    EXPECT_EQ(menu->TheObject()->Require<UiRect>()->Height(), 324 + 78);
    // Given alone and drawn before the capacity grows, so that the first slot shows a picture in
    // two pieces at the moment it is copied.
    Player->GiveItem("leather pants", 1);
    Game.RunFrames();
    // Capacity and item change within the same frame, and the window has to take in both at once.
    Player->MaxItemTypes = 35;
    Player->GiveItem("apple", 1);
    Game.RunFrames();
    EXPECT_EQ(SlotCount(menu), 35);
    EXPECT_EQ(menu->TheObject()->Require<UiRect>()->Height(), 324 + 156);
    EXPECT_EQ(Box(menu, 35)->ItemType(), "");
    EXPECT_EQ(Box(menu, 1)->ItemType(), "leather pants");
    EXPECT_EQ(Box(menu, 2)->ItemType(), "apple");
    // The new slots are copies of the first, made while it showed the pants moved aside with a second leg.
    const Ref<UIItem> copy = Box(menu, 29)->Item_image;
    EXPECT_EQ(copy->TheObject()->ChildCount(), 0);
    // The holder keeps the place from before the pants were moved aside. A copy that took the
    // moved place as its origin would show all later items shifted.
    EXPECT_EQ(copy->Require<OriginalPositionHolder>()->OriginalAnchoredPos,
              Box(menu, 1)->Item_image->Require<OriginalPositionHolder>()->OriginalAnchoredPos);
}

TEST_F(ItemWindowsTest, PicturesSplitIntoPiecesAndCarryAnIconForEachStage) {
    const Ref<UIItem> picture =
        Game.Make(R"(<Object name="picture" extends="Picture"><UIItem/></Object>)")->Require<UIItem>();
    int changes = 0;
    picture->ItemChangedDispatcher.Add(TheRun(), [&] { ++changes; });
    picture->SetItem("iron sword_s3");
    // Setting the same item again must not announce a change, as the count of 1 below shows.
    picture->SetItem("iron sword_s3");
    EXPECT_EQ(changes, 1);
    // Icons are children of the picture named by their kind, so they are counted by the beginning
    // of the name.
    const auto icons = [&](std::string_view kind) {
        int count = 0;
        for (const Ref<Object>& child : picture->TheObject()->Children()) count += child->Name().starts_with(kind);
        return count;
    };
    // The suffix gives the number: s3 makes three shine icons, and h2 further down makes two.
    // Poison differs, as p1 already makes two.
    EXPECT_EQ(icons("shine effect "), 3);
    // A sword is turned by 45 degrees. The armour set next must stand upright again, so the turn
    // may not outlast the item that needed it.
    EXPECT_EQ(picture->TheObject()->LocalAngles().z, 45);
    picture->SetItem("iron armor_h2_p1");
    EXPECT_EQ(icons("shine effect "), 2);
    EXPECT_EQ(icons("poison effect "), 2);
    EXPECT_TRUE(picture->TheObject()->Child("arm left"));
    // The sleeves stand 45 to each side of the middle, and the right one is mirrored by a negative
    // width.
    EXPECT_EQ(picture->TheObject()->Child("arm left")->LocalPosition(), Vec3(-45, 0, 0));
    EXPECT_EQ(picture->TheObject()->Child("arm right")->LocalPosition(), Vec3(45, 0, 0));
    EXPECT_EQ(picture->TheObject()->Child("arm right")->Scale(), Vec3(-1, 1, 1));
    // A sleeve is an item picture too and gets the name without the upgrades, so the icons are not
    // repeated on it. It must not split again, or each sleeve would grow further sleeves.
    EXPECT_EQ(picture->TheObject()->Child("arm right")->Require<UIItem>()->Item(), "iron armor arm back");
    EXPECT_EQ(picture->TheObject()->Child("arm right")->ChildCount(), 0) << "no third sleeve beyond the slot's edge";
    EXPECT_EQ(picture->TheObject()->LocalAngles().z, 0);
    // The name "none" stands for no item. It has to clear what earlier items left behind as well
    // as the drawing itself.
    picture->SetItem("none");
    EXPECT_EQ(picture->TheObject()->ChildCount(), 0) << "nothing keeps no icons and no pieces";
    EXPECT_FALSE(picture->TheImage->Sprite);
}

TEST_F(ItemWindowsTest, PantsAndBootsMoveFromWhereThePictureFirstStood) {
    const Ref<UIItem> picture =
        Game.Make(R"(<Object name="picture" extends="Picture"><UIItem/><OriginalPositionHolder/></Object>)")
            ->Require<UIItem>();
    const Ref<UiRect> rect = picture->TheImage->TheRect();
    // Read before any item is set, since pants and boots move the picture from here.
    const Vec2 start = rect->AnchoredPosition();
    // The second round shows that shifts do not add up. Were each one applied to the current
    // place, the pants would then stand at -7 + 3 - 7 = -11 instead of -7.
    for (int round = 0; round < 2; ++round) {
        picture->SetItem("leather pants");
        EXPECT_EQ(rect->AnchoredPosition(), start + Vec2(-7, 0));
        const Ref<Object> leg = picture->TheObject()->Child("pant other");
        ASSERT_TRUE(leg);
        EXPECT_EQ(leg->Require<UiRect>()->AnchoredPosition(), Vec2(30, 0));
        picture->SetItem("leather boots");
        EXPECT_EQ(rect->AnchoredPosition(), start + Vec2(3, 3));
        // The second boot takes the place of the second leg; pieces of the former item are removed
        // when the item changes.
        EXPECT_EQ(picture->TheObject()->Child("boot other")->LocalPosition(), Vec3(-10, -10, 0));
    }
    // An item in one piece goes back to the start and leaves no second piece.
    picture->SetItem("apple");
    EXPECT_EQ(rect->AnchoredPosition(), start);
    EXPECT_EQ(picture->TheObject()->ChildCount(), 0);
}

TEST_F(ItemWindowsTest, AWhipIsShownAsASnapshotOfItBent) {
    const Ref<UIItem> picture = Game.Make(R"(<Object name="picture" extends="Picture">
        <UIItem/><WhipUIItem Whip_template="Whip Snapshot"/></Object>)")
                                    ->Require<UIItem>();
    const Ref<WhipUIItem> whip = picture->Require<WhipUIItem>();
    picture->SetItem("rope whip_s2");
    // No frame has run since the item was set, so the photograph is taken within SetItem itself.
    ASSERT_TRUE(whip->WhipSnapshot);
    const Asset<Sprite> shown = picture->TheImage->Sprite;
    // The name leaves out the upgrade suffix, although the item was set with it.
    EXPECT_EQ(shown->Name(), "rope whip") << "found again by the weapon's name";
    EXPECT_EQ(shown->PixelSize(), Vec2(185, 185));
    EXPECT_EQ(picture->TheImage->TheRect()->Size(), Vec2(185, 185));
    // Counts the pixels that are not fully transparent. An empty photograph would have the right
    // name and size too, so only this proves that something was drawn.
    int drawn = 0;
    const Image& photo = whip->WhipSnapshot->Picture();
    for (int y = 0; y < photo.Height(); ++y) {
        for (int x = 0; x < photo.Width(); ++x) drawn += photo.At(x, y).A > 0;
    }
    EXPECT_GT(drawn, 1000) << "the whip is on the photograph";
    EXPECT_FALSE(Object::Find("snapshot cam")) << "the camera is put away at once";
    int icons = 0;
    for (const Ref<Object>& child : picture->TheObject()->Children()) {
        ++icons;
        const Vec3 at = child->LocalPosition();
        // The icons have to stay within 93 by 140 around the middle, so at most 46.5 sideways and
        // 70 up or down, while the photograph reaches 92.5 each way.
        EXPECT_TRUE(at.x >= -93 * 0.5f && at.x <= 93 * 0.5f && at.y >= -140 * 0.5f && at.y <= 140 * 0.5f) << at.x;
    }
    EXPECT_EQ(icons, 2) << "scattered over the vine, not over the whole photograph";

    // Changing to another kind of weapon brings back the shared drawing and gives up the
    // photograph.
    picture->SetItem("iron sword");
    EXPECT_EQ(picture->TheImage->Sprite, Main::GetEquipSprite("iron sword"));
    EXPECT_FALSE(whip->WhipSnapshot) << "a sword needs no photograph";
    // Looks once more after a frame, so that a camera made or removed late would be noticed.
    Game.RunFrames();
    EXPECT_FALSE(Object::Find("snapshot cam"));
}

TEST_F(ItemWindowsTest, ThePaletteChoosesTheColourOfTheSwatchClicked) {
    const Ref<ColorPicker> picker = Instantiate("Color Picker", Placement(Root->TheObject()))->Require<ColorPicker>();
    Game.RunFrames();
    std::vector<Color> told;
    picker->ColorChangedDispatcher.Add(TheRun(), [&](Color colour) { told.push_back(colour); });
    for (const char* swatch : {"blue", "red"}) {
        const Ref<Object> button = picker->TheObject()->Child(swatch);
        Game.Click(*button);
        // The expected colour is taken from the swatch, so the palette can be recoloured without
        // touching this test.
        EXPECT_EQ(picker->ChosenColor, button->Require<UiImage>()->Tint) << swatch;
    }
    // One announcement for each click, neither more nor fewer.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0], told[1]);
    EXPECT_EQ(told[1], picker->ChosenColor);
    Game.Screenshot(BuildFolder() / "items_color_picker.png");
}

TEST_F(ItemWindowsTest, DetailsTellStatisticsPricesAndComparisons) {
    // Opens a details window directly, without the inventory. Windows opened here are not closed,
    // so several lie over each other; read each through its own reference and not by searching.
    const auto open = [&](const std::string& item, InfoMode mode) {
        const Ref<ItemInfoMenu> details =
            Instantiate("ItemInfoMenu", Placement(Root->TheObject()))->Require<ItemInfoMenu>();
        details->Init(item, mode);
        Game.RunFrames();
        return details;
    };
    Player->GiveItem("clamp trap", 2);
    // The same trap is worth 3 coins in one mode and 4 in the other, so the price line depends on
    // the mode and not on the item alone.
    EXPECT_THAT(Stats(*open("clamp trap", InfoMode::SELL)), testing::EndsWith("Sell for: 3 coins</color>"));
    EXPECT_THAT(Stats(*open("clamp trap", InfoMode::BARGAIN_BIN_BUY)), testing::EndsWith("Sell for: 4 coins</color>"));

    Player->Level = 20;
    const std::string shirt = Stats(*open("iron armor_h2_f1", InfoMode::DISPLAY));
    // The upgrades in the name become lines of their own: f1 gives the stage 1 fire resistance and
    // h2 the stage 2 hardening, each in its colour.
    EXPECT_THAT(shirt, testing::StartsWith("<b>Defense: 16</b>\nStrength: 2\n"));
    EXPECT_THAT(shirt, testing::HasSubstr("<color=#FF3333>\nStage 1 fire resistance: 3.5%</color>"));
    EXPECT_THAT(shirt, testing::HasSubstr("<color=#DDDDDD>\nStage 2 hardened</color>\nRequired level: "));

    Player->SetWeapon("toy gun");
    const Ref<ItemInfoMenu> gun = open("revolver", InfoMode::DISPLAY);
    EXPECT_THAT(Stats(*gun), testing::HasSubstr("\nShots Per Minute: 150"));
    // The revolver's 150 shots per minute less 128 gives +22. The figure follows from the weapon
    // in hand, so the toy gun has to be set before the window opens.
    EXPECT_EQ(gun->Arrow4_txt->Text(), "+22") << "against the toy gun's 128";
    EXPECT_EQ(gun->Arrow_txt->Text(), "+10");
    Player->SetWeapon("wooden shield");
    Player->SetWeapon2("toy gun");
    // Setting the item again makes the window compare anew, now that the player holds other
    // weapons.
    gun->SetItemToDisplay("revolver");
    EXPECT_EQ(gun->Arrow4_txt->Text(), "+22") << "the shield does not shoot; the gun in the other hand does";

    Player->SetWeapon("twig");
    Player->SetWeapon2("none");
    // A weapon that does not shoot has no rate to compare, so the arrow for it is hidden and not
    // shown as zero.
    const Ref<ItemInfoMenu> hammer = open("stone hammer", InfoMode::DISPLAY);
    EXPECT_FALSE(hammer->ArrowSecondary->TheObject()->IsActiveSelf());
    EXPECT_FALSE(hammer->Arrow4->TheObject()->IsActiveSelf()) << "no gun";
    EXPECT_THAT(Stats(*hammer), testing::HasSubstr("\nTwo handed"));
}

TEST_F(ItemWindowsTest, ButtonsChangeTheLocalInventoryAtOnce) {
    // There is no connection here, so a button that sends may report this error. It is accepted
    // whether or not it comes, and the object has to live until the end of the test.
    const ExpectedError offline("Cannot send data while disconnected.", ExpectedError::Need::Maybe);
    const auto open = [&](const std::string& item, InfoMode mode) {
        const Ref<ItemInfoMenu> details =
            Instantiate("ItemInfoMenu", Placement(Root->TheObject()))->Require<ItemInfoMenu>();
        details->Init(item, mode);
        // Runs longer than in the test before, as the buttons are really clicked here.
        Game.RunSeconds(0.5);
        return details;
    };
    Player->GiveItem("iron sword", 1);
    open("iron sword", InfoMode::OWNED);
    Game.Click("Equip");
    EXPECT_TRUE(Game.SeesText("Not high enough level to equip this item."));
    // Each part removes its window, since clicks go by the button's text and could otherwise land
    // on the wrong one.
    Object::Find("ItemInfoMenu")->DestroyObject();

    Player->GiveItem("apple", 2);
    const Ref<ItemInfoMenu> apple = open("apple", InfoMode::OWNED);
    // The first drop leaves one apple and the window open; the second takes the last one and
    // closes it. The reference turns empty once the window is destroyed, which needs a frame.
    Game.Click("Drop");
    EXPECT_EQ(Player->NumItems("apple"), 1u);
    EXPECT_TRUE(apple);
    Game.Click("Drop");
    Game.RunFrames();
    EXPECT_EQ(Player->NumItems("apple"), 0u);
    EXPECT_FALSE(apple) << "none left";

    Player->Coins = 100;
    const Ref<ItemInfoMenu> shop = open("apple", InfoMode::BUY);
    // One apple costs 36 here, as 100 - 64 shows, so ten would cost 360. The purchase is refused
    // as a whole: no apple is given, not even the two that 100 coins would pay for.
    Game.Click("Buy 10");
    EXPECT_TRUE(Game.SeesText("You do not have enough money to purchase this item."));
    EXPECT_EQ(Player->NumItems("apple"), 0u);
    Game.Click("Buy");
    EXPECT_EQ(Player->NumItems("apple"), 1u);
    EXPECT_EQ(Player->Coins, 64);
    shop->DestroyObject();

    Player->GiveItem("clamp trap", 2);
    const Ref<ItemInfoMenu> sale = open("clamp trap", InfoMode::SELL);
    Game.Click("Sell All");
    Game.RunFrames();
    EXPECT_EQ(Player->NumItems("clamp trap"), 0u);
    // Two traps at 3 coins each raise 64 to 70. With none left to sell, the window closes.
    EXPECT_EQ(Player->Coins, 70);
    EXPECT_FALSE(sale);
}

}  // namespace
}  // namespace vh::test
