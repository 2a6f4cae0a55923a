/*
 * Puts weapons, walkers and camera shakes to the props of the world and checks how they answer.
 * The shared fixture loads a stage with a camera and makes weapons that differ only in name, so
 * the name alone decides whether a prop reacts. Tests build props from markup, swing a weapon
 * through them, drop something on them or raise a hit directly, then run a counted number of steps
 * or wait for a condition. They judge the outcome by component state, by clones found by name, and
 * by handles that turn false once their object is destroyed.
 */
#include "core/destroy_along_with.h"
#include "core/shaker.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/test_game.h"
#include "world/objects/play_sound_effect_on_hit.h"
#include "world/props/palm_tree.h"
#include "world/props/squish_when_stood_on.h"
#include "world/props/tongue_tiki.h"
#include "world/props/tree_hit_detector.h"

namespace vh::test {
namespace {

/// A stage in front of a camera, and whatever a weapon may be.
struct Props : testing::Test {
    Props() {
        // Spawned effects live for one second, long enough to be counted a few steps after a hit.
        Game.AddContent(R"(<Bundle><Scene name="Props"/>
            <Object name="Test Clippings"><DestroyAfterTime TimeToDestroy="1"/></Object></Bundle>)");
        Game.LoadScene("Props");
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        Game.RunFrames(2);
    }
    /// Something of this name that floats far off until it is swung.
    Ref<Object> Weapon(std::string_view name) {
        // A kinematic body without gravity hangs at y 30, out of reach of the props, and moves
        // only when its position is set. As a trigger it overlaps things without pushing them
        // physically.
        const Ref<Object> weapon = Game.Make(fmt::format(R"(<Object name="{}" position="0 30 0">
              <SphereCollider IsTrigger="true" Radius="0.2"/><RigidBody UseGravity="false" IsKinematic="true"/>
            </Object>)",
                                                         name));
        weapon->SetName(std::string(name));
        Game.RunSteps(1);
        return weapon;
    }
    /// Swings it through a point and away again.
    void Swing(const Ref<Object>& weapon, Vec3 through) {
        weapon->SetPosition(through);
        // Two steps at the point let the contact be noticed, and two more after leaving let it
        // end, so that the next swing counts as a new hit.
        Game.RunSteps(2);
        weapon->SetPosition({0, 30, 0});
        Game.RunSteps(2);
    }

