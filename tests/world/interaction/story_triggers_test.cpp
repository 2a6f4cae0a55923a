/*
 * Checks the zones and components that react to the player's story flags. The fixture puts Ann in
 * an empty place without gravity, and each test lays out its own zone about (0, 0, 10). Enter
 * moves her in and runs the physics, which sets the trigger off, and the test then looks for a
 * chat box, her new position or a changed flag. LeaveAndClose has to come between two entries, or
 * the next one would be no new entry and an old box could be taken for a new one. Flags are set
 * directly on her PlayerOtherData.
 */
#include "world/interaction/dialogue_triggers.h"

#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/interaction/npc_animator_controller.h"
#include "world/interaction/story_flag_objects.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

constexpr std::string_view Tree = R"(<all address="Zone Dialogue">
  <dialogue id="16"><text>Stop, please.</text></dialogue>
  <dialogue id="17"><text>A voice.</text></dialogue>
  <dialogue id="18"><text>Hard hats only.</text></dialogue>
</all>)";

/// Ann, the local player, floating in an empty place, with the story zones that the test lays out.
struct StoryZones : testing::Test {
    StoryZones() {
        AllStats::LoadNow();
        Game.AddContent(Tree);
        Game.AddContent(R"(<Object name="NPCChatMenu" address="Zone Chat" extends="NPCChatMenu">
                             <NPCChatBox DialogueText="Zone Dialogue"/></Object>)");
        Game.Make(R"(<Object name="camera" position="0 1 -10"><Camera/></Object>)");
        Ann = Game.Make(R"(<Object name="Ann" tag="Player" position="0 0 -20"><NetworkService/><PlayerStatsEquips/>
                             <PlayerOtherData/><RigidBody FrozenRotation="xyz" UseGravity="false"/>
                             <CapsuleCollider Radius="0.25" Height="1" Center="0 0.5 0"/></Object>)");
        Story = Ann->Require<PlayerOtherData>();
        // The test sets the flags itself and loads no player data, so the data is marked as loaded
        // by hand.
        Story->OtherDataLoaded = true;
        Instantiate("Main UI");
        Game.RunFrames();
    }

    /// Puts Ann into a zone and lets the physics notice.
    void Enter(Vec3 position) {
        Ann->SetPosition(position);
        Game.RunSteps(2);
    }
    void LeaveAndClose() {
        // She goes back to her starting place before the box is closed, so that a later Enter
        // crosses the zone's border again.
        Ann->SetPosition({0, 0, -20});
        Game.RunSteps(2);
        if (const Ref<NPCChatBox> box = NPCChatBox::FindOpen()) box->DestroyObject();
        Game.RunFrames();
    }

    TestGame Game;
    Ref<Object> Ann;
    Ref<PlayerOtherData> Story;
};

