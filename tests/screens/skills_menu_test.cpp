/*
 * Drives the skills window over a player model and checks its trees, tints, level circles, texts
 * and buttons. Tests change the model either by clicking in the window or directly, and a direct
 * change has to be followed by raising the model's changed event for the window to follow. The
 * fixture builds the player first, then the main UI, then the menu placed inside it, and finally
 * hands the player's skills to the menu. The test of the trees also compares them with the full
 * skills table, so a skill added to the table must be given a place in a tree.
 */
#include "screens/skills/skills_menu.h"

#include <set>

#include "core/main.h"
#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "screens/skills/skill_box.h"
#include "shell/hud/main_ui.h"
#include "support/expected_error.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// The circle tints for a level that is learnt and for one that is not.
constexpr Color Green{0, 1, 0, 1}, HalfWhite{1, 1, 1, 0.5f};
// Each name is passed to DisplaySkillType as it stands and, followed by " skills", names the
// button that Show clicks.
constexpr const char* Families[] = {"general", "warrior", "archer", "gunman", "wizard", "whipmaster"};

/// The real skills window over a player who is not signed in, so that a level learnt changes only the model.
struct SkillsWindowTest : testing::Test {
    SkillsWindowTest() {
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera"><Camera Background="#5d7f4a"/><Main/></Object>)");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Skills = Game.Make(R"(<Object name="Ada"><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)")
                     ->Require<PlayerSpecialSkills>();
        // The main UI has to exist before the menu, which is placed under its object.
        Root = Instantiate("Main UI")->Require<MainUI>();
        Menu = Instantiate("SkillsMenu", Placement(Root->TheObject()))->Require<SkillsMenu>();
        Menu->Init(Skills);
        Game.RunSeconds(0.5);
    }

    /// Learns levels without spending points.
    void Learn(const std::string& skill, int levels = 1) {
        // The points are put back before the event is raised, so listeners see the new level
        // together with the old number of points.
        const std::uint32_t points = Skills->SkillPoints;
        for (int i = 0; i < levels; ++i) Skills->UpgradeSkill(skill);
        Skills->SkillPoints = points;
        Skills->ChangedEventDispatcher.Raise();
    }
    void Show(const std::string& family) {
        Game.Click(family + " skills");
        Game.RunFrames(2);
    }
    // The box's object is found by the skill's name; the result is null when there is no such
    // object.
    Ref<SkillBox> Box(const std::string& skill) const {
        const Ref<Object> found = Menu->TheObject()->FindDeepChild(skill);
        return found ? found->Get<SkillBox>() : nullptr;
    }
    bool Shown(const Ref<Button>& button) const { return button->TheObject()->IsActiveSelf(); }

    // Declared first and so destroyed last, after the references below have been let go.
    TestGame Game;
    Ref<PlayerSpecialSkills> Skills;
    Ref<MainUI> Root;
    Ref<SkillsMenu> Menu;
};

TEST_F(SkillsWindowTest, EverySkillOfTheTableIsInExactlyOneTreeBelowAParentOfItsOwnTree) {
    // A multiset, so a skill that appears in the trees of two families is counted twice instead of
    // being merged.
    std::multiset<std::string> placed;
    for (const char* family : Families) {
        Menu->DisplaySkillType(family);
        Game.RunFrames();
        std::set<std::string> here;
        std::vector<Ref<SkillBox>> boxes;
        for (const Ref<SkillBox>& box : Menu->TheObject()->FindAllInChildren<SkillBox>()) {
            // Boxes of the other trees are found too, but they are inactive and must not count for
            // this family.
            if (box->IsActive()) boxes.push_back(box);
        }
        // All names are gathered before any parent is looked up, because a box may come earlier in
        // the list than the one it hangs below.
        for (const Ref<SkillBox>& box : boxes) here.insert(box->SkillName());
        for (const Ref<SkillBox>& box : boxes) {
            ASSERT_NE(AllSkills::FindSkill(box->SkillName()), nullptr) << box->SkillName();
            EXPECT_TRUE(box->RequiredSkill().empty() || here.count(box->RequiredSkill()))
                << box->SkillName() << " hangs below " << box->RequiredSkill() << ", which " << family << " lacks";
            // There is one circle per level up to five: a skill with a MaxUpgrade of 3 has three,
            // and one with 8 would still have five.
            EXPECT_EQ(box->SkillCircles.size(), std::min(AllSkills::GetSkill(box->SkillName()).MaxUpgrade, 5u));
        }
        placed.insert(here.begin(), here.end());
    }
    // Equal totals rule out extra names, and the count of one for each skill rules out a missing
    // one or one shared between families.
    EXPECT_EQ(placed.size(), AllSkills::Skills().size());
    for (const SpecialSkill& skill : AllSkills::Skills()) EXPECT_EQ(placed.count(skill.Name), 1u) << skill.Name;
}

