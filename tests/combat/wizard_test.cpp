/*
 * Runs the wizard's portals, storm clouds and breath through the game loop, then reads the
 * resulting scene objects and the messages that were sent. A test gives a caster skills, weapons
 * and an animation, calls the wizard's controller, and lets frames or physics steps pass before it
 * looks, because much of the outcome appears only then. Ada stands for the local player and Bob
 * for a remote one, which decides who reports a hit, who pays and who is healed. Sent messages
 * pile up, so tests clear them before a stretch they want to measure.
 */
#include "combat/wizard/magic_breathe.h"
#include "combat/wizard/storm_cloud.h"
#include "combat/wizard/storm_flamethrower.h"
#include "combat/wizard/wizard_aiming_portal.h"
#include "combat/wizard_fixture.h"
#include "core/stats/all_skills.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "player/input/input_presser.h"

namespace vh::test {
namespace {

using Wizard = WizardFixture;

/// The third skill's button, as a test holds it.
class WandPresser final : public InputPresser {
public:
    // Raises the button change directly, so a test can hold or release the skill without any real
    // input device.
    void Special3(bool pressed) { DispatchSpecial3Changed(pressed); }
};

// Finds portals by the name their clones carry, across the whole scene and whoever cast them.
// Tests index the result and expect the first hand's portals in front, so the order of the search
// matters.
std::vector<Ref<WizardAimingPortal>> Portals() {
    std::vector<Ref<WizardAimingPortal>> found;
    for (const Ref<Object>& portal : Object::FindAllNamed("Wizard Charge Portal(Clone)")) {
        found.push_back(portal->Get<WizardAimingPortal>());
    }
    return found;
}

// The cases show both the count and the directions. Level 0 sends one portal straight ahead,
// mirrored in x when she faces left; level 1 sends two, 45 degrees to either side. At level 4 with
// two wands each hand sends one, while at level 3 with a shield in the first hand the second hand
// sends all four.
TEST_F(Wizard, TheBasicAttackSendsPortalsOutByTheLevelOfCrucialMPAndTheHandsThatHoldWands) {
    struct Case {
        std::uint32_t Crucial;
        const char *Weapon, *Weapon2;
        bool FacingRight;
        /// Where the first hand's portals go from her, in x and z, and how many the second hand's are.
        std::vector<Vec2> First;
        std::size_t Second;
    };
    // The sine and cosine of 45 degrees, so {h, h} and {h, -h} are directions of length one.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {0, "toy wand", "", true, {{1, 0}}, 0},          {0, "toy wand", "", false, {{-1, 0}}, 0},
        {1, "toy wand", "", true, {{h, h}, {h, -h}}, 0}, {4, "toy wand", "acorn wand", true, {{1, 0}}, 1},
        {3, "wooden shield", "acorn wand", true, {}, 4},
    };
    for (const Case& c : cases) {
        // A new wizard for each case keeps levels and weapons of the case before from leaking in.
        // She stands away from the origin, so the offsets below fail if portals are placed in
        // world space instead of around her.
        const Ref<Object> cid = MakeWizard("Cid", "");
        Learn(cid, "crucial mp", c.Crucial);
        cid->Get<PlayerStatsEquips>()->SetWeapon(c.Weapon);
        cid->Get<PlayerStatsEquips>()->SetWeapon2(c.Weapon2);
        cid->SetPosition({2, 0, 1});
        if (!c.FacingRight) cid->SetScaleX(-1);
        cid->Get<Animator>()->Play("Casting Hold");
        Game.RunFrames();
        Controller(cid).CreateBasicAttackChargePortals();
        // Read before any frame has passed, so this holds the first hand's portals alone; the
        // second hand's are counted after the wait below.
        const std::vector<Ref<WizardAimingPortal>> first = Portals();
        ASSERT_EQ(first.size(), c.First.size()) << c.Crucial;
        for (std::size_t i = 0; i < first.size(); ++i) {
            // The distance from the caster is one unit in the x-z plane, so the expected pair is
            // also the direction of flight.
            const Vec3 off = first[i]->Position() - cid->Position();
            EXPECT_NEAR(off.x, c.First[i].x, 1e-4) << c.Crucial << " " << i;
            EXPECT_NEAR(off.z, c.First[i].y, 1e-4) << c.Crucial << " " << i;
            EXPECT_NEAR(off.y, 0.05f, 1e-4) << "They fly just over the ground.";
            EXPECT_TRUE(first[i]->Primary);
            EXPECT_FLOAT_EQ(first[i]->Scale().x, 0.8f) << "A one-handed wand's portals are smaller.";
        }
        // When both hands cast, the second follows after a delay, and 0.25 seconds covers it. With
        // a shield in the first hand there is nothing to wait for, and 0.05 seconds is enough.
        // Building a std::string makes this a comparison of text, not of pointers.
        Game.RunSeconds(c.Weapon == std::string("wooden shield") ? 0.05 : 0.25);
        EXPECT_EQ(Portals().size(), first.size() + c.Second) << c.Crucial;
        // Leftover portals would be counted in the next case, since the search covers the whole
        // scene.
        for (const Ref<WizardAimingPortal>& portal : Portals()) portal->DestroyObject();
        cid->DestroyObject();
        Game.RunFrames();
    }
}

TEST_F(Wizard, APortalFliesWhileTheCastIsHeldAndBurstsOnlyWhereItIsSeen) {
    Ada->Get<PlayerStatsEquips>()->SetWeapon2("acorn wand");
    Ada->Get<Animator>()->Play("Casting Hold");
    Game.RunFrames();
    Controller(Ada).CreateBasicAttackChargePortals();
    // Long enough for the second hand's delayed portal to be out as well, hence two.
    Game.RunSeconds(0.3);
    ASSERT_EQ(Portals().size(), 2u);
    // Half a second at five units a second gives the 2.5 units expected below.
    const float before = Portals()[0]->Position().x;
    Game.RunSeconds(0.5);
    EXPECT_NEAR(Portals()[0]->Position().x - before, 2.5f, 0.1f) << "Five units a second.";

    // Leaving the hold animation is what ends the portals; nothing calls them directly.
    Ada->Get<Animator>()->Play("Standing");
    Game.RunFrames(2);
    ASSERT_EQ(Portals().size(), 1u) << "The first hand's portal bursts at once.";
    EXPECT_FALSE(Portals()[0]->Primary);
    EXPECT_EQ(Count("Wizard Portal Blast(Clone)"), 0u) << "Nobody sees it here, so it makes no blast.";
    // The camera is made between the two bursts. The first portal has already gone unseen, so the
    // single blast counted below must belong to the second.
    Game.Make(R"(<Object name="camera" position="3 0.5 -8"><Camera/></Object>)");
    Game.RunSeconds(0.25);
    EXPECT_TRUE(Portals().empty()) << "The second hand's goes 0.2 seconds later.";
    EXPECT_EQ(Count("Wizard Portal Blast(Clone)"), 1u);
}

struct Clouds : Wizard {
    // The 30 units between them keep either one out of the other's cloud: in the strike test a foe
    // 11 units away is already out of reach.
    Clouds() {
        Ada->SetPosition({0, 0, 0});
        Bob->SetPosition({30, 0, 0});
    }
    // Summons a cloud, lets a frame pass so that it can set itself up, and returns the last one in
    // the list. The reference is null when there is no cloud, so a caller that needs one should
    // assert it first.
    Ref<StormCloud> Summon(const Ref<Object>& caster) {
        Controller(caster).SummonStormCloud();
        const std::vector<Ref<StormCloud>>& all = StormCloud::AllClouds();
        Game.RunFrames();
        return all.empty() ? Ref<StormCloud>() : all.back();
    }
    std::vector<Message> Strikes() const {
        std::vector<Message> strikes;
        for (const Message& hit : SentOf("dmgE")) strikes.push_back(hit);
        return strikes;
    }
};

TEST_F(Clouds, AWizardHasTwoCloudsAtMostAndEachIsSetUpOnce) {
    Learn(Ada, "storm cloud");
    // The third summon must not raise the count above two. The limit is kept for each caster,
    // which is why Bob's count stays at zero.
    for (int i = 0; i < 3; ++i) Summon(Ada);
    EXPECT_EQ(StormCloud::NumActiveClouds(*Ada->Get<PlayerStatsEquips>()), 2u);
    EXPECT_EQ(StormCloud::NumActiveClouds(*Bob->Get<PlayerStatsEquips>()), 0u);
    const Ref<StormCloud> cloud = StormCloud::AllClouds().front();
    EXPECT_NEAR(cloud->Position().y, 5, 0.1f);
    // EXPECT_THROW checks the type alone, so the inner handler compares the text and then throws
    // again to let the outer check see the exception.
    EXPECT_THROW(
        {
            try {
                cloud->Init(Ada->Get<PlayerSpecialSkills>());
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "Init() already called on StormCloud.");
                throw;
            }
        },
        std::exception);
    EXPECT_FALSE(cloud->Flamethrower) << "Without \"storm breathe\" the cloud breathes no fire.";

