/*
 * Checks what a shot does when it touches an enemy, a player or the ground, what it reports, and
 * how it ricochets, heals, lands and turns. Shoot makes and initialises a shot that hangs in the
 * air without gravity, and Touch then calls its contact handler directly, so a hit needs no real
 * collision. Reports sent by Ada's client are collected in Sent. A spent shot is gone only after
 * the next frame, so tests run frames before asking whether a Ref is still alive.
 */
#include "combat/projectiles/arrow_bullet.h"

#include "combat/combat_fixture.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "support/expected_error.h"

namespace vh::test {
namespace {

/// Bob is an archer, Ada a gunman at this client; a second crab stands near the first.
struct Arrows : CombatFixture {
    // The weapon a player holds settles what kind of shot is made, so it is set before the first
    // shot. The second crab is 4 from the first, near enough to be the next target of a ricochet.
    Arrows() {
        Ada->Get<PlayerStatsEquips>()->SetWeapon("toy gun");
        Bob->Get<PlayerStatsEquips>()->SetWeapon("toy bow");
        for (const Ref<Object>& player : {Ada, Bob}) player->Add<RigidBody>()->UseGravity = false;
        // Apart, and away from the crabs and from where the shots are made.
        Ada->SetPosition({-3, 0, 3});
        Bob->SetPosition({3, 0, 3});
        Other = Game.Make(R"(<Object name="crab8" tag="Enemy" position="4 0 0"><BoxCollider/></Object>)");
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
        Game.RunFrames();
    }
    template <MessageValue... Values>
    void Receive(std::string_view type, const Values&... values) {
        NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }
    // Init must come before the frame that starts the shot, or the shot logs an error, as the last
    // test shows. With no gravity and no speed it stays at its starting point, so a test can work
    // out directions from there.
    Ref<ArrowBullet> Shoot(const char* kind, const Ref<Object>& by, const std::string& skill = "",
                           Vec3 at = {0, 5, 0}) {
        const Ref<ArrowBullet> shot = Instantiate(kind, Placement(at))->Get<ArrowBullet>();
        shot->Init(by->Get<PlayerStatsEquips>(), true, skill);
        shot->Get<RigidBody>()->UseGravity = false;
        Game.RunFrames();
        return shot;
    }
    /// A bullet of Ada's that ricocheted off the target; chance decides how many it takes.
    Ref<ArrowBullet> Ricochet(const Ref<Collider>& target, Vec3 velocity = Vec3(0)) {
        // A bullet that does not ricochet is spent on the target, so a new one is made for the
        // next try. The skill name changing to "ricochet" marks success. Ada must have learnt the
        // skill first; after 100 failures the result is null, which callers assert against.
        for (int tries = 0; tries < 100; ++tries) {
            const Ref<ArrowBullet> bullet = Shoot("Bullet", Ada);
            bullet->Get<RigidBody>()->SetVelocity(velocity);
            Touch(bullet, target);
            if (bullet->SpecialSkillUsed() == "ricochet") return bullet;
            Game.RunFrames();
        }
        return nullptr;
    }
    // Goes through the Component base and picks the solid or the trigger handler. Nothing is
    // destroyed or moved between two calls unless a frame is run, so a shot can be made to touch
    // two things at the same moment.
    static void Touch(const Ref<ArrowBullet>& shot, const Ref<Collider>& other, bool solid = false) {
        Component& script = *shot;
        const Contact contact{shot->Get<Collider>(), other};
        solid ? script.OnContactEnter(contact) : script.OnTriggerEnter(contact);
    }

