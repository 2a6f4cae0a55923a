/*
 * Checks whom an explosion hurts, which client reports it, how large it is and how long it stays
 * harmful. Blast makes one at the origin for a given maker, and Touch hands it a collider
 * directly, without waiting for physics. Ada and Bob also stand at the origin unless moved, so
 * running steps or frames could add real touches. For that reason the tests with hits let the
 * physics settle first and then make blasts and touches without a step between.
 */
#include "combat/effects/damaging_explosion.h"

#include "combat/combat_fixture.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace vh::test {
namespace {

/// Bob's blasts and Ada's, on a floor in a fighting area; Ada plays at this client.
struct Explosions : CombatFixture {
    // The floor's top is at -0.5 + 0.5 = 0. A capsule 2 high with its centre at 1 reaches from 0
    // to 2, so a player at height 0 stands on it. The enemy is 3 away, outside the radius of 1,
    // and is hit just when a test says so.
    Explosions() {
        Game.AddContent(R"(<Bundle>
            <Object name="Test Blast"><SphereCollider IsTrigger="true" Radius="1"/><DamagingExplosion SkillUsed="exploding smash"/></Object>
            <Object name="Test Poison"><SphereCollider IsTrigger="true" Radius="1"/><DamagingExplosion Poison="true" SkillUsed="poison smash"/></Object>
          </Bundle>)");
        Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 40"/></Object>)");
        Enemy = Game.Make(
            R"(<Object name="crab9" tag="Enemy" position="3 0.5 0"><BoxCollider/><RigidBody UseGravity="false"/></Object>)");
        for (const Ref<Object>& player : {Ada, Bob}) {
            player->Get<CapsuleCollider>()->SetCenter({0, 1, 0});
            player->Get<CapsuleCollider>()->SetHeight(2);
        }
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }
    template <MessageValue... Values>
    void Receive(std::string_view type, const Values&... values) {
        NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }
    // Init follows at once, before any frame, and gives the blast its maker and the hand that made
    // it.
    Ref<DamagingExplosion> Blast(const char* kind, const Ref<Object>& by, bool primary = true) {
        const Ref<DamagingExplosion> blast = Instantiate(kind, Placement(Vec3(0)))->Get<DamagingExplosion>();
        blast->Init(by->Get<PlayerOtherData>(), primary, false);
        return blast;
    }
    static void Touch(const Ref<DamagingExplosion>& blast, const Ref<Object>& other) {
        static_cast<Component&>(*blast).OnTriggerEnter({blast->Get<Collider>(), other->Get<Collider>()});
    }

    Ref<Object> Enemy;
    std::vector<Message> Sent;
};

TEST_F(Explosions, EachHitIsReportedByTheClientThatItConcerns) {
    Ada->Add<RigidBody>()->UseGravity = false;
    Bob->Add<RigidBody>()->UseGravity = false;
    // Steps are run before the velocities are set; run afterwards, they would move the bodies
    // away.
    Game.RunSteps(2);
    Ada->Get<RigidBody>()->SetVelocity({0.5f, 0, -1});
    Enemy->Get<RigidBody>()->SetVelocity({1, 2, 3});

    const Ref<DamagingExplosion> adas = Blast("Test Blast", Ada, false);
    Touch(adas, Enemy);
    // The second touch of the same crab must add nothing, and so must Ada's below.
    Touch(adas, Enemy);
    Touch(adas, Bob);
    const Ref<DamagingExplosion> bobs = Blast("Test Blast", Bob);
    Touch(bobs, Ada);
    Touch(bobs, Ada);
    Touch(bobs, Enemy);
    // The reports carry the velocities set above, (1, 2, 3) and (0.5, 0, -1). The flag false comes
    // from Ada's blast, made with her second weapon, and true from Bob's with his first.
    EXPECT_EQ(Sent, (std::vector{Message("dmgE", "crab9", 1.f, 2.f, 3.f, false, "exploding smash"),
                                 Message("dmgP", "Bob", true, 0.5f, 0.f, -1.f, "Player", true, "exploding smash")}))
        << "Each body is pushed and reported once; Bob's client reports his own wounds and his own blast's hits.";

    Sent.clear();
    Ada->Get<PlayerOtherData>()->SetGuild("Owls");
    Bob->Get<PlayerOtherData>()->SetGuild("Owls");
    Touch(Blast("Test Blast", Bob), Ada);
    EXPECT_TRUE(Sent.empty()) << "Guild mates are spared.";
    // Ada leaves the guild before the next blast, so that being spared there is due to the missing
    // maker and not to the guild.
    Ada->Get<PlayerOtherData>()->SetGuild("");
    const Ref<DamagingExplosion> orphan = Blast("Test Blast", Bob);
    // Moved far off, because the frames run after Bob leaves could otherwise bring it into real
    // contact with Ada at the origin.
    orphan->SetPosition({20, 0, 0});
    Bob->DestroyObject();
    Game.RunFrames();
    Touch(orphan, Ada);
    EXPECT_TRUE(Sent.empty()) << "A blast whose maker has left hurts no one.";
}