    Ada->Get<PlayerStatsEquips>()->SetWeapon("acorn wand");
    Game.RunFrames();
    EXPECT_TRUE(StormCloud::AllClouds().empty()) << "A change of weapons ends them.";
    // Bob's cloud is summoned after Ada's are gone, so an empty list at the end can only mean that
    // his went with him.
    Summon(Bob);
    Bob->DestroyObject();
    Game.RunFrames(2);
    EXPECT_TRUE(StormCloud::AllClouds().empty()) << "And so does the caster's going.";
}

// At level 2 the cloud strikes two foes, and "wicked cloud" adds one strike of its own. "crab far"
// is out of range and "crab flying" is off the ground, so crabs a and b are taken. "crab c" is
// nearest to Ada but comes third in the scene, which shows that order counts and distance does
// not.
TEST_F(Clouds, LightningStrikesTheFirstFoesOnTheGroundInRangeInTheOrderOfTheScene) {
    Learn(Ada, "storm cloud", 2);
    Learn(Ada, "wicked cloud");
    MakeCrab("crab far", {11, 0.5f, 0});
    MakeCrab("crab flying", {1, 3, 0});
    MakeCrab("crab a", {3, 0.5f, 0});
    MakeCrab("crab b", {-2, 0.5f, 1});
    MakeCrab("crab c", {0, 0.5f, 0});
    Summon(Ada);
    Game.RunSeconds(0.05);
    EXPECT_EQ(Strikes(), (std::vector{Message("dmgE", "crab a", 0, 0, 0, true, "storm cloud"),
                                      Message("dmgE", "crab b", 0, 0, 0, true, "storm cloud"),
                                      Message("dmgE", "crab a", 0, 0, 0, true, "wicked cloud")}));
    Sent.clear();
    // This brings the time to 3.05 seconds. The second round of two ordinary strikes has come at
    // 3, while the wicked one is not due before 4.5, so the count is two and not three.
    Game.RunSeconds(3.0);
    EXPECT_EQ(Strikes().size(), 2u) << "A wizard without a wand in each hand strikes every 3 seconds, and its wicked "
                                       "strikes come every 4.5.";
}