    Ref<Object> Other;
    std::vector<Message> Sent;
};

TEST_F(Arrows, EachHitIsReportedWithItsOwnWireTypes) {
    // Turning Ada round flips the sign of the push along x: 3 at scale -1, and -3 at scale 1 for
    // the second bullet.
    Ada->SetScaleX(-1);
    const Ref<ArrowBullet> first = Shoot("Bullet", Ada);
    Touch(first, Crab);
    // No frame has run since the first crab was hit, so the bullet is still there; it must refuse
    // the second crab by itself, and "crab8" must not be in Sent.
    Touch(first, Other->Get<Collider>());
    Ada->SetScaleX(1);
    Touch(Shoot("Bullet", Ada, "coin shot"), Crab);
    const Ref<ArrowBullet> arrow = Shoot("Arrow", Bob);
    arrow->SetRotation(FromAngles(0, 90, 0));
    // The victim's own velocity goes into the report. To (1, 0, 2) is added 5 times (f.z, 0,
    // -f.x), which is at right angles to the arrow's forward direction.
    Ada->Get<RigidBody>()->SetVelocity({1, 0, 2});
    Touch(arrow, Ada->Get<Collider>());
    Game.RunFrames();
    const Vec3 f = FromAngles(0, 90, 0) * Axis::Forward;
    EXPECT_EQ(Sent, (std::vector{Message("dmgE", "crab7", 3.f, 2, 0, true),
                                 Message("dmgE", "crab7", -3.f, 2, 0, true, "coin shot"),
                                 Message("dmgP", "Bob", false, 1 + 5 * f.z, 0, 2 - 5 * f.x, "Player", true)}))
        << "The knock-back of an arrow is against the shooter's facing, unlike a blow's; a shot ends on its first foe.";
    EXPECT_FALSE(arrow) << "It ends on the player it hurt.";
}

TEST_F(Arrows, AnArrowPassesThoseWhoMayNotBeFoughtAndNeverStrikesATrigger) {
    Game.LoadScene("Area 1");
    // The fixture's crab went with its scene. This one has a trigger for a collider, so the arrow
    // must ignore it.
    Crab = Game.Make(R"(<Object name="crab7" tag="Enemy"><BoxCollider IsTrigger="true"/></Object>)")->Get<Collider>();
    const Ref<ArrowBullet> arrow = Shoot("Arrow", Bob);
    Touch(arrow, Ada->Get<Collider>());
    Touch(arrow, Crab);
    Game.RunFrames();
    EXPECT_TRUE(arrow);
    EXPECT_TRUE(Sent.empty());
}

TEST_F(Arrows, ABulletRicochetsToTheNearestOtherOfItsKindButNeverToItsShooter) {
    Receive("skillUp", "Ada", "ricochet");
    const Ref<ArrowBullet> bullet = Ricochet(Crab);
    ASSERT_TRUE(bullet);
    // The aim is 1 above the other crab's position. From (0, 5, 0) to (4, 1, 0) the way is (4, -4,
    // 0), so at speed 18 the velocity is about (12.7, -12.7, 0).
    const Vec3 way = glm::normalize(Other->Position() + Vec3(0, 1, 0) - bullet->Position());
    EXPECT_NEAR(glm::length(bullet->Get<RigidBody>()->Velocity() - 18.f * way), 0, 1e-4);
    EXPECT_EQ(Sent.back(), Message("dmgE", "crab7", -3.f, 2, 0, true)) << "The ricochet is named from its next hit on.";

    // With the second crab gone, the first has no neighbour of its kind. The bullets below get a
    // speed of 7, so that an unchanged velocity can be told from a new aim.
    Other->DestroyObject();
    Game.RunFrames();
    const Ref<ArrowBullet> alone = Ricochet(Crab, {0, 0, 7});
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->Get<RigidBody>()->Velocity(), Vec3(0, 0, 7)) << "With no other crab near, it flies on as it was.";
    const Ref<ArrowBullet> atBob = Ricochet(Bob->Get<Collider>(), {0, 0, 7});
    ASSERT_TRUE(atBob);
    EXPECT_EQ(atBob->Get<RigidBody>()->Velocity(), Vec3(0, 0, 7)) << "Ada is not its next target.";
}

TEST_F(Arrows, AHealingArrowHealsAFriendFromTheFriendsClient) {
    Game.LoadScene("Area 1");
    // The healing takes both this skill of the shooter's and a shot made with "arrow hoard". The
    // report names the shooter, and Ada sends it as the one who was hit.
    Receive("skillUp", "Bob", "cupids hoard");
    const Ref<ArrowBullet> arrow = Shoot("Arrow", Bob, "arrow hoard");
    Touch(arrow, Ada->Get<Collider>(), true);
    Game.RunFrames();
    EXPECT_EQ(Sent, (std::vector{Message("arHeal", "Bob")}));
    EXPECT_FALSE(arrow);
}

TEST_F(Arrows, ALandedArrowStaysAndABulletVanishesAlsoWhenItsShooterHasLeft) {
    const Ref<Collider> ground =
        Game.Make(R"(<Object name="ground" position="0 -5 0"><BoxCollider/></Object>)")->Get<Collider>();
    const Ref<ArrowBullet> arrow = Shoot("Arrow", Bob);
    const Ref<ArrowBullet> bowShot = Shoot("Bullet", Bob);
    // This shot and the one before use the same template; they differ in the weapon Bob held when
    // they were made.
    Bob->Get<PlayerStatsEquips>()->SetWeapon("toy gun");
    const Ref<ArrowBullet> orphan = Shoot("Bullet", Bob);
    // Bob holds the bow again before he leaves. The last bullet still vanishes, so its kind was
    // settled when it was shot and not by the weapon last seen in his hands.
    Bob->Get<PlayerStatsEquips>()->SetWeapon("toy bow");
    Bob->DestroyObject();
    Game.RunFrames();
    for (const Ref<ArrowBullet>& shot : {arrow, bowShot, orphan}) Touch(shot, ground, true);
    Game.RunFrames();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->Layer(), Layers::Index("Items"));
    // The layer must reach the children too, not just the arrow itself.
    EXPECT_EQ(arrow->TheObject()->Child("tip")->Layer(), Layers::Index("Items"));
    EXPECT_TRUE(bowShot) << "A shot whose maker has left lands as the kind of shot it was.";
    EXPECT_FALSE(orphan);
}

TEST_F(Arrows, ItsDrawingPointsTheWayItFlies) {
    // The drawing's up axis is its tip. For (-4, 3, 0) it should become (-0.8, 0.6, 0) after one
    // frame; the last velocity also leaves the xy plane.
    for (const Vec3 velocity : {Vec3(6, 0, 0), Vec3(-4, 3, 0), Vec3(2, -2, 5)}) {
        const Ref<ArrowBullet> arrow = Shoot("Arrow", Bob);
        arrow->Get<RigidBody>()->SetVelocity(velocity);
        Game.RunFrames();
        const Vec3 tip = arrow->TheObject()->Child("drawing")->Up();
        EXPECT_NEAR(glm::dot(tip, glm::normalize(velocity)), 1, 1e-4) << testing::PrintToString(velocity);
        arrow->DestroyObject();
    }
}

TEST_F(Arrows, ItIsInitialisedOnceAndBeforeItStarts) {
    const Ref<ArrowBullet> arrow = Shoot("Arrow", Bob);
    // The second call fails although it names another shooter, so a shot cannot change hands.
    EXPECT_THROW(arrow->Init(Ada->Get<PlayerStatsEquips>(), true, ""), AlreadyInitializedException);
    // Declared before the frame that starts the arrow without Init, since that is when the error
    // is logged.
    const ExpectedError never(
        "Init should be called immediately when creating this object.  Object name: Arrow(Clone).");
    Instantiate("Arrow");
    Game.RunFrames();
}

}  // namespace
}  // namespace vh::test
