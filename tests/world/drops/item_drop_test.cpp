/*
 * Follows dropped items from their appearance to the moment somebody gets them. Picking up has two
 * halves: CheckForPickup sends the server a pickI request with the drop's name, and the drop
 * changes hands only when an iRemove message names it and the receiver. The fixture records the
 * requests in Asked and feeds iRemove straight into the dispatcher, so each half can be tested by
 * itself. Drop gives the object its name after Init, and both messages go by that name.
 */
#include "world/drops/item_drop.h"

#include "backend/backend_fixture.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "player/actions/player_actions.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

/// Ada, the local player, signed in and in the room, standing at the origin; Bob is another player in the area.
struct Drops : BackendFixture {
    /// `extras` are components that Ada has besides a body and a sheet.
    explicit Drops(std::string_view extras = "") {
        Ada = Game.Make(fmt::format(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/><PlayerSpecialSkills/>
                                          <CapsuleCollider Radius="0.22" Height="1.3" Center="0 0.65 0"/>{}</Object>)",
                                    extras));
        // Bob has no NetworkService; he serves as a name that can claim a drop, with a sheet and
        // skills of his own.
        Bob = Game.Make(R"(<Object name="Bob" position="30 0 0"><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)");
        Body = Ada->Require<Collider>();
        Sheet = Ada->Require<PlayerStatsEquips>();
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera" position="0 1 0"><Camera Size="3"/><Main/></Object>)");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        SignInAndJoin(*Ada->Require<NetworkService>());
        // Listens to what goes out and keeps the drop's name from each pickI, in the order of
        // sending.
        Ada->Require<NetworkService>()->SentDispatcher.Add(TheRun(), [this](const Message& message) {
            if (message.Type() == "pickI") Asked.push_back(message.GetString(0));
        });
        Game.RunFrames();
    }

    /// Made as the world-message handler makes one.
    Ref<ItemDrop> Drop(const std::string& name, const std::string& type, Vec3 position, std::uint32_t worth = 0,
                       const std::string& firstDibs = "") {
        const Ref<Object> made = Instantiate("Item Drop", Placement(position));
        const Ref<ItemDrop> drop = made->Require<ItemDrop>();
        drop->Init(type, worth, "", firstDibs);
        made->SetName(name);
        // Without gravity the drop stays where the test put it, so its distance from Ada is known.
        made->Require<RigidBody>()->UseGravity = false;
        Game.RunFrames();
        return drop;
    }
    // Hands over a message as if the server had sent it. The result tells whether somebody handled
    // it: false for a drop that does not exist.
    bool Receive(const Message& message) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(message);
    }

    Ref<Object> Ada;
    Ref<Object> Bob;
    Ref<Collider> Body;
    Ref<PlayerStatsEquips> Sheet;
    std::vector<std::string> Asked;
};

