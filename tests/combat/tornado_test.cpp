/*
 * Casts tornadoes and snakes from the whips of Ada, who plays at this client, and of Bob and Cid,
 * who play elsewhere, and checks their growth, their targets, their reports and their end. Skills
 * are learned before a cast, because size, number and extra effects follow from the levels.
 * Tornadoes act by themselves as the game runs, while most snake bites are contacts made by hand
 * through Bite. Who owns the wind or the snake decides what this client reports: Ada's hits on
 * enemies, and Bob's on Ada.
 */
#include "combat/tornado/tornado.h"

#include "combat/tornado/snake.h"
#include "combat/whip_fixture.h"
#include "core/init_convention.h"
#include "core/stats/all_skills.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "player/social/player_other_data.h"

namespace vh::test {
namespace {

struct Winds : WhipFixture {
    Ref<Tornado> Cast(const Ref<Object>& caster) {
        // Cast already initializes the tornado for its caster. Init may run only once, so a second
        // call on the result throws.
        const Ref<Tornado> made = Instantiate("Tornado", Placement(caster->Position()))->Require<Tornado>();
        made->Init(caster->Get<PlayerSpecialSkills>());
        return made;
    }
    // The tests take back() as the snake cast last, so they rely on the objects being found in the
    // order in which they were made.
    std::vector<Ref<Snake>> Snakes() const { return Object::FindAllOfType<Snake>(); }
    static void Bite(Component& snake, const Ref<Collider>& other) {
        snake.OnContactEnter({snake.Get<Collider>(), other});
    }
};

TEST_F(Winds, TheTornadoGrowsWithItsSkills) {
    struct Case {
        int Tornado, Evil;
        float Scale;
    };
    // Whole tens of levels widen it first; then it grows by a twelfth a level and by one for sixteen of evil.
    const Case cases[] = {{9, 0, 1.75f}, {10, 0, 2 * (10.f / 12 + 1)}, {12, 16, 6}, {5, 5, 5.f / 12 + 1}};
    for (const Case& c : cases) {
        // A new Cid for each case starts without levels, and he is destroyed at the end so that
        // the next one does not share his name. The whip comes first because a tornado does not
        // outlast its caster's whip.
        const Ref<Object> caster = Game.Make(R"(<Object name="Cid" extends="Remote Player"/>)");
        caster->Get<PlayerStatsEquips>()->SetWeapon("vine whip");
        Game.RunFrames();
        Learn(caster, "tornado", c.Tornado);
        Learn(caster, "evil nado", c.Evil);
        const Ref<Tornado> tornado = Cast(caster);
        EXPECT_FLOAT_EQ(tornado->Scale().x, c.Scale) << c.Tornado << ", " << c.Evil;
        // Radius stays the same in all the cases; only the scale grows.
        EXPECT_FLOAT_EQ(tornado->Radius, 1.6f);
        EXPECT_FALSE(tornado->CasterService) << "Cid plays elsewhere.";
        Game.RunFrames();
        EXPECT_EQ(static_cast<bool>(tornado->LifeSuckerPortal), c.Evil > 0) << "The portal is evil's: " << c.Evil;
        caster->DestroyObject();
        tornado->DestroyObject();
        Game.RunFrames();
    }
    EXPECT_THROW(Cast(Ada)->Init(Ada->Get<PlayerSpecialSkills>()), AlreadyInitializedException);
}

TEST_F(Winds, ItPullsInWhatItMayHurtAndHurtsItEveryHalfSecond) {
    Learn(Ada, "tornado");
    Bob->SetPosition({20, 0, 0});
    const Ref<Tornado> adas = Cast(Ada);
    const Ref<Tornado> bobs = Cast(Bob);
    // Bob himself stands twenty units off, and only his tornado is brought to Ada, so what hurts
    // her is the wind and not its caster.
    bobs->SetPosition(Ada->Position() + Vec3(-0.6f, 0, 0));
    // The pull shows as velocity, so the crab needs a body. It is placed at positive z from the
    // middle, which makes a pull inward negative.
    const Ref<RigidBody> crab = Crab->TheObject()->Add<RigidBody>();
    crab->UseGravity = false;
    Crab->SetPosition(adas->Position() + Vec3(0, 0.8f, 1.1f));
    Ada->Add<RigidBody>()->UseGravity = false;
    Game.RunSteps(55);
    EXPECT_LT(crab->Velocity().z, 0) << "Pulled toward the middle.";
    const std::vector<Message> onCrab = SentOfType("dmgE"), onAda = SentOfType("dmgP");
    ASSERT_EQ(onCrab.size(), 2u) << "Once in each cycle of just over half a second: " << testing::PrintToString(Sent);
    ASSERT_EQ(onAda.size(), 2u) << "Bob's tornado, reported by Ada's client.";
    // The pull depends on the physics, so it is read from the message and put back into the
    // expected one; the comparison then covers the other values. It starts at index 1 after the
    // enemy's id, and at index 2 on a player, after the attacker's name and a bool.
    const Vec3 pulled = onCrab[0].GetVec3(1);
    EXPECT_EQ(onCrab[0], Message("dmgE", "crab7", pulled, true, "tornado", false));
    const Vec3 dragged = onAda[0].GetVec3(2);
    EXPECT_EQ(onAda[0], Message("dmgP", "Bob", false, dragged, "Player", true, "tornado", false));

    Game.LoadScene("Area 1");
    // Drops the hits from the fighting area, which would otherwise fail the check for the village.
    Sent.clear();
    Game.RunSteps(30);
    EXPECT_TRUE(SentOfType("dmgP").empty()) << "Players are not hurt in the village.";
}

TEST_F(Winds, ItEndsWithTheWhipAndStopsActingWithItsCaster) {
    Learn(Ada, "tornado");
    Learn(Bob, "tornado");
    Learn(Bob, "air bursts");
    Bob->SetPosition({6, 0, 0});
    const Ref<Tornado> adas = Cast(Ada);
    const Ref<Tornado> bobs = Cast(Bob);
    // Keeps hold of the object apart from its behaviour, because the two end at different times:
    // the behaviour goes with Bob, the object stays until its own time is up.
    const Ref<Object> wind = bobs->TheObject();
    Ada->Get<PlayerStatsEquips>()->SetWeapon("wooden sword");
    Game.RunFrames();
    EXPECT_FALSE(adas) << "A sword makes no wind.";

    Bob->DestroyObject();
    Game.RunFrames();
    EXPECT_FALSE(bobs) << "The wind's behaviour went with Bob.";
    ASSERT_TRUE(wind) << "Its look stays until the template ends it.";
    // A gust lives two seconds; the gusts come more often than that while the tornado blows.
    Game.RunSeconds(2.1);
    EXPECT_TRUE(Object::FindAllNamed("Air Burst(Clone)").empty()) << "No gust since.";
    Game.RunSeconds(15);
    EXPECT_FALSE(wind);
}

TEST_F(Winds, AirBurstsComeAtOnceAndThenAtTheirRate) {
    Learn(Ada, "tornado");
    Learn(Ada, "air bursts", 5);
    // 75 and 7 a level: 110 a minute, one every 0.545 seconds. Away from the crab, which they would burst on.
    Ada->SetPosition({6, 0, 0});
    Cast(Ada);
    const auto gusts = [] { return Object::FindAllNamed("Air Burst(Clone)"); };
    // Gusts come at 0, 0.545 and 1.09 seconds. That makes one after the first frames, still one
    // after half a second, and three after 1.1 seconds. A gust lives two seconds, so none has gone
    // by then.
    Game.RunFrames();
    ASSERT_EQ(gusts().size(), 1u);
    EXPECT_GT(gusts()[0]->Get<RigidBody>()->Velocity().y, 5);
    Game.RunSeconds(0.5);
    EXPECT_EQ(gusts().size(), 1u);
    Game.RunSeconds(0.6);
    EXPECT_EQ(gusts().size(), 3u);
}

TEST_F(Winds, SnakesRiseInAColumnAndOnlyTheirOwnClientCountsBitesOnEnemies) {
    Learn(Ada, "snakes", 2);
    Learn(Ada, "venom snakes");
    Ada->SetPosition({3, 0, 1});
    WhipOf(Ada).CastSnakes(TemplateReference<Snake>("Snake"));
    const std::vector<Ref<Snake>> adas = Snakes();
    ASSERT_EQ(adas.size(), 3u) << "The first value, 1 and 1 a level.";
    for (std::size_t i = 0; i < adas.size(); ++i) {
        // The column starts one unit above Ada and rises by a third for each snake: 1, 1.33 and
        // 1.67.
        EXPECT_NEAR(adas[i]->Position().y, 1 + static_cast<float>(i) / 3, 1e-5f);
        EXPECT_TRUE(adas[i]->IsPlayer1Snake);
    }
    // One bite sends two messages in this order: the damage, and then the poison that comes from
    // the venom skill.
    Bite(*adas[0], Crab);
    EXPECT_EQ(Sent, (std::vector{Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "snakes", true),
                                 Message("skillPoisE", "crab7", "venom snakes")}));
    Bite(*adas[0], Crab);
    Game.RunFrames();
    EXPECT_FALSE(adas[0]) << "Two bites and it is gone.";

