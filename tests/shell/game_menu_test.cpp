/*
 * Follows a menu window through its life: it unrolls in height frame by frame, may be replaced by
 * a newer copy, pulses, comes to the front when pressed, and rolls up before it is destroyed. The
 * fixture adds two small windows as content and records the menus announced by the dispatcher. The
 * tests count frames exactly, so a change in the speed or start of the animation shows up here.
 */
#include "shell/menus/game_menu.h"

#include "engine/scene/template.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

class GameMenuTest : public testing::Test {
protected:
    GameMenuTest() {
        // Pinboard inherits everything from Note but allows copies, so the two differ in how they
        // treat duplicates.
        Game.AddContent(R"(<Bundle>
            <Object name="Note" extends="Window Frame" title="Note" size="300 200"><GameMenu PlayMenuSound="false"/></Object>
            <Object name="Pinboard" extends="Note"><GameMenu PreventDuplicates="false"/></Object>
        </Bundle>)");
        Root = Game.Make(R"(<Object name="root" extends="Canvas"/>)");
        // The listener is added before any window is opened, so that Announced also holds the
        // first one.
        GameMenu::NewMenuDispatcher->Add(TheRun(), [this](const Ref<GameMenu>& menu) { Announced.push_back(menu); });
    }
    Ref<GameMenu> Open(std::string_view address) { return Instantiate(address, Placement(Root))->Require<GameMenu>(); }
    static std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        for (const Ref<GameMenu>& menu : GameMenu::ActiveMenus()) names.push_back(menu->Name());
        return names;
    }

    TestGame Game;
    Ref<Object> Root;
    std::vector<Ref<GameMenu>> Announced;
};

TEST_F(GameMenuTest, UnrollsInTenFramesAndRollsUpInEleven) {
    const Ref<GameMenu> note = Open("Note");
    EXPECT_EQ(note->Name(), "Note");
    Game.RunFrames();
    EXPECT_EQ(note->Scale().y, 0) << "it starts flat";
    // The first frame leaves the height at 0 and each later one adds 0.1, so full size comes after
    // 1 + 10 = 11 frames.
    Game.RunFrames();
    EXPECT_FLOAT_EQ(note->Scale().y, 0.1f);
    Game.RunFrames(9);
    EXPECT_EQ(note->Scale(), Vec3(1));

    note->CloseMenu();
    EXPECT_FLOAT_EQ(note->Scale().y, 0.9f) << "the first step is taken at once";
    Game.RunFrames(9);
    ASSERT_TRUE(note);
    // The window is flat but still alive here; it takes one more frame to destroy it.
    EXPECT_EQ(note->Scale().y, 0);
    Game.RunFrames();
    EXPECT_FALSE(note);
    EXPECT_TRUE(GameMenu::ActiveMenus().empty());
}

TEST_F(GameMenuTest, ANewCopyReplacesTheOlderAtOnceUnlessCopiesAreAllowed) {
    const Ref<GameMenu> first = Open("Note");
    Game.RunFrames(3);
    const Ref<GameMenu> second = Open("Note");
    const Ref<GameMenu> pins[] = {Open("Pinboard"), Open("Pinboard")};
    Game.RunFrames();
    EXPECT_FALSE(first) << "destroyed while it was still unrolling";
    EXPECT_TRUE(second && pins[0] && pins[1]);
    EXPECT_THAT(OpenNames(), ElementsAre("Note", "Pinboard", "Pinboard"));
    EXPECT_THAT(Announced, ElementsAre(first, second, pins[0], pins[1]));
}

TEST_F(GameMenuTest, TwoClosingsShrinkItTogether) {
    const Ref<GameMenu> note = Open("Note");
    Game.RunFrames(5);
    ASSERT_FLOAT_EQ(note->Scale().y, 0.4f);
    note->CloseMenu();
    // Each closing takes its own first step at once, 0.4 - 0.1 - 0.1 = 0.2, and both go on
    // shrinking it, so a single frame brings it to 0.
    GameMenu::CloseAll();
    EXPECT_FLOAT_EQ(note->Scale().y, 0.2f) << "the unrolling has stopped";
    Game.RunFrames();
    EXPECT_EQ(note->Scale().y, 0);
    Game.RunFrames();
    EXPECT_FALSE(note);
}

TEST_F(GameMenuTest, APulseSettlesAtFullSizeAndEndsWhenTheWindowCloses) {
    const Ref<GameMenu> note = Open("Note");
    // Eleven frames complete the unrolling, so the pulse starts from full size.
    Game.RunFrames(11);
    note->StartFocusTween();
    EXPECT_EQ(note->Scale(), Vec3(1.2f, 1.2f, 1));
    Game.RunFrames(10);
    EXPECT_EQ(note->Scale(), Vec3(1));

    note->StartFocusTween();
    Game.RunFrames(3);
    note->CloseMenu();
    Game.RunFrames();
    // Closing in the middle of a pulse puts the width back to 1 and leaves only the height to
    // shrink.
    EXPECT_EQ(note->Scale().x, 1);
    EXPECT_LT(note->Scale().y, 1);
}

TEST_F(GameMenuTest, APressBringsAWindowToTheFront) {
    const Ref<GameMenu> note = Open("Note");
    const Ref<GameMenu> pins = Open("Pinboard");
    // Moving the upper window down by 250, more than its height of 200, uncovers the title bar of
    // the note for the click.
    pins->TheObject()->Move({0, -250, 0});
    Game.RunSeconds(0.5);
    ASSERT_EQ(note->SiblingIndex(), 0);
    Game.Click("Note/title bar");
    EXPECT_EQ(note->SiblingIndex(), 1);
}

}  // namespace
}  // namespace vh::test
