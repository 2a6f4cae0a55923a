/*
 * Checks whom the ninja slash strikes and which client reports it. In Area 1 Ada's slash hits
 * enemies and her own client reports them; in a fight it strikes players, and the one struck sends
 * the message. Bob may answer with a counter hit by chance, so the tests either cut such messages
 * off or repeat until one comes.
 */
#include "combat/combat_fixture.h"
#include "combat/warrior/warrior_controller.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"

namespace vh::test {
namespace {

/// Ada is a warrior with a level of the ninja slash: she slashes up to three foes.
struct NinjaSlash : CombatFixture {
    NinjaSlash() {
        Warrior = Ada->Add<WarriorController>();
        Receive("skillUp", "Ada", "ninja slash");
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }
    template <MessageValue... Values>
    void Receive(std::string_view type, const Values&... values) {
        NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }
    void MakeCrab(const std::string& name, float x) {
        Game.Make(fmt::format(
            R"(<Object name="{}" tag="Enemy" position="{} 0 0"><BoxCollider/><RigidBody UseGravity="false"/></Object>)",
            name, x));
    }
    void Slash() {
        Ada->Run(Warrior->RoutineDoNinjaSlashDash());
        Game.RunSeconds(3);
    }
    /// The slashes only; the counter hits, which chance decides, come last.
    std::vector<Message> Slashes() const {
        std::vector<Message> slashes;
        for (const Message& message : Sent) {
            // The first string of dmgP names who strikes, so the first one not by Ada ends the
            // list. Whatever comes after it is dropped too.
            if (message.Type() == "dmgP" && message.GetString(0) != "Ada") break;
            slashes.push_back(message);
        }
        return slashes;
    }

    Ref<WarriorController> Warrior;
    std::vector<Message> Sent;
};

TEST_F(NinjaSlash, OutsideFightsSheSlashesTheFirstEnemiesTwiceWithTwoSwords) {
    Game.LoadScene("Area 1");
    Crab = nullptr;
    // Five crabs stand at x 2 to 6 and one level gives three hits, so crab0 to crab2 at 2, 3 and 4
    // are taken.
    for (int i = 0; i < 5; ++i) MakeCrab(fmt::format("crab{}", i), static_cast<float>(i) + 2);
    MakeCrab("far crab", 7.5f);
    Game.RunFrames();
    Slash();
    const auto slash = [](const char* name, bool primary) {
        return Message("dmgE", name, 0.f, 0.f, 0.f, primary, "ninja slash");
    };
    EXPECT_EQ(Slashes(), (std::vector{slash("crab0", true), slash("crab1", true), slash("crab2", true)}))
        << "Bob is not slashed outside a fighting area.";

    Sent.clear();
    Ada->Get<PlayerStatsEquips>()->SetWeapon2("wooden sword");
    Slash();
    // The second sword repeats the round, marked false, after the first has struck all three: 3 x
    // 2 = 6 messages.
    EXPECT_EQ(Slashes(), (std::vector{slash("crab0", true), slash("crab1", true), slash("crab2", true),
                                      slash("crab0", false), slash("crab1", false), slash("crab2", false)}));
}

TEST_F(NinjaSlash, InAFightItSlashesPlayersAndEachReportsItsOwnWound) {
    // The seed makes the chance repeatable. If thirty tries bring no counter hit, the list stays
    // empty and the check after the loop fails.
    Random::Seed(7);
    std::vector<Message> counters;
    for (int tries = 0; tries < 30 && counters.empty(); ++tries) {
        // Bob's warrior slashes Ada, who is the only one to report it.
        const Ref<WarriorController> bobs = Bob->Add<WarriorController>();
        Receive("skillUp", "Bob", "ninja slash");
        Sent.clear();
        Bob->Run(bobs->RoutineDoNinjaSlashDash());
        Game.RunSeconds(1);
        EXPECT_EQ(Sent, (std::vector{Message("dmgP", "Bob", false, 0, 0, 0, "Player", true, "ninja slash")}));
        bobs->DestroyComponent();

        // Ada slashes Bob; the room hears nothing of it from her client but, at times, Bob's counter hit.
        Sent.clear();
        Slash();
        // Nothing is filtered out, so a report of Ada's own slash would show up here and fail the
        // check. A counter hit carries no skill name, which tells it from a slash.
        counters = Sent;
    }
    EXPECT_EQ(counters, (std::vector{Message("dmgP", "Bob", false, 0, 0, 0, "Player", true)}));
    EXPECT_TRUE(Crab) << "Enemies are left alone in a fight.";

    const Ref<WarriorController> bobs = Bob->Add<WarriorController>();
    const auto bobSlashes = [&] {
        Sent.clear();
        Bob->Run(bobs->RoutineDoNinjaSlashDash());
        Game.RunSeconds(1);
        return Sent;
    };
    Ada->Get<PlayerOtherData>()->SetGuild("Owls");
    Bob->Get<PlayerOtherData>()->SetGuild("Owls");
    EXPECT_TRUE(bobSlashes().empty()) << "Guild mates are spared.";
    // Leaving the guild first makes sure that only her health can explain the next empty result.
    // The last check, with health restored, shows that the slash still lands.
    Bob->Get<PlayerOtherData>()->SetGuild("");
    Ada->Get<PlayerStatsEquips>()->SetHealth(0);
    EXPECT_TRUE(bobSlashes().empty()) << "The dead are not reported.";
    Ada->Get<PlayerStatsEquips>()->SetHealth(10);
    EXPECT_EQ(bobSlashes().size(), 1u);
}

}  // namespace
}  // namespace vh::test