TEST_F(Clouds, TwoWandsStrikeInTurnAndAShieldStrikesWithTheSecondHand) {
    struct Case {
        const char *Weapon, *Weapon2;
        double Seconds;
        std::vector<bool> Primaries;
    };
    const Case cases[] = {{"toy wand", "acorn wand", 3.2, {true, false, true}},
                          {"wooden shield", "acorn wand", 3.2, {false, false}}};
    for (const Case& c : cases) {
        // The weapons are set before the summon, because changing them ends any cloud that is
        // already up.
        Ada->Get<PlayerStatsEquips>()->SetWeapon(c.Weapon);
        Ada->Get<PlayerStatsEquips>()->SetWeapon2(c.Weapon2);
        Game.RunFrames();
        Learn(Ada, "storm cloud");
        const Ref<Object> crab = MakeCrab("crab d", {1, 0.5f, 0});
        Sent.clear();
        Summon(Ada);
        // Two wands fit three strikes into 3.2 seconds, where a single one fits two.
        Game.RunSeconds(c.Seconds);
        std::vector<bool> primaries;
        // Value 4, counted from zero after the message's name, is the flag that tells the first
        // hand's strike from the second's.
        for (const Message& strike : Strikes()) primaries.push_back(strike.GetBoolean(4));
        EXPECT_EQ(primaries, c.Primaries) << c.Weapon;
        crab->DestroyObject();
        for (const Ref<StormCloud>& cloud : StormCloud::AllClouds()) cloud->DestroyObject();
        Game.RunFrames();
    }
}

