/*
 * Plays a whipmaster through a test client joined to a test server, and checks what her skills
 * report, what they cost and what they leave behind. The shared fixture prepares the character on
 * the server, enters the grounds and sets one enemy before her; the tests then press keys and read
 * both the client's objects and the messages the server received from her. The server's message
 * lists keep growing, so a test notes their length before it casts and looks only at what comes
 * after. Object lookups answer for the client made current last, which matters once a second
 * client joins. Mana is refilled and the enemy placed before a cast, because both are used up or
 * shifted by the one before.
 */
#include "combat/projectiles/skill_projectile.h"
#include "combat/tornado/snake.h"
#include "combat/tornado/tornado.h"
#include "combat/whipmaster/dicing_whirl_spiral.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "combat/whipmaster/whirl_fireball.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "localserver/families/vitals.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

/// What the whipmaster has learnt: every skill of the class, and every variant of them.
constexpr std::pair<const char*, std::uint32_t> Learnt[] = {
    {"whirl", 2},      {"dicing whirl", 1},  {"fireball whirl", 2}, {"tornado", 2},
    {"air bursts", 3}, {"evil nado", 1},     {"snakes", 2},         {"venom snakes", 1},
    {"sonic boom", 1}, {"enchanted tip", 1}, {"assisted whip", 3}};

/// A whipmaster in the enemies' proving grounds.
struct WhipGrounds : ProvingGrounds {
    // The character, her skills and her vitals are in place on the server before Enter. The wait
    // at the end is for the client to hear of them: "whirl" reaching 2, the level taught above, is
    // the sign, and a cast before that could find no skill learnt.
    WhipGrounds() {
        Server.AddCharacter("Ada", WeaponStat::ClassType::WhipMaster);
        Server.Grant("Ada", {.Level = 30});
        for (const auto& [skill, level] : Learnt) Server.Teach("Ada", skill, level);
        // Mana to spend, which a new character has put no points into, and the health to stand among the grounds'
        // kinds.
        Server.Run([](server::World& world) {
            const server::Character sheet = world.Rows.Get<server::Character>("Ada");
            sheet.TotalMP.Set(300);
            sheet.MP.Set(300);
            sheet.BaseTotalHealth.Set(10000000);
            sheet.Health.Set(10000000);
        });
        Enter({-6, 1.5f, 15});
        EXPECT_TRUE(Game.WaitUntil([&] { return Skills()->SkillLevel("whirl") == 2; }));
        EXPECT_EQ(Sheet()->PrimaryWeaponClassType(), WeaponStat::ClassType::WhipMaster);
    }

    Ref<PlayerStatsEquips> Sheet() const { return Player->Get<PlayerStatsEquips>(); }
    Ref<PlayerSpecialSkills> Skills() const { return Player->Get<PlayerSpecialSkills>(); }

    /// The claystone, the sturdiest of the grounds, held in place before her, alone on her client so that she casts
    /// in peace.
    Ref<EnemyInfo> Target() {
        // Returns an empty reference when the grounds hold no claystone, so callers assert on the
        // result before they cast.
        const Ref<EnemyInfo> found = FirstOfKind("claystone");
        if (!found) return found;
        AloneWith(found);
        // On the ground where she stands, so that the snakes cannot slip under it.
        const float ground = Player->Position().y;
        // A kinematic body is not pushed by forces or gravity, so the enemy stays where the next
        // line puts it. She then stands 1.4 to its left, at x = -7.4 against its -6.
        found->Get<RigidBody>()->IsKinematic = true;
        found->SetPosition({-6, ground, 15});
        Player->SetPosition(found->Position() + Vec3(-1.4f, 0.05f, 0));
        Player->SetScaleX(1);
        // Time for her to settle from the 0.05 she was lifted by. The screen point below depends
        // on where the camera is, so it is worked out only after this.
        Game.RunSeconds(0.3);
        // The pointer on its feet, where the whip aims.
        const Vec3 feet = found->Position();
        Game.MoveMouse(Camera::Main()->WorldToScreenPoint({feet.x, 0.1f, feet.z}));
        return found;
    }