    TestGame Game;
};

TEST_F(Props, EachAnswersOnlyTheWeaponsItAccepts) {
    struct Case {
        const char* Name;
        // Bursts tells whether the tree's leaves speed up and one effect appears, Cut whether the
        // grass is destroyed.
        bool Bursts, Cut;
        // The pot's speed one step after the hit, 0 where the weapon does not move it.
        float Speed;
    };
    // The props judge a weapon separately: a bullet pushes the pot at speed 1 yet neither bursts
    // the tree nor cuts the grass, and an arrow does both but pushes at half the speed of a blade.
    for (const Case& each :
         {Case{"weapon1", true, true, 6}, Case{"weapon2", true, true, 6}, Case{"Arrow(Clone)", true, true, 3},
          Case{"whip target", true, true, 6}, Case{"Bullet(Clone)", false, false, 1}, Case{"stick", false, false, 0}}) {
        SCOPED_TRACE(each.Name);
        const auto tree = Game.Make(R"(<Object name="tree" position="-3 0 0"><SpriteRenderer Sprite="oak tree"/>
            <BoxCollider IsTrigger="true" Size="1 3 1"/><TreeHitDetector HitEffect_template="Test Clippings"/>
            <Object name="leaves"><ParticleSystem Loop="true" Rate="2"/></Object></Object>)");
        const auto grass = Game.Make(R"(<Object name="grass" position="0 0 0"><SpriteRenderer Sprite="flowers"/>
            <BoxCollider IsTrigger="true"/><CuttableObject CutEffect_template="Test Clippings"/></Object>)");
        const auto pot = Game.Make(R"(<Object name="pot" position="3 0 0"><SpriteRenderer Sprite="barrel"/>
            <BoxCollider/><RigidBody UseGravity="false"/><MoveWhenHitByWeapon/></Object>)");
        Game.RunFrames(2);
        const auto weapon = Weapon(each.Name);
        const auto leaves = tree->FindInChildren<ParticleSystem>();

        // The tree's collider reaches from x -3.5 to -2.5, so a weapon of radius 0.2 at -3.6
        // overlaps its left edge by 0.1.
        weapon->SetPosition({-3.6f, 0, 0});
        Game.RunSteps(2);
        EXPECT_EQ(leaves->Rate, each.Bursts ? 15 : 2);
        // This has to be counted before the grass is cut, because tree and grass spawn the same
        // effect.
        EXPECT_EQ(Object::FindAllNamed("Test Clippings(Clone)").size(), each.Bursts ? 1u : 0u);
        // With the two steps already run this makes fourteen, past the burst's eleven even if the
        // contact was noticed a step late. The weapon stays inside all the while, so staying does
        // not renew the burst.
        Game.RunSteps(12);
        EXPECT_EQ(leaves->Rate, 2) << "The burst lasts eleven steps.";

        Swing(weapon, {0, 0, 0});
        EXPECT_EQ(static_cast<bool>(grass), !each.Cut);

        // The weapon stands to the left of the pot at x 3, so a push away from it has a positive
        // x.
        weapon->SetPosition({2.5f, 0, 0});
        Game.RunSteps(1);
        EXPECT_NEAR(glm::length(pot->Get<RigidBody>()->Velocity()), each.Speed, 1e-4f);
        if (each.Speed > 0) EXPECT_GT(pot->Get<RigidBody>()->Velocity().x, 0) << "Away from the hitter.";

        // Later cases reuse these names, and leftover effects would spoil their counts. The grass
        // may already have been cut, hence the check before destroying.
        for (const auto& gone : {tree, grass, pot, weapon}) {
            if (gone) gone->DestroyObject();
        }
        for (const auto& clippings : Object::FindAllNamed("Test Clippings(Clone)")) clippings->DestroyObject();
        Game.RunFrames(1);
    }
}

TEST_F(Props, APalmDropsItsCoconutsInOrderAndOnlyAtMediumQualityAndUp) {
    const char* palm =
        R"(<Object name="palm"><SpriteRenderer Sprite="oak tree"/><BoxCollider IsTrigger="true" Size="1 3 1"/>
        <PalmTree Coconuts="@nut 1, @nut 2, @nut 3"/>
        <Object name="nut 1" position="0 2 0"><SphereCollider Radius="0.1"/><RigidBody IsKinematic="true"/></Object>
        <Object name="nut 2" position="0.3 2 0"><SphereCollider Radius="0.1"/><RigidBody IsKinematic="true"/></Object>
        <Object name="nut 3" position="-0.3 2 0"><SphereCollider Radius="0.1"/><RigidBody IsKinematic="true"/></Object>
      </Object>)";
    const auto tree = Game.Make(palm);
    Game.RunFrames(2);
    const auto sword = Weapon("weapon1");
    // Lists the nuts still hanging, which are those whose bodies are kinematic. Index 4 of "nut 1"
    // is its digit, so a full palm reads "123".
    auto hanging = [&] {
        std::string still;
        for (const char* nut : {"nut 1", "nut 2", "nut 3"}) {
            if (tree->Child(nut)->Get<RigidBody>()->IsKinematic) still += nut[4];
        }
        return still;
    };
    // Each swing frees one nut, in the order of the Coconuts list and not by distance from the
    // sword.
    for (const char* left : {"23", "3", ""}) {
        Swing(sword, tree->Position());
        EXPECT_EQ(hanging(), left);
    }
    Game.RunFrames(1);
    EXPECT_FALSE(tree->Get<PalmTree>()) << "The bare palm gives up.";

