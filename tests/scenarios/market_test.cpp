/*
 * Plays out trades at the village market with two clients and checks each price, stock and balance
 * in the windows, in the players' state and in the server's rows. The constructor grants known
 * sums and waits until both games are ready, so the expected figures in the tests follow from
 * those grants. A trade usually starts with Answer, which makes its game current and opens the
 * window through dialogue. What one player lists is then bought or watched by the other, so the
 * order of the steps matters.
 */
#include "core/main.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/emeralds/donation_dates_menu.h"
#include "screens/emeralds/emerald_vendor_buy_menu.h"
#include "screens/emeralds/fame_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "screens/vending/vendor.h"
#include "screens/vending/vendor_buy_menu.h"
#include "screens/vending/vendor_item_panel.h"
#include "screens/vending/vendor_sell_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {
namespace {

/// Ada and Bob at the market corner of the village, each in a game of his own, against the real local server.
struct MarketScenario : testing::Test {
    MarketScenario() {
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        // The later figures start from here: 20 emeralds less 10 for promotion leave 10, 4 bones
        // less 2 vended leave 2, and 200 coins less a gift of 75 leave 125.
        Server.Grant("Ada", {.Level = 4, .Coins = 200, .Emeralds = 20, .Items = {"monster bone:4", "leather boots"}});
        Server.Grant("Bob", {.Level = 4, .Coins = 5000});
        AdaGame.MakeCurrent();
        Ada = Server.EnterVillage(AdaGame, "Ada", {-2.6f, 2, 10.3f})->Require<PlayerStatsEquips>();
        BobGame.MakeCurrent();
        Bob = Server.EnterVillage(BobGame, "Bob", {-2.6f, 2, 8.9f})->Require<PlayerStatsEquips>();
        for (TestGame* game : {&AdaGame, &BobGame}) {
            game->MakeCurrent();
            // Vendor::Find looks in the current game, hence the MakeCurrent before it. The tests
            // speak to the vendor at once, so he has to be there.
            EXPECT_TRUE(game->WaitUntil([] { return Main::RequiredAssetsLoaded() && Vendor::Find(); }));
            game->RunSeconds(1);
        }
    }

    /// Presses the interact key beside a character and answers with `response`.
    static void Answer(TestGame& game, const std::string& response) {
        // Which character replies depends on where the player stands, so tests move the player
        // first. The given game is still current on return, and callers rely on that for their
        // next lookups.
        game.MakeCurrent();
        game.Tap(Control::V);
        EXPECT_TRUE(game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
        // The words are revealed before a response can be chosen.
        game.RunSeconds(6);
        game.Click(response);
        game.RunSeconds(1);
    }
    static void Shoot(TestGame& game, const std::string& name) {
        game.MakeCurrent();
        game.RunFrames(2);
        game.Screenshot(BuildFolder() / ("market_" + name + ".png"));
    }
    /// What each client shows equals what the server stored.
    void ExpectStoredMatches(TestGame& game, const Ref<PlayerStatsEquips>& player) {
        // The row is read at once, without waiting, so call this when the trade has already shown
        // its result. The loop goes through the items the client holds and looks each one up in
        // the stored map.
        game.MakeCurrent();
        server::Row row = Server.ReadRow("PlayerObjects", player->Name());
        EXPECT_EQ(row.Number("coin"), player->Coins) << player->Name();
        for (const auto& [type, count] : player->Items()) {
            EXPECT_EQ(row.Map("items").Number(type), count) << player->Name() << " " << type;
        }
    }
    static Ref<UIItemBox> SlotOf(const std::string& type) {
        // Needs the inventory window of the current game. The result is empty if no slot shows the
        // type.
        for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
            if (box->ItemType() == type) return box;
        }
        return nullptr;
    }

