/*
 * Checks the gunman's guns, grenades, trap roll and flares, and the aim that turns her or moves
 * another player's copy. A test sets Ada's gear, calls the controller as the animation or the
 * buttons would, and lets frames run so that objects appear. Results are read from the messages in
 * Sent, from objects found in the scene and from Ada's own numbers. Sent keeps growing, so a check
 * of its whole content covers everything since the last clear.
 */
#include <cmath>

#include "combat/gunman/flare_damager.h"
#include "combat/gunman_fixture.h"
#include "combat/projectiles/arrow_bullet.h"
#include "engine/physics/rigid_body.h"
#include "player/looks/player_front_back_controller.h"
#include "support/heard_sounds.h"

namespace vh::test {
namespace {

struct Gunman : GunmanFixture {
    Gunman() {
        Stats(Ada)->GiveItem("bullet", 20);
        Game.RunFrames();
        // Whatever the setup sent is dropped here, after a frame has passed, so a test can compare
        // the whole of Sent with its own messages.
        Sent.clear();
    }
    std::vector<Ref<ArrowBullet>> Bullets() const {
        std::vector<Ref<ArrowBullet>> found;
        for (const Ref<Object>& bullet : Object::FindAllNamed("Bullet(Clone)"))
            found.push_back(bullet->Get<ArrowBullet>());
        return found;
    }
    /// Calls the first gun's event every frame, as a long clip would, and returns when each shot went off.
    std::vector<double> ShootFor(double seconds) {
        std::vector<double> shots;
        for (double t = 0; t < seconds; t += Time::FrameLength) {
            // A call that comes too early leaves the counter as it was, so a changed counter is
            // what marks a shot. The time is taken before the frame runs, which makes it the
            // moment of the call.
            const std::uint32_t before = Guns(Ada)->ShotsFired;
            Guns(Ada)->ShootGun1();
            if (Guns(Ada)->ShotsFired != before) shots.push_back(Time::Now());
            Game.RunFrames();
        }
        return shots;
    }
};

TEST_F(Gunman, AGunFiresAtItsOwnRateAndEveryThirdShotUsesABullet) {
    // Sixtieths of a second between shots, less a tenth of a second: a revolver's 24 and a clockwork rifle's 15.
    for (const auto& [gun, rate] : {std::pair{"revolver", 24}, std::pair{"clockwork rifle", 15}}) {
        Stats(Ada)->SetWeapon(gun);
        // Starting the count at zero again keeps the rifle's every-third rhythm apart from the
        // shots the revolver fired.
        Guns(Ada)->ShotsFired = 0;
        Sent.clear();
        const std::uint32_t before = Stats(Ada)->NumItems("bullet");
        const std::vector<double> shots = ShootFor(3);
        ASSERT_GE(shots.size(), 9u) << gun;
        // For the revolver 24 / 60 - 0.1 = 0.3 seconds, for the rifle 15 / 60 - 0.1 = 0.15. The
        // event comes once a frame, so a shot may be late by up to one frame but not early.
        const double least = rate / 60.0 - 0.1;
        for (std::size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GE(shots[i] - shots[i - 1], least - 1e-6) << gun;
            EXPECT_LE(shots[i] - shots[i - 1], least + Time::FrameLength + 1e-6) << gun;
        }
        // Integer division drops the unfinished group: ten shots use three bullets. The messages
        // and the items held must agree on that number.
        EXPECT_EQ(SentOf("b").size(), shots.size() / 3) << gun;
        EXPECT_EQ(before - Stats(Ada)->NumItems("bullet"), shots.size() / 3) << gun;
    }
    EXPECT_EQ(SentOf("b").front(), Message("b"));
}

TEST_F(Gunman, AnEmptyHandOrAShieldFiresNothing) {
    Stats(Ada)->SetWeapon("none");
    Guns(Ada)->ShootGun1();
    Guns(Ada)->ShootGun2();
    EXPECT_EQ(Guns(Ada)->ShotsFired, 0u) << "No gun in either hand.";

    Stats(Ada)->SetWeapon("wooden shield");
    Stats(Ada)->SetWeapon2("revolver");
    // Past the revolver's own pause and the change of stance, however quickly the fixture signed in.
    Game.RunSeconds(0.5);
    // The shield's rate is 2 to the power -128, which is tiny but not zero. The revolver's 2.5
    // equals 60 / 24, its shots per second before the tenth is taken off the pause.
    EXPECT_EQ(Ada->Get<Animator>()->GetFloat("gun1RateMultiplier"), std::ldexp(1.f, -128));
    EXPECT_FLOAT_EQ(Ada->Get<Animator>()->GetFloat("gun2RateMultiplier"), 2.5f);
    Guns(Ada)->ShootGun1();
    EXPECT_EQ(Guns(Ada)->ShotsFired, 0u) << "The shield hand does not shoot.";
    Guns(Ada)->ShootGun2();
    Game.RunFrames();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(Bullets()[0]->FromPrimary());
}

TEST_F(Gunman, WithoutBulletsTheAttackOnlyClicks) {
    HeardSounds heard;
    Stats(Ada)->RemoveItem("bullet", 20);
    Guns(Ada)->OnAttackButtonChanged(true);
    Guns(Ada)->ShootGun1();
    Game.RunFrames();
    // The button and the clip's event both ask for a shot, yet one click is heard. Sent was not
    // cleared after the bullets were removed, so its being empty covers the removal as well.
    EXPECT_EQ(heard.Count("gun sounds/empty gun"), 1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(Sent.empty());
}

TEST_F(Gunman, EachShotSoundsLikeItsGunAndFliesAtTheAim) {
    HeardSounds heard;
    Guns(Ada)->ShootAimPosition = Ada->Position() + Vec3(5, 0, 0);
    Guns(Ada)->ShootGun(true);
    Game.RunFrames();
    EXPECT_EQ(heard.Count("gun sounds/revolver"), 1);
    ASSERT_EQ(Bullets().size(), 1u);
    const Ref<RigidBody> flight = Bullets()[0]->Get<RigidBody>();
    EXPECT_GT(flight->Velocity().x, 20);
    EXPECT_NEAR(flight->Velocity().y, 2, 0.5f);
    EXPECT_EQ(Bullets()[0]->SpecialSkillUsed(), "");
}

TEST_F(Gunman, TheSkillOfAShotComesFromCoinsHeldAndFromWalking) {
    struct Case {
        bool Special2, Walking;
        std::int32_t Coins;
        const char* Skill;
    };
    Learn("Ada", "coin shot");
    const float cost = Ada->Get<PlayerSpecialSkills>()->GetSkillVal2Output("coin shot");
    const auto coins = static_cast<std::int32_t>(cost);
    // Coin shot needs Special2Pressed and more coins than it costs: holding exactly the cost gives
    // a plain shot and takes nothing. It wins over walking, and walking alone names the moving
    // gunner although that skill was not learned here.
    const Case cases[] = {
        {true, false, 100, "coin shot"},
        {true, true, 100, "coin shot"},
        {true, false, coins, ""},
        {false, true, 100, "moving gunner"},
    };
    for (const Case& c : cases) {
        Sent.clear();
        Stats(Ada)->Coins = c.Coins;
        Guns(Ada)->Special2Pressed = c.Special2;
        Ada->Get<Animator>()->SetLayerWeight("Legs", c.Walking ? 1.f : 0.f);
        Guns(Ada)->ShootGun(true);
        Game.RunFrames();
        const std::vector<Ref<ArrowBullet>> shots = Bullets();
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.back()->SpecialSkillUsed(), c.Skill) << c.Coins;
        const bool paid = std::string_view(c.Skill) == "coin shot";
        EXPECT_EQ(SentOf("rCoin"),
                  paid ? std::vector{Message("rCoin", static_cast<std::uint32_t>(coins))} : std::vector<Message>{});
        EXPECT_EQ(Stats(Ada)->Coins, paid ? c.Coins - coins : c.Coins);
        // The next case reads the last bullet found, so this one's are destroyed, and the frame
        // lets them go before the next search.
        for (const Ref<ArrowBullet>& shot : shots) shot->DestroyObject();
        Game.RunFrames();
    }
}

TEST_F(Gunman, GrenadesAreThrownThroughTheRoomOneForEachHeld) {
    Learn("Ada", "grenade");
    Learn("Ada", "multi grenade", 2);
    Stats(Ada)->GiveItem("grenade", 2);
    Guns(Ada)->ShootAimPosition = Ada->Position() + Vec3(4, -4, 0);
    Guns(Ada)->ThrowGrenade();
    const std::vector<Message> thrown = SentOf("dropI");
    ASSERT_EQ(thrown.size(), 2u) << "Three grenades are thrown, but only two were held.";
    const Vec3 at = Ada->Position();
    // The aim points down as steeply as it points right, but the throw, 8 0 0, has no downward
    // part.
    EXPECT_EQ(thrown[0], Message("dropI", "grenade", at.x, at.y, at.z, 8.f, 0.f, 0.f));
    EXPECT_EQ(Stats(Ada)->NumItems("grenade"), 0u);
}

TEST_F(Gunman, TheTrapRollDropsATrapAndPaysForIt) {
    Learn("Ada", "dodge roll");
    Learn("Ada", "trap roll", 2);
    GiveMana(Ada, 100);
    Guns(Ada)->TryDropClampTrap();
    EXPECT_TRUE(Sent.empty()) << "No trap is held.";

    Stats(Ada)->GiveItem("clamp trap", 1);
    Guns(Ada)->TryDropClampTrap();
    const Vec3 at = Ada->Position();
    EXPECT_EQ(Sent, (std::vector{Message("dropI", "clamp trap", at.x, at.y, at.z, 0, 1, 0), Message("useMP", 2u)}));
}

TEST_F(Gunman, FlaresNeedMoreManaThanTheyCostAndAlternateBetweenTwoGuns) {
    Learn("Ada", "flare roll", 1);
    // One mana is exactly the cost seen below in useMP, and it is not enough.
    GiveMana(Ada, 1);
    Ada->Get<Animator>()->Play("Rolling");
    Game.RunFrames();
    Guns(Ada)->TryStartDropFlares();
    Game.RunSeconds(0.5);
    EXPECT_TRUE(Object::FindAllNamed("Gunman Flare(Clone)").empty());
    EXPECT_TRUE(Sent.empty());

    Stats(Ada)->SetWeapon2("cork pistol");
    GiveMana(Ada, 10);
    Ada->Get<Animator>()->Play("Rolling");
    Game.RunFrames();
    Guns(Ada)->TryStartDropFlares();
    Game.RunSeconds(0.5);
    std::vector<bool> primaries;
    for (const Ref<Object>& flare : Object::FindAllNamed("Gunman Flare(Clone)"))
        primaries.push_back(flare->Get<FlareDamager>()->Primary);
    EXPECT_EQ(primaries, (std::vector{false, true})) << "One flare for the skill and one for the second gun.";
    // Two flares fall, but the mana is paid once.
    EXPECT_EQ(Sent, std::vector{Message("useMP", 1u)});
}

TEST_F(Gunman, AFlareBurstsOnAnEnemyAndTheMakerReportsIt) {
    const Ref<Object> flare = Game.Make(R"(<Object name="flare" extends="Gunman Flare" position="4 3 0"/>)");
    flare->Get<FlareDamager>()->Init(Stats(Ada), true);
    flare->Get<RigidBody>()->UseGravity = false;
    flare->Get<RigidBody>()->SetVelocity({0, -4, 0});
    // The reference turns false once the flare is destroyed, which is how the burst is noticed.
    ASSERT_TRUE(Game.WaitUntil([&] { return !flare; }));
    EXPECT_EQ(SentOf("dmgE"), std::vector{Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "flare roll")});
}

TEST_F(Gunman, WhileShootingSheFacesTheAimAndNotHerSteps) {
    const Ref<PlayerFrontBackController> facing = Ada->Get<PlayerFrontBackController>();
    Guns(Ada)->ShootAimPosition = Ada->Position() + Vec3(-3, 0, -1);
    Ada->Get<Animator>()->Play("Shooting");
    Game.RunFrames(2);
    EXPECT_FALSE(facing->ControlDirectionForMoveInput());
    EXPECT_FALSE(facing->FacingRight());
    Ada->Get<Animator>()->Play("Standing");
    Game.RunFrames(2);
    EXPECT_TRUE(facing->ControlDirectionForMoveInput());
}

TEST_F(Gunman, AnotherGunmansAimMovesHisCopy) {
    // Nobody here is called Cy, so the message is not taken. In Bob's, the three numbers before
    // the name are his aim and the three after it his position.
    EXPECT_FALSE(Receive("mPos", 1.f, 2.f, 3.f, "Cy", 0.f, 0.f, 0.f));
    EXPECT_TRUE(Receive("mPos", 1.f, 2.f, 3.f, "Bob", 5.f, 0.f, 1.f));
    EXPECT_EQ(Guns(Bob)->ShootAimPosition, Vec3(1, 2, 3));
    EXPECT_EQ(Bob->Position(), Vec3(5, 0, 1));
}

}  // namespace
}  // namespace vh::test
