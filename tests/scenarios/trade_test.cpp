/*
 * Runs two full game clients in one process against a local server and drives a player-to-player
 * trade through the user interface, from the request to the exchange or the decline. The fixture
 * puts both players in the village, and OpenTrade leaves a started trade window and inventory in
 * each game. The tests then alternate between the clients: one side acts, the other is made
 * current and waits for the effect to arrive. Lookups such as TradeMenu::Find and
 * PlayerStatsEquips::FindPlayer depend on which game is current, so MakeCurrent has to come before
 * them.
 */
#include "core/main.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/trade_request_steps.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Ada and Bob side by side in the village, each in a game of his own, against the real local server.
struct TradeScenario : testing::Test {
    // The order matters: characters are added before they are granted anything, and grants come
    // before the players enter the village. Both must then see each other, because OpenTrade
    // starts by looking up Bob in Ada's game.
    TradeScenario() {
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        Server.Grant("Ada", {.Level = 6, .Coins = 500, .Emeralds = 10, .Items = {"apple:5"}});
        Server.Grant("Bob", {.Level = 6, .Coins = 120, .Items = {"leather vest:2"}});
        Ada = Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f})->Require<PlayerStatsEquips>();
        Bob = Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13})->Require<PlayerStatsEquips>();
        EXPECT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Bob") && Sees(BobGame, "Ada"); }));
        for (TestGame* game : {&AdaGame, &BobGame}) {
            game->MakeCurrent();
            EXPECT_TRUE(game->WaitUntil(Main::RequiredAssetsLoaded));
            game->RunSeconds(1);
        }
    }

    // Leaves the game it was asked about current. The constructor's wait therefore switches
    // between the two games, and the loop after it selects each one again before using it.
    static bool Sees(TestGame& game, const char* name) {
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }
    /// Ada asks Bob from his character window, and he accepts in the pop-up.
    void OpenTrade() {
        AskToTradeAndAccept(AdaGame, BobGame, "Bob");
        // A failed ASSERT in the helper returns only from the helper, so without this check the
        // waits below would run on after a request that never got through.
        if (testing::Test::HasFatalFailure()) return;
        // Ada's game comes last and is therefore the current one when this returns.
        for (TestGame* game : {&BobGame, &AdaGame}) {
            game->MakeCurrent();
            ASSERT_TRUE(game->WaitUntil([] {
                return TradeMenu::Find() && TradeMenu::Find()->HasStarted() && ItemMenu::Instance() &&
                       ItemMenu::Instance()->HasStarted();
            }));
            game->RunSeconds(0.8);
        }
    }
    /// Offers one of an item from the inventory that the trade window opened, through its details.
    static void OfferFromInventory(TestGame& game, const std::string& item, int times = 1) {
        game.MakeCurrent();
        // Clicking the matching box opens the item's details, which hold the button that adds to
        // the offer. If no box matches, nothing is clicked and the wait below fails unless details
        // are already open.
        for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
            if (box->ItemType() == item) game.Click(*box->TheObject());
        }
        ASSERT_TRUE(game.RunUntil([] {
            const Ref<ItemInfoMenu> details = ItemMenu::Instance()->TheItemInfoMenu;
            return details && details->HasStarted();
        }));
        game.RunSeconds(0.6);
        // Each press offers one more of the item: two presses on apple show up as a count of 2 on
        // the other side.
        for (int time = 0; time < times; ++time) {
            game.Click(*ItemMenu::Instance()->TheItemInfoMenu->Trade_btn->TheObject());
            game.RunFrames(2);
        }
    }
    void ExpectStoredMatches(TestGame& game, const Ref<PlayerStatsEquips>& player) {
        game.MakeCurrent();
        EXPECT_TRUE(Server.ShowsStoredRow(*player)) << player->Name();
    }

    // Members are destroyed in reverse order, so the player references go first, then the games,
    // and the server outlives the clients that talk to it.
    TestServer Server;
    TestGame AdaGame, BobGame;
    Ref<PlayerStatsEquips> Ada, Bob;
};