TEST_F(Clouds, ARemoteCloudStrikesTheLocalPlayerWhereWeFightAndItsRainPoisonsAndHeals) {
    // Players can hurt each other in this scene, so a remote player's cloud becomes a danger to
    // Ada. The same rain is harmless in "area1", where the healing half of the test runs.
    Game.LoadScene("area4");
    Floor();
    Learn(Bob, "storm cloud");
    // Level 2 at 3 points a level gives the 6 that the poison message carries.
    Learn(Bob, "poison cloud", 2);
    Bob->SetPosition({0.5f, 0, 0});
    Game.RunSteps(2);
    const Ref<StormCloud> cloud = Summon(Bob);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->Rain->StartColor, Color(0, 1, 0, 1)) << "Poisonous rain falls green.";
    Game.RunSeconds(2.2);
    const std::vector<Message> hits = SentOf("dmgP");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0], Message("dmgP", "Bob", false, 0, 0, 0, "Player", true, "storm cloud"));
    const std::vector<Message> poison = SentOf("pPois");
    EXPECT_EQ(poison.size(), 2u) << "One poison tick a second, which the first one under the cloud takes.";
    if (!poison.empty()) EXPECT_EQ(poison[0], Message("pPois", std::uint16_t{6})) << "3 a level.";
    EXPECT_TRUE(SentOf("rainHeal").empty()) << "Where we fight, Bob's rain does not heal Ada.";

    Game.LoadScene("area1");
    Floor();
    Sent.clear();
    Learn(Ada, "storm cloud");
    Learn(Ada, "healing cloud");
    Summon(Ada);
    Game.RunSeconds(4.5);
    // In 4.5 seconds the rain heals at 0, 2 and 4 seconds, which makes three messages.
    EXPECT_EQ(SentOf("rainHeal"), std::vector(3, Message("rainHeal", "Ada")))
        << "Her own rain heals her at once and every 2 seconds.";
    Ada->Get<PlayerStatsEquips>()->SetHealth(0);
    Sent.clear();
    // The wait is longer than the 2 seconds between two heals, so a heal would fall inside it if
    // she could still get one.
    Game.RunSeconds(2.5);
    EXPECT_TRUE(SentOf("rainHeal").empty()) << "Not once she is dead.";
}

