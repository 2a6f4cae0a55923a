/*
 * Drives the enemies' input pressers through small scenes and checks which direction and buttons
 * they press, then checks how an enemy's animator answers damage and attacks. The pressers decide
 * by a step count kept in a BasicCounter beside them, so many tests set that counter just below
 * the count they want and run one step. Movement is read from MovementValue, while button presses
 * are collected by Buttons from the presser's dispatchers. A player needs health above zero to be
 * a target, which is why the tests set it by hand.
 */
#include "backend/message.h"
#include "core/counters.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "enemies/bosses/xantis.h"
#include "enemies/display/enemy_animator_basic.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/input/cionic_organism_ai_presser.h"
#include "enemies/input/colossal_ai_presser.h"
#include "enemies/input/crab_ai_presser.h"
#include "enemies/input/logon_ai_presser.h"
#include "enemies/input/mandrake_ai_presser.h"
#include "enemies/input/npc_patrol_presser.h"
#include "enemies/input/scorpee_ai_presser.h"
#include "enemies/input/xantis_ai_presser.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/drops/item_drop.h"
#include "world/objects/damageable_object.h"

namespace vh::test {
namespace {

/// What a presser pressed, in order: "attack", "special1" and so on, with "+" for down and "-" for up.
struct Buttons {
    // The handlers keep a pointer to this object, so it must stay where it was made for as long as
    // the presser can press. It has to be made before the step under test, because earlier presses
    // are not recorded.
    explicit Buttons(InputPresser& presser) {
        presser.AttackChangedDispatcher.Add(TheRun(),
                                            [this](bool down) { Seen.push_back(down ? "+attack" : "-attack"); });
        presser.Special1ChangedDispatcher.Add(TheRun(), [this](bool down) { Seen.push_back(down ? "+1" : "-1"); });
        // Special2 is not recorded here; the test that needs it adds a handler of its own.
        presser.Special3ChangedDispatcher.Add(TheRun(), [this](bool down) { Seen.push_back(down ? "+3" : "-3"); });
    }
    std::vector<std::string> Seen;
};

TEST(AIPresser, PressesTowardsAndAwayAxisByAxisAndReleasesTheButtonItPressed) {
    TestGame game;
    const Ref<Object> body = game.Make(R"(<Object name="crab" position="1 0 1">
        <BasicCounter/><CrabAIPresser/><BoxCollider/></Object>)");
    const Ref<CrabAIPresser> presser = body->Get<CrabAIPresser>();
    // From (1, 0, 1) the target is level on x and 4 ahead on z. An axis that is level still
    // presses -1, so the result is never 0 on x here.
    presser->PressDirValuesTowardsTarget({1, 0, 5});
    EXPECT_EQ(presser->MovementValue(), Vec2(-1, 1)) << "Level on x presses -1.";
    // The target is now behind on x and ahead on z, so going away from it gives 1 on x and -1 on
    // z.
    presser->PressDirValuesAwayFromTarget({0, 0, 5});
    EXPECT_EQ(presser->MovementValue(), Vec2(1, -1));

    Buttons buttons(*presser);
    // The press is raised within the call and the release comes 0.1 seconds later, so only "+3"
    // has been seen before the game runs on.
    presser->PressAndReleaseSpecial3(0.1f);
    EXPECT_EQ(buttons.Seen, std::vector<std::string>{"+3"});
    game.RunSeconds(0.2);
    EXPECT_EQ(buttons.Seen, (std::vector<std::string>{"+3", "-3"}));
}

TEST(AIPresser, AWanderingCrabGoesRoundItsSquareAndStartsAgainAboveFourPhases) {
    TestGame game;
    const Ref<Object> body = game.Make(R"(<Object name="crab"><BasicCounter/><CrabAIPresser/><BoxCollider/></Object>)");
    game.RunSteps(1);
    const Ref<BasicCounter> counter = body->Get<BasicCounter>();
    const Ref<CrabAIPresser> presser = body->Get<CrabAIPresser>();
    // The step itself raises the counter by one, so it is set to one less than the count the crab
    // should think at.
    const auto thinkAt = [&](std::int16_t count) {
        counter->Counter = static_cast<std::int16_t>(count - 1);
        game.RunSteps(1);
        return presser->MovementValue();
    };
    // The four sides of the square are 88 counts apart: 88, 176, 264 and 352.
    EXPECT_EQ(thinkAt(88), Vec2(1, 0));
    EXPECT_EQ(thinkAt(176), Vec2(0, -1));
    EXPECT_EQ(thinkAt(264), Vec2(-1, 0));
    EXPECT_EQ(thinkAt(352), Vec2(0, 1));
    // 374 lies beyond the fourth side at 4 x 88 = 352. The crab keeps its direction there, and the
    // counter goes back to the start.
    EXPECT_EQ(thinkAt(374), Vec2(0, 1)) << "The last direction stays.";
    EXPECT_LE(counter->Counter, 1) << "The counter starts again.";
    // 450 is 10 x 45 and no multiple of 88, so it meets the stop without also being a turn.
    EXPECT_EQ(thinkAt(450), Vec2(0, 0)) << "Every 45 steps it stops.";
}

TEST(AIPresser, AScorpeePressesItsSpecialOnEveryFiftiethStepInReach) {
    TestGame game;
    const Ref<Object> player = game.Make(R"(<Object name="Ada" position="2 0 0"><PlayerStatsEquips/></Object>)");
    player->Get<PlayerStatsEquips>()->SetHealth(5);
    const Ref<Object> body = game.Make(R"(<Object name="scorpee"><BasicCounter/><ScorpeeAIPresser/></Object>)");
    game.RunSteps(1);
    Buttons buttons(*body->Get<ScorpeeAIPresser>());
    const Ref<BasicCounter> counter = body->Get<BasicCounter>();
    // 50 brings the special and 60 the ordinary attack. Only two steps are run, too few for a
    // timed release, so no "-" entries are expected.
    for (const std::int16_t step : {50, 60}) {
        counter->Counter = static_cast<std::int16_t>(step - 1);
        game.RunSteps(1);
    }
    EXPECT_EQ(buttons.Seen, (std::vector<std::string>{"+1", "+attack"}));
}

TEST(AIPresser, AXantisClosesInWithTheSwordAndKeepsAwayWithTheBowAsTheRoomSwitchesIt) {
    TestGame game;
    game.Make(R"(<Object name="camera"><Camera/><Main/></Object>)");
    ASSERT_TRUE(game.RunUntil(Main::RequiredAssetsLoaded));
    // Both sprites must exist, or the comparison at the end could pass by matching one null with
    // another.
    ASSERT_TRUE(Main::GetEquipSprite(Xantis::SWORD_NAME) && Main::GetEquipSprite(Xantis::BOW_NAME));
    const Ref<Object> player = game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/></Object>)");
    player->Get<PlayerStatsEquips>()->SetHealth(5);
    // The weapon refers to the child named "hand", whose sprite is checked after the last switch.
    const Ref<Object> body = game.Make(R"(<Object name="xantis1"><BasicCounter/><Xantis Weapon="@hand"/>
        <XantisAIPresser/><Object name="hand"><SpriteRenderer/></Object></Object>)");
    game.RunSteps(1);
    const Ref<XantisAIPresser> presser = body->Get<XantisAIPresser>();
    const Ref<BasicCounter> counter = body->Get<BasicCounter>();
    // One row holds the weapon, the distance to the player and what a single step should then
    // give. The sword strikes at 1 and closes in at 2; the bow backs off at 2 and stands to shoot
    // at 4.
    struct Case {
        bool Sword;
        float Distance;
        Vec2 Movement;
        std::vector<std::string> Pressed;
    };
    const Case cases[] = {
        {true, 1.0f, {0, 0}, {"+1"}},
        {true, 2.0f, {1, 1}, {}},
        {false, 2.0f, {-1, -1}, {}},
        {false, 4.0f, {0, 0}, {"+attack"}},
    };
    Buttons buttons(*presser);
    for (const Case& each : cases) {
        // The switch arrives as a network message addressed by the object's name, so the name must
        // match the one in the scene.
        NetworkService::PrimaryService()->Dispatch(Message("xantisWeap", "xantis1", each.Sword));
        EXPECT_EQ(body->Get<Xantis>()->UsingSword(), each.Sword);
        // The factors 0.6 and 0.8 make a vector of length 1, so the player is exactly Distance
        // away with both axes above zero. A distance of 2 gives (1.2, 0, 1.6), hence (1, 1)
        // towards it and (-1, -1) away.
        player->SetPosition({each.Distance * 0.6f, 0, each.Distance * 0.8f});
        // A direction is held beforehand, so a row that expects (0, 0) proves that the presser let
        // go and did not merely start at rest.
        presser->PressDirValuesTowardsTarget({-1, 0, -1});
        buttons.Seen.clear();
        // The next step raises this to 5, the count at which the presser acts in these rows.
        counter->Counter = 4;
        game.RunSteps(1);
        EXPECT_EQ(presser->MovementValue(), each.Movement) << each.Sword << " " << each.Distance;
        EXPECT_EQ(buttons.Seen, each.Pressed) << each.Sword << " " << each.Distance;
        // Gives a pressed button time to be released, so that its "-" entry does not turn up in
        // the next row.
        game.RunSeconds(0.2);
        buttons.Seen.clear();
    }
    EXPECT_EQ(body->Child("hand")->Get<SpriteRenderer>()->Sprite, Main::GetEquipSprite(Xantis::BOW_NAME));
    player->Get<PlayerStatsEquips>()->SetHealth(0);
    counter->Counter = 4;
    game.RunSteps(1);
    EXPECT_EQ(presser->MovementValue(), Vec2(0, 0)) << "With nobody alive it does nothing.";
}

TEST(AIPresser, AMandrakeScreamsAndWalksByTurnsOfTheSharedTickWhenEverItWasMade) {
    TestGame game;
    const char* mandrake = R"(<Object name="mandrake"><BasicCounter/><MandrakeAIPresser/><BoxCollider/></Object>)";
    const Ref<Object> first = game.Make(mandrake);
    Buttons firstButtons(*first->Require<MandrakeAIPresser>());
    // The counter stands at 119 after these steps, one short of the end of the turn.
    game.RunSteps(119);
    EXPECT_EQ(firstButtons.Seen, std::vector<std::string>{"+attack"}) << "It holds its scream from its first step.";
    game.RunSteps(1);
    EXPECT_EQ(firstButtons.Seen, (std::vector<std::string>{"+attack", "-attack"})) << "Tick 120 ends the turn.";

    // One that another client makes later takes the counter from the spawn, and is on the same turn at once.
    const Ref<Object> later = game.Make(mandrake);
    // Without this copy the later one would count from its own beginning and be 120 ticks behind
    // the first. It is set before the later one has run a step.
    later->Require<BasicCounter>()->Counter = first->Require<BasicCounter>()->Counter;
    Buttons laterButtons(*later->Require<MandrakeAIPresser>());
    for (int step = 0; step < 300; ++step) {
        game.RunSteps(1);
        EXPECT_EQ(later->Require<MandrakeAIPresser>()->AttackMode, first->Require<MandrakeAIPresser>()->AttackMode)
            << "tick " << first->Require<BasicCounter>()->Counter;
    }
    // The 300 steps cover ticks 121 to 420. The later one joins during the walk, so it presses
    // nothing at first and then goes through exactly one whole scream.
    EXPECT_EQ(laterButtons.Seen, (std::vector<std::string>{"+attack", "-attack"})) << "It waited out the walk.";
}

TEST(AIPresser, APatrolWalksAxisByAxisToItsPointsAndOneWithoutPointsStandsStill) {
    TestGame game;
    // The points are offsets from where the guard starts, not places in the world or steps from
    // the previous point. From (1, 0, 1) they become (3, 0, 1.05) and (3, 0, -2), so the first leg
    // differs by 0.05 on z and the second runs along z alone.
    const Ref<Object> guard = game.Make(R"(<Object name="guard" position="1 0 1">
        <NPCPatrolPresser MovePoints="2 0 0.05, 2 0 -3" PauseIntervals="1000"/></Object>)");
    const Ref<Object> idle = game.Make(R"(<Object name="idle"><NPCPatrolPresser PauseIntervals="1000"/></Object>)");
    game.RunSteps(1);
    const Ref<NPCPatrolPresser> patrol = guard->Get<NPCPatrolPresser>();
    EXPECT_EQ(patrol->MovementValue(), Vec2(1, 0)) << "Within 0.1 on z it does not step aside.";
    guard->SetPosition({3, 0, 1});
    game.RunSteps(2);
    EXPECT_EQ(patrol->MovementValue(), Vec2(0, -1)) << "At the first point it heads for the next.";
    EXPECT_EQ(idle->Get<NPCPatrolPresser>()->MovementValue(), Vec2(0, 0));
}

TEST(AIPresser, TheCionicOrganismSlowsWithEveryBrokenSatelliteAndKeepsItsBeat) {
    TestGame game;
    std::vector<Ref<Object>> satellites;
    for (int i = 1; i <= 5; ++i) {
        satellites.push_back(game.Make(fmt::format(R"(<Object name="sat {}"><DamageableObject/></Object>)", i)));
    }
    // The satchel has the right beginning to its name but no DamageableObject, and the crate has
    // the reverse. Neither may be counted.
    game.Make(R"(<Object name="satchel"/>)");
    game.Make(R"(<Object name="crate"><DamageableObject/></Object>)");
    const Ref<Object> body = game.Make(R"(<Object name="cionic"><BasicCounter/><CionicOrganismAIPresser/></Object>)");
    game.RunSteps(1);
    const Ref<CionicOrganismAIPresser> presser = body->Get<CionicOrganismAIPresser>();
    EXPECT_EQ(presser->AttackIntervals, 52);
    satellites[0]->Get<DamageableObject>()->SetHealth(0);
    satellites[1]->Get<DamageableObject>()->SetHealth(0);
    satellites[1]->SetActive(false);
    // The total is in the low byte and the number still whole in the next one: five in all and
    // three whole give 5 + 3 x 256 = 773.
    EXPECT_EQ(CionicOrganismAIPresser::NumSatelittes(), 5 | 3 << 8) << "A broken satellite that went out still counts.";

    Buttons buttons(*presser);
    presser->Special2ChangedDispatcher.Add(TheRun(), [&](bool down) { buttons.Seen.push_back(down ? "+2" : "-2"); });
    const Ref<BasicCounter> counter = body->Get<BasicCounter>();
    // Runs the one step that brings the counter to the given count and returns the presses alone.
    // Releases are dropped because one from an earlier press may fall into this step.
    const auto pressedAt = [&](std::int16_t step) {
        buttons.Seen.clear();
        counter->Counter = static_cast<std::int16_t>(step - 1);
        game.RunSteps(1);
        std::erase_if(buttons.Seen, [](const std::string& seen) { return seen.starts_with('-'); });
        return buttons.Seen;
    };
    // 104 is 2 x 52, a step of the old beat. The presser takes up the new interval there and
    // presses nothing.
    EXPECT_EQ(pressedAt(104), std::vector<std::string>{}) << "The new beat starts on a step of the old one.";
    EXPECT_EQ(pressedAt(156), std::vector<std::string>{"+attack"});
    // With two satellites broken the interval is 3 x 52 = 156.
    EXPECT_EQ(presser->AttackIntervals, 156);
    // 156 x 1.333 is 207.9, and the fraction is dropped.
    EXPECT_EQ(pressedAt(207), std::vector<std::string>{"+1"}) << "Every whole part of 156 x 1.333.";
    // At 2 x 156 the second special joins the attack, and at 3 x 156 = 468 the third does.
    EXPECT_EQ(pressedAt(312), (std::vector<std::string>{"+attack", "+2"}));
    EXPECT_EQ(pressedAt(468), (std::vector<std::string>{"+attack", "+3"}));
    EXPECT_EQ(presser->MovementValue(), Vec2(0, 0));
}

TEST(AIPresser, TheColossalGoesForTheNearestWholeBatteryThenThePlayerThenItself) {
    TestGame game;
    const Ref<Object> near = game.Make(R"(<Object name="battery 1" position="-3 0 -3"><DamageableObject/></Object>)");
    const Ref<Object> far = game.Make(R"(<Object name="battery 2" position="5 0 5"><DamageableObject/></Object>)");
    const Ref<Object> player = game.Make(R"(<Object name="Ada" position="-9 0 9"><PlayerStatsEquips/></Object>)");
    player->Get<PlayerStatsEquips>()->SetHealth(5);
    const Ref<Object> body = game.Make(R"(<Object name="colossal"><BasicCounter/><ColossalAIPresser/></Object>)");
    game.RunSteps(1);
    const Ref<ColossalAIPresser> presser = body->Get<ColossalAIPresser>();
    EXPECT_EQ(presser->Batteries.size(), 2u);
    // The nearer battery is about 4.2 away, the other about 7.1 and the player about 12.7, so
    // plain nearness would leave the player last as well. The later checks remove one choice at a
    // time.
    EXPECT_EQ(presser->NearestBatteryOrTarget(), Vec3(-3, 0, -3));
    near->Get<DamageableObject>()->SetHealth(0);
    EXPECT_EQ(presser->NearestBatteryOrTarget(), Vec3(5, 0, 5));
    // This battery still has its health; being inactive is enough to rule it out.
    far->SetActive(false);
    EXPECT_EQ(presser->NearestBatteryOrTarget(), Vec3(-9, 0, 9)) << "The player, however far.";
    player->Get<PlayerStatsEquips>()->SetHealth(0);
    // With no battery and no living player left it falls back on its own position, which is the
    // origin.
    EXPECT_EQ(presser->NearestBatteryOrTarget(), Vec3(0));

    int jumps = 0;
    presser->JumpPressedDispatcher.Add(TheRun(), [&] { ++jumps; });
    Buttons buttons(*presser);
    const Ref<BasicCounter> counter = body->Get<BasicCounter>();
    // The step brings the count to 900, where the jump, the attack and the first special fall
    // together.
    counter->Counter = 899;
    game.RunSteps(1);
    EXPECT_EQ(presser->MovementValue(), Vec2(-1, -1)) << "Towards its own place.";
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(buttons.Seen, (std::vector<std::string>{"+attack", "+1"}));
}

TEST(AIPresser, AFoodEaterGoesForTheNearestFoodBeforeAnyPlayerAndEatsIt) {
    TestGame game;
    // The comma expression asks for a load and then yields false, so the wait goes on until the
    // tables are in. It may ask again on later polls, which overlapping loads allow. Food cannot
    // be told from other items without the tables.
    ASSERT_TRUE(game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
    const auto drop = [&](const char* type, Vec3 place) {
        const Ref<Object> made = Instantiate("Item Drop", Placement(place));
        // Without gravity the drops stay at the height where they were placed, which keeps the
        // distances below exact.
        made->Get<RigidBody>()->UseGravity = false;
        made->Get<ItemDrop>()->Init(type, 0, "", "");
        return made;
    };
    drop("twig", {1, 0, 0});
    const Ref<Object> apple = drop("apple", {3, 0, 0});
    drop("bread", {0, 0, -4});
    game.RunFrames();
    float distance = 0;
    EXPECT_EQ(LogonAIPresser::FindNearFood(Vec3(0), 9, distance), apple) << "A twig is no food.";
    EXPECT_NEAR(distance, 3, 1e-5);
    // The apple is exactly 3 away, and a reach of 3 does not include it. The distance then reads
    // 3, the reach that was asked for.
    EXPECT_FALSE(LogonAIPresser::FindNearFood(Vec3(0), 3, distance)) << "Strictly nearer.";
    EXPECT_EQ(distance, 3);

    const Ref<Object> player =
        game.Make(R"(<Object name="Ada" tag="Player" position="-1 0 1"><PlayerStatsEquips/></Object>)");
    player->Get<PlayerStatsEquips>()->SetHealth(5);
    // A think interval of 1 makes it decide on each step, so the counter need not be set. The
    // apple is 1.5 away and the player about 2.7.
    const Ref<Object> body = game.Make(R"(<Object name="stalker" position="1.5 0 0"><BasicCounter/>
        <LogonAIPresser TargetsFood="true" ThinkIntervals="1"/></Object>)");
    game.RunSteps(1);
    const Ref<LogonAIPresser> presser = body->Get<LogonAIPresser>();
    Buttons buttons(*presser);
    game.RunSteps(1);
    EXPECT_EQ(presser->MovementValue(), Vec2(0, 0)) << "It eats, and lets go of the keys.";
    EXPECT_EQ(buttons.Seen, std::vector<std::string>{"+1"});
    presser->TargetsFood = false;
    buttons.Seen.clear();
    game.RunSteps(1);
    EXPECT_EQ(buttons.Seen, std::vector<std::string>{}) << "The player is 2.7 away.";
    // The player at (-1, 0, 1) is behind on x and ahead on z as seen from (1.5, 0, 0).
    EXPECT_EQ(presser->MovementValue(), Vec2(-1, 1));
}

TEST(EnemyAnimatorBasic, HitsMovementAndTheBackShowInTheAnimation) {
    TestGame game;
    ASSERT_TRUE(game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
    game.Make(R"(<Object name="Ada"><NetworkService/></Object>)");
    const Ref<Object> logon = Instantiate("Assets/World Prefabs/Enemies/Logon", Placement(Vec3(0), NoRotation));
    logon->Get<Enemy>()->Init("logon1");
    game.RunFrames();
    const Ref<Animator> animator = logon->FindInChildren<Animator>();
    const Ref<NetworkService> network = NetworkService::PrimaryService();
    std::vector<bool> hit;
    // The flag is read while the damage event is being raised, because it is gone after the next
    // step. It must therefore be set before this handler is called.
    logon->Get<Enemy>()->OnDamgedEventDispatcher.Add(
        TheRun(), [&](std::int32_t) { hit.push_back(animator->GetBool("isBeingHit")); });
    network->Dispatch(Message("eDmg", "logon1", 0, 70u, false, std::uint8_t{0}));
    network->Dispatch(Message("eDmg", "logon1", 2, 68u, false, std::uint8_t{0}));
    // Both messages raise the event, so two entries are expected, and only the damage of 2 sets
    // the flag.
    EXPECT_EQ(hit, (std::vector<bool>{false, true})) << "A damage of 0 is no hit.";
    game.RunSteps(1);
    EXPECT_FALSE(animator->GetBool("isBeingHit")) << "Only until the next step.";

    animator->Play("Attacking");
    game.RunSteps(2);
    EXPECT_FALSE(logon->Get<BasicWalkMover>()->CanMove);
    // A second is long enough for the attack to end, after which the walk must be freed again.
    game.RunSeconds(1);
    EXPECT_TRUE(logon->Get<BasicWalkMover>()->CanMove);
}

}  // namespace
}  // namespace vh::test