    // At level 1 the palm drops its component within two frames without being hit. The level is
    // set statically and not on this game, so the test puts it back to 4 afterwards.
    Rendering::SetQualityLevel(1);
    const auto low = Game.Make(palm);
    Game.RunFrames(2);
    EXPECT_FALSE(low->Get<PalmTree>());
    Rendering::SetQualityLevel(4);
}

TEST_F(Props, ACoconutSplitsIntoTwoHalvesThatFlyApartAndVanish) {
    Game.Make(R"(<Object name="ground" position="0 -1 0"><BoxCollider Size="20 1 20"/></Object>)");
    const auto nut = Game.Make(R"(<Object name="coconut" position="0 1 0"><SpriteRenderer Sprite="rock"/>
        <SphereCollider Radius="0.2"/><RigidBody/><Coconut CoconutSplit_texture="crate"/></Object>)");
    // The original becomes one half and a single clone the other, so one clone means two halves.
    // The wait of up to three seconds covers the fall to the ground.
    ASSERT_TRUE(Game.RunUntil([] { return Object::FindAllNamed("coconut(Clone)").size() == 1; }, 3));
    Game.RunFrames(1);
    const auto half = Object::Find("coconut(Clone)");
    for (const auto& each : {nut, half}) {
        EXPECT_FALSE(each->Get<Coconut>());
        EXPECT_EQ(each->Require<SpriteRenderer>()->Sprite->Name(), "crate");
        EXPECT_EQ(each->Require<DestroyAfterTime>()->TimeToDestroy, 18);
    }
    Game.RunSeconds(2);
    EXPECT_EQ(Object::FindAllNamed("coconut(Clone)").size(), 1u) << "The halves split no further.";
    // With the two seconds above this makes 18.5, just past the halves' lifetime of 18.
    Game.RunSeconds(16.5);
    EXPECT_FALSE(nut);
    EXPECT_FALSE(half);
}

/// A mushroom that gives under the first foot, two walkers, and the ground.
struct Squishing : Props {
    Squishing() {
        Game.Make(R"(<Object name="ground" position="0 -1 0"><BoxCollider Size="20 1 20"/></Object>)");
        Mushroom = Game.Make(R"(<Object name="mushroom" position="0 0 0">
            <BoxCollider Size="1 0.5 1" Center="0 0.25 0"/><SquishWhenStoodOn/></Object>)");
        for (const char* name : {"Ada", "Bob"}) {
            // The list holds 0 and then 1 walkers here, which gives x -0.15 and 0.15, both well
            // within the mushroom's half width of 0.5. Frozen rotation keeps the capsules upright.
            Walkers.push_back(Game.Make(fmt::format(R"(<Object name="{}" position="{} 0 3">
                <CapsuleCollider Radius="0.2" Height="1"/><RigidBody FrozenRotation="xyz"/></Object>)",
                                                    name, Walkers.size() * 0.3f - 0.15f)));
        }
        Game.RunSteps(20);
    }
    void StepOn(const Ref<Object>& walker) {
        // The walker's lower end starts at 1.2 - 0.5 = 0.7, a little above the mushroom's top at
        // 0.5, so it falls onto it within the time run below. Keeping its own x leaves room for
        // the other walker.
        walker->SetPosition({walker->Position().x, 1.2f, 0});
        Game.RunSeconds(0.6);
    }
    void StepOff(const Ref<Object>& walker) {
        walker->SetPosition({walker->Position().x, 0.6f, 4});
        Game.RunSeconds(0.3);
    }
    // Squashing shows as a vertical scale below 1; at rest the scale is 1.
    bool IsSquashed() const { return Mushroom->Scale().y < 1; }

    Ref<Object> Mushroom;
    std::vector<Ref<Object>> Walkers;
};

