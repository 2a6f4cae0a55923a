/*
 * Checks what a gunman leaves in the world: traps, flares, grenades, poison zones and drones, from
 * making to removal. Init ties an object to its maker, by name or by component, and that tie
 * decides which client reports its hits. For traps and flares the maker's client speaks in Area 1,
 * and the struck player's in Area 4. Other changes arrive through Receive, as the room would send
 * them, and a Ref that turns false shows that an object is gone.
 */
#include "combat/effects/damaging_explosion.h"
#include "combat/gunman/clamp_trap.h"
#include "combat/gunman/flare_damager.h"
#include "combat/gunman/gunman_drone.h"
#include "combat/gunman/gunman_poison_zone.h"
#include "combat/gunman_fixture.h"
#include "core/init_convention.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "player/social/player_other_data.h"
#include "support/expected_error.h"
#include "world/drops/item_drop.h"
#include "world/furniture/rotater.h"

namespace vh::test {
namespace {

/// A clamp trap set by a player, lying in front of the crab.
struct Traps : GunmanFixture {
    // The name doubles as the drop's id in the trapTrig and removeI messages. The trap is fetched
    // after Init and a frame have run, since it is the item name given to Init that makes the drop
    // a trap. Gravity goes off because no floor holds it up.
    Ref<ClampTrap> SetTrap(const std::string& setter, const std::string& name) {
        const Ref<Object> drop = Game.Make(fmt::format(R"(<Object name="{}" extends="Item Drop"/>)", name));
        drop->Get<ItemDrop>()->Init("clamp trap", 0, setter, "");
        Game.RunFrames();
        drop->Get<RigidBody>()->UseGravity = false;
        return drop->Get<ClampTrap>();
    }
    void WalkCrabInto(const Ref<ClampTrap>& trap) {
        Crab->SetPosition(trap->Position() + Vec3(0.1f, 0.2f, 0.2f));
        Game.RunSeconds(0.1);
    }
};

TEST_F(Traps, ATrapSpringsOnceOnTheFirstEnemyAndItsSetterTakesItAway) {
    const Ref<ClampTrap> trap = SetTrap("Ada", "drop4");
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->Layer(), 0);
    WalkCrabInto(trap);
    // The hit goes out before the snap is announced, and a sprung trap has its collider turned
    // off, so nothing can touch it again.
    EXPECT_EQ(Sent,
              (std::vector{Message("dmgE", "crab7", 0, 15, 0, true, "trap roll"), Message("*b", "trapTrig", "drop4")}));
    EXPECT_TRUE(trap->IsSprung());
    EXPECT_FALSE(trap->Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(trap->Get<SpriteRenderer>()->Sprite, trap->ClosedTrap_sprite);

    Sent.clear();
    EXPECT_FALSE(Receive("trapTrig", "drop5"));
    EXPECT_TRUE(Receive("trapTrig", "drop4")) << "A late echo of its own snap is taken, and changes nothing.";
    // The crab steps away and back, so a trap still able to snap would send a second dmgE here.
    // The one message left is the setter's request to remove the drop.
    Crab->SetPosition({9, 0, 0});
    Game.RunSeconds(0.1);
    WalkCrabInto(trap);
    Game.RunSeconds(1);
    EXPECT_EQ(Sent, std::vector{Message("removeI", "drop4")}) << "It snaps once, and is taken away once.";
}

TEST_F(Traps, AnotherPlayersTrapClosesHereWhenTheRoomSaysSo) {
    const Ref<ClampTrap> trap = SetTrap("Bob", "drop6");
    WalkCrabInto(trap);
    EXPECT_TRUE(Sent.empty()) << "Bob's client reports the crab.";
    EXPECT_FALSE(trap->IsSprung());
    EXPECT_TRUE(Receive("trapTrig", "drop6"));
    EXPECT_FALSE(trap->Get<BoxCollider>()->IsEnabled()) << "Closed on every client.";
    Game.RunSeconds(1.5);
    EXPECT_TRUE(Sent.empty()) << "Only its setter's client asks for its removal.";

    Stats(Bob)->SetWeapon("twig");
    Game.RunFrames();
    EXPECT_FALSE(trap) << "A setter who is no gunman any more takes his traps with him.";
}

/// In an area where players fight, each reports what strikes him.
struct FightingTraps : Traps {
    FightingTraps() {
        // The base has built everything in Area 1 already. Ada and Bob are kept through the
        // change, the crab is not, so its reference is dropped, and messages sent on the way are
        // cleared.
        Game.LoadScene("Area 4");
        Crab = nullptr;
        Game.RunFrames();
        Sent.clear();
    }
};

TEST_F(FightingTraps, AnotherGunmansTrapAndFlareAreReportedByTheOneTheyStrike) {
    const Ref<ClampTrap> trap = SetTrap("Bob", "drop8");
    Ada->SetPosition(trap->Position() + Vec3(0.1f, 0, 0.2f));
    Game.RunSeconds(0.1);
    const Ref<Object> flare = Game.Make(R"(<Object name="flare" extends="Gunman Flare" position="5 0 0"/>)");
    flare->Get<FlareDamager>()->Init(Stats(Bob), false);
    flare->Get<RigidBody>()->UseGravity = false;
    Ada->SetPosition({5, 0, 0});
    Game.RunSeconds(0.1);
    // Ada is struck by both, so her client sends both wounds and also announces the snap of Bob's
    // trap. The flag before the skill name is, for the flare, the one given to its Init: false
    // here.
    EXPECT_EQ(Sent, (std::vector{Message("dmgP", "Bob", true, 0, 0, 0, "Player", true, "trap roll"),
                                 Message("*b", "trapTrig", "drop8"),
                                 Message("dmgP", "Bob", false, 0, 0, 0, "Player", false, "flare roll")}));
    EXPECT_TRUE(trap->IsSprung());
    EXPECT_FALSE(flare);
}

using Flares = GunmanFixture;

TEST_F(Flares, AFlareLiesWhereItFellFromItsRollerAndStillBurstsOnAFoe) {
    Ada->SetPosition({0, 0, 0});
    const Ref<Object> flare = Game.Make(R"(<Object name="flare" extends="Gunman Flare" position="0 0.5 0"/>)");
    flare->Get<FlareDamager>()->Init(Stats(Ada), true);
    flare->Get<RigidBody>()->UseGravity = false;
    for (int step = 0; step < 20; ++step) {
        // Her speed is set anew in each of the twenty frames, so she keeps pressing through the
        // place where the flare lies. If the two collided, it would move far more than 0.01.
        Ada->Get<RigidBody>()->SetVelocity({8, 0, 0});
        Game.RunFrames();
    }
    EXPECT_LT(Distance(flare->Position(), Vec3(0, 0.5f, 0)), 0.01f) << "The roll does not shove it along.";
    // The crab is put on the same spot to show that the flare ignores its maker but not a foe.
    Crab->SetPosition({0, 0.5f, 0});
    Game.RunSeconds(0.1);
    EXPECT_EQ(SentOf("dmgE"), std::vector{Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "flare roll")});
    EXPECT_FALSE(flare);
}

/// A grenade that Ada threw, lying on a floor.
struct Grenades : GunmanFixture {
    Grenades() {
        // The floor's top lies at y 0 (-0.5 plus half its height of 1), which the heights in the
        // tests are measured from. The half second below lets the grenade come to rest.
        Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="20 1 20"/></Object>)");
        Grenade = Game.Make(R"(<Object name="drop9" extends="Item Drop" position="0 0.4 0"/>)");
        Grenade->Get<ItemDrop>()->Init("grenade", 0, "Ada", "");
        Game.RunSeconds(0.5);
    }
    Ref<Object> Grenade;
};