TEST_F(StoryZones, APositionTriggerStopsTheSpeakersListenerAndSendsHimBack) {
    // He stands at z = 30, far from the zone, so the trigger has to find its speaker through
    // "@NPC_Gil" and not by nearness.
    const Ref<Object> gil = Game.Make(R"(<Object name="NPC_Gil" extends="Villager" position="0 0 30"/>)");
    struct Case {
        const char* Direction;
        Vec3 Expected;
    };
    // A zone of 2 by 2 by 2 about (0, 0, 10): its edge, half its size again, and a margin.
    for (const Case& each : {Case{"East", {2.1f, 0, 10}}, Case{"West", {-2.1f, 0, 10}}, Case{"South", {0, 0, 7.9f}}}) {
        const Ref<Object> zone = Game.Make(fmt::format(
            R"(<Object name="watch" position="0 0 10"><BoxCollider IsTrigger="true" Size="2"/>
                 <DialoguePositionTrigger NPCChat_template="Zone Chat" NPC="@NPC_Gil" DialogueID="16"
                                          TriggerIfNoEvent="FindPartho" MoveBackDir="{}"/></Object>)",
            each.Direction));
        Game.RunSteps();
        Enter({0, 0, 10});
        const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
        ASSERT_TRUE(box) << each.Direction;
        EXPECT_EQ(box->DialogueID(), 16u);
        EXPECT_TRUE(Game.SeesText("Gil"));
        // Half the zone is 1, another half 1 and the margin 0.1, so East puts her at x = 2.1.
        // South takes the same 2.1 from z = 10 and gives 7.9. The other axis keeps the value she
        // came in with.
        EXPECT_NEAR(Ann->Position().x, each.Expected.x, 1e-4) << each.Direction;
        EXPECT_NEAR(Ann->Position().z, each.Expected.z, 1e-4) << each.Direction;
        // Her speed has to be cleared along with the move, or she could drift on from the place
        // she was put.
        EXPECT_EQ(Ann->Require<RigidBody>()->Velocity(), Vec3(0));
        // "Stop, please." has 13 characters, and the count starts at minus two for each, which is
        // -26. It climbs from there, and the 2 added here leaves room for what has passed since
        // the box opened.
        EXPECT_LT(gil->Require<Animator>()->GetInt("framesSinceTalked"), -2 * 13 + 2) << "his words take 13 steps";
        LeaveAndClose();
        // The next round builds its own zone in the same place, and two of them would both answer
        // her.
        zone->DestroyObject();
    }

    Game.Make(R"(<Object name="watch" position="0 0 10"><BoxCollider IsTrigger="true" Size="2"/>
                   <DialoguePositionTrigger NPCChat_template="Zone Chat" NPC="@NPC_Gil" DialogueID="16"
                                            TriggerIfNoEvent="FindPartho"/></Object>)");
    // TriggerIfNoEvent names this flag, so once it is set the zone neither speaks nor moves her,
    // and she stays near z = 10.
    Story->EFlags = {Flags::FindPartho};
    Enter({0, 0, 10});
    EXPECT_FALSE(NPCChatBox::FindOpen()) << "he has done what the Elder asked";
    EXPECT_NEAR(Ann->Position().z, 10, 0.2);
}

TEST_F(StoryZones, TheBuildingSiteTurnsBackBeginnersWithoutAHardHat) {
    Game.Make(R"(<Object name="site" position="0 0 10"><BoxCollider IsTrigger="true" Size="4 2 3"/>
                   <ConstructionHatTrigger NPCChat_template="Zone Chat"/></Object>)");
    struct Case {
        std::uint32_t Level;
        const char* Helmet;
        bool TurnedBack;
    };
    const auto player = Ann->Require<PlayerStatsEquips>();
    // Level 5 is still turned back without a hat and level 6 is not. At level 1 a helmet named
    // exactly "hard hat" lets her in.
    for (const Case& each :
         {Case{6, "none", false}, Case{3, "hard hat_c12", true}, Case{5, "none", true}, Case{1, "hard hat", false}}) {
        player->Level = each.Level;
        player->SetHelmet(each.Helmet);
        Enter({0.5f, 0, 10});
        const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
        EXPECT_EQ(static_cast<bool>(box), each.TurnedBack) << each.Level << " " << each.Helmet;
        if (box) {
            EXPECT_EQ(box->DialogueID(), ConstructionHatTrigger::DialogueID);
            EXPECT_TRUE(Game.SeesText("Construction Worker"));
            // The zone is 3 deep, so from its middle at 10 go half of that, 1.5, and one more: z =
            // 7.5. Her x of 0.5 shows that she is moved along z alone.
            EXPECT_NEAR(Ann->Position().z, 10 - 1.5f - 1, 1e-4) << "from the middle of the site, not its edge";
            EXPECT_FLOAT_EQ(Ann->Position().x, 0.5f);
        }
        LeaveAndClose();
    }
}

