#include "enemies/enemy_info.h"
#include "engine/render/camera.h"
#include "player/social/player_coin_magnet.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/drops/item_drop.h"
#include "world/drops/item_upgrades.h"

namespace vh::test {
namespace {

constexpr int ProvingGrounds = 90;

/// Two warriors on the proving grounds, each in a game of his own, against the real local server.
struct DropsScenario : testing::Test {
    DropsScenario() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        Server.Grant("Bob", {.Items = {"bread:2"}});
    }
    ~DropsScenario() override { unsetenv("VORUNHALE_PASSWORD"); }

    static Ref<Object> Enter(TestGame& game, const std::string& name, Vec3 position) {
        game.MakeCurrent();
        game.LoadScene("Assets/Scenes/area90");
        const auto player = game.Make(fmt::format(R"(<Object name="{}" extends="Local Player" position="{} {} {}">
                                                       <DirectStart/></Object>)",
                                                  name, position.x, position.y, position.z));
        EXPECT_TRUE(game.WaitUntil([&] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(player);
        return player;
    }
    /// The drop of that name as a game sees it.
    static Ref<ItemDrop> DropIn(TestGame& game, std::string_view name) {
        game.MakeCurrent();
        for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
            if (drop->Name() == name) return drop;
        }
        return nullptr;
    }
    static Ref<ItemDrop> FirstOfType(TestGame& game, std::string_view type) {
        game.MakeCurrent();
        for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
            if (drop->ItemType() == type) return drop;
        }
        return nullptr;
    }
    static Ref<Object> FirstEnemyOfKind(TestGame& game, std::string_view kind) {
        game.MakeCurrent();
        for (const Ref<EnemyInfo>& enemy : Object::FindAllOfType<EnemyInfo>()) {
            if (enemy->EnemyType() == kind) return enemy->TheObject();
        }
        return nullptr;
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(DropsScenario, WhatAFoeLeavesGoesToWhoeverTakesItAndVanishesForAll) {
    Server.Serve(AdaGame);
    Server.Serve(BobGame);
    // Both keep to the corner farthest from the spawn points, out of the enemies' reach.
    const Ref<Object> ada = Enter(AdaGame, "Ada", {-11, 1.1f, 2});
    Enter(BobGame, "Bob", {-13, 1.1f, 2});
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return static_cast<bool>(FirstEnemyOfKind(AdaGame, "crab")); }));

    // Blows on the crab, as a weapon reports them, until it falls.
    const std::string crab = FirstEnemyOfKind(AdaGame, "crab")->Name();
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        if (!FirstEnemyOfKind(AdaGame, "crab") || FirstEnemyOfKind(AdaGame, "crab")->Name() != crab) return true;
        NetworkService::PrimaryService()->Send("dmgE", crab, 15.f, 10, 0, true);
        AdaGame.RunSeconds(0.3);
        return false;
    }));
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return FirstOfType(AdaGame, "coin") && FirstOfType(BobGame, "coin"); }));
    const Ref<ItemDrop> coins = FirstOfType(AdaGame, "coin");
    const std::string coinsName = coins->Name();
    const std::uint32_t worth = coins->Worth();
    EXPECT_EQ(coins->FirstDibs(), "Ada") << "Whoever struck the last blow has the first claim.";
    EXPECT_EQ(FirstOfType(BobGame, "coin")->Name(), coinsName);

    // She walks onto the coins, which do not move as she comes, and stops there; they are hers. The coins under her
    // are looked for twice a second, so one who runs across them without stopping may miss them.
    AdaGame.MakeCurrent();
    const std::int32_t coinsBefore = PlayerStatsEquips::Player1()->Coins;
    ada->SetPosition(coins->Position() + Vec3(-1.5f, 0.1f, 0));
    AdaGame.RunSeconds(0.4);
    AdaGame.Screenshot(BuildFolder() / "drops_after_a_fight.png");
    const Vec3 fell = coins->Position();
    AdaGame.Press(Control::D);
    ASSERT_TRUE(AdaGame.RunUntil([&] { return !coins || ada->Position().x >= fell.x; }));
    AdaGame.Release(Control::D);
    if (coins) EXPECT_NEAR(coins->Position().x, fell.x, 0.01f) << "She pushed the coins ahead of her.";
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !DropIn(AdaGame, coinsName); }));
    AdaGame.MakeCurrent();
    ada->SetPosition({-11, 1.1f, 2});
    EXPECT_EQ(PlayerStatsEquips::Player1()->Coins, coinsBefore + static_cast<std::int32_t>(worth));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return !DropIn(BobGame, coinsName); })) << "Gone for Bob too.";

    // Bob puts down a loaf; Ada stands on it and presses pick-up.
    BobGame.MakeCurrent();
    PlayerStatsEquips::Player1()->RemoveItem("bread", 1);
    NetworkService::PrimaryService()->Send("dropI", "bread");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return FirstOfType(AdaGame, "bread") && FirstOfType(BobGame, "bread"); }));
    const Ref<ItemDrop> bread = FirstOfType(AdaGame, "bread");
    const std::string breadName = bread->Name();
    EXPECT_EQ(bread->CreatedBy(), "Bob");
    AdaGame.MakeCurrent();
    AdaGame.RunSeconds(1);
    ada->SetPosition(bread->Position() + Vec3(0, 0.1f, 0));
    AdaGame.RunSeconds(0.2);
    AdaGame.Tap(Control::E);
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        AdaGame.MakeCurrent();
        return PlayerStatsEquips::Player1()->NumItems("bread") == 1;
    })) << "health "
        << PlayerStatsEquips::Player1()->Health() << ", at " << ada->Position().x << " " << ada->Position().y << " "
        << ada->Position().z << ", bread at " << (bread ? bread->Position().x : 0) << " "
        << (bread ? bread->Position().y : 0) << " " << (bread ? bread->Position().z : 0) << " "
        << (bread ? bread->IsBeingPickedUp() : false);
    EXPECT_FALSE(DropIn(AdaGame, breadName));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return !DropIn(BobGame, breadName); }));
    BobGame.MakeCurrent();
    EXPECT_EQ(PlayerStatsEquips::Player1()->NumItems("bread"), 1u);
}