TEST_F(SkillsWindowTest, EachFamilyShowsOnlyItsTreeOverItsOwnTint) {
    const std::pair<const char*, Color> tints[] = {
        {"warrior", {1, 0, 0, 0.7f}}, {"archer", {0, 1, 0, 0.7f}},     {"gunman", {1, 150 / 255.f, 0, 0.7f}},
        {"wizard", {0, 0, 1, 0.7f}},  {"whipmaster", {0, 0, 0, 0.7f}}, {"general", {1, 1, 1, 0.7f}},
    };
    // "general" stands last in the list, so its tree is the one still open for the checks after
    // the loop.
    for (const auto& [family, tint] : tints) {
        Show(family);
        EXPECT_EQ(Menu->Gradient_image->Tint, tint) << family;
        const Ref<Object> trees[] = {Menu->GeneralContainer, Menu->WarriorContainer, Menu->ArcherContainer,
                                     Menu->GunmanContainer,  Menu->WizardContainer,  Menu->WhipmasterContainer};
        int shown = 0;
        for (const Ref<Object>& tree : trees) shown += tree->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << family;
        Game.Screenshot(BuildFolder() / fmt::format("skills_{}.png", family));
    }
    EXPECT_TRUE(Menu->GeneralContainer->IsActiveSelf());

    // An unknown family throws only after every tree has been hidden, so the window is left with
    // no tree showing until a valid name is given.
    EXPECT_THROW(Menu->DisplaySkillType("bard"), GameError);
    EXPECT_FALSE(Menu->GeneralContainer->IsActiveSelf()) << "the trees are hidden before the name is refused";
}

TEST_F(SkillsWindowTest, CirclesKeepOnePerLevelCentredAndFillUpToTheLevelLearnt) {
    Show("warrior");
    const Ref<SkillBox> fitness = Box("fitness"), smash = Box("power smash");
    ASSERT_EQ(fitness->SkillCircles.size(), 3u);
    ASSERT_EQ(smash->SkillCircles.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = fitness->SkillCircles[i]->TheRect()->AnchoredPosition().x;
        // Both rows are centred on the same middle. With a spacing of 22, five circles start at
        // -44 and three at -22, so each circle of the shorter row lies 22 further right than its
        // counterpart.
        EXPECT_FLOAT_EQ(x, smash->SkillCircles[i]->TheRect()->AnchoredPosition().x + 22) << "circle " << i + 1;
    }
    // The spare circles are gone from the box, not merely left unlit.
    EXPECT_FALSE(fitness->TheObject()->FindDeepChild("circle 4"));

    // With two levels learnt, circles 0 and 1 are green and 2 to 4 stay half white.
    Learn("power smash", 2);
    Game.RunFrames();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(smash->SkillCircles[i]->Tint, i < 2 ? Green : HalfWhite) << i;
    }
}

TEST_F(SkillsWindowTest, ASkillBelowOneNotLearntIsHiddenUntilItsParentIsLearnt) {
    Show("warrior");
    // Lava smash hangs below power smash, which has no level yet, so its name is masked, its
    // button is dead and its circles are hidden. Power smash itself shows its name although it is
    // not learnt.
    const Ref<SkillBox> lava = Box("lava smash");
    EXPECT_EQ(lava->SkillName_txt->Text(), "?????");
    EXPECT_FALSE(lava->Require<Button>()->IsInteractable());
    EXPECT_FALSE(lava->SkillCircles.front()->IsActiveSelf());
    EXPECT_EQ(Box("power smash")->SkillName_txt->Text(), "power smash");

    // One level in the parent is enough to reveal the child, which itself is still at level 0.
    Learn("power smash");
    Game.RunFrames();
    EXPECT_EQ(lava->SkillName_txt->Text(), "lava smash");
    EXPECT_TRUE(lava->Require<Button>()->IsInteractable());
    EXPECT_TRUE(lava->SkillCircles.front()->IsActiveSelf());
}

