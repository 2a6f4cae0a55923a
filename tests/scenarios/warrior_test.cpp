/*
 * Sets a warrior beside one enemy at a time in the proving grounds and checks her blows and
 * skills, chiefly by the dmgE reports that her client sends to the server. The base fixture
 * supplies the server, the game and the player; this one adds skills and mana before she enters.
 * Tests hold the enemy still, swing with a key or play a skill's animator state, and wait for the
 * reports. Later tests follow the objects that skills leave behind and compare the wounds seen by
 * two clients.
 */
#include "combat/warrior/warrior_controller.h"
#include "enemies/display/health_bar.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "localserver/families/vitals.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

/// A warrior in the enemies' proving grounds.
struct WarriorGrounds : ProvingGrounds {
    WarriorGrounds() {
        Server.AddCharacter("Ada");
        Server.Teach("Ada", "power smash");
        Server.Teach("Ada", "exploding smash", 3);
        Server.Teach("Ada", "ninja slash");
        Server.Teach("Ada", "rage");
        // Mana to rage with, which a new character has put no points into.
        Server.Run([](server::World& world) {
            const server::Character sheet = world.Rows.Get<server::Character>("Ada");
            // The total is raised before the current value, so that her mana is at no moment above
            // its maximum.
            sheet.TotalMP.Set(100);
            sheet.MP.Set(100);
        });
        // Entering comes last, so that she arrives with the skills and the mana already in her
        // records.
        Enter({-6, 1.5f, 6});
    }

    /// Swings until one blow has reached the room, and tells whether one did.
    bool SwingUntilAHit() {
        // A single swing may miss, so up to six are made, half a second apart. Any dmgE report
        // from Ada counts, whichever enemy it names, so this has to come before other blows in a
        // test.
        for (int swing = 0; swing < 6; ++swing) {
            Game.MakeCurrent();
            Game.Tap(Control::C);
            Game.RunSeconds(0.5);
            if (!Server.Received("dmgE", "Ada").empty()) return true;
        }
        return false;
    }

    /// Holds it in place beside her, so that each blow finds it where it was, in a corner away from the other kinds.
    void StandBeside(const Ref<EnemyInfo>& enemy) {
        // A kinematic body is not pushed by forces, so a blow cannot knock the enemy out of reach.
        // It stands at (-12, 1.3, 3) and she at (-12.75, 1.5, 3), three quarters of a unit to its
        // left.
        enemy->Get<RigidBody>()->IsKinematic = true;
        enemy->SetPosition({-12, 1.3f, 3});
        Player->SetPosition(enemy->Position() + Vec3(-0.75f, 0.2f, 0));
        Game.RunSeconds(0.5);
    }
    /// Each hit reported on the enemy, by the attack named in it ("" for a plain blow).
    std::vector<std::string> ReportedHits(const std::string& enemy) const {
        std::vector<std::string> hits;
        for (const Message& report : Server.Received("dmgE", "Ada")) {
            // Field 0 names the enemy and field 5 the attack. A plain blow's report has only the
            // fields 0 to 4, so the default gives "" for it.
            if (report.GetString(0) == enemy) hits.push_back(report.GetString(5, ""));
        }
        return hits;
    }
};

TEST_F(WarriorGrounds, AWarriorsSwingHurtsTheEnemyThatItStrikes) {
    const Ref<EnemyInfo> crab = FirstOfKind("crab");
    ASSERT_TRUE(crab);
    const std::int32_t fullHealth = crab->CurrentHP();
    const Ref<Object> bar = crab->FindInChildren<HealthBar>()->Child(0);
    const float fullBar = bar->Scale().x;
    StandBeside(crab);

    ASSERT_TRUE(SwingUntilAHit()) << "The swing never reached the crab.";
    const std::vector<Message> reports = Server.Received("dmgE", "Ada");
    EXPECT_EQ(reports.front(), Message("dmgE", crab->Name(), 15.f, 10, 0, true));
    // The reference turns false if the crab is gone, so a blow that killed it counts as a wound
    // too; the check of the bar is guarded for the same reason.
    ASSERT_TRUE(Game.WaitUntil([&] { return !crab || crab->CurrentHP() < fullHealth; }));
    if (crab) EXPECT_LT(bar->Scale().x, fullBar) << "Its health bar shows the wound.";
    Game.Tap(Control::C);
    Game.RunSeconds(0.15);
    Game.Screenshot(BuildFolder() / "warrior_strikes_crab.png");
}

