/*
 * Plays a long random sequence of economy actions against a local server and checks after each
 * that the client's prediction equals the stored row. Ada acts through windows opened directly on
 * the interface, one action per step; for trades a second game with Bob runs in the same process.
 * One game is current at a time, and lookups such as FindPlayer and TradeMenu::Find search that
 * one, so helpers switch games before they look and the steps go back to Ada's. Choices are drawn
 * from one fixed seed, so their sequence can be repeated.
 */
#include <random>

#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_trade_controller.h"
#include "player/stats/player_stats_equips.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/colorize_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "screens/shop/upgrade_item_menu.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

using Kind = ItemStat::UpgradeType;

/// A seeded run of a few hundred purchases, sales, upgrades, dyes and bank moves by Ada, and trades between her and
/// Bob, each in a game of his own, each settled before the next. The clients predict every one, so after each their
/// coins and items are those of their stored rows, and her bank is the bank's row. A trade makes and loses nothing,
/// also when Bob's game is killed in the middle of it.
struct EconomyRun : testing::Test {
    EconomyRun() {
        // Set before either game starts, and removed in the destructor so that later tests in this
        // process do not see it.
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 30,
                             .Coins = 2000000,
                             .Items = {"iron sword:2", "leather vest:2", "wooden shield", "apple:20", "colorizer:40",
                                       "stage 1 sharpening stone:20", "stage 1 poison rune:20", "stage 1 fire rune:20",
                                       "stage 1 hardening stone:20"}});
        // The rows are written before anyone signs in, so the first load already brings the items
        // and the bank storage.
        Server.WriteRow("WalletUsers", "Ada", {{"items", std::string("bank items")}});
        Server.AddCharacter("Bob");
        Server.Grant("Bob", {.Level = 30,
                             .Coins = 50000,
                             .Emeralds = 40,
                             .Items = {"leather vest:3", "apple:10", "monster bone:12", "stage 1 fire rune:5"}});
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area1");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Ada = Game.Make(R"(<Object name="Ada" extends="Local Player" position="4.7 2 13.4"><DirectStart/></Object>)")
                  ->Require<PlayerStatsEquips>();
        EXPECT_TRUE(
            Game.WaitUntil([&] { return NetworkService::IsPrimaryConnected() && Ada->NumItems("apple") == 20; }));
        StartBob();
    }
    // The password belongs to the process, not to the fixture, so it would otherwise outlast this
    // test.
    ~EconomyRun() override { unsetenv("VORUNHALE_PASSWORD"); }

    template <class Window>
    Ref<Window> Open(std::string_view address) {
        // Puts the window under the main interface without a walk or a talk, so each action can
        // run from wherever Ada stands.
        return Instantiate(address, Placement(MainUI::TheMainUI()->TheObject()))->Require<Window>();
    }
    void Close(const Ref<Component>& window) {
        // Some windows close themselves after an action, which leaves the reference empty. The
        // frames afterwards let the removal finish before the next window opens.
        if (window) window->DestroyObject();
        Game.RunFrames(2);
    }
    /// A held type that is not worn, or nothing.
    std::string AnySpare(const std::function<bool(const std::string&)>& fits = {}) {
        std::vector<std::string> spare;
        for (const auto& [type, count] : Ada->Items()) {
            if (PlayerStatsEquips::NumberOfItemEquipped(type) == 0 && (!fits || fits(type))) spare.push_back(type);
        }
        return spare.empty() ? "" : spare[Random() % spare.size()];
    }
    // The same choice as AnySpare, but among the panels of an open window. Worn items are left out
    // by the name each panel shows, and the result is empty if none remain.
    Ref<Object> PanelShowing(const std::vector<Ref<Object>>& panels) {
        std::vector<Ref<Object>> spare;
        for (const Ref<Object>& panel : panels) {
            const std::string item = panel->FindDeepChild("item")->Require<UIItem>()->Item();
            if (PlayerStatsEquips::NumberOfItemEquipped(item) == 0) spare.push_back(panel);
        }
        return spare.empty() ? nullptr : spare[Random() % spare.size()];
    }

    void Buy() {
        const char* wares[] = {"apple", "iron sword", "leather vest", "stage 1 fire rune", "arrow"};
        const Ref<ItemInfoMenu> details = Open<ItemInfoMenu>("ItemInfoMenu");
        details->Init(wares[Random() % 5], ItemInfoMenu::MenuModeType::BUY);
        // One unit or ten, with even odds, so that stacks are bought as well as single pieces.
        details->BuyClicked(Random() % 2 ? 1 : 10);
        Close(details);
    }
    void Sell() {
        const std::string item = AnySpare();
        if (item.empty()) return;
        const Ref<ItemInfoMenu> details = Open<ItemInfoMenu>("ItemInfoMenu");
        details->Init(item, ItemInfoMenu::MenuModeType::SELL);
        details->SellClicked(Random() % 4 == 0);
        Close(details);
    }
    void Upgrade() {
        const Kind kinds[] = {Kind::SHARPEN, Kind::POISON, Kind::FIRE, Kind::HARDEN};
        const Ref<UpgradeItemMenu> smith = Open<UpgradeItemMenu>("UpgradeItemMenu");
        smith->Init(Ada, kinds[Random() % 4]);
        // ItemPanels is read only after the window has had frames to run.
        Game.RunFrames(2);
        if (const Ref<Object> panel = PanelShowing(smith->ItemPanels)) {
            smith->ClickedItem(panel);
            // As a player can: only with the button shown.
            if (smith->Upgrade_btn->TheObject()->IsActiveSelf()) smith->UpgradeClicked();
        }
        Close(smith);
    }
    void Colorize() {
        const Ref<ColorizeMenu> dyes = Open<ColorizeMenu>("ColorizeMenu");
        Game.RunFrames(2);
        dyes->Hue_slider->SetValue(static_cast<float>(Random() % 100));
        // The slider is set from code, so the menu is told to update before a panel is picked.
        dyes->UpdateMenu();
        std::vector<Ref<Object>> panels;
        // This window lists pairs of panel and type, while PanelShowing takes bare panels.
        for (const auto& [panel, type] : dyes->ItemPanels) panels.push_back(panel);
        if (const Ref<Object> panel = PanelShowing(panels)) {
            dyes->ClickedItem(panel);
            if (dyes->Colorize_btn->TheObject()->IsActiveSelf()) dyes->ColorizeClicked();
        }
        Close(dyes);
    }
    void Bank() {
        const Ref<BankMenu> bank = Open<BankMenu>("BankMenu");
        // The bank's contents come from the server, so nothing is done until they are in. An
        // ASSERT here leaves only this helper; the test's loop therefore asks for fatal failures
        // after each action.
        ASSERT_TRUE(Game.WaitUntil([&] { return bank->BankObject.has_value() && bank->CanStoreItems(); }));
        switch (Random() % 4) {
            case 0: bank->Input_txt->SetText(std::to_string(1 + Random() % 5000)); return bank->Deposit();
            // The amount is from 1 to 5000 and may exceed what the account holds. Withdraw is
            // called directly, not through its button, so even then client and server must agree.
            case 1: bank->Input_txt->SetText(std::to_string(1 + Random() % 5000)); return bank->Withdraw();
            case 2: {
                const std::string item = AnySpare();
                if (!item.empty()) bank->StoreItem(item);
                break;
            }
            // Slots 1 to 3 may be missing or empty. The yellow tint stands for the click that
            // would select a slot, and must be set before RetrieveItem is called.
            default:
                if (const Ref<Object> slot =
                        bank->ItemsArea->Child("itembox (" + std::to_string(1 + Random() % 3) + ")")) {
                    slot->Require<UiImage>()->Tint = Colors::Yellow;
                    bank->RetrieveItem();
                }
        }
        Close(bank);
    }

    /// Bob signs in beside Ada, in a game of his own.
    void StartBob() {
        // Builds a new game, whether this is the first start or the one after a kill, and Bob is
        // then taken from it; a reference from the old game is of no more use.
        BobGame.emplace();
        Bob = Server.EnterVillage(*BobGame, "Bob", {6.2f, 2, 13})->Require<PlayerStatsEquips>();
        ASSERT_TRUE(BobGame->WaitUntil([&] { return Sees(*BobGame, "Ada") && Sees(Game, "Bob"); }));
        // The wait calls Sees, which leaves whichever game it looked at last current.
        Game.MakeCurrent();
    }
    static bool Sees(TestGame& game, const char* name) {
        // The lookup goes to the current game, and the switch is not undone; callers have to set
        // the game they need next.
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }
    static Ref<TradeMenu> TradeWindow(TestGame& game) {
        game.MakeCurrent();
        const Ref<TradeMenu> window = TradeMenu::Find();
        // A window that exists but has not started counts as none, so callers do not press buttons
        // too early. Like Sees, this leaves the given game current.
        return window && window->HasStarted() ? window : nullptr;
    }
    /// Some of what the current game's player may give: tradeable, and held beyond what is worn.
    void OfferSome(const Ref<PlayerStatsEquips>& player, const Ref<TradeMenu>& window) {
        for (const auto& [type, count] : player->Items()) {
            // Held types may carry upgrades or a dye in their name, while the stats are looked up
            // by the plain type.
            const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(type));
            // Both numbers are unsigned. The minimum keeps the difference at 0 when more are worn
            // than counted; 1 - 2 would otherwise wrap to 4294967295.
            const std::uint32_t spare = count - std::min(count, PlayerStatsEquips::NumberOfItemEquipped(type));
            if (!stats || !stats->Tradeable || spare == 0 || Random() % 3 != 0) continue;
            // Offers go one unit at a time. Of 20 spare apples between 1 and 20 are offered, and
            // about two types in three are passed over altogether.
            for (std::uint32_t unit = 1 + Random() % spare; unit > 0; --unit) window->OfferItem(type);
        }
        for (int press = Random() % 25; press > 0; --press) window->CoinsPlusReleased();
        if (Random() % 4 == 0) window->EmeraldsPlusReleased();
    }
    /// What the two own between them, as stored: each item type, coins and emeralds.
    std::map<std::string, double> Holdings() {
        std::map<std::string, double> total;
        for (const char* name : {"Ada", "Bob"}) {
            server::Row row = Server.ReadRow("PlayerObjects", name);
            // Coins and items are in the player's row and emeralds in the wallet's, so both tables
            // are read. Ada's bank is left out, as a trade does not touch it.
            total["coins"] += row.Number("coin");
            for (const server::RowEntry& entry : row.Map("items").Entries())
                total[entry.Name] += row.Map("items").Number(entry.Name);
            total["emeralds"] += Server.ReadRow("WalletUsers", name).Number("emeralds");
        }
        // Adding up creates keys even for nothing, and a map with a zero entry differs from one
        // without it. Dropping zeros makes owning none of something compare equal either way.
        std::erase_if(total, [](const auto& entry) { return entry.second == 0; });
        return total;
    }
    // Both ways out leave Ada's game current.
    bool BothShowStoredRows() {
        Game.MakeCurrent();
        if (!Server.ShowsStoredRow(*Ada)) return false;
        BobGame->MakeCurrent();
        const bool shown = Server.ShowsStoredRow(*Bob);
        Game.MakeCurrent();
        return shown;
    }
    /// Ada asks Bob from his character window, and he accepts; they offer, and accept or decline, in one of the ways
    /// that players can; now and then Bob's game dies on the way.
    void Trade() {
        // Taken from the stored rows, which is right only because the previous step was settled
        // before this one began.
        const std::map<std::string, double> before = Holdings();
        Game.MakeCurrent();
        Ada->Require<PlayerTradeController>()->AddPendingTradeRequest("Bob");
        NetworkService::PrimaryService()->Send("tradeReqTo", "Bob");
        ASSERT_TRUE(BobGame->WaitUntil([&] {
            BobGame->MakeCurrent();
            return !Object::FindAllOfType<TradeRequest>().empty();
        }));
        // The wait's last check left Bob's game current, so this finds and accepts the request on
        // his side.
        Object::FindAllOfType<TradeRequest>().front()->AcceptClicked();
        Ref<TradeMenu> adas, bobs;
        ASSERT_TRUE(Game.WaitUntil([&] { return (adas = TradeWindow(Game)) && (bobs = TradeWindow(*BobGame)); }));
        // The emerald buttons count only once the wallets are in.
        Game.RunSeconds(0.3);

        // 0 kills Bob before either accepts, 1 after Ada has accepted, 2 after both have; 3 to 11
        // let him live. Values 1 and 2 take effect only when Ada accepts first and Bob follows.
        const std::uint32_t kill = Random() % 12;
        Game.MakeCurrent();
        OfferSome(Ada, adas);
        BobGame->MakeCurrent();
        OfferSome(Bob, bobs);
        if (kill == 0) KillBob();
        // If Bob is gone, Ada's window has to close without her doing anything. Otherwise the
        // number of items, the coins and the emeralds must match in both directions, so that
        // neither accepts before the offers have crossed.
        ASSERT_TRUE(Game.WaitUntil([&] {
            if (!BobGame) return !TradeWindow(Game);
            return adas->TheirItems().size() == bobs->YourItems().size() && adas->TheirCoins() == bobs->YourCoins() &&
                   adas->TheirEmeralds() == bobs->YourEmeralds() && bobs->TheirCoins() == adas->YourCoins() &&
                   bobs->TheirItems().size() == adas->YourItems().size() &&
                   bobs->TheirEmeralds() == adas->YourEmeralds();
        })) << "Both see both offers.";

        if (BobGame) {
            const bool adaMay = adas->TradeAccept_btn->IsInteractable(),
                       bobMay = bobs->TradeAccept_btn->IsInteractable();
            const std::uint32_t way = Random() % 4;
            // If either may not accept, Bob declines whatever was drawn; otherwise he does so one
            // time in four.
            if (!adaMay || !bobMay || way == 0) {
                BobGame->MakeCurrent();
                bobs->TradeDeclineClicked();
            } else if (way == 1) {
                // Both press before either hears of the other.
                Game.MakeCurrent();
                adas->TradeAcceptClicked();
                BobGame->MakeCurrent();
                bobs->TradeAcceptClicked();
            } else {
                Game.MakeCurrent();
                adas->TradeAcceptClicked();
                if (kill == 1) KillBob();
                if (BobGame) {
                    // The lock tells Bob's side that Ada's acceptance has arrived, which makes
                    // this the ordered case in contrast to the crossing one above.
                    ASSERT_TRUE(BobGame->WaitUntil([&] { return bobs->IsLocked(); }));
                    BobGame->MakeCurrent();
                    bobs->TradeAcceptClicked();
                    if (kill == 2) KillBob();
                }
            }
        }
        ASSERT_TRUE(Game.WaitUntil([&] { return !TradeWindow(Game) && (!BobGame || !TradeWindow(*BobGame)); }, 10));
        // Bob has to be back before the rows are compared, since BothShowStoredRows reads his game
        // without asking whether there is one.
        if (!BobGame) StartBob();
        // An ASSERT that failed inside StartBob ended only that function, so it is caught here.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Game.WaitUntil([&] { return BothShowStoredRows(); }, 5));
        // The sum over both players is the same whether the trade went through, was declined or
        // was cut off. That each side shows its own share correctly was settled by the wait
        // before.
        EXPECT_EQ(Holdings(), before) << "A trade makes and loses nothing.";
        Game.MakeCurrent();
    }
    /// Bob's game ends at once, with whatever it had not yet sent or heard.
    void KillBob() {
        // Bob's game may be the current one when it is destroyed, so Ada's is made current right
        // after. References to Bob and his window must not be used until StartBob has run.
        BobGame.reset();
        ++Kills;
        Game.MakeCurrent();
    }

    bool ShowsStoredRow() {
        Game.MakeCurrent();
        return Server.ShowsStoredRow(*Ada);
    }
    /// What the client shows and the row does not.
    std::string Differences() {
        server::Row row = Server.ReadRow("PlayerObjects", "Ada");
        std::string said = fmt::format("coins {} stored {}", Ada->Coins, row.Number("coin"));
        server::Row& items = row.Map("items");
        for (const auto& [type, count] : Ada->Items()) {
            if (items.Number(type) != count) said += fmt::format("; {} {} stored {}", type, count, items.Number(type));
        }
        for (const server::RowEntry& entry : items.Entries()) {
            if (Ada->NumItems(entry.Name) == 0) said += fmt::format("; {} only stored", entry.Name);
        }
        return said;
    }
    // The single source of chance. One draw more or less shifts every later choice, and with it
    // the counts that the test demands at the end.
    std::uint32_t Random() { return Generator(); }

    std::mt19937 Generator{20261229};
    // Declared before the games and so destroyed after them: both clients are gone before their
    // server is.
    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
    // Optional so that it can be destroyed in the middle of a trade and built again.
    std::optional<TestGame> BobGame;
    Ref<PlayerStatsEquips> Bob;
    int Kills = 0;
};