TEST_F(Squishing, GivesUnderTheFirstOnlyAndRisesWhenThatOneLeaves) {
    StepOn(Walkers[0]);
    ASSERT_TRUE(IsSquashed());
    EXPECT_NEAR(Mushroom->Position().y, -0.08f, 1e-4f);
    StepOn(Walkers[1]);
    // The second walker is not recorded while the first is on top, which is why the first one's
    // leaving is enough to raise the mushroom.
    EXPECT_EQ(Mushroom->Get<SquishWhenStoodOn>()->ObjectsOnTop.size(), 1u);
    StepOff(Walkers[0]);
    EXPECT_FALSE(IsSquashed()) << "Even though the second still stands on it.";
    EXPECT_NEAR(Mushroom->Position().y, 0, 1e-4f);
}

TEST_F(Squishing, RisesWhenTheOneOnItIsDestroyed) {
    StepOn(Walkers[0]);
    ASSERT_TRUE(IsSquashed());
    // The walker never steps off, so the mushroom has to notice by itself that the one it recorded
    // is gone.
    Walkers[0]->DestroyObject();
    Game.RunSteps(3);
    EXPECT_FALSE(IsSquashed());
    EXPECT_NEAR(Mushroom->Position().y, 0, 1e-4f);
    StepOn(Walkers[1]);
    EXPECT_TRUE(IsSquashed()) << "And gives under the next.";
}

TEST_F(Props, ATongueRunsOnceAtATimeAndCarriesWhoeverStandsOnIt) {
    // The tongue is turned 90 degrees about x, so its length, the sprite's Size.y, lies along z.
    // Growing therefore carries a rider along z, toward the camera at z -8.
    const auto tiki = Game.Make(R"(<Object name="tiki"><SpriteRenderer Sprite="rock"/><PlaySoundEffectOnHit/>
        <AudioSource/><TongueTiki HeadTop="@head" Tongue="@tongue"/>
        <Object name="head" position="0 1 0"/>
        <Object name="tongue" position="0 0.5 0" rotation="90 0 0">
          <SpriteRenderer Sprite="crate" Size="0.6 2"/><BoxCollider Size="0.6 2 0.1"/>
        </Object></Object>)");
    const auto rider = Game.Make(R"(<Object name="rider" position="0 0.8 -0.5">
        <CapsuleCollider Radius="0.2" Height="0.6"/><RigidBody UseGravity="false" IsKinematic="true"/></Object>)");
    Game.RunFrames(2);
    const auto head = tiki->Require<TongueTiki>();
    const auto tongue = tiki->Child("tongue");
    EXPECT_FALSE(tongue->IsActiveSelf());
    EXPECT_EQ(head->TongueFullLength, 2);

    const auto hits = tiki->Require<PlaySoundEffectOnHit>();
    hits->HitDispatcher.Raise({}, true, false);
    // The second hit comes while the first run is under way and must not start another.
    hits->HitDispatcher.Raise({}, true, false);
    Game.RunSeconds(0.25);
    // The head opens by rising 0.3 from its local height of 1.
    EXPECT_NEAR(tiki->Child("head")->LocalPosition().y, 1.3f, 1e-3f);
    ASSERT_TRUE(tongue->IsActiveSelf());
    const float startZ = rider->Position().z;
    ASSERT_TRUE(Game.RunUntil([&] { return tongue->Require<SpriteRenderer>()->Size().y >= 2; }, 2));
    const float carried = rider->Position().z - startZ;
    EXPECT_LT(carried, -0.5f) << "Carried toward the viewer while it grows.";
    // Rounding to the nearest multiple of 0.2 must leave the distance as it is: -0.8 is four whole
    // steps and passes, while -0.9 would not.
    EXPECT_NEAR(std::round(carried / 0.2f) * 0.2f, carried, 1e-3f) << "In steps of 0.2.";

    // One who jumps on while it is out is drawn back toward the head as it shrinks.
    rider->SetPosition({0, 0.8f, -1.5f});
    // This hit comes while the tongue is out, and the tongue must still shrink and close
    // afterwards.
    hits->HitDispatcher.Raise({}, true, false);
    ASSERT_TRUE(Game.RunUntil([&] { return tongue->Require<SpriteRenderer>()->Size().y < 1.9f; }, 4));
    EXPECT_GT(rider->Position().z, -1.5f);
    ASSERT_TRUE(Game.RunUntil([&] { return !head->HeadOpen; }, 3));
    EXPECT_FALSE(tongue->IsActiveSelf());
    EXPECT_NEAR(tiki->Child("head")->LocalPosition().y, 1, 1e-3f);
    // From -1.5 the rider has been drawn back by more than 1.2.
    EXPECT_GT(rider->Position().z, -0.3f);
}

