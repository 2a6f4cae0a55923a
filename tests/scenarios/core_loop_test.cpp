#include "core/stats/event_flags.h"
#include "core/stats/other_stat_info.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

// Tanya's side mission: fifteen crab legs, started by one flag and finished by the next.
constexpr auto NetsStarted = static_cast<Flags>(23), NetsCompleted = static_cast<Flags>(24);
constexpr std::uint32_t CrabLegsAsked = 15;

/// A warrior's day: Tanya's errand taken in the village, a fight with the crabs of the field, their legs picked up, the
/// errand done and a better sword worn. Bob watches from his own game, and the next sign-in finds it all again.
struct CoreLoop : testing::Test {
    CoreLoop() {
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        Server.Grant("Ada", {.Items = {fmt::format("crab leg:{}", CrabLegsAsked - 1), "knight sword"}});
        // One kill short of the next level.
        Server.WriteRow("PlayerObjects", "Ada", {{"XP", static_cast<double>(OtherStatInfo::NextXP(2) - 1)}});
        // The health of a seasoned warrior: with a new character's twenty, the crabs that nip at her while she walks
        // between six of them and picks up their legs can fell her when the day runs slowly, and the revive window
        // then stands in front of everything.
        Server.Run([](server::World& world) {
            const server::Character ada = world.Rows.Get<server::Character>("Ada");
            ada.BaseTotalHealth.Set(1000);
            ada.Health.Set(1000);
        });
    }

