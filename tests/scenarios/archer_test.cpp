/*
 * Plays an archer's skills through a real client and judges them by two records: the messages the
 * local server received from her and the skill objects still in the scene. The fixture signs Ada
 * in and waits for her mana. Each test then sets up an enemy with Target, works the skill keys and
 * checks what followed. Message counts taken before a shot separate its messages from earlier
 * ones. The last test runs a second game in the same process, so MakeCurrent has to select a game
 * before its objects are looked up.
 */
#include "combat/archer/archer_controller.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "localserver/families/vitals.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

/// What an archer's skills leave in the world for a while.
constexpr const char* SkillObjects[] = {"Arrow(Clone)",          "Homing Arrow(Clone)", "Homing Arrow(Clone)(Clone)",
                                        "Bouncing Arrow(Clone)", "Leaf Guard(Clone)",   "Arrow Charge Effect(Clone)",
                                        "Leaf Slice(Clone)"};

/// Ada, an archer who has learnt every skill of the bow, in the enemies' proving grounds against the real local
/// server. She has mana to spare.
struct ArcheryGrounds : testing::Test {
    // Her character, skills and stored row are written before her client starts, so the first
    // sign-in already finds them. The last wait proves that the row has arrived: her client must
    // show the 300 mana stored here.
    ArcheryGrounds() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada", WeaponStat::ClassType::Archer);
        for (const auto& [skill, level] : Skills) Server.Teach("Ada", skill, level);
        Server.WriteRow("PlayerObjects", "Ada", {{"TMP", 300.0}, {"MP", 300.0}});
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area90");
        Player = Game.Make(R"(<Object name="Ada" extends="Local Player" position="-13 1.5 3"><DirectStart/></Object>)");
        // She must outlive the scene she is made in, because one test takes her to area 1 and goes
        // on using Player there.
        Player->KeepAcrossScenes();
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Player);
        EXPECT_TRUE(Game.WaitUntil([&] { return Player->Get<PlayerStatsEquips>()->MP() == 300; }));
    }
    ~ArcheryGrounds() override { unsetenv("VORUNHALE_PASSWORD"); }

    /// The first living enemy of a kind, once the room has sent it, held still to her right.
    Ref<EnemyInfo> Target(std::string_view kind, float distance) {
        Ref<EnemyInfo> found;
        EXPECT_TRUE(Game.WaitUntil([&] {
            for (const Ref<vh::Enemy>& enemy : vh::Enemy::AllEnemies()) {
                const Ref<EnemyInfo> info = enemy->Get<EnemyInfo>();
                if (info && info->EnemyType() == kind && info->CurrentHP() > 0) found = info;
            }
            return static_cast<bool>(found);
        }));
        // EXPECT_TRUE records a timeout but does not leave the method, so a missing enemy is
        // returned as null and the caller's ASSERT_TRUE stops the test.
        if (!found) return found;
        // The others wait at the far side, out of every skill's reach.
        for (const Ref<vh::Enemy>& enemy : vh::Enemy::AllEnemies()) {
            // The target is made kinematic along with the rest; it is only spared the move to the
            // far side.
            enemy->Get<RigidBody>()->IsKinematic = true;
            if (enemy->Get<EnemyInfo>() != found) enemy->SetPosition({12, 1, 17});
        }
        found->SetPosition(Player->Position() + Vec3(distance, 0, 0));
        Game.RunSeconds(0.3);
        return found;
    }
    /// What she sent from `first` on, of one type.
    std::vector<Message> SentSince(std::size_t first, std::string_view type) const {
        // Received returns the whole history of a type, so the first entries are skipped. The min
        // keeps the start inside the list: with 3 messages and `first` at 5 the result is empty.
        const std::vector<Message> all = Server.Received(type, "Ada");
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }
    // Only names listed in SkillObjects are counted, so a skill that leaves a new kind of object
    // needs its name added there for these checks to notice it.
    static std::size_t Left() {
        std::size_t count = 0;
        for (const char* name : SkillObjects) count += Object::FindAllNamed(name).size();
        return count;
    }

    // The mana costs expected in the first test follow from these levels, so a change here means a
    // change to its Spent lists.
    static constexpr std::pair<const char*, std::uint32_t> Skills[] = {
        {"arrow hoard", 2},  {"sharp hoard", 1}, {"raining hoard", 1}, {"arrow homing", 1},
        {"mini homings", 2}, {"leaf guard", 1},  {"razor guard", 1},   {"bouncing rain", 1}};
    // Members are destroyed in reverse order, so the game goes first and still has its server
    // while it closes.
    TestServer Server;
    TestGame Game;
    Ref<Object> Player;
};