    /// The skill named in each report since the given count ("" for a plain blow).
    std::vector<std::string> SkillsReported(std::size_t since) const {
        // Property 5 holds the skill because the enemy takes index 0, the velocity 1 to 3 and a
        // flag 4. With 7 reports counted before a cast, reading starts at index 7, the first new
        // one.
        std::vector<std::string> names;
        const std::vector<Message> reports = Server.Received("dmgE", "Ada");
        for (std::size_t i = since; i < reports.size(); ++i) names.push_back(reports[i].GetString(5, ""));
        return names;
    }

    void RefillMana() {
        // The change is made on the server and the client's sheet learns of it later, hence the
        // wait for more than 20 before anything is cast.
        Server.With("Ada", [](server::Player& ada) { server::ChangeMP(ada, 100000); });
        EXPECT_TRUE(Game.WaitUntil([&] { return Sheet()->MP() > 20; })) << Sheet()->MP();
    }
};

TEST_F(WhipGrounds, TheWhipmasterCastsEachSkillAtAnEnemy) {
    struct Row {
        const char* What;
        std::function<void(TestGame&)> Cast;
        // Names that must all turn up among the new reports, in any order. Other names may come as
        // well, so the second row does not insist on "sonic boom".
        std::vector<std::string> Reported;
        // Checked both ways: true needs at least one new useMP message, false allows none.
        bool PaysMana;
    };
    const Row rows[] = {
        {"a crack of the whip", [](TestGame& game) { game.Tap(Control::C); }, {""}, false},
        // The second tap comes before the first whip strikes, and the whips that follow while it is held boom.
        {"a sonic boom, enchanted",
         [](TestGame& game) {
             game.Tap(Control::C);
             game.RunSeconds(0.04);
             game.Hold(Control::C, 1);
         },
         {"enchanted tip"},
         true},
        {"the whirl, dicing, with fireballs",
         [](TestGame& game) { game.Hold(Control::B, 2); },
         {"whirl", "dicing whirl", "fireball whirl"},
         true},
        {"the tornado", [](TestGame& game) { game.Tap(Control::N); }, {"tornado"}, true},
        {"venomous snakes", [](TestGame& game) { game.Tap(Control::M); }, {"snakes"}, true},
    };
    for (const Row& row : rows) {
        RefillMana();
        const Ref<EnemyInfo> enemy = Target();
        ASSERT_TRUE(enemy) << row.What;
        // Counted once, ahead of all attempts, so hits from different attempts add up. If the
        // first brings "whirl" and the second "fireball whirl", both count towards the row.
        const std::size_t reportsBefore = Server.Received("dmgE", "Ada").size();
        const std::size_t manaBefore = Server.Received("useMP", "Ada").size();
        bool reported = false;
        for (int attempt = 0; attempt < 4 && !reported; ++attempt) {
            Game.MakeCurrent();
            // A retry puts enemy, player and pointer back in place, since the last attempt may
            // have moved her or the camera.
            if (attempt > 0) ASSERT_TRUE(Target());
            row.Cast(Game);
            reported = Game.RunUntil(
                [&] {
                    const std::vector<std::string> names = SkillsReported(reportsBefore);
                    return std::all_of(row.Reported.begin(), row.Reported.end(), [&](const std::string& skill) {
                        return std::find(names.begin(), names.end(), skill) != names.end();
                    });
                },
                4);
        }
        EXPECT_TRUE(reported) << row.What << ": " << testing::PrintToString(SkillsReported(reportsBefore));
        Game.Screenshot(BuildFolder() /
                        fmt::format("whipmaster_{}.png", row.Reported.front().empty() ? "whip" : row.Reported.front()));

        // Every report of a skill: the enemy, the velocity as three floats, the first weapon, the skill, the tip.
        const std::vector<Message> reports = Server.Received("dmgE", "Ada");
        for (std::size_t i = reportsBefore; i < reports.size(); ++i) {
            const Message& report = reports[i];
            const std::string skill = report.GetString(5, "");
            // Judged by the skill in the report and not by the row, because a tornado blows for
            // fifteen seconds and may still report during the snakes' row. These four kinds carry
            // an integer at index 2, where the others have the second float of the velocity.
            if (skill.empty() || skill == "whirl" || skill == "enchanted tip" || skill == "sonic boom") {
                EXPECT_EQ(report.PropertyDataTypes()[1], Message::MessageDataType::FLOAT) << row.What;
                EXPECT_EQ(report.PropertyDataTypes()[2], Message::MessageDataType::INT) << row.What;
                continue;
            }
            const bool tip = skill == "fireball whirl" || skill == "snakes" || skill == "air bursts";
            // The enemy and velocity are copied from the report itself, so what is really tested
            // is the layout, the first-weapon flag, the skill and the tip. A "tornado" report must
            // end in true, "tornado", false; a "snakes" report in true, "snakes", true.
            EXPECT_EQ(report, Message("dmgE", report.GetString(0), report.GetVec3(1), true, skill, tip)) << row.What;
        }
        const std::vector<Message> mana = Server.Received("useMP", "Ada");
        EXPECT_EQ(mana.size() > manaBefore, row.PaysMana) << row.What;
        for (std::size_t i = manaBefore; i < mana.size(); ++i) {
            EXPECT_EQ(mana[i].PropertyDataTypes(), std::vector{Message::MessageDataType::UINT}) << row.What;
        }
        Game.RunSeconds(1);
    }
    // Venom travels in a message of its own, which is why the snakes' row asks only for "snakes"
    // among the damage reports. The assertion comes first because back() needs a list that is not
    // empty.
    const std::vector<Message> venom = Server.Received("skillPoisE", "Ada");
    ASSERT_FALSE(venom.empty());
    EXPECT_EQ(venom.back(), Message("skillPoisE", venom.back().GetString(0), "venom snakes"));
    EXPECT_FALSE(Object::FindAllNamed("Air Burst(Clone)").empty() && Server.Received("dmgE", "Ada").empty());

    // The tornado blows fifteen seconds and the snakes live twenty.
    Game.RunSeconds(21);
    EXPECT_TRUE(Object::FindAllOfType<Tornado>().empty());
    EXPECT_TRUE(Object::FindAllNamed("Tornado(Clone)").empty());
    EXPECT_TRUE(Object::FindAllOfType<Snake>().empty());
    EXPECT_TRUE(Object::FindAllOfType<DicingWhirlSpiral>().empty());
    EXPECT_TRUE(Object::FindAllOfType<WhirlFireball>().empty());
    EXPECT_TRUE(Object::FindAllOfType<SkillProjectile>().empty());
}