    // Declared first and so destroyed last, after the games and player references that depend on
    // it.
    TestServer Server;
    TestGame AdaGame, BobGame;
    Ref<PlayerStatsEquips> Ada, Bob;
};

TEST_F(MarketScenario, AdaVendsBonesAtTheStandAndBobBuysOne) {
    AdaGame.MakeCurrent();
    EXPECT_EQ(Vendor::Find()->TheObject()->ChildCount(), 8)
        << "The rug and the seven wares that a new world starts with.";
    Shoot(AdaGame, "stand");
    Answer(AdaGame, "I have something to sell.");
    // The window is looked up as a direct child by name. The same lookup coming back empty is used
    // further down as the sign that it has closed.
    const Ref<Object> sellWindow = MainUI::TheMainUI()->TheObject()->Child("Vendor Sell Menu");
    ASSERT_TRUE(sellWindow);
    const Ref<VendorSellMenu> selling = sellWindow->Require<VendorSellMenu>();
    ASSERT_TRUE(AdaGame.WaitUntil([] { return ItemMenu::Instance() && ItemMenu::Instance()->HasStarted(); }));
    AdaGame.RunSeconds(0.5);
    AdaGame.Click(*SlotOf("monster bone")->TheObject());
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(ItemMenu::Instance()->TheItemInfoMenu); }));
    AdaGame.RunSeconds(0.5);
    // Each press adds one unit of the selected item, so three presses give 3.
    for (int press = 0; press < 3; ++press) AdaGame.Click("ItemInfoMenu/vend");
    EXPECT_EQ(selling->AmountToVend(), 3u);
    AdaGame.Click(*SlotOf("leather boots")->TheObject());
    AdaGame.RunSeconds(0.3);
    AdaGame.Click("ItemInfoMenu/vend");
    EXPECT_EQ(selling->AmountToVend(), 1u) << "Another item starts again at one.";
    // Coming back to the bones starts the count again, so these two presses offer 2 of her 4 and
    // not 5.
    AdaGame.Click(*SlotOf("monster bone")->TheObject());
    AdaGame.RunSeconds(0.3);
    AdaGame.Click("ItemInfoMenu/vend");
    AdaGame.Click("ItemInfoMenu/vend");
    // The price is for one unit: Bob pays 40 twice, going from 5000 to 4960 and then to 4920.
    AdaGame.TypeInto("Vendor Sell Menu/price", "40");
    AdaGame.Click("Vendor Sell Menu/promote");
    AdaGame.RunSeconds(0.5);
    Shoot(AdaGame, "sell_window");
    AdaGame.Click("Vendor Sell Menu/vend");
    // The listing is confirmed when the window goes away. Her stock is checked only after that.
    ASSERT_TRUE(AdaGame.WaitUntil([] { return !MainUI::TheMainUI()->TheObject()->Child("Vendor Sell Menu"); }));
    EXPECT_TRUE(AdaGame.SeesText("Placed in vendor."));
    EXPECT_EQ(Ada->NumItems("monster bone"), 2u);

    Answer(BobGame, "Show me what's for sale.");
    const Ref<VendorBuyMenu> browse = VendorBuyMenu::Instance();
    ASSERT_TRUE(browse);
    Ref<VendorItemPanel> adas;
    // The panels are filled in after the window opens, so the search repeats until one names Ada
    // as the seller in its "p" field.
    ASSERT_TRUE(BobGame.WaitUntil([&] {
        for (const Ref<VendorItemPanel>& panel : browse->ItemArea->FindAllInChildren<VendorItemPanel>()) {
            if (panel->ItemObject.GetString("p", "") == "Ada") adas = panel;
        }
        return static_cast<bool>(adas);
    }));
    // Walks the rows from the top and stops at hers. Other promoted listings may stand above it,
    // but an unpromoted one fails the check.
    for (const Ref<Object>& row : browse->ItemArea->Children()) {
        if (row == adas->TheObject()) break;
        EXPECT_TRUE(row->Get<VendorItemPanel>()->ItemObject.GetBool("promot", false))
            << "Her promoted listing is first.";
    }
    BobGame.Click("Vendor Buy Menu/retail");
    BobGame.RunSeconds(0.5);
    Shoot(BobGame, "browse_window");
    BobGame.Click(*adas->TheObject());
    ASSERT_TRUE(BobGame.WaitUntil([&] { return browse->TheItemInfoMenu && browse->TheItemInfoMenu->HasStarted(); }));
    // The selection is held by the listing's database key, which is how it can survive the change
    // of amount after a purchase.
    EXPECT_EQ(browse->SelectedItemDBKey(), adas->ItemDBKey());
    BobGame.RunSeconds(0.5);
    BobGame.Click("ItemInfoMenu/buy");
    Shoot(BobGame, "bought");
    EXPECT_EQ(Bob->NumItems("monster bone"), 1u);
    EXPECT_EQ(Bob->Coins, 4960);
    // Asks for the selected panel afresh on each try and does not rely on the one found earlier.
    // Of the 2 bones listed, 1 must remain.
    ASSERT_TRUE(BobGame.WaitUntil([&] {
        const Ref<VendorItemPanel> selected = browse->SelectedPanel();
        return selected && selected->ItemObject.GetInteger<std::uint32_t>("amt", 0) == 1;
    })) << "The stand lowers the listing, and the selection stays on it.";
    BobGame.Click("ItemInfoMenu/buy");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return !browse->TheItemInfoMenu; })) << "The last unit closes the details.";
    EXPECT_EQ(Bob->NumItems("monster bone"), 2u);
    EXPECT_EQ(Bob->Coins, 4920);
    Shoot(BobGame, "sold_out");

    ExpectStoredMatches(BobGame, Bob);
    ExpectStoredMatches(AdaGame, Ada);
    // The wallet is read inside a function handed to the server, which passes in its world. Only
    // the number is carried out.
    const std::uint32_t emeralds = Server.Run([](server::World& world) {
        return static_cast<std::uint32_t>(world.Rows.Open("WalletUsers", "Ada").Number("emeralds"));
    });
    EXPECT_EQ(emeralds, 10u) << "Promotion costs ten emeralds.";
}