TEST_F(Drops, CoinsShowTheirHeapAndOnlyCoinsAndBillsSpin) {
    // A worth of 300 is still a coin and 301 already a bill, while 2501 is a gold bar and 20001 a
    // money bag. The suffixes of the sword do not change its picture.
    const struct {
        std::string Type;
        std::uint32_t Worth;
        std::string Sprite;
        bool Spins;
    } table[] = {{"coin", 300, "coin", true},
                 {"coin", 301, "bill", true},
                 {"coin", 2501, "gold bar", false},
                 {"coin", 20001, "money bag", false},
                 {"iron sword_s2_c40", 9, "iron sword", false}};
    for (const auto& row : table) {
        EXPECT_EQ(ItemDrop::SpriteNameFor(row.Type, row.Worth), row.Sprite) << row.Worth;
        const Ref<ItemDrop> drop = Drop("d", row.Type, Vec3(0, 5, 0), row.Worth);
        const Quat before = drop->Rotation();
        Game.RunFrames(3);
        EXPECT_EQ(drop->Rotation() != before, row.Spins) << row.Type << " " << row.Worth;
        const Ref<SpriteRenderer> picture = drop->Require<SpriteRenderer>();
        ASSERT_TRUE(picture->Sprite) << row.Sprite;
        EXPECT_EQ(picture->Sprite->Name(), row.Sprite);
        const Ref<CapsuleCollider> capsule = drop->Require<CapsuleCollider>();
        EXPECT_FLOAT_EQ(capsule->Height(), picture->Sprite->Size().y) << "The body is as tall as the picture.";
        drop->DestroyObject();
    }
    // The number after _c is the hue in hundredths: 40 gives 0.4.
    const Ref<ItemDrop> coloured = Drop("c", "iron sword_c40", Vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(coloured->Require<SpriteRenderer>()->Hue, 0.4f);
}

TEST_F(Drops, AsksOnceForWhatItMayTakeAndNeverForTheRest) {
    const Ref<ItemDrop> sword = Drop("sword", "iron sword", Vec3(0.3f, 0.2f, 0));
    // True means that the press has found its drop, not that a request was sent: the second call
    // is true too, yet Asked holds one entry.
    EXPECT_TRUE(sword->CheckForPickup(Body));
    EXPECT_TRUE(sword->CheckForPickup(Body)) << "The button still stops here.";
    EXPECT_EQ(Asked, std::vector<std::string>{"sword"});

    const std::vector<Ref<ItemDrop>> refused = {
        Drop("far", "iron sword", Vec3(3, 0.2f, 0)), Drop("smoke", "smoke bomb", Vec3(0, 0.2f, 0)),
        Drop("thrown", "grenade", Vec3(0, 0.2f, 0)), Drop("bobs", "coin", Vec3(0, 0.2f, 0), 5, "Bob")};
    for (const Ref<ItemDrop>& drop : refused) EXPECT_FALSE(drop->CheckForPickup(Body)) << drop->Name();

    const Ref<ItemDrop> coin = Drop("coin", "coin", Vec3(0, 0.2f, 0), 5);
    Sheet->SetHealth(0);
    EXPECT_FALSE(coin->CheckForPickup(Body)) << "The dead ask for nothing.";
    Sheet->SetHealth(5);
    Sheet->MaxItemTypes = 0;
    EXPECT_TRUE(coin->CheckForPickup(Body)) << "Coins need no room.";
    // With no room for another type the call is still true but sends nothing, so bread is missing
    // from Asked.
    const Ref<ItemDrop> bread = Drop("bread", "bread", Vec3(0, 0.2f, 0));
    EXPECT_TRUE(bread->CheckForPickup(Body)) << "A full inventory still stops the button.";
    EXPECT_EQ(Asked, (std::vector<std::string>{"sword", "coin"}));
}

TEST_F(Drops, AClaimLastsForTheClaimantsLootGuard) {
    const float guard = Bob->Require<PlayerSpecialSkills>()->GetSkillVal1Output("loot guard");
    ASSERT_GT(guard, 1);
    const Ref<ItemDrop> coin = Drop("bobs", "coin", Vec3(0, 0.2f, 0), 5, "Bob");
    const Ref<ItemDrop> unclaimed = Drop("nobody's", "coin", Vec3(0, 0.2f, 0), 5, "Carl");
    EXPECT_EQ(coin->FirstDibs(), "Bob");
    EXPECT_EQ(unclaimed->FirstDibs(), "") << "Nobody of that name is here.";
    // First half a second before the claim ends, then half a second after it. The guard has to be
    // longer than this margin for the first wait to make sense.
    Game.RunSeconds(guard - 0.5);
    EXPECT_FALSE(coin->CheckForPickup(Body));
    Game.RunSeconds(1);
    EXPECT_TRUE(coin->CheckForPickup(Body));
}

TEST_F(Drops, TheServersRemovalGivesTheDropToWhomItNames) {
    const Ref<ItemDrop> coins = Drop("coins", "coin", Vec3(0, 5, 0), 40);
    const Ref<ItemDrop> sword = Drop("sword", "iron sword", Vec3(0, 5, 0));
    const Ref<ItemDrop> lost = Drop("lost", "bread", Vec3(0, 5, 0));
    ASSERT_EQ(ItemDrop::AllItemDrops().size(), 3u);
    const std::int32_t before = Sheet->Coins;

    EXPECT_FALSE(Receive(Message("iRemove", "somewhere else", "Ada")));
    // The drop still exists until a frame has run, so the second message is handled as well; the
    // coins must be paid once, 40 and not 80.
    for (int twice = 0; twice < 2; ++twice) EXPECT_TRUE(Receive(Message("iRemove", "coins", "Ada")));
    EXPECT_TRUE(Receive(Message("iRemove", "sword", "Bob")));
    // With no receiver in it, the message removes the drop and gives it to nobody.
    EXPECT_TRUE(Receive(Message("iRemove", "lost")));
    Game.RunFrames();

    EXPECT_EQ(Sheet->Coins, before + 40) << "Once, however often it is said.";
    EXPECT_EQ(Bob->Require<PlayerStatsEquips>()->NumItems("iron sword"), 1u) << "Every client gives alike.";
    EXPECT_EQ(Sheet->NumItems("bread"), 0u);
    EXPECT_FALSE(coins || sword || lost);
    EXPECT_TRUE(ItemDrop::AllItemDrops().empty());
}

/// Ada as the local player: her actions look for coins underfoot and answer the pick-up button.
struct Pickups : Drops {
    Pickups() : Drops(R"(<InputMaps File="PlayerControls" Map="Gameplay"/><RealInputPresser/><PlayerActions/>)") {}
};

TEST_F(Pickups, CoinsUnderfootGoInOnePassAndItemsWaitForTheButton) {
    for (const char* name : {"one", "two", "three"}) Drop(name, "coin", Vec3(0.1f, 0.2f, 0), 5);
    Drop("far", "coin", Vec3(4, 0.2f, 0), 5);
    Drop("bread", "bread", Vec3(0, 0.2f, 0));
    Drop("apple", "apple", Vec3(0, 0.2f, 0));
    // Just over one interval, enough for a single search, which asks for the three coins in reach
    // together.
    Game.RunSeconds(PlayerActions::AUTO_COIN_PICKUP_INTERVALS + 0.1);
    EXPECT_EQ(Asked, (std::vector<std::string>{"one", "two", "three"}));
    for (const char* name : {"one", "two", "three"}) Receive(Message("iRemove", name, "Ada"));
    Game.RunFrames();
    EXPECT_EQ(Sheet->Coins, 15);
    // Bread was made before the apple and is found first. The second press stops at it again
    // without a new request and does not go on to the apple.
    Game.Tap(Control::E);
    Game.Tap(Control::E);
    EXPECT_EQ(Asked, (std::vector<std::string>{"one", "two", "three", "bread"}))
        << "A press stops at the first drop in reach, which was asked for already the second time.";
}

}  // namespace
}  // namespace vh::test