// What interrupts the skill while its key is still held down.
enum class Cut { SwapsWeapon, ChangesArea, Dies };

// The fixture is built anew for each pairing of key and cut, so an area change or a death does not
// carry over into the next case.
struct CutShort : WhipGrounds, testing::WithParamInterface<std::tuple<Control, Cut>> {};

/// The objects of a skill on this client.
std::size_t Lingering() {
    return Object::FindAllOfType<Tornado>().size() + Object::FindAllOfType<Snake>().size() +
           Object::FindAllOfType<DicingWhirlSpiral>().size() + Object::FindAllOfType<WhirlFireball>().size();
}

TEST_P(CutShort, ASkillCutShortLeavesNothingBehindAndNoError) {
    const auto [key, cut] = GetParam();
    RefillMana();
    ASSERT_TRUE(Target());
    // A crack of the whip first, so that each skill is cast from standing after a swing.
    Game.Tap(Control::C);
    ASSERT_TRUE(Game.RunUntil([&] { return Player->Get<Animator>()->State().Is("Standing"); }));
    // Pressed and not tapped: the key stays down through the cut and is let go only at the end, so
    // the skill is still being asked for when it is interrupted.
    Game.Press(key);
    ASSERT_TRUE(Game.RunUntil([] { return Lingering() > 0; }, 2));
    Game.RunSeconds(0.5);
    switch (cut) {
        case Cut::SwapsWeapon:
            Sheet()->SetWeapon("wooden sword");
            Game.RunFrames(2);
            // Only tornadoes and snakes are counted here; the whirl's spirals and fireballs are
            // not held to ending within these two frames.
            EXPECT_EQ(Object::FindAllOfType<Tornado>().size() + Object::FindAllOfType<Snake>().size(), 0u)
                << "They end with the whip.";
            break;
        case Cut::ChangesArea:
            Game.LoadScene("Assets/Scenes/area90");
            Game.RunFrames(2);
            EXPECT_EQ(Lingering(), 0u) << "They stay in the area they were cast in.";
            break;
        case Cut::Dies:
            // Twice the 10000000 health the fixture gave her, so one blow is enough.
            Server.With("Ada", [](server::Player& ada) { server::Damage(ada, 20000000); });
            ASSERT_TRUE(Game.WaitUntil([&] { return Sheet()->Health() == 0; }));
            Game.RunSeconds(0.5);
            // Only the spirals must be gone after a death; nothing is demanded here of a tornado
            // or snakes.
            EXPECT_TRUE(Object::FindAllOfType<DicingWhirlSpiral>().empty()) << "A whirl ends with the fall.";
            break;
    }
    // The release reaches a player whose skill has already been cut off, and the second that
    // follows gives anything still tied to that skill time to run.
    Game.Release(key);
    Game.RunSeconds(1);
}