TEST_F(WarriorGrounds, APowerSmashBurstsIntoBlastsThatHurtToo) {
    const Ref<EnemyInfo> dillo = FirstOfKind("armed dillo");
    ASSERT_TRUE(dillo);
    StandBeside(dillo);
    // Kept apart from the enemy, so that the reports can still be matched if it dies of the
    // blasts.
    const std::string name = dillo->Name();
    Player->Get<Animator>()->Play("Power Smash");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("Exploding Smash(Clone)")); }));
    Game.RunSeconds(0.15);
    Game.Screenshot(BuildFolder() / "warrior_power_smash.png");
    ASSERT_TRUE(Game.WaitUntil([&] {
        const std::vector<std::string> hits = ReportedHits(name);
        // The smash itself must hit exactly once, while its blasts may hit several times.
        return std::count(hits.begin(), hits.end(), "power smash") == 1 &&
               std::count(hits.begin(), hits.end(), "exploding smash") >= 1;
    })) << name
        << ": " << testing::PrintToString(Server.Received("dmgE"));
}

TEST_F(WarriorGrounds, ANinjaSlashCutsTheFoesAroundHerWhileSheStaysPut) {
    const Ref<EnemyInfo> roach = FirstOfKind("gal roach");
    ASSERT_TRUE(roach);
    StandBeside(roach);
    const Vec3 stand = Player->Position();
    Player->Get<Animator>()->Play("Ninja Slashing");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("Ninja Slash(Clone)")); }));
    Game.RunSeconds(0.05);
    Game.Screenshot(BuildFolder() / "warrior_ninja_slash.png");
    ASSERT_TRUE(Game.WaitUntil([&] {
        const std::vector<std::string> hits = ReportedHits(roach->Name());
        return std::count(hits.begin(), hits.end(), "ninja slash") == 1;
    })) << testing::PrintToString(Server.Received("dmgE"));
    // She may drift a little, but less than 0.3 from where she began the slash.
    EXPECT_LT(Distance(Player->Position(), stand), 0.3f);
}

/// What a warrior's skills leave in the scene while they last.
std::size_t LeftOfHerSkills() {
    // Objects are found by these exact names, so a skill that leaves something under another name
    // would go uncounted until it is added here.
    std::size_t left = 0;
    for (const char* made : {"Rage Aura(Clone)", "Exploding Smash(Clone)", "Ninja Slash(Clone)"})
        left += Object::FindAllNamed(made).size();
    return left;
}