TEST_F(MarketScenario, EmeraldsChangeHandsAtOzosAndTheBuyersCoinsFollow) {
    // Moves each player to the emerald vendor inside that player's own game, 1.4 units apart, so
    // that the next Answer reaches him from either client.
    for (const auto& [game, player, at] :
         {std::tuple{&AdaGame, Ada, Vec3(-8.6f, 2, 9.4f)}, std::tuple{&BobGame, Bob, Vec3(-8.6f, 2, 8.0f)}}) {
        game->MakeCurrent();
        player->TheObject()->SetPosition(at);
        game->RunSeconds(1);
    }
    Answer(BobGame, "I'd like to buy emeralds.");
    const Ref<EmeraldVendorBuyMenu> buying = EmeraldVendorBuyMenu::Instance();
    ASSERT_TRUE(buying);
    // The offers arrive after the window opens, and Lowest is empty until then.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return static_cast<bool>(buying->Lowest()); }));
    EXPECT_TRUE(BobGame.SeesText("12 emeralds for sale at 450 each."));
    BobGame.Click("EmeraldVendorBuyMenu/plus");
    BobGame.Click("EmeraldVendorBuyMenu/plus");
    // Two presses of plus choose 2 emeralds, and 2 times 450 makes 900. Bob's 5000 coins therefore
    // drop to 4100.
    EXPECT_TRUE(BobGame.SeesText("Total cost: 900"));
    Shoot(BobGame, "emeralds_to_buy");
    BobGame.Click("EmeraldVendorBuyMenu/buy");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return Bob->Coins == 4100; }));
    EXPECT_TRUE(BobGame.SeesText("Successfully bought emeralds."));
    // A finished purchase sets the chosen amount back to zero, so the single press of plus later
    // on means exactly one emerald.
    EXPECT_EQ(buying->AmountToBuy(), 0u);
    ExpectStoredMatches(BobGame, Bob);

    Answer(AdaGame, "I'd like to sell emeralds.");
    EXPECT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("You own 20 emeralds."); }));
    // Two is just below the smallest lot of three. The refusal keeps the window open, and the same
    // fields are then filled with a valid offer.
    AdaGame.TypeInto("EmeraldVendorSellMenu/emeralds", "2");
    AdaGame.TypeInto("EmeraldVendorSellMenu/price", "30");
    AdaGame.Click("EmeraldVendorSellMenu/vend");
    EXPECT_TRUE(AdaGame.SeesText("You must sell at least 3 emeralds."));
    AdaGame.TypeInto("EmeraldVendorSellMenu/emeralds", "5");
    AdaGame.TypeInto("EmeraldVendorSellMenu/price", "400");
    Shoot(AdaGame, "emeralds_to_sell");
    AdaGame.Click("EmeraldVendorSellMenu/vend");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Successfully vended emeralds."); }));

    // Bob's buying window has stayed open since his first purchase, so this shows that an open
    // window is updated. The lot at 400 takes the place of the one at 450 as the lowest.
    BobGame.MakeCurrent();
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("5 emeralds for sale at 400 each."); }))
        << "The open market hears of the new, cheaper lot.";
    BobGame.Click("EmeraldVendorBuyMenu/plus");
    BobGame.Click("EmeraldVendorBuyMenu/buy");
    // One emerald from Ada's lot costs 400, which takes him from 4100 to 3700.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return Bob->Coins == 3700; }));
    ExpectStoredMatches(BobGame, Bob);
    ExpectStoredMatches(AdaGame, Ada);
    // Two from the first lot and one from Ada's.
    EXPECT_EQ(Server.ReadRow("WalletUsers", "Bob").Number("emeralds"), 3);

    Answer(AdaGame, "I'd like to buy emeralds.");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Take Back Mine"); }));
    AdaGame.Click("EmeraldVendorBuyMenu/retrieve");
    // Listing 5 of her 20 left 15 in the wallet. One was sold, so taking back the other 4 makes
    // 19.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Server.ReadRow("WalletUsers", "Ada").Number("emeralds") == 19; }))
        << "The four that Bob left come back.";
    // With Ada's lot withdrawn the first lot is the lowest again, now 10 after Bob bought 2 of its
    // 12.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("10 emeralds for sale at 450 each."); }));
}