    Learn(Bob, "snakes");
    WhipOf(Bob).CastSnakes(TemplateReference<Snake>("Snake"));
    const Ref<Snake> bobs = Snakes().back();
    EXPECT_FALSE(bobs->IsPlayer1Snake);
    Sent.clear();
    // Three bites are one more than ended Ada's snake, yet this one lives and nothing is sent,
    // because its bites on enemies belong to another client.
    for (int i = 0; i < 3; ++i) Bite(*bobs, Crab);
    Game.RunFrames();
    EXPECT_TRUE(bobs) << "Bites on enemies are counted on Bob's client.";
    EXPECT_TRUE(Sent.empty());

    Ada->Get<PlayerStatsEquips>()->SetWeapon("wooden sword");
    Game.RunFrames();
    for (const Ref<Snake>& snake : adas) EXPECT_FALSE(snake) << "Her snakes go with her whip.";
    Bob->DestroyObject();
    Game.RunFrames();
    EXPECT_FALSE(bobs) << "His go with him.";
}

TEST_F(Winds, AnotherPlayersSnakeBitesHereOnlyWhereAFightAllowsIt) {
    Learn(Bob, "snakes", 4);
    Learn(Bob, "venom snakes", 2);
    // Ada's velocity is what the damage report carries as 1, 0, 2.
    const Ref<RigidBody> body = Ada->Add<RigidBody>();
    body->UseGravity = false;
    body->SetVelocity({1, 0, 2});
    struct Case {
        const char* What;
        std::string AdasGuild;
        std::int32_t AdasHealth;
        bool Bites;
    };
    // Guild and health are set anew for each case, so the dead case does not leak into the next.
    // Bob is an Owl: sharing his guild protects Ada, while having none does not.
    const Case cases[] = {
        {"a fight", "", 10, true},
        {"a guild mate", "Owls", 10, false},
        {"the dead", "", 0, false},
        {"another guild", "Larks", 10, true},
    };
    Bob->Get<PlayerOtherData>()->SetGuild("Owls");
    for (const Case& c : cases) {
        Ada->Get<PlayerOtherData>()->SetGuild(c.AdasGuild);
        Ada->Get<PlayerStatsEquips>()->SetHealth(c.AdasHealth);
        // Fresh snakes for each case, so that bites from an earlier one do not use them up.
        WhipOf(Bob).CastSnakes(TemplateReference<Snake>("Snake"));
        Sent.clear();
        Bite(*Snakes().back(), Ada->Get<Collider>());
        // The same snake also touches its own creator, which must add nothing to the list.
        Bite(*Snakes().back(), Bob->Get<Collider>());
        // The type matters as much as the value: a message compares by what it carries, and this
        // poison travels as an unsigned short. With two levels it is 2 + 2 * 2 = 6.
        const std::uint16_t venom = 2 + 2 * 2;
        const std::vector<Message> bite{Message("dmgP", "Bob", false, 1.f, 0.f, 2.f, "Player", true, "snakes", true),
                                        Message("pPois", venom)};
        EXPECT_EQ(Sent, c.Bites ? bite : std::vector<Message>{}) << c.What;
    }
}

TEST_F(Winds, ASnakeMakesForTheNearestFoeAndKeepsOnWhenThereIsNone) {
    Learn(Bob, "snakes");
    Bob->SetPosition({10, 0, 0});
    Ada->SetPosition({4, 0, 0});
    // The box is one unit high around -0.5, so its top lies at y = 0, where the players stand.
    Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="60 1 60"/></Object>)");
    WhipOf(Bob).CastSnakes(TemplateReference<Snake>("Snake"));
    const Ref<SnakeAIPresser> snake = Snakes().back()->Require<SnakeAIPresser>();
    // Gives the snake time to choose a target and turn to it. Ada is at 4 and Bob at 10, so the
    // way to her is toward negative x.
    Game.RunSeconds(0.6);
    EXPECT_EQ(snake->NearestTarget(), Ada) << "Never its own creator.";
    EXPECT_EQ(snake->MovementValue().x, -1);
    Ada->Get<PlayerStatsEquips>()->SetHealth(0);
    EXPECT_FALSE(snake->NearestTarget()) << "Nor the dead.";
    // With no target left, the last direction must survive another 0.6 seconds instead of falling
    // back to zero.
    Game.RunSeconds(0.6);
    EXPECT_EQ(snake->MovementValue().x, -1) << "It keeps its way.";

    Game.LoadScene("Area 1");
    const Ref<Object> crab = Game.Make(R"(<Object name="crab8" tag="Enemy" position="20 0 0"><BoxCollider/></Object>)");
    WhipOf(Bob).CastSnakes(TemplateReference<Snake>("Snake"));
    EXPECT_EQ(Snakes().back()->Require<SnakeAIPresser>()->NearestTarget(), crab) << "In peace it hunts enemies.";
}

}  // namespace
}  // namespace vh::test