TEST_F(EconomyRun, EveryPredictionIsTheStoredResult) {
    // Indexed by the drawn action, so the order has to match the cases of the switch.
    const char* names[] = {"buy", "sell", "upgrade", "colorize", "bank", "trade"};
    for (int step = 0; step < 400; ++step) {
        const std::uint32_t action = Random() % 6;
        switch (action) {
            case 0: Buy(); break;
            case 1: Sell(); break;
            case 2: Upgrade(); break;
            case 3: Colorize(); break;
            case 4: Bank(); break;
            default: Trade(); break;
        }
        ASSERT_FALSE(HasFatalFailure());
        // Settling each step keeps the next prediction from starting on unconfirmed numbers, and
        // lets a mismatch be blamed on the action just made. Differences is worked out only if the
        // wait fails.
        ASSERT_TRUE(Game.WaitUntil([&] { return ShowsStoredRow(); }, 5))
            << "after " << names[action] << " at step " << step << ": " << Differences();
    }
    // Many steps may do nothing, for instance when no button is shown. These counts make sure that
    // each kind of request really went out and the run did not pass by idling.
    for (const char* request : {"buyItem", "sellI", "upgradeItem", "colorizeItem", "bankD", "bankW", "storeItem",
                                "retrieveItem", "tAccepted", "tradeFinal", "tDeclined"}) {
        EXPECT_GE(Server.Received(request).size(), 3u) << request;
    }
    EXPECT_GE(Kills, 2) << "Bob's game died in the middle of some trades.";
    // The loop compares only Ada's own row, so her account is checked here, through a newly opened
    // window.
    const Ref<BankMenu> bank = Open<BankMenu>("BankMenu");
    ASSERT_TRUE(Game.WaitUntil([&] { return bank->BankObject.has_value(); }));
    EXPECT_EQ(bank->BankCoins(), Server.ReadRow("Banks", "Ada").Number("coin"));
}

}  // namespace
}  // namespace vh::test