TEST_F(TradeScenario, BothOffersAreSeenOnBothSidesAndTheSecondAcceptanceMakesTheExchange) {
    OpenTrade();

    AdaGame.MakeCurrent();
    OfferFromInventory(AdaGame, "apple", 2);
    const Ref<TradeMenu> adaTrade = TradeMenu::Find();
    for (int click = 0; click < 3; ++click) AdaGame.Click(*adaTrade->CoinsPlus_btn->TheObject());
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return adaTrade->EmeraldsPlus_btn->TheObject()->IsActiveSelf(); }))
        << "once the wallet is in";
    AdaGame.Click(*adaTrade->EmeraldsPlus_btn->TheObject());
    EXPECT_EQ(adaTrade->YourCoins(), 3u);
    AdaGame.TypeInto("chat line", "Two apples and a gem for your vest?");
    AdaGame.Tap(Control::Enter);

    BobGame.MakeCurrent();
    const Ref<TradeMenu> bobTrade = TradeMenu::Find();
    // All three amounts are checked in one condition, since they were entered by separate clicks
    // and the wait must hold until the last of them has arrived.
    ASSERT_TRUE(BobGame.WaitUntil([&] {
        return bobTrade->TheirItems().ValueOr("apple") == 2 && bobTrade->TheirCoins() == 3 &&
               bobTrade->TheirEmeralds() == 1;
    }));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("Ada: Two apples and a gem for your vest?"); }));
    EXPECT_FALSE(bobTrade->EmeraldsPlus_btn->TheObject()->IsActiveSelf()) << "Emeralds go one way.";
    // Bob owns two vests and offers one, so Ada must see a count of 1 and not his whole stack.
    OfferFromInventory(BobGame, "leather vest");
    BobGame.RunSeconds(0.5);
    BobGame.Screenshot(BuildFolder() / "trade_offers.png");

    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return adaTrade->TheirItems().ValueOr("leather vest") == 1; }));
    AdaGame.Click(*adaTrade->TradeAccept_btn->TheObject());
    // The accepting side is locked at once, without a wait. Bob's window locks only when word of
    // it reaches him.
    EXPECT_TRUE(adaTrade->IsLocked());

    BobGame.MakeCurrent();
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobTrade->IsLocked(); }));
    BobGame.RunSeconds(0.3);
    EXPECT_TRUE(BobGame.SeesText("Ada has accepted and is waiting for you to accept or decline."));
    BobGame.Screenshot(BuildFolder() / "trade_accepted.png");
    BobGame.Click(*bobTrade->TradeAccept_btn->TheObject());

    for (TestGame* game : {&BobGame, &AdaGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([&] { return game->SeesText("The trade has been completed."); }));
        EXPECT_FALSE(TradeMenu::Find());
        EXPECT_FALSE(ItemMenu::Instance()) << "The inventory that the trade opened goes with it.";
    }
    ExpectStoredMatches(AdaGame, Ada);
    ExpectStoredMatches(BobGame, Bob);
    AdaGame.MakeCurrent();
    // Ada began with 500 coins and offered 3, which leaves 497. Bob's emerald is read from his
    // stored wallet row.
    EXPECT_EQ(Ada->NumItems("leather vest"), 1u);
    EXPECT_EQ(Ada->Coins, 497);
    BobGame.MakeCurrent();
    EXPECT_EQ(Bob->NumItems("apple"), 2u);
    EXPECT_EQ(Server.ReadRow("WalletUsers", "Bob").Number("emeralds"), 1);
}