TEST_F(Explosions, APlayerInTheAirIsReportedAtEachEntryButNeverPushed) {
    Ada->Add<RigidBody>()->UseGravity = false;
    // Her capsule now reaches from 3 to 5, clear of the floor.
    Ada->SetPosition({0, 3, 0});
    Game.RunSteps(2);
    const Ref<DamagingExplosion> bobs = Blast("Test Blast", Bob);
    Touch(bobs, Ada);
    Touch(bobs, Ada);
    EXPECT_EQ(Sent.size(), 2u);
    // A player in the air is not remembered as hit, which is why the second touch is reported
    // again.
    EXPECT_TRUE(bobs->HitObjects.empty());
}

TEST_F(Explosions, PoisonIsReportedInPlaceOfDamage) {
    Ada->Add<RigidBody>()->UseGravity = false;
    Game.RunSteps(2);
    Receive("skillUp", "Bob", "poison smash");
    Receive("skillUp", "Bob", "poison smash");
    Bob->Get<PlayerStatsEquips>()->SetWeapon("wooden sword_p3");
    Touch(Blast("Test Poison", Bob), Ada);
    Touch(Blast("Test Poison", Ada), Enemy);
    // Two levels give 2 + 2 x 2 of poison, and the third poison stage of the sword 12 more.
    EXPECT_EQ(Sent, (std::vector{Message("pPois", std::uint16_t{18}),
                                 Message("skillPoisE", "crab9", "poison smash", false)}));
}

TEST_F(Explosions, ItGrowsWithTheMakersShrapnelAndStopsHurtingSoon) {
    struct Case {
        const char* Weapon;
        std::uint32_t Shrapnel;
        float Scale;
    };
    // Shrapnel stays learnt, so the row with 5 levels must be last. It adds 0.4 to the 0.8 of the
    // wooden sword.
    const Case cases[] = {{"wooden sword", 0, 0.8f}, {"stone hammer", 0, 1}, {"wooden sword", 5, 1.2f}};
    for (const Case& c : cases) {
        Bob->Get<PlayerStatsEquips>()->SetWeapon(c.Weapon);
        for (std::uint32_t i = 0; i < c.Shrapnel; ++i) Receive("skillUp", "Bob", "shrapnel");
        const Ref<DamagingExplosion> blast = Blast("Test Blast", Bob);
        EXPECT_FLOAT_EQ(blast->Scale().x, c.Scale) << c.Weapon << " " << c.Shrapnel;
        blast->DestroyObject();
    }
    const Ref<DamagingExplosion> blast = Blast("Test Blast", Bob);
    // With steps of 0.02 seconds, eight come to 0.16 and nine to 0.18, on either side of the
    // limit.
    Game.RunSteps(8);
    EXPECT_TRUE(blast->Get<Collider>()->IsEnabled());
    Game.RunSteps(1);
    EXPECT_FALSE(blast->Get<Collider>()->IsEnabled()) << "It touches nothing after 0.166 seconds.";
}

}  // namespace
}  // namespace vh::test