TEST_F(ArcheryGrounds, EachSkillOfTheBowReachesTheEnemyAndSpendsItsMana) {
    struct Case {
        const char* Name;
        Control Key;
        double Held;
        // Compared with field 5 of the damage message. A plain arrow has the empty name, which is
        // also what the lookup falls back on.
        const char* Skill;
        // One entry for each useMP message of a single shot, in order: {7} is 4 + 1 + 2 sent as
        // one sum, while {5, 2} is 3 + 2 for the guard and then 2 for the rain.
        std::vector<std::uint32_t> Spent;
        float Distance;
    };
    // Slot 1: the hoard 2 x 2, sharp 1, raining 2; slot 2: homing 2 and mini homings 2 x 1; slot 3: the guard 3 and
    // razor 2 when it is summoned, bouncing rain 2 more.
    const Case cases[] = {
        {"a plain arrow", Control::C, 0.1, "", {}, 2.5f},
        {"a hoard with its rain", Control::B, 1.6, "arrow hoard", {7}, 2.5f},
        {"a homing arrow that splits", Control::N, 1.0, "arrow homing", {4}, 5},
        {"a leaf guard whose razor leaves cut", Control::M, 0.1, "razor guard", {5, 2}, 0.8f},
    };
    // Target places the frog along positive x, so the stick points her shots the same way.
    Game.TiltStick(Stick::Right, {1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Ref<EnemyInfo> frog = Target("great frog", c.Distance);
        ASSERT_TRUE(frog);
        // Kept as text, because the frog may fall and its reference go empty while the checks
        // below still need the name.
        const std::string name = frog->Name();
        const std::size_t hitsBefore = Server.Received("dmgE", "Ada").size();
        const std::size_t manaBefore = Server.Received("useMP", "Ada").size();
        const std::size_t shotsBefore = Server.Received("a", "Ada").size();
        Game.MakeCurrent();
        const auto reported = [&] {
            for (const Message& hit : SentSince(hitsBefore, "dmgE")) {
                if (hit.GetString(0) == name && hit.GetString(5, "") == c.Skill) return true;
            }
            return false;
        };
        // A hoard strays at random, so a shot that misses is loosed again.
        int tries = 0;
        // The increment also runs after the shot that hits, so `tries` ends as the number of shots
        // loosed: a hit on the second leaves 2. The expected mana below is built from it.
        for (bool hit = false; !hit && tries < 4; ++tries) {
            Game.RunSeconds(1.2);
            Game.Hold(c.Key, c.Held);
            hit = Game.RunUntil(reported, c.Key == Control::M ? 8 : 3);
        }
        ASSERT_TRUE(reported()) << name << " " << testing::PrintToString(SentSince(hitsBefore, "dmgE"));
        std::vector<Message> spent;
        // Missed shots cost mana too. Two tries with the guard, for example, expect 5, 2, 5, 2.
        for (int i = 0; i < tries; ++i) {
            for (const std::uint32_t cost : c.Spent) spent.emplace_back("useMP", cost);
        }
        // Comparing whole lists catches a missing, doubled or reordered spend as well as a wrong
        // amount. For the plain arrow the list is empty, so any spend at all fails.
        EXPECT_EQ(SentSince(manaBefore, "useMP"), spent) << "Each shot's cost once, as an unsigned number.";
        for (const Message& shot : SentSince(shotsBefore, "a")) EXPECT_EQ(shot, Message("a"));
        if (c.Key == Control::M) {
            // Counted from the start of the test rather than from this case, so exactly one guard
            // message may have been sent so far.
            EXPECT_EQ(SentSince(0, "leafG"), std::vector{Message("leafG")});
            EXPECT_TRUE(Object::Find("Leaf Guard(Clone)"));
            EXPECT_FALSE(SentSince(shotsBefore, "a").empty()) << "The bouncing rain went out with it.";
        }
        Game.RunSeconds(0.2);
        // An empty skill name starts with the terminating zero, so the plain arrow gets a file
        // name of its own.
        Game.Screenshot(BuildFolder() / fmt::format("archer_{}.png", c.Skill[0] ? c.Skill : "plain arrow"));
    }
    EXPECT_GT(Server.Received("a", "Ada").size(), 10u);

    // A hoard of three from the last two arrows.
    const Ref<PlayerStatsEquips> ada = Player->Get<PlayerStatsEquips>();
    // Leaves exactly two: of 30 arrows, 28 would be taken. She must still hold at least two at
    // this point.
    ada->RemoveItem("arrow", ada->NumItems("arrow") - 2);
    Game.RunSeconds(1.5);
    Game.Hold(Control::B, 1.2);
    EXPECT_TRUE(Game.SeesText("You are out of arrows."));
    EXPECT_EQ(ada->NumItems("arrow"), 0u);
    EXPECT_TRUE(Game.RunUntil([] { return Left() == 0; }, 25)) << "Arrows, leaves and flashes are all gone in time.";
    EXPECT_TRUE(Game.RunUntil([&] { return !Player->Get<ArcherController>()->IsLeafGuardActive(); }, 1));
}

TEST_F(ArcheryGrounds, WhatSheLeavesBehindEndsQuietlyWhenSheSwapsDiesOrGoesElsewhere) {
    Game.TiltStick(Stick::Right, {1, 0});
    // At 12 units, against 5 at most in the first test, the homing arrow has a long way to fly and
    // can be caught in the air.
    ASSERT_TRUE(Target("great frog", 12));
    const Ref<PlayerStatsEquips> ada = Player->Get<PlayerStatsEquips>();

    // A homing arrow in flight, and the bow put away.
    Game.Press(Control::N);
    // The key stays down until the arrow exists and is let go only afterwards, so the swap of
    // weapons finds an arrow already loosed.
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("Homing Arrow(Clone)")); }, 2));
    Game.Release(Control::N);
    ada->SetWeapon("twig");
    Game.RunFrames(2);
    EXPECT_FALSE(Object::Find("Homing Arrow(Clone)"));
    ada->SetWeapon("toy bow");

    // A guard up and a homing arrow in flight as she walks through a portal.
    Game.Hold(Control::N, 1.0);
    Game.Tap(Control::M);
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("Leaf Guard(Clone)")); }, 3));
    ASSERT_TRUE(ChangeArea(Game, 1));
    Game.RunSeconds(1);
    EXPECT_EQ(Left(), 0u) << "Nothing of hers follows her out of the grounds.";
    EXPECT_FALSE(Player->Get<ArcherController>()->IsLeafGuardActive());

    // A guard up as she falls.
    Game.Tap(Control::M);
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("Leaf Guard(Clone)")); }, 3));
    // The damage is dealt on the server, so her client learns of it by message and the test has to
    // wait for her health to reach zero.
    Server.With("Ada", [](server::Player& archer) { server::Damage(archer, 1000); });
    ASSERT_TRUE(Game.RunUntil([&] { return ada->Health() == 0; }, 3));
    // Only the end state is checked: twenty seconds is the time allowed, not the exact life of a
    // guard.
    Game.RunSeconds(20);
    EXPECT_EQ(Left(), 0u);
}