TEST_F(Grenades, ADetonationBurstsAboveTheGrenadeAndLeavesPoisonWithTheSkill) {
    Learn("Ada", "poison zone");
    EXPECT_FALSE(Receive("detonate", "drop10"));
    EXPECT_TRUE(Receive("detonate", "drop9"));
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("Grenade Explosion(Clone)")); }));
    const Ref<Object> blast = Object::Find("Grenade Explosion(Clone)");
    EXPECT_EQ(blast->Get<DamagingExplosion>()->PlayerCreatedBy(), Ada->Get<PlayerOtherData>());
    EXPECT_NEAR(blast->Position().y, 1.4f, 0.2f);
    const Ref<Object> zone = Object::Find("Gunman Poison Zone(Clone)");
    ASSERT_TRUE(zone);
    EXPECT_NEAR(zone->Position().y, 0.02f, 0.01f) << "On the floor.";
    EXPECT_TRUE(zone->Get<GunmanPoisonZone>()->InitCalled);
    EXPECT_FALSE(Grenade);
}

TEST_F(Grenades, AGrenadeWhoseThrowerLeftVanishesWithoutABlast) {
    // Ada carries the NetworkService, so Network() must not be used after this.
    Ada->DestroyObject();
    Game.RunFrames();
    Receive("detonate", "drop9");
    Game.RunSeconds(0.5);
    EXPECT_FALSE(Grenade);
    EXPECT_FALSE(Object::Find("Grenade Explosion(Clone)"));
}