TEST_F(Props, AMowerSpewsGrassExactlyWhileItsMotorRuns) {
    const auto mower = Game.Make(R"(<Object name="mower"><SpriteRenderer Sprite="crate"/><BoxCollider IsTrigger="true"/>
        <AudioSource PlayAtOnce="false"/><LawnMower LawnMower_sound="mower motor"/>
        <Object name="grass"><ParticleSystem Loop="true" Rate="30" EmissionEnabled="false"/></Object></Object>)");
    Game.RunFrames(2);
    const auto grass = mower->FindInChildren<ParticleSystem>();
    const auto motor = mower->Get<AudioSource>();
    const auto bullet = Weapon("Bullet(Clone)");
    Swing(bullet, mower->Position());
    EXPECT_FALSE(motor->IsPlaying()) << "A bullet does not start it.";
    const auto sword = Weapon("weapon1");
    Swing(sword, mower->Position());
    ASSERT_TRUE(motor->IsPlaying());
    EXPECT_TRUE(grass->EmissionEnabled);
    EXPECT_TRUE(mower->Get<Shaker>());
    ASSERT_TRUE(Game.RunUntil([&] { return !motor->IsPlaying(); }, 5));
    // The emission may follow the motor's stop by a step, so it is read one step later.
    Game.RunSteps(1);
    EXPECT_FALSE(grass->EmissionEnabled);
}

TEST_F(Props, ACameraShakeRocksEveryWobblingProp) {
    const auto camera = Object::Find("camera");
    camera->SetTag("MainCamera");
    std::vector<Ref<Object>> pots;
    // The pots are expected to spin to differing sides, so there are twelve of them to show both.
    // They stand two apart, and without angular drag the spin is not damped before it is read.
    for (int i = 0; i < 12; ++i) {
        pots.push_back(Game.Make(fmt::format(R"(<Object name="pot {}" position="{} 0 0"><BoxCollider/>
            <RigidBody UseGravity="false" AngularDrag="0"/><WobbleWhenScreenShake/></Object>)",
                                             i, i * 2)));
    }
    Game.RunFrames(2);
    // This shake is far stronger than the camera's below, so a pot that stays still shows that the
    // shaken object matters and not the magnitude.
    Shaker::StartShake(pots[0], 5, 0.5f);
    Game.RunSteps(1);
    EXPECT_EQ(pots[0]->Get<RigidBody>()->AngularVelocity(), Vec3(0)) << "Only the camera's shake counts.";
    Shaker::StartShake(camera, 5, 0.04f);
    Game.RunSteps(1);
    int left = 0;
    for (const auto& pot : pots) {
        const Vec3 spin = pot->Get<RigidBody>()->AngularVelocity();
        EXPECT_EQ(spin.x, 0);
        EXPECT_NE(spin.z, 0);
        // The comparison adds 0 or 1, so this counts the pots with a negative z spin; it must end
        // between 1 and 11.
        left += spin.z < 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 12);
}

}  // namespace
}  // namespace vh::test
