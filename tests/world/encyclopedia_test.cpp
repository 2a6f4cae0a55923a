/*
 * Opens the encyclopedia as a player would and checks what it tells him. The fixture loads the
 * stats, gives Bo a story flag and a met enemy, and then creates the menu, which has to find both
 * in place when it opens. Tests click the enemy buttons or the story tab and read the info page
 * that the menu keeps as its active one. The last test needs no game, as it feeds the description
 * reader directly.
 */
#include "core/stats/all_stats.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/social/player_vorupedia.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"
#include "support/test_game.h"
#include "world/encyclopedia/vorupedia_menu.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

/// Bo, who has met crabs and seen the first memory, with his encyclopedia open.
struct EnemyPages : testing::Test {
    EnemyPages() {
        const Operation<> stats = AllStats::LoadAllStats();
        // Loading takes several frames, and the menu and the tests read the stats table, so
        // nothing else is built before it has succeeded.
        EXPECT_TRUE(Game.RunUntil([&] { return stats.Succeeded(); }));
        Game.Make(R"(<Object name="camera"><Camera/></Object>)");
        const Ref<Object> bo = Game.Make(R"(<Object name="Bo"><NetworkService/><PlayerStatsEquips/><PlayerOtherData/>
                                            <PlayerVorupedia/></Object>)");
        bo->Require<PlayerOtherData>()->EFlags = {Flags::Flashback2};
        Game.RunFrames(1);
        // The meeting arrives as a message from the room, and has to come after the frame in which
        // Bo's components start.
        bo->Require<NetworkService>()->Dispatch(Message("voruEnemy", "crab"));
        const Ref<MainUI> root = Instantiate("Main UI")->Require<MainUI>();
        Menu = Instantiate("VorupediaMenu", Placement(root->TheObject()))->Require<VorupediaMenu>();
        Game.RunFrames(2);
    }
    // Finds the entry by the enemy's name at any depth below the page; the result is empty if
    // there is none.
    Ref<Object> EnemyButton(std::string_view enemy) const { return Menu->EnemyPage->FindDeepChild(enemy); }

    TestGame Game;
    Ref<VorupediaMenu> Menu;
};

TEST_F(EnemyPages, AMetEnemyOpensItsPageAndOneNotMetStaysAQuestionMark) {
    const Ref<Object> frog = EnemyButton("great frog");
    EXPECT_EQ(frog->Get<UiImage>()->Sprite->Name(), "vorupedia unknown");
    // An enemy not met keeps its place in the list but has no button component, so the click below
    // has nothing to press.
    EXPECT_FALSE(frog->Has<Button>());
    Game.Click(*frog);
    Game.RunFrames(2);
    EXPECT_FALSE(Menu->ActiveInfoMenu);

    Game.Click(*EnemyButton("crab"));
    Game.RunFrames(2);
    const Ref<VorupediaInfoMenu> page = Menu->ActiveInfoMenu;
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Get<GameMenu>()->Title_txt->Text(), "crab");
    EXPECT_EQ(page->Info_image->Sprite->Name(), "crab");
    EXPECT_THAT(page->Info_txt->Text(), testing::HasSubstr("pinches first"));
    // From the enemy table and the description's 24 pixels and 6 pounds.
    EXPECT_EQ(page->OtherInfo_txt->Text(),
              "HP: 14\nattack: 3\ndefense: 1\nXP/coins: " + std::to_string(AllStats::GetEnemyStats("crab").XP()) +
                  "\npoison dmg: 0\nfire attack: 0\nheight: 0.8 feet\nweight: 6 lbs"
                  "\npoison resist: 0");
    Game.Click(*EnemyButton("crab"));
    Game.RunFrames(2);
    EXPECT_EQ(Menu->ActiveInfoMenu, page) << "the open page is reused";
}

TEST_F(EnemyPages, EveryEnemyOfTheTableHasADescriptionAndAPicture) {
    for (const auto& [enemy, stats] : AllStats::EStats()) {
        // This one must stop the test, because the lookups below would throw for a missing name.
        ASSERT_TRUE(Menu->EnemyDescriptions.contains(enemy)) << enemy;
        EXPECT_FALSE(Menu->EnemyDescriptions.at(enemy).Description.empty()) << enemy;
        EXPECT_NO_THROW(VorupediaMenu::StatisticsText(enemy, Menu->EnemyDescriptions.at(enemy))) << enemy;
        // Unmet enemies are included: they too need an entry in the list, even if it shows a
        // question mark.
        EXPECT_TRUE(EnemyButton(enemy)) << enemy << " has no button";
    }
}

TEST_F(EnemyPages, AnEnemyWithoutADescriptionIsAnError) {
    // Bo has met the crab, so its button works and the click gets as far as the missing
    // description.
    Menu->EnemyDescriptions.erase("crab");
    // Declared before the click so that it is already waiting when the error comes.
    ExpectedError missing("no description of \"crab\"");
    Game.Click(*EnemyButton("crab"));
    Game.RunFrames(2);
    EXPECT_FALSE(Menu->ActiveInfoMenu);
}

TEST_F(EnemyPages, TheStoryPageOffersOnlyTheCutscenesSeen) {
    Game.Click("Story");
    Game.RunFrames(2);
    // Bo carries the flag for this one alone. The others are present in the page but switched off,
    // which is why they can be found and asked.
    EXPECT_TRUE(Menu->Replays->FindDeepChild("Flashback 2")->IsActiveSelf());
    EXPECT_FALSE(Menu->Replays->FindDeepChild("Flashback 3")->IsActiveSelf());
    EXPECT_FALSE(Menu->Replays->FindDeepChild("End Cutscene")->IsActiveSelf());
}

TEST(VorupediaDescriptions, ReadsTheDocumentByName) {
    const auto read = VorupediaMenu::EnemyDescs(
        R"({"enemies": [{"name": "crab", "height": 24, "weight": 6, "d": "Pinches."},
                        {"name": "logon", "height": 36, "weight": 90, "d": "Rolls."}]})");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("logon").Height, 36u);
    EXPECT_EQ(read.at("logon").Weight, 90u);
    EXPECT_EQ(read.at("crab").Description, "Pinches.");
    // A missing height, weight or text is an error and is not filled in with a default.
    EXPECT_ANY_THROW(VorupediaMenu::EnemyDescs(R"({"enemies": [{"name": "crab"}]})"));
}

}  // namespace
}  // namespace vh::test