TEST_F(ArcheryGrounds, AnotherPlayerSeesHerSkillsReportsNoneAndIsLeftWithNothingWhenSheGoes) {
    Server.AddCharacter("Bob");
    TestGame bobs;
    Server.Serve(bobs);
    bobs.MakeCurrent();
    bobs.LoadScene("Assets/Scenes/area90");
    bobs.Make(R"(<Object name="Bob" extends="Local Player" position="-13 1.5 8"><DirectStart/></Object>)")
        ->KeepAcrossScenes();
    // The connection is tested first, so Ada is looked up only once Bob's client is in the room.
    ASSERT_TRUE(
        bobs.WaitUntil([] { return NetworkService::IsPrimaryConnected() && PlayerStatsEquips::FindPlayer("Ada"); }));

    Game.MakeCurrent();
    Game.TiltStick(Stick::Right, {1, 0});
    ASSERT_TRUE(Target("great frog", 2.5f));
    Game.Hold(Control::C, 0.6);
    Game.Tap(Control::M);
    Game.Hold(Control::B, 1.6);
    // Object::Find looks in the current game, so Bob's is made current for one lookup and Ada's is
    // put back, since her game is the one being run by the wait.
    const auto seenByBob = [&](const char* name) {
        bobs.MakeCurrent();
        const bool seen = static_cast<bool>(Object::Find(name));
        Game.MakeCurrent();
        return seen;
    };
    ASSERT_TRUE(Game.WaitUntil([&] { return seenByBob("Leaf Guard(Clone)"); }));
    EXPECT_TRUE(Game.WaitUntil([&] { return !Server.Received("dmgE", "Ada").empty(); }));
    bobs.MakeCurrent();
    bobs.Screenshot(BuildFolder() / "archer_seen_by_another.png");
    // This comes after the wait for Ada's own hit; before a hit, an empty list from Bob would
    // prove nothing.
    EXPECT_TRUE(Server.Received("dmgE", "Bob").empty()) << "Bob's client runs her shots but leaves them to hers.";

    Game.MakeCurrent();
    Player->DestroyObject();
    Game.RunFrames(2);
    bobs.MakeCurrent();
    // Bob's client has to hear of her leaving first; only then do two more frames decide whether
    // her guard went too.
    ASSERT_TRUE(bobs.WaitUntil([] { return !PlayerStatsEquips::FindPlayer("Ada"); }));
    bobs.RunFrames(2);
    EXPECT_FALSE(Object::Find("Leaf Guard(Clone)")) << "Her guard went with her.";
}

}  // namespace
}  // namespace vh::test
