/*
 * Buys from the emerald shop by clicking through a running game against a local server, then
 * checks the result on screen, in the client's own objects and in the server's stored rows. The
 * fixture brings Ada in with 200 emeralds. A purchase closes the shop, so a test that buys again
 * calls ClosedAfterPurchase and then OpenShop for a fresh menu. Stored rows can lag behind the
 * screen, which is why most checks of them wait.
 */
#include "backend/client.h"
#include "core/main.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/chat/chat_handler.h"
#include "screens/emerald_shop/shout_menu.h"
#include "screens/emerald_shop/wallet_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

/// Ada, with emeralds to spend, at the market corner of the village against the real local server; Bob, elsewhere,
/// hears her shout.
struct EmeraldShopScenario : testing::Test {
    EmeraldShopScenario() {
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        Server.Grant("Ada", {.Level = 8, .Coins = 100, .Emeralds = 200, .Items = {"apple:3"}});
        Ada = Server.EnterVillage(Game, "Ada", {-7, 2, 7.2f})->Require<PlayerStatsEquips>();
        EXPECT_TRUE(Game.WaitUntil([&] { return Main::RequiredAssetsLoaded() && Ada->NumItems("apple") == 3; }));
        Game.RunSeconds(1);
    }

    // Reads the stored balance, not the client's, so it changes only once the server has written
    // the charge.
    double Emeralds() { return Server.ReadRow("WalletUsers", "Ada").Number("emeralds"); }
    double Price(const char* item) { return Server.ReadRow("WalletItems", item).Number("emeralds"); }
    Ref<WalletMenu> OpenShop() {
        Game.Click("emeralds");
        Ref<WalletMenu> shop;
        // The balance on the label must match the stored one before the shop counts as open. The
        // cast to int matters: to_string of the double 200 would give "200.000000", which the
        // label never shows.
        EXPECT_TRUE(Game.WaitUntil([&] {
            shop = Object::FindOfType<WalletMenu>();
            return shop && shop->HasStarted() && shop->WasWalletLoaded() &&
                   Game.SeesText("Your Emeralds: " + std::to_string(static_cast<int>(Emeralds())));
        }));
        Game.RunSeconds(0.6);
        return shop;
    }
    void ClosedAfterPurchase() {
        // The old menu must be gone before OpenShop runs again, or FindOfType could hand back the
        // one that is closing.
        EXPECT_TRUE(Game.RunUntil([] { return !Object::FindOfType<WalletMenu>(); }, 2));
    }

    // Members are destroyed in reverse order, so the game goes before the server it talks to.
    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(EmeraldShopScenario, PurchasesAreChargedAndWhatIsOwnedCannotBeBoughtAgain) {
    Ref<WalletMenu> shop = OpenShop();
    EXPECT_TRUE(Game.SeesText("Your Emeralds: 200"));
    Game.Screenshot(BuildFolder() / "emerald_shop.png");
    EXPECT_FALSE(shop->GlobalXPShare_btn->IsInteractable()) << "Ada has no guild.";
    EXPECT_FALSE(shop->MoreGuildMembers_btn->IsInteractable());

    Game.Click(*shop->CoinMagnet_btn->TheObject());
    ClosedAfterPurchase();
    ASSERT_TRUE(Game.WaitUntil([&] { return Emeralds() == 200 - Price("coin magnet"); }));

    shop = OpenShop();
    EXPECT_FALSE(shop->CoinMagnet_btn->IsInteractable());
    Game.Click(*shop->Colorize_txt->Parent()->Child("buy"));
    ClosedAfterPurchase();
    // Checked without a wait: the client must hold the colorizer by the time the shop has closed.
    // Only the stored row, next, is given time to catch up.
    EXPECT_EQ(Ada->NumItems("colorizer"), 1u) << "given at once";
    ASSERT_TRUE(Game.WaitUntil([&] { return Server.ShowsStoredRow(*Ada); }));

    shop = OpenShop();
    Game.Click(*shop->GuildFlag_btn->TheObject());
    ClosedAfterPurchase();
    shop = OpenShop();
    // Relies on the earlier purchases: what they left of the 200 must be less than this item
    // costs, so a change of prices can break this step.
    Game.Click(*shop->BankItems_btn->TheObject());
    EXPECT_TRUE(Game.SeesText("You do not have enough emeralds."));
    EXPECT_TRUE(Object::FindOfType<WalletMenu>()) << "A refusal leaves the shop open.";
}

TEST_F(EmeraldShopScenario, AShoutIsWrittenInTheShopAndHeardEverywhere) {
    BareClient bob(Server, "Bob", 2);
    const Ref<WalletMenu> shop = OpenShop();
    Game.Click(*shop->ShoutCost_txt->Parent()->Child("buy"));
    Ref<ShoutMenu> composer;
    ASSERT_TRUE(Game.WaitUntil([&] {
        composer = Object::FindOfType<ShoutMenu>();
        return composer && composer->HasStarted() && !Object::FindOfType<WalletMenu>();
    }));
    Game.RunSeconds(0.6);
    EXPECT_TRUE(Game.SeesText("emeralds cost: " + std::to_string(static_cast<int>(Price("shout")))));
    Game.TypeInto("words", "Fish <b>fresh</b> at the well");
    Game.Click("sky");
    Game.Screenshot(BuildFolder() / "emerald_shout.png");
    Game.Click("Shout");

    // Each angle bracket becomes one blank, so "<b>" turns into " b ". With the blank already
    // before it, "Fish" is followed by two.
    const std::string heard = "Fish  b fresh /b  at the well";
    std::vector<Message> shouts;
    ASSERT_TRUE(Game.WaitUntil([&] {
        for (const Message& each : bob.Take("shout")) shouts.push_back(each);
        return !shouts.empty();
    }));
    EXPECT_EQ(shouts[0].GetString(0), heard) << "Markup is typed as blanks.";
    EXPECT_EQ(shouts[0].GetString(4), "Ada");
    EXPECT_GT(shouts[0].GetFloat(3), shouts[0].GetFloat(1)) << "in the sky's colour";
    ASSERT_TRUE(Game.WaitUntil([&] { return !Object::FindOfType<ShoutMenu>() && Game.SeesText("Ada: " + heard); }));
    Game.Screenshot(BuildFolder() / "emerald_shout_heard.png");
    // No wait here, so the charge must be stored by the time Ada sees her own shout.
    EXPECT_EQ(Emeralds(), 200 - Price("shout"));
}

TEST_F(EmeraldShopScenario, TheWalletIsReadAgainAfterABoothIsBoughtThoughTheShopHasClosed) {
    const Ref<WalletMenu> shop = OpenShop();
    Game.Click(*shop->PortalBooth_btn->TheObject());
    ClosedAfterPurchase();
    const Ref<Client> client = NetworkService::PrimaryService()->TheClient();
    // The wallet must still lack the booth just after the shop closes; otherwise the wait below
    // would not show that it was read again.
    EXPECT_FALSE(client->Wallet.Has("portal booth"));
    ASSERT_TRUE(Game.WaitUntil([&] { return client->Wallet.Has("portal booth"); })) << "so the booth lets Ada through";
}

TEST_F(EmeraldShopScenario, TheSignByTheGemTraderOpensTheShop) {
    // Ada still stands where the constructor put her, so that position has to stay within reach of
    // the sign.
    Game.Tap(Control::V);
    ASSERT_TRUE(Game.WaitUntil([] {
        const Ref<WalletMenu> shop = Object::FindOfType<WalletMenu>();
        return shop && shop->WasWalletLoaded();
    }));
}

}  // namespace
}  // namespace vh::test
