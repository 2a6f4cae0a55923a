/*
 * Puts a gunman against real enemies on the local server and checks what the class's skills send,
 * hit and leave behind. The fixture makes Ada directly from markup instead of through the start
 * screen and waits until her server data has arrived. Tests then press keys and read back from the
 * server what her client sent. That record grows through a test, so counts taken before a cast
 * mark where its messages begin. One test plays her alone, one adds a second client that watches,
 * and one cuts skills short by a weapon swap, death and a change of area.
 */
#include "combat/gunman/clamp_trap.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "localserver/families/vitals.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

using Type = Message::MessageDataType;

/// What a gunman leaves in the world while a skill lasts.
constexpr const char* SkillObjects[] = {
    "Bullet(Clone)",          "Gunman Drone(Clone)",       "Drone Laser(Clone)",
    "Gunman Flare(Clone)",    "Gunman Poison Zone(Clone)", "Grenade Explosion(Clone)",
    "Drone Explosion(Clone)", "Flare Burst(Clone)"};

/// A gunman who has learnt every skill of the class, in the enemies' proving grounds, against the real local server.
struct GunmanGrounds : testing::Test {
    GunmanGrounds() {
        // The environment belongs to the whole process, so the destructor takes the variable out
        // again before other tests run.
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada", WeaponStat::ClassType::Gunman);
        Server.Grant("Ada", {.Coins = 500, .Items = {"grenade:4", "clamp trap:2"}});
        for (const char* skill : {"grenade", "multi grenade", "poison zone", "coin shot", "drone", "exploding drone",
                                  "dodge roll", "trap roll", "flare roll", "moving gunner"}) {
            Server.Teach("Ada", skill);
        }
        // The skills checked for mana below cost 4, 8 and 1, so 200 covers them many times over.
        Server.WriteRow("PlayerObjects", "Ada", {{"TMP", 200.0}, {"MP", 200.0}, {"tHP", 5000.0}, {"HP", 5000.0}});
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area90");
        Player = Game.Make(R"(<Object name="Ada" extends="Local Player" position="-6 1.5 6"><DirectStart/></Object>)");
        // Lets the player outlive the scene, which the last test needs when it moves on to another
        // area.
        Player->KeepAcrossScenes();
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        // Being connected does not mean being loaded. The 200 mana and 4 grenades were given to
        // the server above, so seeing them on her sheet shows that her data has arrived.
        EXPECT_TRUE(Game.WaitUntil([&] { return Sheet()->MP() == 200 && Sheet()->NumItems("grenade") == 4; }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Player);
    }
    ~GunmanGrounds() override { unsetenv("VORUNHALE_PASSWORD"); }

    Ref<PlayerStatsEquips> Sheet() const { return Player->Get<PlayerStatsEquips>(); }

    /// A living enemy of the kind, or of any kind.
    Ref<EnemyInfo> Living(std::string_view kind = {}) {
        // The loop runs on after a match, so the last enemy that fits is the one returned. On a
        // timeout the expectation fails and the Ref is empty, which callers have to check.
        Ref<EnemyInfo> found;
        EXPECT_TRUE(Game.WaitUntil([&] {
            for (const Ref<vh::Enemy>& enemy : vh::Enemy::AllEnemies()) {
                const Ref<EnemyInfo> info = enemy->Get<EnemyInfo>();
                if (info && (kind.empty() || info->EnemyType() == kind) && info->CurrentHP() > 0) found = info;
            }
            return static_cast<bool>(found);
        }));
        return found;
    }
    /// A living crab held in place a little to her right, and the pointer on it.
    Ref<EnemyInfo> CrabBeside() {
        const Ref<EnemyInfo> found = Living("crab");
        if (!found) return nullptr;
        // A kinematic body is not moved by forces or collisions, so hits can't push the crab off
        // the spot that she aims at.
        found->Get<RigidBody>()->IsKinematic = true;
        found->SetPosition({-9, 1.3f, 3});
        // With the crab at (-9, 1.3, 3) she stands at (-12, 1.5, 3).
        Player->SetPosition(found->Position() + Vec3(-3, 0.2f, 0));
        // The camera follows her, so it gets half a second to catch up before the crab's place on
        // the screen is worked out.
        Game.RunSeconds(0.5);
        Game.MoveMouse(Camera::Main()->WorldToScreenPoint(found->Position()));
        return found;
    }
    /// What the client sent of a type since `first` messages of it.
    std::vector<Message> SentSince(std::string_view type, std::size_t first) const {
        std::vector<Message> all = Server.Received(type, "Ada");
        // The min keeps the erase within the list: with five messages and first at 3 the last two
        // are left, and with first beyond the end the result is empty.
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())));
        return all;
    }
    static std::vector<Message> OfKind(std::vector<Message> messages, std::string_view first) {
        // A message without values is dropped before GetString can ask for its first.
        std::erase_if(messages, [&](const Message& m) { return m.Count() == 0 || m.GetString(0) != first; });
        return messages;
    }
    static std::vector<std::string> SkillObjectsLeft() {
        // Names are collected, not just a yes or no, so that a failed wait can print what is still
        // there.
        std::vector<std::string> left;
        for (const char* name : SkillObjects) {
            if (Object::Find(name)) left.emplace_back(name);
        }
        return left;
    }
    static bool SkillObjectsGone() { return SkillObjectsLeft().empty(); }

    TestServer Server;
    TestGame Game;
    Ref<Object> Player;
};