TEST_F(MarketScenario, HaleTellsAdaHerFameAndTakesHerGiftAndTheBoardTellsWhenTheDroneComes) {
    AdaGame.MakeCurrent();
    Ada->TheObject()->SetPosition({11.0f, 2, 8.2f});
    AdaGame.RunSeconds(1);
    Answer(AdaGame, "How famous am I?");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Total Fame: 20"); }));
    EXPECT_TRUE(AdaGame.SeesText("From your level: 20"));
    Shoot(AdaGame, "fame");
    // The total is also kept outside the window, which lets the second visit show it without
    // asking the server again.
    EXPECT_EQ(FameMenu::LastCalculatedFame(), 20u);
    AdaGame.Click("FameMenu/close button");
    AdaGame.RunSeconds(1);

    Answer(AdaGame, "How famous am I?");
    EXPECT_TRUE(AdaGame.SeesText("Total Fame: 20"));
    EXPECT_FALSE(AdaGame.SeesText("From your level")) << "The breakdown is asked for once a run.";
    // Two visits to the window but one request: the second total came from the value already
    // known.
    EXPECT_EQ(Server.Received("getFame", "Ada").size(), 1u);
    AdaGame.Click("FameMenu/close button");
    AdaGame.RunSeconds(1);

    Answer(AdaGame, "I want to donate.");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Most someone donated: 125000"); }));
    AdaGame.TypeInto("HallOfFameDonationMenu/amount", "75");
    Shoot(AdaGame, "donation");
    AdaGame.Click("HallOfFameDonationMenu/donate");
    AdaGame.RunSeconds(1);
    EXPECT_EQ(Ada->Coins, 125);
    ExpectStoredMatches(AdaGame, Ada);
    // The gift is recorded in a row of its own, apart from the coins that ExpectStoredMatches
    // compares.
    EXPECT_EQ(Server.ReadRow("FameRecords", "Ada").Number("hallDon"), 75);

    Ada->TheObject()->SetPosition({14.8f, 2, 8.3f});
    AdaGame.RunSeconds(1);
    Shoot(AdaGame, "schedule_board");
    // Pressed directly and not through Answer, since the board opens its menu without a dialogue
    // box, as the check further down confirms.
    AdaGame.Tap(Control::V);
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<DonationDatesMenu>()); }));
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("your time"); }));
    // The button switches the label from "your time" to "server time", so the first label has to
    // be seen before the click.
    AdaGame.Click("DonationDatesMenu/server time");
    AdaGame.RunSeconds(0.5);
    EXPECT_TRUE(AdaGame.SeesText("server time"));
    EXPECT_FALSE(NPCChatBox::FindOpen());
    Shoot(AdaGame, "schedule");
}

}  // namespace
}  // namespace vh::test