TEST_F(StoryZones, AVoiceSpeaksOnceUnlessToldOtherwise) {
    const auto voice = Game.Make(R"(<Object name="gate" position="0 0 10"><BoxCollider IsTrigger="true" Size="2"/>
                                     <TalkTrigger NPCChat_template="Zone Chat" DialogueID="17"
                                                  EventToNotExist="UncleParthoFound"/></Object>)")
                           ->Require<TalkTrigger>();
    Enter({0, 0, 10});
    ASSERT_TRUE(NPCChatBox::FindOpen());
    // No NPC is named in the markup, and the box is then headed "voice".
    EXPECT_TRUE(Game.SeesText("voice"));
    LeaveAndClose();
    Enter({0, 0, 10});
    EXPECT_FALSE(NPCChatBox::FindOpen()) << "once only";
    LeaveAndClose();

    // The trigger has already spoken once, and setting this later is enough to let it speak again.
    voice->CanTriggerMultipleTimes = true;
    Enter({0, 0, 10});
    EXPECT_TRUE(NPCChatBox::FindOpen());
    LeaveAndClose();
    // With repeats allowed, the silence now can come only from the flag named in EventToNotExist.
    Story->EFlags = {Flags::UncleParthoFound};
    Enter({0, 0, 10});
    EXPECT_FALSE(NPCChatBox::FindOpen());
}

TEST_F(StoryZones, ObjectsComeAndGoWithTheStory) {
    // One flag is set before the objects are made. The markup below names either this flag or one
    // that is missing, so each component is seen in both states.
    Story->EFlags = {Flags::FindPartho};
    const auto make = [&](std::string_view components) {
        return Game.Make(fmt::format(R"(<Object name="thing">{}</Object>)", components));
    };
    const Ref<Object> shown = make(R"(<EventDisabler RequiredEvent="FindPartho"/>)");
    const Ref<Object> hidden = make(R"(<EventDisabler RequiredEvent="UncleParthoFound"/>)");
    const Ref<Object> keptWhileMissing = make(R"(<RemoveIfEventIsComplete RemoveIfEventComplete="SmokeBombPartho"/>)");
    const Ref<Object> goneWhenComplete = make(R"(<RemoveIfEventIsComplete RemoveIfEventComplete="FindPartho"/>)");
    // DoOpposite turns the rule round: the object stays when its flag is complete and goes when
    // the flag is missing.
    const Ref<Object> keptWhenComplete =
        make(R"(<RemoveIfEventIsComplete RemoveIfEventComplete="FindPartho" DoOpposite="true"/>)");
    const Ref<Object> goneWhileMissing =
        make(R"(<RemoveIfEventIsComplete RemoveIfEventComplete="SmokeBombPartho" DoOpposite="true"/>)");
    // The components decide within these two frames. A reference to a destroyed object then tests
    // as false, which is what the checks below rely on.
    Game.RunFrames(2);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(keptWhileMissing);
    EXPECT_FALSE(goneWhenComplete);
    EXPECT_TRUE(keptWhenComplete);
    EXPECT_FALSE(goneWhileMissing);

    Game.Make(R"(<Object name="porch" position="0 0 10"><BoxCollider IsTrigger="true"
        Size="2"/><SetEventFlagOnTrigger Flag="SmokeBombPartho"/></Object>)");
    Game.RunSteps();
    // Setting a flag also sends it, and there is no connection here, so the error must be
    // announced before Ann walks in. The flag is still set on her own data.
    const ExpectedError offline("Cannot send data while disconnected.");
    Enter({0, 0, 10});
    EXPECT_TRUE(Story->HasEFlag(Flags::SmokeBombPartho));
    Game.RunFrames();
    // This object was kept earlier because its flag was missing, so the component goes on watching
    // and does not decide just once.
    EXPECT_FALSE(keptWhileMissing) << "it goes once the flag is completed";
}

TEST_F(StoryZones, ACharacterCountsTheFramesSinceItTalked) {
    const Ref<Object> marta = Game.Make(R"(<Object name="NPC_Marta" extends="Villager" position="3 0 0"/>)");
    Game.RunFrames(3);
    const auto animator = marta->Require<Animator>();
    // The starting value is read and not assumed, since the test is about the step of one for each
    // frame.
    const int before = animator->GetInt("framesSinceTalked");
    Game.RunFrames(2);
    EXPECT_EQ(animator->GetInt("framesSinceTalked"), before + 2);
    EXPECT_FALSE(animator->GetBool("isMovingXZ"));
}

}  // namespace
}  // namespace vh::test