TEST_F(GunmanGrounds, EachSkillOfTheGunmanReachesTheRoomWithItsWireTypesAndMana) {
    const Ref<EnemyInfo> crab = CrabBeside();
    ASSERT_TRUE(crab);
    // One cast and what it must send: the keys, the name of the message, the types of its values
    // in order, and the mana. Where the mana is left empty, the cost is not checked.
    struct Row {
        const char* Skill;
        std::function<void(TestGame&)> Cast;
        const char* Sends;
        std::vector<Type> Wire;
        std::optional<std::uint32_t> Mana;
    };
    // A string and six floats, the layout of a grenade's dropI. The trap's dropI has three floats
    // and three ints after its string instead.
    const std::vector<Type> floats6{Type::STRING, Type::FLOAT, Type::FLOAT, Type::FLOAT,
                                    Type::FLOAT,  Type::FLOAT, Type::FLOAT};
    const std::vector<Row> rows{
        // Two levels of grenade throwing: two grenades, for the mana of both skills.
        {"grenade", [](TestGame& game) { game.Tap(Control::B); }, "dropI", floats6, 4},
        {"coin shot",
         [](TestGame& game) {
             // N has to stay down for as long as C is held, so it is released last.
             game.Press(Control::N);
             game.Hold(Control::C, 1.5);
             game.Release(Control::N);
         },
         "rCoin",
         {Type::UINT},
         std::nullopt},
        {"drone", [](TestGame& game) { game.Tap(Control::M); }, "createDrone", {}, 8},
        {"trap roll",
         [](TestGame& game) {
             // D gives the direction and two quick taps of shift make the roll. D stays down for
             // another 0.3 seconds, so that the roll is under way before it is let go.
             game.Press(Control::D);
             game.Tap(Control::LeftShift);
             game.Tap(Control::LeftShift);
             game.RunSeconds(0.3);
             game.Release(Control::D);
         },
         "dropI",
         {Type::STRING, Type::FLOAT, Type::FLOAT, Type::FLOAT, Type::INT, Type::INT, Type::INT},
         1},
    };
    for (const Row& row : rows) {
        // Grenade and trap roll both send dropI, so each row counts what is already there and
        // looks just at what follows. Otherwise the trap's row would be compared with a grenade's
        // message.
        const std::size_t sentBefore = Server.Received(row.Sends, "Ada").size();
        const std::size_t manaBefore = Server.Received("useMP", "Ada").size();
        Game.MakeCurrent();
        row.Cast(Game);
        ASSERT_TRUE(Game.WaitUntil([&] { return SentSince(row.Sends, sentBefore).size() > 0; })) << row.Skill;
        const Message sent = SentSince(row.Sends, sentBefore).front();
        EXPECT_EQ(sent.PropertyDataTypes(), row.Wire) << row.Skill;
        if (row.Mana) {
            // Other mana messages can fall into the same span, so the cost is looked for among all
            // of them and need not come first.
            ASSERT_TRUE(Game.WaitUntil([&] { return !SentSince("useMP", manaBefore).empty(); })) << row.Skill;
            const std::vector<Message> spent = SentSince("useMP", manaBefore);
            EXPECT_TRUE(std::find(spent.begin(), spent.end(), Message("useMP", *row.Mana)) != spent.end())
                << row.Skill << ": " << testing::PrintToString(spent);
        }
        Game.RunSeconds(0.6);
        Game.Screenshot(BuildFolder() / fmt::format("gunman_{}.png", row.Skill));
    }
    // The trap went out as a dropI too, so the messages are sorted by their first value before the
    // grenades are counted.
    EXPECT_EQ(OfKind(Server.Received("dropI", "Ada"), "grenade").size(), 2u);
    EXPECT_FALSE(Server.Received("b", "Ada").empty()) << "Every third shot used a bullet.";
    EXPECT_FALSE(Server.Received("useMP", "Ada").empty());
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("dmgE", "Ada").empty(); }));

    // An enemy steps into the trap.
    Ref<Object> trap;
    // The trap lies in the world as an item drop, so it is found by its ClampTrap component among
    // all the drops.
    for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
        if (drop && drop->Has<ClampTrap>()) trap = drop->TheObject();
    }
    ASSERT_TRUE(trap);
    // Any living enemy will do, even the crab. It is made kinematic so that it stays where it is
    // put, on the trap.
    Ref<EnemyInfo> stepper = Living();
    ASSERT_TRUE(stepper);
    stepper->Get<RigidBody>()->IsKinematic = true;
    stepper->SetPosition(trap->Position() + Vec3(0.1f, 0.2f, 0.2f));

    // The drone's lasers and its dive, and the trap: all report through the room; the grenades' poison is the room's.
    std::vector<std::string> skills;
    ASSERT_TRUE(Game.WaitUntil(
        [&] {
            // Received gives the whole history, so the list is rebuilt in each poll; adding to it
            // would count one trap hit several times.
            skills.clear();
            for (const Message& hit : Server.Received("dmgE", "Ada")) skills.push_back(hit.GetString(5, ""));
            // The drone may hit any number of times, but the trap must hit exactly once.
            return std::count(skills.begin(), skills.end(), "drone") > 0 &&
                   std::count(skills.begin(), skills.end(), "trap roll") == 1;
        },
        60))
        << testing::PrintToString(skills);
    EXPECT_FALSE(Server.Received("pZEn", "Ada").empty()) << "An enemy stood in the poison.";

    // The drone's time runs out; then nothing of the skills is left but the snapped trap, which its setter removes.
    ASSERT_TRUE(Game.WaitUntil([&] { return SkillObjectsGone(); }, 60));
    // Each entry into the poison needs its exit. The counts are compared only after the zones are
    // gone, since an enemy still inside would have entered without leaving.
    EXPECT_EQ(Server.Received("pZEn", "Ada").size(), Server.Received("pZEx", "Ada").size());
    Game.Screenshot(BuildFolder() / "gunman_after_the_skills.png");
}

