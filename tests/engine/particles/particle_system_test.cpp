/*
 * Builds particle systems from markup, lets game time pass and checks how many particles live,
 * where they are, and when the effect ends. Make puts the system on an object called effect, with
 * optional child objects, and hands back the component; the tests then set its fields directly and
 * advance the shared Game by seconds or frames.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/collider.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

struct ParticleSystemTest : testing::Test {
    Ref<ParticleSystem> Make(const std::string& fields, const std::string& children = "") {
        return Game.Make("<Object name='effect'><ParticleSystem " + fields + "/>" + children + "</Object>")
            ->Get<ParticleSystem>();
    }

    TestGame Game;
};

TEST_F(ParticleSystemTest, EmitsAsManyAsItsFieldsSay) {
    // With a loop of one second, 2.5 seconds hold three bursts, 3 * 7 = 21. A rate of 0.9 gives
    // 2.25 births and so 2 particles, which needs the fraction carried from loop to loop. Prewarm
    // begins with the steady state: one birth a second for 9 seconds of life.
    const std::pair<const char*, int> afterTwoAndAHalfSeconds[] = {
        {"Burst='7'", 7},
        {"Burst='7' Loop='true'", 21},
        {"Burst='7' Delay='3'", 0},
        {"Burst='7' PlayOnStart='false'", 0},
        {"Rate='10.5'", 10},
        {"Rate='0.9' Loop='true'", 2},
        {"Rate='1e30' Loop='true' MaxParticles='12'", 12},
        {"Rate='10' Burst='7' EmissionEnabled='false'", 0},
        {"Rate='1' Loop='true' Prewarm='true'", 9},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        // The lifetime outlasts the 2.5 seconds, so nothing born during the run has died when the
        // count is taken.
        const auto system = Make(std::string(fields) + " Lifetime='9'");
        Game.RunSeconds(2.5);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, DiesOutAfterItsLoopAndThatOfItsChildrenEnd) {
    const auto ice = Make("Loop='true' Rate='10' DestroyWhenDone='true'",
                          "<Object name='mist'><ParticleSystem Burst='1' Lifetime='6'/></Object>");
    Game.RunSeconds(0.5);
    ice->Loop = false;
    Game.RunSeconds(1);
    EXPECT_FALSE(ice->IsEmitting());
    // Setting the field is enough to start emission again; Play is not called.
    ice->Loop = true;
    Game.RunSeconds(1.5);
    EXPECT_GT(ice->ParticleCount(), 8);
    ice->Stop();
    Game.RunSeconds(2.5);
    // This is 5.5 seconds in: the child's particle, born at the start with 6 seconds to live,
    // still holds the whole object back. At 6.5 it is gone, and the Ref turns false with the
    // object.
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->ParticleCount(), 0);
    Game.RunSeconds(1);
    EXPECT_FALSE(ice);
}

TEST_F(ParticleSystemTest, FollowsTheTransformAtBirthAndOnlyLocalParticlesAfterwards) {
    for (const bool local : {false, true}) {
        const auto flame = Make("Burst='1' Radius='0' Direction='0 0 1' Speed='3' Lifetime='9'");
        flame->Local = local;
        flame->SetScale(2);
        flame->SetLocalAngles({0, 90, 0});
        // The first frame gives birth and sixty more move the particle: speed 3 times scale 2
        // makes 6 units, along world x because of the turn by 90 degrees.
        Game.RunFrames(61);
        flame->Move({0, 5, 0});
        EXPECT_NEAR(Distance(flame->ParticlePositions().at(0), {6, local ? 5 : 0, 0}), 0, 1e-3) << local;
    }
}

TEST_F(ParticleSystemTest, SubEmitterBurstsWhereAParticleDies) {
    const auto drip =
        Make("PlayOnStart='false' Burst='1' Radius='0' Direction='0 -1 0' Speed='2' SubEmitter='@puddle'",
             "<Object name='puddle'><ParticleSystem PlayOnStart='false' Burst='1' Radius='0' Speed='0'/></Object>");
    const auto puddle = drip->Child(0)->Get<ParticleSystem>();
    drip->Play();
    Game.RunSeconds(0.5);
    EXPECT_EQ(puddle->ParticleCount(), 0);
    Game.RunSeconds(1);
    ASSERT_EQ(puddle->ParticleCount(), 1);
    // Falling at 2 a second for one second of life ends at -2; the tolerance is about one and a
    // half frames of travel.
    EXPECT_NEAR(puddle->ParticlePositions()[0].y, -2, 0.05);
}

TEST_F(ParticleSystemTest, OrbsAreUsedUpByTheirTargets) {
    const auto orbs = Make("Local='true' Shape='Ring' Radius='2' Burst='4' Speed='0' Orbit='90' Lifetime='99'");
    const auto foe = Game.Make("<Object name='foe' position='1.4 0 1.4'><SphereCollider Radius='0.2'/></Object>");
    // A null among the targets must be passed over. Two seconds at 90 degrees each are half a
    // turn, which brings two of the four orbs to the foe.
    orbs->Targets = {nullptr, foe->Get<Collider>()};
    std::vector<Vec3> hits;
    orbs->HitDispatcher.Add(TheRun(),
                            [&](const auto& places) { hits.insert(hits.end(), places.begin(), places.end()); });
    Game.RunSeconds(2);
    EXPECT_EQ(orbs->ParticleCount(), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_LT(Distance(hits[1], foe->Position()), 0.31f);
}

}  // namespace
}  // namespace vh::test