TEST_F(TradeScenario, AnOfferThatArrivesAfterAnAcceptanceIsShownAndTestedAgain) {
    OpenTrade();
    AdaGame.MakeCurrent();
    const Ref<TradeMenu> adaTrade = TradeMenu::Find();
    AdaGame.Click(*adaTrade->TradeAccept_btn->TheObject());
    BobGame.MakeCurrent();
    const Ref<TradeMenu> bobTrade = TradeMenu::Find();
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobTrade->IsLocked(); }));
    // The button has to be usable here, or finding it disabled after the new offer would prove
    // nothing.
    ASSERT_TRUE(bobTrade->TradeAccept_btn->IsInteractable());

    // Ada's change crossed her acceptance on its way: Bob must see what he would confirm. Seven kinds of apple do
    // not fit in an inventory of three, so he may not.
    Bob->MaxItemTypes = 3;
    // Two parallel comma-separated lists: the types run from apple_c10 to apple_c16, and the
    // counts are seven threes.
    std::string types, counts;
    for (int kind = 0; kind < 7; ++kind) {
        types += fmt::format("{}apple_c{:02}", kind ? "," : "", kind + 10);
        counts += kind ? ",3" : "3";
    }
    // Sent straight from the server in Ada's name, because her own window is locked by her
    // acceptance.
    Server.SendTo("Bob", Message("myTState", 40u, 0u, types, counts, "Ada"));
    const Ref<Object> firstSlot = bobTrade->TheirItemsContainer->Child("UI Item Box (1)");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobTrade->TheirCoins() == 40; }));
    BobGame.RunFrames(2);
    EXPECT_TRUE(firstSlot->Child("item")->IsActiveSelf()) << "shown although locked";
    EXPECT_TRUE(BobGame.SeesText("40"));
    EXPECT_FALSE(bobTrade->TradeAccept_btn->IsInteractable()) << "tested again";

    // What is on offer can be looked at closely.
    BobGame.Click(*firstSlot);
    // The first slot holds the first type in the list, so kind 0 gives apple_c10.
    ASSERT_TRUE(BobGame.RunUntil([&] { return bobTrade->TheItemInfoMenu && bobTrade->TheItemInfoMenu->HasStarted(); }));
    BobGame.RunSeconds(0.6);
    EXPECT_EQ(bobTrade->TheItemInfoMenu->ItemToDisplay(), "apple_c10");
    BobGame.Screenshot(BuildFolder() / "trade_details.png");

    const TradeMenu::Offer shown = bobTrade->TheirItems();
    // In turn: two types with a single count, a word in place of the coins, a negative count, and
    // a message that ends after its first value.
    for (const Message& malformed :
         {Message("myTState", 1u, 0u, "apple,pear", "1", "Ada"), Message("myTState", "many", 0u, "apple", "1", "Ada"),
          Message("myTState", 1u, 0u, "apple", "-1", "Ada"), Message("myTState", 1u)}) {
        Server.SendTo("Bob", malformed);
    }
    // Serves as a marker: it is sent after the malformed offers, so once it shows, they have been
    // dealt with and the unchanged offer means something.
    Server.SendTo("Bob", Message("tMsg", "still here", "Ada"));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("Ada: still here"); }));
    EXPECT_EQ(bobTrade->TheirCoins(), 40u) << "A malformed offer changes nothing.";
    EXPECT_EQ(bobTrade->TheirItems().size(), shown.size());
}

TEST_F(TradeScenario, AChatLineThatTheConnectionWouldRefuseStaysUnsaid) {
    OpenTrade();
    AdaGame.MakeCurrent();
    AdaGame.TypeInto("chat line", "meet at the <EOF> well");
    AdaGame.Tap(Control::Enter);
    // The second line is the marker for the first: when Bob sees it, a refused line sent earlier
    // would already be in his log. The exact log and the single message at the server rule that
    // out.
    AdaGame.TypeInto("chat line", "meet at the well");
    AdaGame.Tap(Control::Enter);
    BobGame.MakeCurrent();
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("Ada: meet at the well"); }));
    EXPECT_EQ(TradeMenu::Find()->ChatLog(), "Ada: meet at the well");
    EXPECT_THAT(Server.Received("tMsg", "Ada"), testing::SizeIs(1));
}

TEST_F(TradeScenario, ADeclineClosesBothWindows) {
    OpenTrade();
    BobGame.MakeCurrent();
    BobGame.Click(*TradeMenu::Find()->TradeDecline_btn->TheObject());
    // The decliner is told immediately, while Ada has to wait for the news to cross the server.
    EXPECT_TRUE(BobGame.SeesText("You have declined the trade."));
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Bob has declined the trade."); }));
    EXPECT_FALSE(TradeMenu::Find());
}

}  // namespace
}  // namespace vh::test
