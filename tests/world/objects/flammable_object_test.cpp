/*
 * Checks how objects and players catch fire, burn and are put out. A local fire is lit by Ignite,
 * burns out by itself and is quenched by water without a message. A fire marked ServerOnly starts
 * and ends on the room's messages, and water only makes the right client ask for its end. The
 * tests move bodies into the pond or up to the campfire and compare what was sent, so earlier
 * messages must be taken before a new step is judged.
 */
#include "world/objects/flammable_object.h"

#include "combat/projectiles/arrow_bullet.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "player/stats/player_stats_equips.h"
#include "session/master_client.h"
#include "world/objects/world_objects_fixture.h"

namespace vh::test {
namespace {

/// A haystack that burns by itself, a campfire that always burns, and a pond between Ada and Bob.
struct Fires : WorldObjectsFixture {
    Fires() {
        // The solid box gives the flames their shape, while the sphere is only a trigger.
        Hay = Game.Make(R"(<Object name="hay"><BoxCollider Size="2 1 0.5"/><SphereCollider IsTrigger="true"/>
              <FlammableObject Fire_template="Test Flames" FirePower="7"/></Object>)");
        // The campfire has no flame template, because it burns from the start and never has to
        // make flames.
        Campfire = Game.Make(R"(<Object name="campfire" position="0 0 6"><SphereCollider Radius="0.5"/>
              <SphereCollider IsTrigger="true" Radius="1"/>
              <FlammableObject AlreadyOnFire="true" IgniteOthersViaTrigger="true" FirePower="4"/></Object>)");
        Pond = Game.Make(R"(<Object name="pond" position="0 0 -6"><Object name="water">
              <BoxCollider IsTrigger="true" Size="2 2 2"/><WaterVolume/></Object></Object>)");
        Game.RunFrames();
    }
    static Ref<FlammableObject> FireOf(const Ref<Object>& object) { return object->Require<FlammableObject>(); }
    // The flames themselves come first and their smoke child second, so index 0 is the fire and
    // index 1 the smoke.
    static std::vector<Ref<ParticleSystem>> FlamesOf(const Ref<Object>& object) {
        return object->Child("Test Flames(Clone)")->FindAllInChildren<ParticleSystem>();
    }