TEST_F(WarriorGrounds, AWarriorWhoSwapsDiesMovesOnOrLeavesMidSkillLeavesNoErrorBehind) {
    const Ref<WarriorController> warrior = Player->Get<WarriorController>();
    const auto rage = [&] {
        // The server refills her mana before each rage, as earlier ones may have used it up, and
        // half a second lets the new value reach the client before the key is tapped.
        Server.With("Ada", [](server::Player& ada) { server::ChangeMP(ada, 100); });
        Game.RunSeconds(0.5);
        Game.Tap(Control::N);
        return Game.WaitUntil([&] { return warrior->InRage(); });
    };
    // In a rage and in the middle of a smash, the sword goes and a whip comes, and back.
    ASSERT_TRUE(rage());
    const std::string sword = Player->Get<PlayerStatsEquips>()->Weapon();
    Player->Get<Animator>()->Play("Power Smash");
    // The blast in the scene shows that the smash is under way, so the change of weapon falls in
    // the middle of it.
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("Exploding Smash(Clone)")); }));
    Player->Get<PlayerStatsEquips>()->SetWeapon("vine whip");
    Game.RunSeconds(0.5);
    Player->Get<PlayerStatsEquips>()->SetWeapon(sword);

    // She dies in the rage and mid slash, and comes back.
    Player->Get<Animator>()->Play("Ninja Slashing");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("Ninja Slash(Clone)")); }));
    // The damage is far beyond her health, so that one call is sure to kill her.
    Server.With("Ada", [](server::Player& ada) { server::Damage(ada, 100000000); });
    ASSERT_TRUE(Game.WaitUntil([&] { return Player->Get<PlayerStatsEquips>()->Health() == 0; }));
    Game.RunSeconds(1);
    Player->Get<PlayerStatsEquips>()->Revive();
    ASSERT_TRUE(Game.WaitUntil([&] { return Player->Get<PlayerStatsEquips>()->Health() > 0; }));
    // The rage may outlast her death and her return, so this wait has a longer limit of 40.
    EXPECT_TRUE(Game.WaitUntil([&] { return !warrior->InRage(); }, 40)) << "The room ends the rage of the dead too.";

    // A rage and a smash come along to the next area, where the room still ends the rage.
    ASSERT_TRUE(rage());
    Player->Get<Animator>()->Play("Power Smash");
    ASSERT_TRUE(ChangeArea(Game, 5));
    // Counting the objects covers both skills at once: the rage's aura and anything left of the
    // smash must be gone.
    EXPECT_TRUE(Game.WaitUntil([] { return LeftOfHerSkills() == 0; }, 40)) << "The room's end reaches it here.";

    // And she leaves in a rage, mid slash.
    ASSERT_TRUE(rage());
    Player->Get<Animator>()->Play("Ninja Slashing");
    Game.RunSeconds(0.1);
    // Player must not be used after this; the leftovers are counted by name in the scene instead.
    Player->DestroyObject();
    Game.RunSeconds(1);
    EXPECT_EQ(LeftOfHerSkills(), 0u);
}

TEST_F(WarriorGrounds, AnotherPlayerSeesTheSameWoundsAndReportsNoneOfThem) {
    Server.AddCharacter("Bob");
    TestGame bobs;
    Server.Serve(bobs);
    bobs.MakeCurrent();
    bobs.LoadScene("Assets/Scenes/area90");
    bobs.Make(R"(<Object name="Bob" extends="Local Player" position="-11 1.5 5"><DirectStart/></Object>)")
        ->KeepAcrossScenes();
    ASSERT_TRUE(bobs.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));

    // Bob's game was current until here, and the crab has to be looked up in Ada's.
    Game.MakeCurrent();
    const Ref<EnemyInfo> crab = FirstOfKind("crab");
    ASSERT_TRUE(crab);
    // The name is what the two games share: each has its own object for the crab, found by the
    // same name.
    const std::string name = crab->Name();
    StandBeside(crab);
    ASSERT_TRUE(SwingUntilAHit());
    const auto healthIn = [&](TestGame& game) {
        game.MakeCurrent();
        const Ref<Object> enemy = Object::Find(name);
        // An enemy missing from a game counts as 0 health there, so it cannot match a crab that is
        // merely wounded in the other.
        return enemy ? enemy->Get<EnemyInfo>()->CurrentHP() : 0;
    };
    ASSERT_TRUE(Game.WaitUntil([&] {
        const std::int32_t adas = healthIn(Game);
        // Equal health alone would already hold before the blow, with both crabs unhurt, so the
        // health must also have dropped.
        return adas < static_cast<std::int32_t>(crab->TotalHP()) && adas == healthIn(bobs);
    }));
    EXPECT_TRUE(Server.Received("dmgE", "Bob").empty()) << "Bob's client runs Ada's blows but leaves them to hers.";
    bobs.MakeCurrent();
    bobs.Screenshot(BuildFolder() / "warrior_seen_by_another.png");
}

}  // namespace
}  // namespace vh::test