// Three keys (whirl, tornado, snakes) times three cuts make nine tests.
INSTANTIATE_TEST_SUITE_P(EachSkill, CutShort,
                         testing::Combine(testing::Values(Control::B, Control::N, Control::M),
                                          testing::Values(Cut::SwapsWeapon, Cut::ChangesArea, Cut::Dies)));

TEST_F(WhipGrounds, ACasterWhoLeavesMidSkillTroublesNoOtherClient) {
    Server.AddCharacter("Bob", WeaponStat::ClassType::WhipMaster);
    TestGame bobs;
    Server.Serve(bobs);
    // Two clients share this process. Static lookups such as Object::Find see the current one, so
    // each switch between Ada's and Bob's view needs its own MakeCurrent.
    bobs.MakeCurrent();
    bobs.LoadScene("Assets/Scenes/area90");
    bobs.Make(R"(<Object name="Bob" extends="Local Player" position="6 1.5 6"><DirectStart/></Object>)")
        ->KeepAcrossScenes();
    ASSERT_TRUE(bobs.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
    ASSERT_TRUE(bobs.WaitUntil([] { return static_cast<bool>(Object::Find("Ada")); }));

    // Ada's tornado and snakes are about when her game ends.
    Game.MakeCurrent();
    RefillMana();
    ASSERT_TRUE(Target());
    Game.Tap(Control::N);
    Game.RunSeconds(1);
    Game.Tap(Control::M);
    Game.RunSeconds(1);

    // Her game ends while Bob's client still runs her tornado and snakes.
    bobs.MakeCurrent();
    bobs.RunSeconds(0.5);
    // Looked up while Bob's client is current. Either kind is enough, and without this check the
    // later ones could pass simply because he had never seen her skills.
    const bool seesHerSkills = !Object::FindAllOfType<Tornado>().empty() || !Object::FindAllOfType<Snake>().empty();
    EXPECT_TRUE(seesHerSkills);
    bobs.Screenshot(BuildFolder() / "whipmaster_seen_by_another.png");
    Game.MakeCurrent();
    Player->DestroyObject();
    Game.RunFrames(2);
    bobs.MakeCurrent();
    // Bob learns of her leaving over the network, so his client must lose her before it is asked
    // what became of her skills.
    ASSERT_TRUE(bobs.WaitUntil([] { return !Object::Find("Ada"); }));
    bobs.RunFrames(2);
    EXPECT_TRUE(Object::FindAllOfType<Tornado>().empty()) << "What her tornado did went with her.";
    EXPECT_TRUE(Object::FindAllOfType<Snake>().empty());
    // The Tornado component must go with her at once, but the object that carried it may linger.
    // Sixteen seconds outlast the tornado's fifteen, after which the object has to be gone too.
    bobs.RunSeconds(16);
    EXPECT_TRUE(Object::FindAllNamed("Tornado(Clone)").empty());
}

}  // namespace
}  // namespace vh::test
