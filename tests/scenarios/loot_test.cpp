/*
 * Checks how drops appear, who may take them and whether client and server agree on the counts
 * afterwards. The first test passes an apple from Ada's inventory to the ground and on to Bob,
 * with both clients watching. The second brings down a crab with damage messages and collects its
 * coins. Tests call Enter themselves because they differ in players and area, and the counting
 * helpers switch the current game as they go.
 */
#include "enemies/melee/crab.h"
#include "engine/render/camera.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

/// What lies on the ground, against the real local server: Ada's and Bob's games, and the proving grounds' enemies.
struct LootScenario : testing::Test {
    LootScenario() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        // Bob is granted nothing, so the one apple he holds at the end can only be the one Ada
        // dropped.
        Server.Grant("Ada", {.Items = {"apple:2"}});
    }
    ~LootScenario() override { unsetenv("VORUNHALE_PASSWORD"); }

    void Enter(TestGame& game, const std::string& name, const std::string& position, int area = 1) {
        Server.Serve(game);
        game.MakeCurrent();
        game.LoadScene(fmt::format("Assets/Scenes/area{}", area));
        const auto player = game.Make(fmt::format(
            R"(<Object name="{}" extends="Local Player" position="{}"><DirectStart/></Object>)", name, position));
        ASSERT_TRUE(game.WaitUntil([&] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(player);
    }
    // Counts drops, not units, and skips empty references in the list. The given game stays
    // current afterwards.
    static std::size_t ApplesLying(TestGame& game) {
        game.MakeCurrent();
        std::size_t count = 0;
        for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) count += drop && drop->ItemType() == "apple";
        return count;
    }
    static std::uint32_t ApplesOf(TestGame& game) {
        game.MakeCurrent();
        return PlayerStatsEquips::Player1()->NumItems("apple");
    }
    // Reads the server's own row, so a client's count can be held against what was really stored.
    double StoredApples(const std::string& name) {
        return Server.ReadRow("PlayerObjects", name).Map("items").Number("apple");
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(LootScenario, ADroppedItemLiesForEveryoneAndGoesToWhoeverPicksItUp) {
    Enter(AdaGame, "Ada", "5.2 2 13.2");
    // Bob stands 0.3 units from Ada, near enough to pick up what she drops without walking.
    Enter(BobGame, "Bob", "5.5 2 13.2");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return ApplesOf(AdaGame) == 2; }));
    AdaGame.RunSeconds(2);  // her place has reached the server
    AdaGame.Click("items");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return ItemMenu::Instance() && ItemMenu::Instance()->HasStarted(); }));
    AdaGame.RunSeconds(0.5);
    for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
        if (box->ItemType() == "apple") AdaGame.Click(*box->TheObject());
    }
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        const Ref<ItemInfoMenu> details = ItemMenu::Instance()->TheItemInfoMenu;
        return details && details->ItemToDisplay() == "apple" && details->HasStarted();
    }));
    AdaGame.RunSeconds(0.5);
    AdaGame.Click("Drop");
    EXPECT_EQ(ApplesOf(AdaGame), 1u);
    ASSERT_TRUE(BobGame.WaitUntil([&] { return ApplesLying(AdaGame) == 1 && ApplesLying(BobGame) == 1; }));
    // Two apples less one leaves one. If client and server each took one away, the row would hold
    // zero.
    EXPECT_EQ(StoredApples("Ada"), 1) << "Taken once, by the client's own count.";

    // The wait above calls ApplesLying for both games and may leave either one current.
    BobGame.MakeCurrent();
    BobGame.RunSeconds(1);
    BobGame.Screenshot(BuildFolder() / "loot_apple_lying.png");
    BobGame.Tap(Control::E);
    ASSERT_TRUE(BobGame.WaitUntil([&] { return ApplesOf(BobGame) == 1; }));
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return ApplesLying(AdaGame) == 0 && ApplesLying(BobGame) == 0; }));
    EXPECT_EQ(StoredApples("Bob"), 1);
    EXPECT_EQ(ApplesOf(AdaGame), 1u) << "Only the receiver gets it.";
}

TEST_F(LootScenario, ADefeatedEnemyLeavesCoinsWhereItFellForItsKiller) {
    // The stored area has to agree with the area 90 scene that Enter loads next.
    Server.Grant("Ada", {.Area = 90});
    Enter(AdaGame, "Ada", "-6 1.3 12", 90);
    AdaGame.MakeCurrent();
    Ref<Object> crab;
    // Enemies appear some time after the connection, so the search is repeated. If several crabs
    // match, the last one found is kept.
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        for (const Ref<Object>& enemy : Object::FindAllWithTag("Enemy")) {
            if (enemy->Name().starts_with("enemy") && enemy->Has<Crab>()) crab = enemy;
        }
        return static_cast<bool>(crab);
    }));
    // Copied out so that the messages below can name the crab without going through a reference
    // that empties when it dies.
    const std::string name = crab->Name();
    const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::Player1();
    // What her sword reports, blow after blow.
    for (int hit = 0; hit < 40 && crab; ++hit) {
        // Goes straight to the server, without swinging a sword. The loop sends at most 40
        // messages 0.2 seconds apart, about 8 seconds in all, and stops early once the crab is
        // gone.
        NetworkService::PrimaryService()->Send("dmgE", name, 15.f, 10, 0, true);
        AdaGame.RunSeconds(0.2);
    }
    ASSERT_FALSE(crab);
    Ref<ItemDrop> coins;
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
            if (drop && drop->ItemType() == "coin") coins = drop;
        }
        return static_cast<bool>(coins);
    }));
    EXPECT_EQ(coins->FirstDibs(), "Ada");
    // Both numbers are read before she steps on the coins, because the drop no longer exists after
    // the pickup.
    const std::uint32_t worth = coins->Worth();
    const std::int32_t before = ada->Coins;
    AdaGame.RunSeconds(1);
    AdaGame.Screenshot(BuildFolder() / "loot_coins_lying.png");
    ada->TheObject()->SetPosition(coins->Position());
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !coins; })) << "Coins are taken by walking over them.";
    EXPECT_EQ(ada->Coins, before + static_cast<std::int32_t>(worth));
    // The server's total must equal the client's, so the coins were not merely added on screen.
    EXPECT_EQ(Server.ReadRow("PlayerObjects", "Ada").Number("coin"), ada->Coins);
}

}  // namespace
}  // namespace vh::test