struct PoisonZone : GunmanFixture {
    Ref<GunmanPoisonZone> MakeZone(const Ref<Object>& creator) {
        const Ref<Object> zone = Game.Make(R"(<Object name="zone" extends="Gunman Poison Zone" position="4 0 0"/>)");
        zone->Get<GunmanPoisonZone>()->Init(creator->Get<PlayerSpecialSkills>());
        return zone->Get<GunmanPoisonZone>();
    }
};

TEST_F(PoisonZone, ItsMakersClientTellsWhoIsInsideUntilItEnds) {
    Learn("Ada", "poison zone");
    const Ref<GunmanPoisonZone> zone = MakeZone(Ada);
    EXPECT_TRUE(zone->IsForPlayer1);
    // With 3.3 feet to a unit, thirteen feet make a scale of about 3.94.
    EXPECT_NEAR(zone->Scale().x, 13 / 3.3f, 1e-4) << "Thirteen feet across at the first level.";
    EXPECT_THROW(zone->Init(Ada->Get<PlayerSpecialSkills>()), AlreadyInitializedException);
    Game.RunSeconds(0.1);
    EXPECT_EQ(Sent, std::vector{Message("pZEn", "crab7", "Enemy")});
    Sent.clear();
    // The crab has not moved: ending the zone is itself an exit for whoever is still inside.
    zone->DestroyObject();
    Game.RunFrames();
    EXPECT_EQ(Sent, std::vector{Message("pZEx", "crab7", "Enemy")});

    const Ref<GunmanPoisonZone> bobs = MakeZone(Bob);
    Game.RunSeconds(0.1);
    EXPECT_FALSE(bobs->IsForPlayer1);
    // Sent was not cleared, so the one message is still the exit from Ada's zone.
    EXPECT_EQ(Sent.size(), 1u) << "Bob's client tells of his zone.";
    Bob->DestroyObject();
    Game.RunFrames();
    EXPECT_FALSE(bobs) << "A zone ends with its maker.";
}

/// Drones of Ada and Bob; the crab stands within reach.
struct Drones : GunmanFixture {
    Drones() {
        Learn("Ada", "drone");
        Learn("Bob", "drone");
        GiveMana(Ada, 100);
        // Held in place, so that every shot and every falling drone finds them where they were.
        for (const Ref<Object>& body : {Crab, Ada, Bob}) body->Get<RigidBody>()->IsKinematic = true;
    }
    // The checks allow for references that have gone false and for drones whose maker has left. A
    // drone without its maker cannot be found this way, so a test that removes the maker must keep
    // its own reference to the drone.
    Ref<GunmanDrone> DroneOf(const Ref<Object>& player) const {
        for (const Ref<GunmanDrone>& drone : GunmanDrone::AllDrones()) {
            if (drone && drone->Creator && drone->Creator->TheObject() == player) return drone;
        }
        return nullptr;
    }
};

TEST_F(Drones, TheLocalGunmanAsksTheRoomAndEachClientMakesTheDrone) {
    // Pressing the button only asks the room and pays; the drone is made when createDrone comes
    // back with a player's name. With a drone out, a second press neither asks nor pays.
    Guns(Ada)->OnSpecial3Pressed(true);
    EXPECT_EQ(Sent, (std::vector{Message("createDrone"), Message("useMP", 8u)}));
    EXPECT_FALSE(Receive("createDrone", "Cy"));
    EXPECT_TRUE(Receive("createDrone", "Ada"));
    const Ref<GunmanDrone> drone = DroneOf(Ada);
    ASSERT_TRUE(drone);
    EXPECT_EQ(GunmanDrone::DronesActive(*Ada->Get<PlayerSpecialSkills>()), 1);
    EXPECT_FALSE(Receive("createDrone", "Ada")) << "One at a time.";
    EXPECT_THROW(drone->Init(Ada->Get<PlayerSpecialSkills>()), GameError);

    Sent.clear();
    Guns(Ada)->OnSpecial3Pressed(true);
    EXPECT_TRUE(Sent.empty());
    Game.RunSeconds(1);
    EXPECT_NEAR(drone->Position().y, Ada->Position().y + GunmanDrone::ABOVE_HEIGHT, 0.05f);
}

