/*
 * Checks the encyclopedia's side mission page and the function that cuts the story text down to
 * what was reached. The fixture sets a player's event flags before it builds the menu, and the
 * first test reads from the page's lines whether a mission is unknown, started or done. The story
 * test needs no game: it hands StorySoFar a text and a predicate that answers for the flags.
 */
#include "world/missions/mission_panel.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"
#include "world/encyclopedia/vorupedia_menu.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

/// Ann, who has started two side missions and finished one of them, with her encyclopedia open.
struct Encyclopedia : testing::Test {
    Encyclopedia() {
        Game.Make(R"(<Object name="camera"><Camera/></Object>)");
        const Ref<Object> ann = Game.Make(R"(<Object name="Ann"><NetworkService/><PlayerStatsEquips/><PlayerOtherData/>
                                             <PlayerVorupedia/></Object>)");
        // Crab legs have both a started and a collected flag, squishers only a started one, and
        // slime none, which gives the page one mission in each of the three states.
        ann->Require<PlayerOtherData>()->EFlags = {Flags::FindPartho, Flags::StartedCollect10Squishers,
                                                   Flags::StartedCollect15CrabLegs, Flags::Collected15CrabLegsForTanya};
        const Ref<MainUI> root = Instantiate("Main UI")->Require<MainUI>();
        Menu = Instantiate("VorupediaMenu", Placement(root->TheObject()))->Require<VorupediaMenu>();
        Game.RunFrames(2);
    }
    // Finds a line by its object name, such as "crab legs", and not by the title shown on it, such
    // as "Soup for Tanya".
    Ref<MissionPanel> Line(std::string_view name) const {
        return Menu->MissionPage->FindDeepChild(name)->Require<MissionPanel>();
    }

    TestGame Game;
    Ref<VorupediaMenu> Menu;
};

TEST_F(Encyclopedia, TheMissionsPageShowsWhatWasStartedAndDone) {
    EXPECT_TRUE(Menu->EnemyPage->IsActiveSelf());
    Game.Click("Side Missions");
    Game.RunFrames(2);
    EXPECT_FALSE(Menu->EnemyPage->IsActiveSelf());
    EXPECT_TRUE(Menu->MissionPage->IsActiveSelf());

    const Ref<MissionPanel> unknown = Line("slime");
    EXPECT_EQ(unknown->Mission_txt->Text(), "???????????");
    EXPECT_EQ(unknown->Mission_txt->Tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(unknown->MissionStatusMark->IsActiveSelf());
    EXPECT_FALSE(unknown->Get<Button>()->IsInteractable());

    const Ref<MissionPanel> open = Line("squishers");
    EXPECT_EQ(open->Mission_txt->Text(), "Turnip Trouble");
    EXPECT_EQ(open->MissionStatusMark->Sprite->Name(), "ui cross");
    const Ref<MissionPanel> done = Line("crab legs");
    EXPECT_EQ(done->MissionStatusMark->Sprite->Name(), "ui tick");

    // Game.Click goes by the visible title, so this presses the line that Line("crab legs")
    // returned above.
    Game.Click("Soup for Tanya");
    EXPECT_EQ(done->DescOutput_txt->Text(), "Tanya will make soup of fifteen crab legs from the beach. (1,600xp)");
    EXPECT_FALSE(unknown->Get<UiImage>()->CatchesPointer) << "a mission not yet started tells nothing";
}

TEST(VorupediaStory, ShowsTheChaptersReachedWithoutTheirMarks) {
    // Only Flashback1 counts as reached. The expected texts follow from that: mark 07 lets the
    // story go on, while mark 12 ends it there.
    const auto has = [](EventFlags::Flags flag) { return flag == Flags::Flashback1; };
    EXPECT_EQ(VorupediaMenu::StorySoFar("One.&&&07&&&Two.&&&12&&&Three.", has), "One.Two.");
    EXPECT_EQ(VorupediaMenu::StorySoFar("One.&&&07&&&Two.", has), "One.Two.");
    EXPECT_EQ(VorupediaMenu::StorySoFar("&&&12&&&Three.", has), "");
    EXPECT_EQ(VorupediaMenu::StorySoFar("No marks && at all&&&", has), "No marks && at all&&&");
    // A mark that holds no number is dropped from the text but does not stop the story.
    EXPECT_EQ(VorupediaMenu::StorySoFar("A.&&&xy&&&B.", has), "A.B.");
}

}  // namespace
}  // namespace vh::test
