/*
 * Puts two game clients on one test server, lets Ada equip three granted items through the
 * inventory window, and checks the result both in her game and in Bob's picture of her. The
 * fixture creates the characters, grants the items and enters both games before the test body
 * runs. Lookups such as ItemMenu::Instance and PlayerStatsEquips::Player1 take no game argument
 * and answer for the current game, so a step that changes clients has to call MakeCurrent first.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

/// Ada manages her items in the village while Bob looks on, each in a game of his own, against the real local server.
struct ItemsScenario : testing::Test {
    ItemsScenario() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        // An item string may end in a colon and a count. "apple:5" later shows as "5" in its slot,
        // while "knight armor" without a count arrives as one piece.
        Server.Grant("Ada", {.Level = 20,
                             .Items = {"knight armor", "ranger tunic_c30", "knight sword_s2", "wooden shield",
                                       "rope whip", "iron greaves", "leather boots", "wizard hat", "apple:5",
                                       "health potion:3", "arrow:40", "monster bone:2", "great frog eye",
                                       "stage 2 fire rune", "stage 1 sharpening stone:4", "glass of slime"}});
        Enter(AdaGame, "Ada", "5.2 2 13.2");
        Enter(BobGame, "Bob", "6.6 2 13");
    }
    ~ItemsScenario() override { unsetenv("VORUNHALE_PASSWORD"); }

    // The asserts need a function that returns void, which a constructor is not. A failure here
    // leaves Enter early, and GoogleTest then skips the test body because the fixture failed
    // fatally while being built.
    void Enter(TestGame& game, const std::string& name, const std::string& position) {
        Server.Serve(game);
        game.MakeCurrent();
        game.LoadScene("Assets/Scenes/area1");
        const auto player = game.Make(fmt::format(
            R"(<Object name="{}" extends="Local Player" position="{}"><DirectStart/></Object>)", name, position));
        ASSERT_TRUE(game.WaitUntil([&] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(player);
    }
    // Leaves the given game current as a side effect. The result is empty until that client has
    // the named player, so it can serve as a wait condition.
    static Ref<PlayerStatsEquips> Seen(TestGame& game, const char* name) {
        game.MakeCurrent();
        return PlayerStatsEquips::FindPlayer(name);
    }
    /// The slot of the open inventory that shows the type.
    static Ref<UIItemBox> SlotOf(const std::string& type) {
        // Needs the inventory window to exist, since its instance is used unchecked. A type
        // without a slot gives nullptr.
        for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
            if (box->ItemType() == type) return box;
        }
        return nullptr;
    }
    void Shoot(const std::string& name) {
        for (const Vec2 size : {Vec2(960, 540), Vec2(1280, 720)}) {
            Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            AdaGame.RunFrames(2);
            AdaGame.Screenshot(BuildFolder() / fmt::format("items_{}_{}x{}.png", name, size.x, size.y));
        }
    }

    // Members are destroyed in reverse order, so both games go before the server they talk to.
    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(ItemsScenario, EquippingFromTheInventoryDressesTheDollForEveryone) {
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Seen(AdaGame, "Bob") && Seen(BobGame, "Ada"); }));
    // The wait above ends with BobGame current, because its second lookup ran last.
    AdaGame.MakeCurrent();
    const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::Player1();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return ada->NumItems("knight armor") == 1; }));
    AdaGame.Click("items");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return ItemMenu::Instance() && ItemMenu::Instance()->HasStarted(); }));
    AdaGame.RunSeconds(0.5);
    ASSERT_TRUE(SlotOf("knight armor"));
    EXPECT_EQ(SlotOf("apple")->Amount_txt->Text(), "5");
    Shoot("village_inventory");

    for (const std::string item : {"knight armor", "knight sword_s2", "iron greaves"}) {
        AdaGame.Click(*SlotOf(item)->TheObject());
        // The details of the previous item can still be open in the second and third rounds, so
        // the wait compares the item shown and not merely whether a panel exists.
        ASSERT_TRUE(AdaGame.WaitUntil([&] {
            const Ref<ItemInfoMenu> details = ItemMenu::Instance()->TheItemInfoMenu;
            return details && details->ItemToDisplay() == item && details->HasStarted();
        }));
        AdaGame.RunSeconds(0.5);
        AdaGame.Click("Equip");
        ASSERT_TRUE(AdaGame.WaitUntil([&] { return PlayerStatsEquips::NumberOfItemEquipped(item) == 1; })) << item;
        AdaGame.RunSeconds(0.5);
        EXPECT_TRUE(SlotOf(item)->E_icon->IsActiveSelf()) << item;
    }
    EXPECT_EQ(ada->Shirt(), "knight armor");
    EXPECT_EQ(ada->Weapon(), "knight sword_s2");
    Shoot("village_equipped");

    AdaGame.Click(*SlotOf("apple")->TheObject());
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return ItemMenu::Instance()->TheItemInfoMenu->ItemToDisplay() == "apple"; }));
    AdaGame.RunSeconds(0.5);
    Shoot("village_food");

    // This is the copy of Ada in Bob's game. It changes only once her equipment has travelled
    // through the server, hence the wait for all three pieces.
    const Ref<PlayerStatsEquips> seenByBob = Seen(BobGame, "Ada");
    ASSERT_TRUE(BobGame.WaitUntil([&] {
        return seenByBob->Shirt() == "knight armor" && seenByBob->Weapon() == "knight sword_s2" &&
               seenByBob->Pants() == "iron greaves";
    }));
    BobGame.RunSeconds(0.5);
    BobGame.Screenshot(BuildFolder() / "items_village_seen_by_bob.png");
}

}  // namespace
}  // namespace vh::test