TEST_F(Clouds, TheStormBreatheBurnsTheNearestFoeWhileTheThirdSkillIsHeld) {
    Ada->Add<WandPresser>();
    Learn(Ada, "storm cloud");
    // Learned before the summon, since a cloud summoned without this skill has no flamethrower.
    Learn(Ada, "storm breathe");
    const Ref<Object> crab = MakeCrab("crab e", {2, 0.5f, 0});
    // The velocity comes back as the three numbers in the burn report below; a moving crab proves
    // that they are not just zeros.
    crab->Get<RigidBody>()->SetVelocity({0, 0, 1});
    const Ref<StormCloud> cloud = Summon(Ada);
    ASSERT_TRUE(cloud && cloud->Flamethrower);
    const Ref<StormFlamethrower> fire = cloud->Flamethrower;
    // A foe is in reach all this time, so the silent particles show that the button is needed too.
    Game.RunSeconds(0.5);
    EXPECT_FALSE(fire->Particles->IsEmitting());
    Ada->Get<WandPresser>()->Special3(true);
    Game.RunFrames();
    EXPECT_EQ(fire->Target, crab);
    EXPECT_TRUE(fire->Particles->IsEmitting());
    Sent.clear();
    // The callback is called by hand with no frame in between, so the time in the flame comes from
    // the number of calls and not from the game's clock. Thirty calls hold two full spans of 0.2
    // seconds.
    for (int frame = 0; frame < 30; ++frame)
        static_cast<Component&>(*fire).OnTriggerStay({fire->Get<Collider>(), crab->Get<Collider>()});
    const std::vector<Message> burns = SentOf("dmgE");
    EXPECT_EQ(burns.size(), 2u) << "A report for each 0.2 seconds in the flame.";
    if (!burns.empty()) EXPECT_EQ(burns[0], Message("dmgE", "crab e", 0.f, 0.f, 1.f, true, "storm breathe"));
    Ada->Get<WandPresser>()->Special3(false);
    Game.RunFrames();
    EXPECT_FALSE(fire->Particles->IsEmitting());
}

struct Breath : Wizard {
    // Returns a copy, so a list taken earlier doesn't change when breaths begin or end.
    std::vector<Ref<MagicBreathe>> Breaths() const { return MagicBreathe::AllBreathes(); }
};

// The summon check is called twice in each case, and the second call must not add a breath for a
// hand that already has one. A shield gives no breath, so with one in the first hand the only
// breath is marked as not primary.
TEST_F(Breath, EachWandBreathesOnceWhileTheWizardBreathes) {
    struct Case {
        const char *Weapon, *Weapon2;
        std::vector<bool> Primaries;
        float Scale;
    };
    const Case cases[] = {{"toy wand", "", {true}, 1},
                          {"toy wand", "acorn wand", {true, false}, 0.9f},
                          {"wooden shield", "acorn wand", {false}, 0.9f}};
    Learn(Bob, "magic breathe", 2);
    for (const Case& c : cases) {
        Bob->Get<PlayerStatsEquips>()->SetWeapon(c.Weapon);
        Bob->Get<PlayerStatsEquips>()->SetWeapon2(c.Weapon2);
        // The breath lives by this animation, so it has to be playing before the check is called.
        Bob->Get<Animator>()->Play("Magic Breathing");
        Game.RunFrames();
        Controller(Bob).CheckSummonMagicBreathe();
        Game.RunFrames();
        Controller(Bob).CheckSummonMagicBreathe();
        Game.RunFrames();
        std::vector<bool> primaries;
        for (const Ref<MagicBreathe>& breath : Breaths()) {
            primaries.push_back(breath->IsPrimary);
            EXPECT_FLOAT_EQ(breath->Scale().x, c.Scale);
            // Bob has level 2, so the height is 4 + 2 * 0.5 = 5.
            EXPECT_FLOAT_EQ(breath->Get<CapsuleCollider>()->Height(), 5) << "4 and half a unit a level.";
        }
        EXPECT_EQ(primaries, c.Primaries) << c.Weapon;
        EXPECT_EQ(MagicBreathe::GetActiveBreathes(*Bob->Get<PlayerSpecialSkills>()), c.Primaries.size());
        EXPECT_GT(Controller(Bob).TimeUsingMagicBreathe, 0);
        Bob->Get<Animator>()->Play("Standing");
        // After the animation changes, both the breaths and the time spent breathing must be back
        // to nothing, or the next case would start from the old state.
        Game.RunFrames(2);
        EXPECT_TRUE(Breaths().empty()) << "The breath ends with the breathing.";
        EXPECT_EQ(Controller(Bob).TimeUsingMagicBreathe, 0);
    }
}