TEST_F(SkillsWindowTest, ChoosingASkillShowsItsNamesNumbersAndCost) {
    EXPECT_EQ(Menu->SkillName_txt->Text(), "");
    EXPECT_EQ(Menu->YourPoints_txt->Text(), "your skill points: 0");
    {
        const ExpectedError none("Called when no skill was selected.", ExpectedError::Need::Maybe);
        // Asking for the selected skill before one is chosen throws rather than giving an empty
        // skill.
        EXPECT_THROW(Menu->SelectedSkill(), GameError);
    }
    Show("warrior");
    Learn("fitness");
    Game.RunFrames();
    Game.Click("stone man");
    EXPECT_EQ(Menu->SkillName_txt->Text(), "Stone Man");
    EXPECT_EQ(Menu->SelectedSkill().Name, "stone man");
    // Only fitness was given a level, so the texts for stone man are those of level 0.
    EXPECT_EQ(Menu->SkillDesc_txt->Text(), AllSkills::GetSkill("stone man").Description(0));
    EXPECT_EQ(Menu->SkillNumbers_txt->Text(), AllSkills::GetSkill("stone man").UpdateDesc(0));
    EXPECT_EQ(Menu->MPUsage_txt->Text(), "") << "a passive skill costs nothing";

    Show("wizard");
    // Learnt before the click, so the cost shown is the one for level 4.
    Learn("storm cloud", 4);
    Game.Click("storm cloud");
    EXPECT_EQ(Menu->SkillName_txt->Text(), "Storm Cloud");
    EXPECT_EQ(Menu->MPUsage_txt->Text(), "12 MP");
    Show("general");
    EXPECT_EQ(Menu->SkillName_txt->Text(), "Storm Cloud") << "the choice stays while another tree is shown";
    EXPECT_EQ(SkillsMenu::TitleCase("rage"), "Rage");
    EXPECT_EQ(SkillsMenu::TitleCase("near death crush"), "Near Death Crush");
}

TEST_F(SkillsWindowTest, UpgradeNeedsAPointAndRoomAndALastLevelStaysWhileAChildHasOne) {
    Show("warrior");
    Game.Click("power smash");
    EXPECT_FALSE(Shown(Menu->Upgrade_btn)) << "no points";
    EXPECT_FALSE(Shown(Menu->Downgrade_btn)) << "nothing learnt";

    // Setting the fields alone tells nobody, so the event is raised by hand to make the window
    // refresh its buttons.
    Skills->SkillPoints = 3;
    Skills->CanDowngrade = true;
    Skills->ChangedEventDispatcher.Raise();
    ASSERT_TRUE(Shown(Menu->Upgrade_btn));
    Game.Click("upgrade");
    EXPECT_EQ(Skills->SkillLevel("power smash"), 1u);
    EXPECT_EQ(Menu->YourPoints_txt->Text(), "your skill points: 2");
    EXPECT_TRUE(Shown(Menu->Downgrade_btn));

    // The second of the three points goes to the child, which now needs power smash to keep at
    // least one level.
    Game.Click("exploding smash");
    Game.Click("upgrade");
    Game.Click("power smash");
    EXPECT_FALSE(Shown(Menu->Downgrade_btn)) << "exploding smash still hangs on its last level";
    // The last point lifts power smash to level 2. One level can now be given back without taking
    // the child's support away, so the downgrade button returns.
    Game.Click("upgrade");
    EXPECT_EQ(Skills->SkillLevel("power smash"), 2u);
    EXPECT_TRUE(Shown(Menu->Downgrade_btn)) << "above the last level";
    EXPECT_FALSE(Shown(Menu->Upgrade_btn)) << "no points left";

    Game.Click("downgrade");
    EXPECT_EQ(Skills->SkillLevel("power smash"), 1u);
    // Three points, less three upgrades, plus the one returned, leaves 1.
    EXPECT_EQ(Skills->SkillPoints, 1u);
    EXPECT_FALSE(Shown(Menu->Downgrade_btn)) << "one point back until the next level";

    // Four more levels on top of the one left make five. Learn keeps the remaining point, so the
    // upgrade button is missing because of the level and not for want of points.
    Learn("power smash", 4);
    Game.RunFrames();
    EXPECT_EQ(Skills->SkillLevel("power smash"), 5u);
    EXPECT_FALSE(Shown(Menu->Upgrade_btn)) << "at its highest level";
}

TEST_F(SkillsWindowTest, ABoxOutsideTheWindowIsRefused) {
    // Set up before the object is made, so that it is in place when the box, which has no
    // SkillsMenu above it, reports the error during the frames that follow.
    const ExpectedError misplaced("The SkillBox should only be used as a child inside the SkillsMenu.");
    Game.Make(R"(<Object name="stray"><Label Text="rage"/><SkillBox SkillName_txt="@."/></Object>)");
    Game.RunFrames(2);
}

}  // namespace
}  // namespace vh::test