    /// Through the gate of that name, into the area behind it.
    static void Travel(TestGame& game, const Ref<Object>& player, const char* gate, const char* area) {
        game.MakeCurrent();
        player->SetPosition(Object::Find(gate)->Position() + Vec3(0, 1, 0));
        ASSERT_TRUE(game.WaitUntil([&] {
            const auto service = NetworkService::PrimaryService();
            return service && service->IsConnected() && service->RoomID() == area &&
                   Scenes::Active()->Name() == fmt::format("Assets/Scenes/area{}", area) &&
                   Camera::Main()->Get<CameraFollowObject>();
        }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(player);
        game.RunSeconds(1);
    }
    /// Walks up to Tanya, asks her with the interact key, and answers.
    void AnswerTanya(const char* answer) {
        AdaGame.MakeCurrent();
        Ada->SetPosition(Object::Find("NPC_Tanya")->Position() + Vec3(-0.8f, 0.3f, 0));
        AdaGame.RunSeconds(0.5);
        AdaGame.Tap(Control::V);
        ASSERT_TRUE(AdaGame.RunUntil([] { return static_cast<bool>(Object::FindOfType<NPCChatBox>()); }));
        // Her words are told letter by letter; a click while they are told only tells them at once.
        AdaGame.RunSeconds(5);
        AdaGame.Click(answer);
        AdaGame.RunSeconds(1);
    }
    Ref<PlayerStatsEquips> Sheet() const { return Ada->Require<PlayerStatsEquips>(); }
    bool HasFlag(Flags flag) const { return Ada->Require<PlayerOtherData>()->HasEFlag(flag); }

    /// The nearest crab that the room has sent and that still lives.
    Ref<EnemyInfo> NearestCrab() {
        Ref<EnemyInfo> found;
        EXPECT_TRUE(AdaGame.WaitUntil(
            [&] {
                AdaGame.MakeCurrent();
                for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
                    const Ref<EnemyInfo> info = enemy ? enemy->Get<EnemyInfo>() : nullptr;
                    if (info && info->EnemyType() == "crab" && info->CurrentHP() > 0) found = info;
                }
                return static_cast<bool>(found);
            },
            60));
        return found;
    }
    /// Swings at the crab, held still beside her, until it falls.
    void Slay(const Ref<EnemyInfo>& crab) {
        AdaGame.MakeCurrent();
        crab->Get<RigidBody>()->IsKinematic = true;
        Ada->SetPosition(crab->Position() + Vec3(-0.75f, 0.2f, 0));
        AdaGame.RunSeconds(0.3);
        for (int swing = 0; swing < 40 && crab && crab->CurrentHP() > 0; ++swing) {
            AdaGame.MakeCurrent();
            if (crab) Ada->SetPosition(crab->Position() + Vec3(-0.75f, 0.2f, 0));
            AdaGame.Tap(Control::C);
            AdaGame.RunSeconds(0.5);
        }
        ASSERT_TRUE(!crab || crab->CurrentHP() <= 0) << "the crab outlived forty swings";
    }
    /// Walks over what lies on the ground and takes it with the pick-up key.
    void PickUpEverything() {
        for (int round = 0; round < 10; ++round) {
            AdaGame.MakeCurrent();
            AdaGame.RunSeconds(0.5);
            const auto& drops = ItemDrop::AllItemDrops();
            const auto mine = std::find_if(drops.begin(), drops.end(),
                                           [](const Ref<ItemDrop>& drop) { return drop && !drop->IsBeingPickedUp(); });
            if (mine == drops.end()) return;
            Ada->SetPosition((*mine)->Position() + Vec3(0, 0.3f, 0));
            AdaGame.RunSeconds(0.3);
            AdaGame.Tap(Control::E);
        }
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
    Ref<Object> Ada, Bob;
};

TEST_F(CoreLoop, AWarriorsDayIsSeenByAnotherAndRemembered) {
    Ada = Server.EnterVillage(AdaGame, "Ada", {12, 2, 12});
    Bob = Server.EnterVillage(BobGame, "Bob", {11, 2, 13});

    AnswerTanya("I'll fetch them.");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return HasFlag(NetsStarted); }));
    AdaGame.Screenshot(BuildFolder() / "loop_mission_taken.png");

    Travel(AdaGame, Ada, "gate to the field", "2");
    Travel(BobGame, Bob, "gate to the field", "2");
    const std::uint32_t levelBefore = Sheet()->Level;
    for (int crabs = 0; crabs < 6 && Sheet()->NumItems("crab leg") < CrabLegsAsked; ++crabs) {
        const Ref<EnemyInfo> crab = NearestCrab();
        ASSERT_TRUE(crab);
        const std::string name = crab->Name();
        Slay(crab);
        ASSERT_TRUE(BobGame.WaitUntil([&] {
            BobGame.MakeCurrent();
            const Ref<Object> seen = Object::Find(name);
            return !seen || seen->Require<EnemyInfo>()->CurrentHP() <= 0;
        })) << "Bob sees the crab fall";
        PickUpEverything();
    }
    AdaGame.MakeCurrent();
    EXPECT_EQ(Sheet()->NumItems("crab leg"), CrabLegsAsked);
    EXPECT_GT(Sheet()->Level, levelBefore);
    EXPECT_GT(Sheet()->Coins, 0);
    AdaGame.Screenshot(BuildFolder() / "loop_field.png");
    EXPECT_TRUE(Server.Received("dmgE", "Bob").empty()) << "each blow is reported once, by the one who struck it";

    Travel(AdaGame, Ada, "gate to the village", "1");
    AnswerTanya("Fifteen crab legs.");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return HasFlag(NetsCompleted); }));
    EXPECT_EQ(Sheet()->NumItems("crab leg"), 0);

    AdaGame.Click("items");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return ItemMenu::Instance() && ItemMenu::Instance()->HasStarted(); }));
    AdaGame.RunSeconds(0.5);
    for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
        if (box->ItemType() == "knight sword") AdaGame.Click(*box->TheObject());
    }
    ASSERT_TRUE(AdaGame.WaitUntil([] {
        const Ref<ItemInfoMenu> details = ItemMenu::Instance()->TheItemInfoMenu;
        return details && details->HasStarted();
    }));
    AdaGame.RunSeconds(0.5);
    AdaGame.Click("Equip");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sheet()->Weapon() == "knight sword"; }));
    AdaGame.Screenshot(BuildFolder() / "loop_sword.png");

    Travel(BobGame, Bob, "gate to the village", "1");
    ASSERT_TRUE(BobGame.WaitUntil([&] {
        BobGame.MakeCurrent();
        const Ref<PlayerStatsEquips> seen = PlayerStatsEquips::FindPlayer("Ada");
        AdaGame.MakeCurrent();
        return seen && seen->Weapon() == "knight sword" && seen->Health() == Sheet()->Health();
    })) << "Bob sees her sword and the same health";

    AdaGame.MakeCurrent();
    const std::uint32_t level = Sheet()->Level;
    const std::int32_t coins = Sheet()->Coins;
    NetworkService::PrimaryService()->GracefullyDisconnect();
    TestGame again;
    const Ref<Object> back = Server.EnterVillage(again, "Ada", {12, 2, 12});
    const Ref<PlayerStatsEquips> sheet = back->Require<PlayerStatsEquips>();
    ASSERT_TRUE(again.WaitUntil([&] { return sheet->Weapon() == "knight sword"; }));
    EXPECT_EQ(sheet->Level, level);
    EXPECT_EQ(sheet->Coins, coins);
    EXPECT_EQ(sheet->NumItems("crab leg"), 0);
    EXPECT_TRUE(back->Require<PlayerOtherData>()->HasEFlag(NetsCompleted));
}

}  // namespace
}  // namespace vh::test
