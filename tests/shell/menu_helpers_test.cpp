/*
 * Tests the small helpers that windows share: the confirmation dialog, keeping a dragged window on
 * the screen, moving between fields with Tab, and counting how long a button is held. Each test
 * builds its objects below one canvas, lets frames pass so that they are laid out, and then acts
 * through simulated clicks, drags and keys.
 */
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"
#include "shell/menus/confirmation_menu.h"
#include "shell/menus/mouse_reactions.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class MenuHelpersTest : public testing::Test {
protected:
    MenuHelpersTest() { Root = Game.Make(R"(<Object name="root" extends="Canvas"/>)"); }

    TestGame Game;
    Ref<Object> Root;
};

TEST_F(MenuHelpersTest, EachAnswerOfTheDialogClosesItAtOnce) {
    std::vector<std::string> heard;
    // Opens a dialog that notes its answer in heard, and gives it time to appear before a button
    // is clicked. Without withDeny the function handed over is empty, which the dialog must
    // accept.
    const auto ask = [&](bool withDeny) {
        const Ref<ConfirmationMenu> dialog =
            Instantiate("ConfirmationMenu", Placement(Root))->Require<ConfirmationMenu>();
        std::function<void()> deny;
        if (withDeny) deny = [&] { heard.push_back("no"); };
        dialog->Init(
            "Sell the <b>sword</b>?", [&] { heard.push_back("yes"); }, deny);
        Game.RunSeconds(0.3);
        return dialog;
    };
    const Ref<ConfirmationMenu> first = ask(true);
    EXPECT_TRUE(Game.SeesText("Sell the <b>sword</b>?"));
    Game.Click("yes");
    // No frame runs between the click and this check, so the dialog must be gone within the click
    // itself.
    EXPECT_FALSE(first);
    const Ref<ConfirmationMenu> second = ask(true);
    Game.Click("no");
    const Ref<ConfirmationMenu> third = ask(false);
    Game.Click("no");
    EXPECT_FALSE(second || third);
    // Three dialogs were answered but two answers were heard, as the third had no function for
    // "no" and merely closed.
    EXPECT_EQ(heard, (std::vector<std::string>{"yes", "no"}));
}

TEST_F(MenuHelpersTest, ADraggedWindowIsPutBackOnTheScreen) {
    const Ref<Object> note = Game.Make(R"(<Object name="Note" extends="Game Window" title="Note" size="300 200"/>)");
    note->SetParent(Root);
    Game.RunSeconds(0.3);
    const Vec2 screen = Screen::Size();
    const Rect area = note->Require<UiRect>()->ScreenRect();
    const Vec2 size = area.Max - area.Min;
    struct Case {
        Vec2 Pull;
        Vec2 Expected;
    };
    // The window's position is the middle of its top edge. On the screen, x therefore lies between
    // half a width and the screen's width less half a width, and y between the window's height and
    // the top of the screen.
    const Case cases[] = {
        {{0, 2000}, {screen.x / 2, screen.y}},              // the top edge left at the top
        {{0, -2000}, {screen.x / 2, size.y}},               // the bottom edge left at the bottom
        {{3000, 2000}, {screen.x - size.x / 2, screen.y}},  // both, the top first
        {{-3000, -100}, {size.x / 2, screen.y - 100}},      // off to the left
    };
    for (const Case& each : cases) {
        // Each case starts again from the middle of the top edge, so that the pulls don't add up.
        note->SetPosition(screen.x / 2, screen.y, 0);
        Game.Drag("Note/title bar", each.Pull);
        Game.RunFrames();
        EXPECT_NEAR(note->Position().x, each.Expected.x, 1.5f) << each.Pull.x << " " << each.Pull.y;
        EXPECT_NEAR(note->Position().y, each.Expected.y, 12) << each.Pull.x << " " << each.Pull.y;
    }
}

TEST_F(MenuHelpersTest, TabMovesDownAFormAndStopsAtItsEnd) {
    // Tab follows the order of the fields in the column, so mail comes after name and is the last.
    Game.Make(R"(<Object name="form" extends="Column" size="300 200">
        <TabInputNavigator/>
        <Object name="name" extends="InputField"/><Object name="mail" extends="InputField"/>
    </Object>)")
        ->SetParent(Root);
    Game.RunFrames();
    Game.Click("name");
    Game.Tap(Control::Tab);
    const Ref<InputField> mail = Object::Find("mail")->Require<InputField>();
    EXPECT_TRUE(mail->IsEditing());
    // There is no field after mail, so a second Tab must leave the focus there instead of going
    // back to the first.
    Game.Tap(Control::Tab);
    EXPECT_TRUE(mail->HasFocus());
}

TEST_F(MenuHelpersTest, AHeldButtonCountsItsFrames) {
    const Ref<MouseReactions> held =
        Game.Make(R"(<Object name="more" extends="Button" label="+"><MouseReactions/></Object>)")
            ->Require<MouseReactions>();
    held->SetParent(Root);
    Game.RunFrames();
    const Vec2 point = held->Require<UiRect>()->ScreenRect().Center();
    // The pointer has to be over the button before the press, or the press would land elsewhere.
    Game.MoveMouse(point);
    Game.Press(Control::MouseLeft);
    Game.RunFrames(11);
    EXPECT_TRUE(held->IsPressedDown());
    EXPECT_GT(held->FramesHeldDown(), 10u);
    Game.Release(Control::MouseLeft);
    Game.RunFrames();
    // Letting go sets the count back to 0, so the next press starts afresh.
    EXPECT_EQ(held->FramesHeldDown(), 0u);
}

}  // namespace
}  // namespace vh::test
