/*
 * Fires skill projectiles for Ada and Bob and checks which damage messages leave this client and
 * when a shot ends. Fire makes and initializes a shot high above the players, and Touch calls its
 * contact handler directly, so a hit needs no real collision. Sent collects the reports. A shot's
 * end shows only once frames have run, so the checks for it come after RunFrames or RunSeconds.
 */
#include "combat/projectiles/skill_projectile.h"

#include "combat/combat_fixture.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"

namespace vh::test {
namespace {

/// Ada's and Bob's laser shots; Bob is a gunman.
struct SkillShots : CombatFixture {
    SkillShots() {
        // The burst lives half a second, long enough to be counted after the frames that follow a
        // hit.
        Game.AddContent(R"(<Bundle>
            <Object name="Test Burst"><DestroyAfterTime TimeToDestroy="0.5"/></Object>
            <Object name="Test Laser"><SphereCollider Radius="0.1"/><RigidBody UseGravity="false"/>
              <SkillProjectile Explosion_template="Test Burst" SkillUsed="exploding drone"/></Object>
          </Bundle>)");
        Bob->Get<PlayerStatsEquips>()->SetWeapon("toy gun");
        Ada->Add<RigidBody>()->UseGravity = false;
        Ada->SetPosition({0, 0, 5});
        // This velocity comes back as the 1, 0, 2 in the report of Bob's hit on her.
        Ada->Get<RigidBody>()->SetVelocity({1, 0, 2});
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }
    Ref<SkillProjectile> Fire(const Ref<Object>& by, float lifetime = 5, bool anyContact = false) {
        const Ref<SkillProjectile> shot = Instantiate("Test Laser", Placement(Vec3(0, 9, 0)))->Get<SkillProjectile>();
        shot->Init(by->Get<PlayerSpecialSkills>(), lifetime, anyContact, true);
        return shot;
    }
    static void Touch(const Ref<SkillProjectile>& shot, const Ref<Collider>& other) {
        static_cast<Component&>(*shot).OnContactEnter({shot->Get<Collider>(), other});
    }

    std::vector<Message> Sent;
};

TEST_F(SkillShots, EachHitIsReportedAsFloatsAndBurstsOnce) {
    const Ref<SkillProjectile> onCrab = Fire(Ada);
    // The second touch comes before a frame has removed the shot, so the shot itself must remember
    // that it has already struck.
    Touch(onCrab, Crab);
    Touch(onCrab, Crab);
    const Ref<SkillProjectile> onAda = Fire(Bob);
    Touch(onAda, Ada->Get<Collider>());
    Game.RunFrames();
    EXPECT_EQ(Sent, (std::vector{Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "exploding drone", true),
                                 Message("dmgP", "Bob", false, 1.f, 0.f, 2.f, "Player", true, "exploding drone")}))
        << "A crab without a body of its own stands still.";
    EXPECT_FALSE(onCrab);
    EXPECT_FALSE(onAda);
    EXPECT_EQ(Object::FindAllNamed("Test Burst(Clone)").size(), 2u);
}

TEST_F(SkillShots, ItLivesItsTimeAndItsCastersClass) {
    // The first shot has 0.2 seconds and is gone after 0.3; the second has five, so only a change
    // of class can end it here.
    const Ref<SkillProjectile> brief = Fire(Bob, 0.2f);
    const Ref<SkillProjectile> loyal = Fire(Bob);
    Game.RunSeconds(0.3);
    EXPECT_FALSE(brief);
    ASSERT_TRUE(loyal);
    Bob->Get<PlayerStatsEquips>()->SetWeapon("revolver");
    Game.RunFrames();
    EXPECT_TRUE(loyal) << "Another gun keeps the class.";
    Bob->Get<PlayerStatsEquips>()->SetWeapon("toy bow");
    Game.RunFrames();
    EXPECT_FALSE(loyal);

    // With `anyContact` set, even a rock ends the shot. Bob holds the bow by now, and the shot
    // keeps to the class he has when it is fired.
    const Ref<SkillProjectile> fragile = Fire(Bob, 5, true);
    Touch(fragile, Game.Make(R"(<Object name="rock"><BoxCollider/></Object>)")->Get<Collider>());
    Game.RunFrames();
    EXPECT_FALSE(fragile);
}

TEST_F(SkillShots, OutsideAFightItPassesThroughPlayers) {
    Game.LoadScene("Area 1");
    const Ref<SkillProjectile> shot = Fire(Bob);
    // Placed right on Ada for three physics steps: a velocity still at zero shows that she did not
    // push it. The touch by hand then shows that the handler neither reports nor ends the shot.
    shot->SetPosition(Ada->Position());
    Game.RunSteps(3);
    EXPECT_EQ(shot->Get<RigidBody>()->Velocity(), Vec3(0)) << "Ada walks through it.";
    Touch(shot, Ada->Get<Collider>());
    Game.RunFrames();
    EXPECT_TRUE(shot);
    EXPECT_TRUE(Sent.empty());
}

}  // namespace
}  // namespace vh::test
