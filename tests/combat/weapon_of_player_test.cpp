/*
 * Checks what a player's weapon reports to the room when it hits something, and which hits it
 * refuses. CombatFixture supplies Ada, Bob and a crab, and the messages read here are those of
 * Ada's client. The first two tests call HitObject directly and look at its return value and at
 * what was sent. The other two go through trigger contacts and animation states, to check how
 * often and in what order the hitboxes strike.
 */
#include "combat/weapon_of_player.h"

#include "combat/combat_fixture.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

using Weapons = CombatFixture;

TEST_F(Weapons, EachReportHasItsExactWireTypes) {
    struct Row {
        const char* What;
        float ScaleX;
        const char* State;
        bool Primary, WhipTip;
        // True makes Bob strike Ada, false makes Ada strike the crab. Ada's client reports in both
        // directions, so each row yields a message.
        bool OnPlayer;
        // Trailing values are left off when they are not needed. A tip hit without a special
        // therefore sends an empty string, which holds the place before the tip flag.
        Message Expected;
    };
    // Ada hits a crab, and Bob hits Ada.
    const Row rows[] = {
        {"plain swing", 1, "Swinging", true, false, false, Message("dmgE", "crab7", 15.f, 10, 0, true)},
        {"mirrored", -1, "Swinging", true, false, false, Message("dmgE", "crab7", -15.f, 10, 0, true)},
        {"squashed but not mirrored", -0.5f, "Swinging", false, false, false,
         Message("dmgE", "crab7", 15.f, 10, 0, false)},
        {"smash", 1, "Power Smash", true, false, false, Message("dmgE", "crab7", 15.f, 10, 0, true, "power smash")},
        {"tip, no special", 1, "Swinging", true, true, false, Message("dmgE", "crab7", 15.f, 10, 0, true, "", true)},
        {"tip while whirling", 1, "Whirling", true, true, false,
         Message("dmgE", "crab7", 15.f, 10, 0, true, "whirl", true)},
        {"on a player", 1, "Swinging", true, false, true, Message("dmgP", "Bob", false, 5.f, 0, 0, "Player", true)},
        {"smashing a player", 1, "Power Smash", false, false, true,
         Message("dmgP", "Bob", false, 5.f, 0, 0, "Player", false, "power smash")},
        {"facing left", -1, "Swinging", true, false, true, Message("dmgP", "Bob", false, -5.f, 0, 0, "Player", true)},
        {"a player by the tip", 1, "Swinging", true, true, true,
         Message("dmgP", "Bob", false, 5.f, 0, 0, "Player", true, "", true)},
    };
    for (const Row& row : rows) {
        const Ref<Object> attacker = row.OnPlayer ? Bob : Ada;
        // The scale and the state must be set before the hit, because the report is built from
        // them. A scale of -1 turns 15 into -15, while -0.5 leaves it at 15.
        attacker->SetScaleX(row.ScaleX);
        attacker->Get<Animator>()->Play(row.State);
        const Collider& target = row.OnPlayer ? *Ada->Get<CapsuleCollider>() : *Crab;
        EXPECT_TRUE(WeaponOf(attacker, row.Primary).HitObject(target, row.WhipTip)) << row.What;
        EXPECT_EQ(Room.NextMessage(), row.Expected) << row.What;
    }
}