TEST_F(Drones, ItFiresAStreamForEachGunThatShoots) {
    struct Case {
        const char* First;
        const char* Second;
        std::size_t Shots;
    };
    // In two seconds: a revolver's stream every 0.8 seconds, a clockwork rifle's every 0.5, a shield none.
    const Case cases[] = {
        {"revolver", "none", 3},
        {"revolver", "clockwork rifle", 7},
        {"wooden shield", "revolver", 3},
    };
    // The streams of two guns run side by side and add up: three shots from the revolver and four
    // from the rifle make seven.
    for (const Case& c : cases) {
        Stats(Bob)->SetWeapon(c.First);
        Stats(Bob)->SetWeapon2(c.Second);
        std::size_t shots = 0;
        const std::size_t before = Sent.size();
        Receive("createDrone", "Bob");
        for (int frame = 0; frame < 110; ++frame) {
            Game.RunFrames();
            // Each new laser is counted once, whenever it bursts.
            for (const Ref<Object>& laser : Object::FindAllNamed("Drone Laser(Clone)")) {
                // The new name hides the laser from the next frame's search.
                laser->SetName("counted laser");
                ++shots;
            }
        }
        EXPECT_EQ(shots, c.Shots) << c.First << " and " << c.Second;
        EXPECT_EQ(Sent.size(), before) << "Bob's client reports his lasers' hits.";
        Receive("killDrone", "Bob");
        // Nine seconds outlast the eight a dead drone stays, so each case starts without one of
        // Bob's.
        Game.RunSeconds(9);
        EXPECT_FALSE(DroneOf(Bob));
    }
}

TEST_F(Drones, ItDiesOnceAndIsGoneEightSecondsLater) {
    Receive("createDrone", "Ada");
    Receive("createDrone", "Bob");
    const Ref<GunmanDrone> adas = DroneOf(Ada), bobs = DroneOf(Bob);
    EXPECT_FALSE(Receive("killDrone", "Cy"));
    EXPECT_TRUE(Receive("killDrone", "Ada"));
    EXPECT_TRUE(adas->IsDead());
    EXPECT_FALSE(bobs->IsDead());
    EXPECT_TRUE(adas->RB->UseGravity);
    Game.RunFrames();
    EXPECT_FALSE(adas->FindInChildren<Rotater>());
    EXPECT_FALSE(Receive("killDrone", "Ada")) << "A dead drone hears no more.";
    Game.RunSeconds(4);
    // The second end comes at four seconds. If it restarted the clock the drone would last until
    // twelve; it must be gone by 8.2.
    adas->KillMe();
    Game.RunSeconds(4.2);
    EXPECT_FALSE(adas) << "Eight seconds after the first end, not the second.";
    EXPECT_EQ(GunmanDrone::DronesActive(*Ada->Get<PlayerSpecialSkills>()), 0);

    Bob->DestroyObject();
    Game.RunFrames();
    EXPECT_TRUE(bobs->IsDead()) << "A drone whose maker left falls.";
    Game.RunSeconds(8.2);
    EXPECT_FALSE(bobs);
}

TEST_F(Drones, AnExplodingDroneDivesIntoTheNearestFoeOrFalls) {
    Learn("Ada", "exploding drone");
    Receive("createDrone", "Ada");
    Game.RunSeconds(0.5);
    const Ref<GunmanDrone> diving = DroneOf(Ada);
    Receive("killDrone", "Ada");
    // The target is chosen while killDrone is handled, so no frame is needed before this check.
    // With the crab forty units off, as below, there is none, and the drone dies at once like one
    // without the skill.
    EXPECT_EQ(diving->SelfDestructTarget, Crab);
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("Drone Explosion(Clone)")); }));
    EXPECT_FALSE(diving);

    Crab->SetPosition({40, 0, 0});
    Receive("createDrone", "Ada");
    const Ref<GunmanDrone> falling = DroneOf(Ada);
    Receive("killDrone", "Ada");
    EXPECT_TRUE(falling->IsDead()) << "No foe within reach.";
}

}  // namespace
}  // namespace vh::test