    Ref<Object> Hay, Campfire, Pond;
};

TEST_F(Fires, ALocalFireFillsItsColliderAndDiesOutFiveSecondsAfterItWasLit) {
    const Ref<FlammableObject> fire = FireOf(Hay);
    fire->Ignite();
    Game.RunSeconds(2);
    // Lit again after two seconds, the fire still ends five seconds after the first lighting. It
    // burns at 4.9 seconds and is out at 5.1, where a restarted clock would have kept it going
    // until 7.
    fire->Ignite();
    EXPECT_EQ(Hay->FindAllInChildren<Light>().size(), 1u) << "A second lighting keeps the one flame.";
    const auto flames = FlamesOf(Hay);
    ASSERT_EQ(flames.size(), 2u);
    // The rate grows with the volume of the box: 2 by 1 by 0.5 makes 1, times 17.
    EXPECT_FLOAT_EQ(fire->FlameEmissionRate(), 2 * 1 * 0.5f * 17);
    EXPECT_FLOAT_EQ(flames[1]->Rate, 17.f / 18) << "The smoke is thinner.";
    EXPECT_EQ(flames[0]->ShapeScale, Vec3(2, 1, 0.5f));

    Game.RunSeconds(2.9);
    EXPECT_TRUE(fire->IsOnFire());
    Game.RunSeconds(0.2);
    EXPECT_FALSE(fire->IsOnFire());
    // Destruction may take effect later, so a light that is still found must at least be marked
    // for it.
    EXPECT_TRUE(Hay->FindAllInChildren<Light>().empty() || Hay->FindAllInChildren<Light>()[0]->IsBeingDestroyed());
    EXPECT_FALSE(flames[0]->Loop) << "The flames die out on their own.";
    EXPECT_TRUE(Hay->Child("Test Flames(Clone)"));
}

TEST_F(Fires, ParticlesTakeTheShapeOfEachKindOfCollider) {
    const Ref<FlammableObject> fire = FireOf(Hay);
    fire->Ignite();
    const Ref<ParticleSystem> flames = FlamesOf(Hay)[0];
    const Ref<CapsuleCollider> lying = Game.Make(R"(<Object><CapsuleCollider Radius="0.25" Height="3" Direction="Z"
                                                    Center="0 1 0"/></Object>)")
                                           ->Get<CapsuleCollider>();
    fire->SetParticleShapes(*lying);
    // The capsule lies along Z, so its height of 3 goes there and its diameter, twice 0.25, goes
    // to X and Y. Its centre becomes the position of the shape.
    EXPECT_EQ(flames->ShapeScale, Vec3(0.5f, 0.5f, 3));
    EXPECT_EQ(flames->ShapePosition, Vec3(0, 1, 0));

    const Ref<Object> bare = Game.Make(R"(<Object><SphereCollider IsTrigger="true"/>
          <FlammableObject Fire_template="Test Flames"/></Object>)");
    // A trigger alone gives the flames no shape, so lighting such an object throws.
    EXPECT_THROW(FireOf(bare)->Ignite(), GameError);
}

TEST_F(Fires, WaterPutsOutALocalFireAtOnceAndSendsNothing) {
    const Ref<Object> crate = Game.Make(R"(<Object name="crate"><RigidBody UseGravity="false"/><BoxCollider/>
          <FlammableObject Fire_template="Test Flames"/></Object>)");
    Game.RunFrames();
    FireOf(crate)->Ignite();
    MoveTo(crate, Pond->Position());
    EXPECT_FALSE(FireOf(crate)->IsOnFire());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(Fires, TheRoomDrivesAPlayersFireAndHearsOnlyOfTheLocalPlayersWater) {
    const Ref<FlammableObject> ada = FireOf(Ada), bob = FireOf(Bob);
    Network()->Dispatch(Message("stBurn", "Bob"));
    Network()->Dispatch(Message("stBurn", "Ada"));
    EXPECT_TRUE(ada->IsOnFire());
    EXPECT_TRUE(bob->IsOnFire());
    MoveTo(Bob, Pond->Position());
    // Bob goes back to his place before Ada's turn, so that she bathes alone and what is sent next
    // can only be about her.
    MoveTo(Bob, {3, 0, 0});
    EXPECT_TRUE(TakeSent().empty()) << "Bob's own client tells of his bath.";
    MoveTo(Ada, Pond->Position());
    // Each of her colliders that meets the water tells of it.
    EXPECT_THAT(TakeSent(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Message("extinguishP"))));
    // Six seconds is longer than a local fire lasts, so a fire that ended by its own clock would
    // be out by now.
    Game.RunSeconds(6);
    EXPECT_TRUE(ada->IsOnFire()) << "Only the room ends it.";

    // A message that names someone else must leave Ada's fire alone.
    Network()->Dispatch(Message("endBurn", "Eve"));
    EXPECT_TRUE(ada->IsOnFire());
    Network()->Dispatch(Message("endBurn", "Ada"));
    EXPECT_FALSE(ada->IsOnFire());
    Network()->Dispatch(Message("endBurn", "Bob", true));
    EXPECT_FALSE(bob->IsOnFire());
}

TEST_F(Fires, OnlyTheMasterClientAsksTheRoomToPutOutItsObjects) {
    const Ref<Object> cart = Game.Make(R"(<Object name="cart"><RigidBody UseGravity="false"/><BoxCollider/>
          <FlammableObject ServerOnly="true" Fire_template="Test Flames"/></Object>)");
    Game.RunFrames();
    // The cart is ServerOnly, so its fire is started by the room's message and not by Ignite.
    Network()->Dispatch(Message("stBurn", "cart"));
    MoveTo(cart, Pond->Position());
    EXPECT_TRUE(TakeSent().empty());
    // The cart has to leave the water first, because the request is made on entering it.
    MoveTo(cart, {0, 0, 0});
    Ada->Add<MasterClient>();
    MoveTo(cart, Pond->Position());
    EXPECT_THAT(TakeSent(), testing::ElementsAre(Message("extinguish", "cart")));
    // Asking is not ending: the cart burns on until the room sends endBurn.
    EXPECT_TRUE(FireOf(cart)->IsOnFire());
}

TEST_F(Fires, ABurningObjectBurnsTheLocalPlayerWhoIsNotBurningYet) {
    EXPECT_TRUE(FireOf(Campfire)->IsOnFire());
    FireOf(Campfire)->EndFire();
    EXPECT_TRUE(FireOf(Campfire)->IsOnFire()) << "What burns from the start has no flames of ours to end.";

    // Bob is put beside the fire first and stays there. The single message, carrying the
    // campfire's power of 4, is therefore due to Ada.
    MoveTo(Bob, Campfire->Position() + Vec3(1.2f, 0, 0));
    MoveTo(Ada, Campfire->Position() - Vec3(1.2f, 0, 0));
    EXPECT_THAT(TakeSent(), testing::ElementsAre(Message("envBurn", 4u)));
    // She steps away so that her return is a new contact, this time while she burns.
    MoveTo(Ada, {-3, 0, 0});
    Network()->Dispatch(Message("stBurn", "Ada"));
    MoveTo(Ada, Campfire->Position() - Vec3(1.2f, 0, 0));
    EXPECT_TRUE(TakeSent().empty()) << "One who burns already is not burnt again.";
}

TEST_F(Fires, AFireArrowLightsWhatItPasses) {
    // The flag chooses which of Ada's weapons the arrow counts as shot from, and with it whether
    // the arrow carries fire.
    const auto shoot = [&](bool fromPrimary) {
        const Ref<Object> arrow = Game.Make(R"(<Object><RigidBody UseGravity="false"/>
              <SphereCollider IsTrigger="true" Radius="0.1"/><ArrowBullet/></Object>)");
        arrow->SetName("Arrow(Clone)");
        arrow->SetPosition(0, 0, -3);
        arrow->Get<ArrowBullet>()->Init(Ada->Get<PlayerStatsEquips>(), fromPrimary, "");
        Game.RunFrames();
        MoveTo(arrow, Hay->Position());
    };
    Ada->Get<PlayerStatsEquips>()->SetWeapon2("toy bow_f1");
    // The shot without fire has to come first, since hay already lit by the other would still be
    // burning.
    shoot(true);
    EXPECT_FALSE(FireOf(Hay)->IsOnFire()) << "The first weapon has no fire rune.";
    shoot(false);
    EXPECT_TRUE(FireOf(Hay)->IsOnFire());
}

}  // namespace
}  // namespace vh::test