TEST_F(Weapons, OnlyTheClientThatTheHitConcernsReports) {
    std::vector<std::string> sent;
    Network()->SentDispatcher.Add(TheRun(), [&](const Message& message) { sent.push_back(message.Type()); });

    // HitObject returns whether the hit counts, not whether it was reported: this one is true
    // although nothing is sent.
    EXPECT_TRUE(WeaponOf(Bob, true).HitObject(*Crab, false)) << "Bob's client reports his hits on enemies.";
    EXPECT_TRUE(WeaponOf(Ada, true).HitObject(*Bob->Get<CapsuleCollider>(), false))
        << "Bob's client reports his own wounds.";
    EXPECT_TRUE(sent.empty());

    Ada->Get<PlayerOtherData>()->SetGuild("Owls");
    Bob->Get<PlayerOtherData>()->SetGuild("Owls");
    EXPECT_FALSE(WeaponOf(Bob, true).HitObject(*Ada->Get<CapsuleCollider>(), false)) << "Guild mates are spared.";
    // Clearing one guild ends the fellowship, so that Ada's zero health is what spares her in the
    // next check.
    Bob->Get<PlayerOtherData>()->SetGuild("");
    Ada->Get<PlayerStatsEquips>()->SetHealth(0);
    EXPECT_FALSE(WeaponOf(Bob, true).HitObject(*Ada->Get<CapsuleCollider>(), false)) << "The dead are spared.";
    // Ada is brought back to life, so that her death cannot account for the refusal in the village
    // below.
    Ada->Get<PlayerStatsEquips>()->SetHealth(10);

    Crab->SetTrigger(true);
    EXPECT_FALSE(WeaponOf(Ada, true).HitObject(*Crab, false)) << "An enemy's trigger is never struck.";
    EXPECT_FALSE(WeaponOf(Ada, true).HitObject(*WeaponOf(Bob, true).Get<Collider>(), false));
    EXPECT_TRUE(sent.empty());

    Game.LoadScene("Area 1");
    EXPECT_FALSE(WeaponOf(Bob, true).HitObject(*Ada->Get<CapsuleCollider>(), false)) << "The village is at peace.";
    EXPECT_TRUE(sent.empty());
}

TEST_F(Weapons, ABladeThatComesBackIntoAFoeStrikesItOncePerSwing) {
    std::vector<Message> sent;
    Network()->SentDispatcher.Add(TheRun(), [&](const Message& message) { sent.push_back(message); });
    WeaponOfPlayer& sword = WeaponOf(Ada, true);
    const Ref<Collider> hitbox = sword.Get<Collider>();
    Component& script = sword;
    const auto swing = [&] {
        hitbox->SetEnabled(true);
        // Two contacts in one swing stand for a blade that leaves the crab and comes back. Four
        // contacts over two swings must give two messages.
        for (int pass = 0; pass < 2; ++pass) script.OnTriggerEnter({hitbox, Crab});
        Game.RunSteps(2);
        hitbox->SetEnabled(false);
        // Steps run with the hitbox off as well as on, which parts one swing from the next.
        Game.RunSteps(2);
    };
    swing();
    swing();
    const Message hit("dmgE", "crab7", 15.f, 10, 0, true);
    EXPECT_EQ(sent, (std::vector{hit, hit})) << "Two swings, two hits.";
}

TEST_F(Weapons, ASwingOfTwoSwordsStrikesWithTheFirstHandThenTheSecond) {
    const Ref<Object> cy = Game.Make(R"(<Object name="Cy" extends="Remote Player"/>)");
    const Ref<PlayerStatsEquips> sheet = cy->Get<PlayerStatsEquips>();
    sheet->SetWeapon("wooden sword");
    sheet->SetWeapon2("wooden sword");
    Game.RunFrames();
    EXPECT_FALSE(cy->FindDeepChild("weapon2")->Get<WeaponOfPlayer>()->IsPrimary());
    cy->Get<Animator>()->Play("Slashing");
    // The hitboxes in the order in which they come on.
    std::vector<std::string> blows;
    for (int frame = 0; frame < 60; ++frame) {
        Game.RunFrames();
        for (const std::string hand : {"weapon1", "weapon2"}) {
            const bool on = cy->FindDeepChild(hand)->Get<CapsuleCollider>()->IsEnabled();
            // A name is added when it differs from the last one, so a hitbox that stays on for
            // many frames counts once. If weapon1 came on again after weapon2, a third entry would
            // fail the comparison.
            if (on && (blows.empty() || blows.back() != hand)) blows.push_back(hand);
        }
    }
    EXPECT_EQ(blows, (std::vector<std::string>{"weapon1", "weapon2"}));
}

}  // namespace
}  // namespace vh::test
