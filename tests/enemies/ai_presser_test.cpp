#include "backend/message.h"
#include "core/counters.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "enemies/bosses/xantis.h"
#include "enemies/display/enemy_animator_basic.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/input/crab_ai_presser.h"
#include "enemies/input/npc_patrol_presser.h"
#include "enemies/input/scorpee_ai_presser.h"
#include "enemies/input/xantis_ai_presser.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// What a presser pressed, in order: "attack", "special1" and so on, with "+" for down and "-" for up.
struct Buttons {
    explicit Buttons(InputPresser& presser) {
        presser.AttackChangedDispatcher.Add(TheRun(),
                                            [this](bool down) { Seen.push_back(down ? "+attack" : "-attack"); });
        presser.Special1ChangedDispatcher.Add(TheRun(), [this](bool down) { Seen.push_back(down ? "+1" : "-1"); });
        presser.Special3ChangedDispatcher.Add(TheRun(), [this](bool down) { Seen.push_back(down ? "+3" : "-3"); });
    }
    std::vector<std::string> Seen;
};

TEST(AIPresser, PressesTowardsAndAwayAxisByAxisAndReleasesTheButtonItPressed) {
    TestGame game;
    const Ref<Object> body = game.Make(R"(<Object name="crab" position="1 0 1">
        <BasicCounter/><CrabAIPresser/><BoxCollider/></Object>)");
    const Ref<CrabAIPresser> presser = body->Get<CrabAIPresser>();
    presser->PressDirValuesTowardsTarget({1, 0, 5});
    EXPECT_EQ(presser->MovementValue(), Vec2(-1, 1)) << "Level on x presses -1.";
    presser->PressDirValuesAwayFromTarget({0, 0, 5});
    EXPECT_EQ(presser->MovementValue(), Vec2(1, -1));

    Buttons buttons(*presser);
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
    const auto thinkAt = [&](std::int16_t count) {
        counter->Counter = static_cast<std::int16_t>(count - 1);
        game.RunSteps(1);
        return presser->MovementValue();
    };
    EXPECT_EQ(thinkAt(88), Vec2(1, 0));
    EXPECT_EQ(thinkAt(176), Vec2(0, -1));
    EXPECT_EQ(thinkAt(264), Vec2(-1, 0));
    EXPECT_EQ(thinkAt(352), Vec2(0, 1));
    EXPECT_EQ(thinkAt(374), Vec2(0, 1)) << "The last direction stays.";
    EXPECT_LE(counter->Counter, 1) << "The counter starts again.";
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
    ASSERT_TRUE(Main::GetEquipSprite(Xantis::SWORD_NAME) && Main::GetEquipSprite(Xantis::BOW_NAME));
    const Ref<Object> player = game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/></Object>)");
    player->Get<PlayerStatsEquips>()->SetHealth(5);
    const Ref<Object> body = game.Make(R"(<Object name="xantis1"><BasicCounter/><Xantis Weapon="@hand"/>
        <XantisAIPresser/><Object name="hand"><SpriteRenderer/></Object></Object>)");
    game.RunSteps(1);
    const Ref<XantisAIPresser> presser = body->Get<XantisAIPresser>();
    const Ref<BasicCounter> counter = body->Get<BasicCounter>();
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
        NetworkService::PrimaryService()->Dispatch(Message("xantisWeap", "xantis1", each.Sword));
        EXPECT_EQ(body->Get<Xantis>()->UsingSword(), each.Sword);
        player->SetPosition({each.Distance * 0.6f, 0, each.Distance * 0.8f});
        presser->PressDirValuesTowardsTarget({-1, 0, -1});
        buttons.Seen.clear();
        counter->Counter = 4;
        game.RunSteps(1);
        EXPECT_EQ(presser->MovementValue(), each.Movement) << each.Sword << " " << each.Distance;
        EXPECT_EQ(buttons.Seen, each.Pressed) << each.Sword << " " << each.Distance;
        game.RunSeconds(0.2);
        buttons.Seen.clear();
    }
    EXPECT_EQ(body->Child("hand")->Get<SpriteRenderer>()->Sprite, Main::GetEquipSprite(Xantis::BOW_NAME));
    player->Get<PlayerStatsEquips>()->SetHealth(0);
    counter->Counter = 4;
    game.RunSteps(1);
    EXPECT_EQ(presser->MovementValue(), Vec2(0, 0)) << "With nobody alive it does nothing.";
}

TEST(AIPresser, APatrolWalksAxisByAxisToItsPointsAndOneWithoutPointsStandsStill) {
    TestGame game;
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

TEST(EnemyAnimatorBasic, HitsMovementAndTheBackShowInTheAnimation) {
    TestGame game;
    ASSERT_TRUE(game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
    game.Make(R"(<Object name="Ada"><NetworkService/></Object>)");
    const Ref<Object> frog = Instantiate("Assets/World Prefabs/Enemies/Great Frog", Placement(Vec3(0), NoRotation));
    frog->Get<Enemy>()->Init("frog1");
    game.RunFrames();
    const Ref<Animator> animator = frog->FindInChildren<Animator>();
    const Ref<NetworkService> network = NetworkService::PrimaryService();
    std::vector<bool> hit;
    frog->Get<Enemy>()->OnDamgedEventDispatcher.Add(
        TheRun(), [&](std::int32_t) { hit.push_back(animator->GetBool("isBeingHit")); });
    network->Dispatch(Message("eDmg", "frog1", 0, 70u, false, std::uint8_t{0}));
    network->Dispatch(Message("eDmg", "frog1", 2, 68u, false, std::uint8_t{0}));
    EXPECT_EQ(hit, (std::vector<bool>{false, true})) << "A damage of 0 is no hit.";
    game.RunSteps(1);
    EXPECT_FALSE(animator->GetBool("isBeingHit")) << "Only until the next step.";

    animator->Play("Attacking");
    game.RunSteps(2);
    EXPECT_FALSE(frog->Get<BasicWalkMover>()->CanMove);
    game.RunSeconds(1);
    EXPECT_TRUE(frog->Get<BasicWalkMover>()->CanMove);
}

}  // namespace
}  // namespace vh::test