TEST_F(Breath, ARemoteBreathTakesItsAimFromTheRoomAndHitsEverySeventhStep) {
    Game.LoadScene("area4");
    Floor();
    Learn(Bob, "magic breathe");
    Bob->Get<Animator>()->Play("Magic Breathing");
    Game.RunFrames();
    Controller(Bob).CheckSummonMagicBreathe();
    Game.RunFrames();
    ASSERT_EQ(Breaths().size(), 1u);
    const Ref<MagicBreathe> breath = Breaths()[0];
    EXPECT_EQ(breath->TargetPos, Vec3(0)) << "Until the room says where Bob aims.";
    // The three numbers before the name are the aim and the three after it are the caster's
    // position. A message about Cid is not taken, because this breath belongs to Bob.
    EXPECT_FALSE(Receive("mPos", 1.f, 0.f, 2.f, "Cid", 4.f, 0.f, 0.f));
    EXPECT_TRUE(Receive("mPos", 1.f, 0.f, 2.f, "Bob", 4.f, 0.f, 0.f));
    EXPECT_EQ(breath->TargetPos, Vec3(1, 0, 2));
    EXPECT_EQ(Bob->Position(), Vec3(4, 0, 0));
    EXPECT_FALSE(Receive("mPos", 1.f, 0.f, "Bob")) << "A short one is left alone.";

    Sent.clear();
    const Contact touch{breath->Get<Collider>(), Ada->Get<Collider>()};
    static_cast<Component&>(*breath).OnTriggerEnter(touch);
    // Entering and then staying for 14 steps gives two reports, one for every seven steps.
    for (int step = 0; step < 14; ++step) static_cast<Component&>(*breath).OnTriggerStay(touch);
    EXPECT_EQ(SentOf("dmgP"), (std::vector{Message("dmgP", "Bob", false, 0, 0, 0, "Player", true, "magic breathe"),
                                           Message("dmgP", "Bob", false, 0, 0, 0, "Player", true, "magic breathe")}))
        << "Ada's client reports Bob's flame on her.";
    EXPECT_TRUE(SentOf("useMP").empty()) << "Only the breather's client pays for it.";
}

TEST_F(Breath, TheLocalBreathPaysAsItGoesAndTellsTheOthersWhereItAims) {
    Ada->Add<WandPresser>();
    Learn(Ada, "magic breathe");
    Ada->Get<PlayerStatsEquips>()->SetMP(100);
    Ada->Get<Animator>()->Play("Magic Breathing");
    Game.RunFrames();
    Controller(Ada).CheckSummonMagicBreathe();
    Game.RunSeconds(1.6);
    // The cost is read from the skill table, so the test still holds when the skill's price
    // changes.
    const std::uint32_t cost = AllSkills::GetSkill("magic breathe").MP;
    EXPECT_EQ(SentOf("useMP"), (std::vector{Message("useMP", cost), Message("useMP", cost)}));
    ASSERT_FALSE(SentOf("mPos").empty()) << "Bob is here to see it.";
    // The outgoing form is six numbers without a name, while the form received in the test above
    // also carries the caster's name after the third.
    EXPECT_EQ(SentOf("mPos")[0].PropertyDataTypes(),
              std::vector<Message::MessageDataType>(6, Message::MessageDataType::FLOAT));
    const Ref<Object> crab = MakeCrab("crab f", {1, 1, 0});
    Game.RunSteps(2);
    Sent.clear();
    const Ref<MagicBreathe> breath = Breaths()[0];
    const Contact touch{breath->Get<Collider>(), crab->Get<Collider>()};
    static_cast<Component&>(*breath).OnTriggerEnter(touch);
    // Seven steps are just enough for one hit. Because Ada is local and touches a foe, it goes out
    // as "dmgE" and not as the "dmgP" of a player being hit.
    for (int step = 0; step < 7; ++step) static_cast<Component&>(*breath).OnTriggerStay(touch);
    EXPECT_EQ(SentOf("dmgE"), (std::vector{Message("dmgE", "crab f", 0.f, 0.f, 0.f, true, "magic breathe")}));
    Ada->DestroyObject();
    Game.RunFrames(2);
    EXPECT_TRUE(Breaths().empty()) << "It goes with her.";
}

}  // namespace
}  // namespace vh::test
