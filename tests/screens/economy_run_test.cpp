#include <random>

#include "core/main.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/colorize_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "screens/shop/upgrade_item_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

using Kind = ItemStat::UpgradeType;

/// A seeded run of a few hundred purchases, sales, upgrades, dyes and bank moves by Ada, each settled before the
/// next. The client predicts every one, so after each her coins and items are those of her stored row, and her bank
/// is the bank's row.
struct EconomyRun : testing::Test {
    EconomyRun() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 30,
                             .Coins = 2000000,
                             .Items = {"iron sword:2", "leather vest:2", "wooden shield", "apple:20", "colorizer:40",
                                       "stage 1 sharpening stone:20", "stage 1 poison rune:20", "stage 1 fire rune:20",
                                       "stage 1 hardening stone:20"}});
        Server.WriteRow("WalletUsers", "Ada", {{"items", std::string("bank items")}});
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area1");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Ada = Game.Make(R"(<Object name="Ada" extends="Local Player" position="4.7 2 13.4"><DirectStart/></Object>)")
                  ->Require<PlayerStatsEquips>();
        EXPECT_TRUE(
            Game.WaitUntil([&] { return NetworkService::IsPrimaryConnected() && Ada->NumItems("apple") == 20; }));
    }
    ~EconomyRun() override { unsetenv("VORUNHALE_PASSWORD"); }

    template <class Window>
    Ref<Window> Open(std::string_view address) {
        return Instantiate(address, Placement(MainUI::TheMainUI()->TheObject()))->Require<Window>();
    }
    void Close(const Ref<Component>& window) {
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
        dyes->UpdateMenu();
        std::vector<Ref<Object>> panels;
        for (const auto& [panel, type] : dyes->ItemPanels) panels.push_back(panel);
        if (const Ref<Object> panel = PanelShowing(panels)) {
            dyes->ClickedItem(panel);
            if (dyes->Colorize_btn->TheObject()->IsActiveSelf()) dyes->ColorizeClicked();
        }
        Close(dyes);
    }
    void Bank() {
        const Ref<BankMenu> bank = Open<BankMenu>("BankMenu");
        ASSERT_TRUE(Game.WaitUntil([&] { return bank->BankObject.has_value() && bank->CanStoreItems(); }));
        switch (Random() % 4) {
            case 0: bank->Input_txt->SetText(std::to_string(1 + Random() % 5000)); return bank->Deposit();
            case 1: bank->Input_txt->SetText(std::to_string(1 + Random() % 5000)); return bank->Withdraw();
            case 2: {
                const std::string item = AnySpare();
                if (!item.empty()) bank->StoreItem(item);
                break;
            }
            default:
                if (const Ref<Object> slot =
                        bank->ItemsArea->Child("itembox (" + std::to_string(1 + Random() % 3) + ")")) {
                    slot->Require<UiImage>()->Tint = Colors::Yellow;
                    bank->RetrieveItem();
                }
        }
        Close(bank);
    }

    bool ShowsStoredRow() { return Server.ShowsStoredRow(*Ada); }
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
    std::uint32_t Random() { return Generator(); }

    std::mt19937 Generator{20261229};
    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(EconomyRun, EveryPredictionIsTheStoredResult) {
    const char* names[] = {"buy", "sell", "upgrade", "colorize", "bank"};
    for (int step = 0; step < 400; ++step) {
        const std::uint32_t action = Random() % 5;
        switch (action) {
            case 0: Buy(); break;
            case 1: Sell(); break;
            case 2: Upgrade(); break;
            case 3: Colorize(); break;
            default: Bank(); break;
        }
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Game.WaitUntil([&] { return ShowsStoredRow(); }, 5))
            << "after " << names[action] << " at step " << step << ": " << Differences();
    }
    for (const char* request :
         {"buyItem", "sellI", "upgradeItem", "colorizeItem", "bankD", "bankW", "storeItem", "retrieveItem"}) {
        EXPECT_GE(Server.Received(request).size(), 3u) << request;
    }
    const Ref<BankMenu> bank = Open<BankMenu>("BankMenu");
    ASSERT_TRUE(Game.WaitUntil([&] { return bank->BankObject.has_value(); }));
    EXPECT_EQ(bank->BankCoins(), Server.ReadRow("Banks", "Ada").Number("coin"));
}

}  // namespace
}  // namespace vh::test