TEST_F(DropsScenario, DropsShowWhatTheyAreAndCoinsDriftToAMagnet) {
    Server.Serve(AdaGame);
    const Ref<Object> ada = Enter(AdaGame, "Ada", {-3.5f, 1.1f, 4});
    const std::uint8_t area = ProvingGrounds;
    const struct {
        const char* Name;
        const char* Type;
        float X;
        std::uint32_t Worth;
    } laid[] = {{"coins", "coin", -2.4f, 50},
                {"bill", "coin", -1.8f, 800},
                {"bar", "coin", -1.2f, 5000},
                {"bag", "coin", -0.5f, 30000},
                {"sword", "iron sword_s3_f4_e2", 0.6f, 0},
                {"armour", "iron armor_p3_i2", 1.4f, 0},
                {"bread", "bread", 2.1f, 0},
                {"blue sword", "knight sword_c60", 2.9f, 0}};
    for (const auto& drop : laid) {
        Server.SendToRoom(ProvingGrounds,
                          Message("newI", drop.Name, drop.Type, Vec3(drop.X, 1.3f, 4), area, drop.Worth));
    }
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return static_cast<bool>(DropIn(AdaGame, "blue sword")); }));
    AdaGame.MakeCurrent();
    EXPECT_TRUE(DropIn(AdaGame, "sword")->Require<ItemUpgrades>()->OnFire());
    // What she wears glows as it does on the ground.
    PlayerStatsEquips::Player1()->SetWeapon("iron sword_s3_f4_e2");
    AdaGame.RunSeconds(1.5);
    AdaGame.Screenshot(BuildFolder() / "drops_on_the_ground.png");

    // The server tells the area that Ada owns a coin magnet; the coins come as she walks.
    ada->SetPosition({-7, 1.1f, 4});
    Server.SendToRoom(ProvingGrounds, Message("hasCMag", "Ada"));
    // The word comes from another thread: a loaded machine may hand it to the game after any number of frames.
    const Ref<PlayerCoinMagnet> magnet = ada->Require<PlayerCoinMagnet>();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return magnet->IsEnabled(); })) << "The client heard of her magnet.";
    AdaGame.RunSeconds(0.5);
    const float bagBefore = DropIn(AdaGame, "bag")->Position().x;
    AdaGame.Press(Control::A);
    EXPECT_TRUE(AdaGame.RunUntil([&] { return DropIn(AdaGame, "bag")->Position().x < bagBefore; }, 0.6))
        << "Drawn toward her.";
    AdaGame.Screenshot(BuildFolder() / "drops_coin_magnet.png");
    AdaGame.Release(Control::A);
    EXPECT_NEAR(DropIn(AdaGame, "sword")->Position().x, 0.6f, 0.05f) << "Only coins are drawn.";
}

}  // namespace
}  // namespace vh::test