TEST_F(GunmanGrounds, AnotherPlayerSeesHerShotsAndDroneAndReportsNoneOfTheirHits) {
    Server.AddCharacter("Bob");
    // A second client on the same server. MakeCurrent decides which of the two worlds a lookup
    // such as Object::Find searches.
    TestGame bobs;
    Server.Serve(bobs);
    bobs.MakeCurrent();
    bobs.LoadScene("Assets/Scenes/area90");
    bobs.Make(R"(<Object name="Bob" extends="Local Player" position="-11 1.5 5"><DirectStart/></Object>)")
        ->KeepAcrossScenes();
    ASSERT_TRUE(bobs.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
    // Once Ada is found in Bob's world, the two are known to share the area before she casts.
    ASSERT_TRUE(bobs.WaitUntil([] { return static_cast<bool>(Object::Find("Ada")); }));

    Game.MakeCurrent();
    ASSERT_TRUE(CrabBeside());
    Game.Tap(Control::M);
    Game.Press(Control::C);
    // Both games have to advance here: the wait runs Bob's, and each poll runs Ada's by hand, or
    // she would stop shooting while he looks. The lookup comes before the switch to her game, as
    // it searches the current one. Her game is left current afterwards.
    const auto seenByBob = [&](const char* name) {
        return bobs.WaitUntil([&] {
            bobs.MakeCurrent();
            const bool seen = static_cast<bool>(Object::Find(name));
            Game.MakeCurrent();
            Game.RunFrames();
            return seen;
        });
    };
    EXPECT_TRUE(seenByBob("Gunman Drone(Clone)"));
    EXPECT_TRUE(seenByBob("Bullet(Clone)")) << "Her copy at Bob's holds bullets too, and shoots where she aims.";
    Game.Release(Control::C);
    bobs.MakeCurrent();
    bobs.Screenshot(BuildFolder() / "gunman_seen_by_another.png");
    Game.MakeCurrent();
    // Ada's hits are awaited first; without them an empty list for Bob would prove nothing.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("dmgE", "Ada").empty(); }));
    EXPECT_TRUE(Server.Received("dmgE", "Bob").empty()) << "Bob's client runs her drone but leaves its hits to hers.";
}

TEST_F(GunmanGrounds, AGunmanWhoSwapsDiesOrMovesOnMidSkillLeavesNoErrorBehind) {
    const Ref<EnemyInfo> crab = CrabBeside();
    ASSERT_TRUE(crab);
    Game.Tap(Control::M);
    Game.Tap(Control::B);
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("Gunman Drone(Clone)")); }));
    // C stays down through both weapon changes, so the volley is cut off by the swap and not by a
    // released key.
    Game.Press(Control::C);
    Game.RunSeconds(0.5);

    // A sword in the hand mid-volley, and back to the gun.
    Sheet()->SetWeapon("iron sword");
    Game.RunSeconds(0.5);
    Sheet()->SetWeapon("toy gun");
    Game.RunSeconds(0.5);
    Game.Release(Control::C);

    // Dead with a drone aloft.
    Game.Tap(Control::M);
    // The blow is twenty times her 5000 health, so one is enough. It lands on the server, and the
    // wait below is for her client to learn of it.
    Server.With("Ada", [](server::Player& ada) { server::Damage(ada, 100000); });
    ASSERT_TRUE(Game.WaitUntil([&] { return Sheet()->Health() <= 0; }));
    Game.RunSeconds(1);
    // Health is restored on the server before the client revives her, so that she does not come
    // back with none.
    Server.With("Ada", [](server::Player& ada) { server::Heal(ada, 1000); });
    Sheet()->Revive();

    // Off to the village while a drone flies and a grenade is in the air.
    Game.Tap(Control::M);
    // The drone gets half a second and the grenade 0.2, so both are under way when the area
    // changes.
    Game.RunSeconds(0.5);
    Game.Tap(Control::B);
    Game.RunSeconds(0.2);
    ASSERT_TRUE(ChangeArea(Game, 1));
    // A grenade thrown as she went may land here; what it leaves lasts no longer than anywhere else.
    ASSERT_TRUE(Game.RunUntil([] { return SkillObjectsGone(); }, 10)) << testing::PrintToString(SkillObjectsLeft());
}

}  // namespace
}  // namespace vh::test
