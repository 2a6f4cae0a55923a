/*
 * Works the controls of a gallery page with simulated mouse, keyboard and gamepad input, then
 * reads their values, the focus and the text on screen. Each test shows the page afresh, finds
 * controls by name and listens through their dispatchers. Focus is shared by all controls and
 * decides whether keys reach the page or the game, so the order of taps matters: each starts where
 * the last one left the focus.
 */
#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using enum Control;

class UiControls : public UiFixture {
protected:
    UiControls() { ShowGallery(); }

    void TapAll(std::initializer_list<Control> keys) {
        for (const Control key : keys) game.Tap(key);
    }
    // The held key goes up again at the end, or it would alter the taps that follow.
    void TapWith(Control held, std::initializer_list<Control> keys) {
        game.Press(held);
        TapAll(keys);
        game.Release(held);
    }
    static std::string FocusedName() { return Ui::Focused() ? Ui::Focused()->Name() : "nothing"; }
};

TEST_F(UiControls, ReportThePlayersChangesOnly) {
    std::vector<float> changes;
    const auto note = [&](auto value) { changes.push_back(static_cast<float>(value)); };
    The<Toggle>("remember")->ChangedDispatcher.Add(TheRun(), note);
    The<Slider>("zoom")->ChangedDispatcher.Add(TheRun(), note);
    The<DropDown>("sort")->ChangedDispatcher.Add(TheRun(), note);

    // Changes made by code are silent, so neither this nor the next call adds to the list. An
    // index of 9 is brought back to an entry of the list.
    The<Slider>("zoom")->SetValue(-3);
    The<DropDown>("sort")->SetIndex(9);
    EXPECT_EQ(The<DropDown>("sort")->Caption(), "Levels");
    game.Click("Remember me");
    game.Drag("zoom", {900, 0});
    game.Choose("sort", "Members");
    game.Choose("sort", "Members");
    // The toggle goes off (0), the one drag passes 5 on its way to 10, and "Members" is index 1.
    // Choosing it again changes nothing and is not reported.
    EXPECT_THAT(changes, ElementsAre(0, 5, 10, 1));
    EXPECT_FALSE(The("mark")->IsActive());
}

TEST_F(UiControls, AnOpenListClosesOnAClickOutsideAndWithItsWindow) {
    game.Click("sort");
    game.ClickAt(The("remember")->ScreenRect().Center());
    EXPECT_FALSE(game.SeesText("Contribution"));
    // The click closes the list and goes no further, so the toggle beneath it stays on.
    EXPECT_TRUE(The<Toggle>("remember")->IsOn());

    game.Click("sort");
    The("gallery")->DestroyObject();
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(UiControls, ScrollingStopsAtTheEnds) {
    const Ref<ScrollArea> area = The<ScrollArea>("slots");
    const float range = area->Content()->Height() - area->TheRect()->Height();
    game.Hover("slots");
    game.TurnWheel(-50);
    // The furthest offset is the content's height less the height of the area, however far the
    // wheel turns.
    EXPECT_EQ(area->Offset(), range);
    game.Drag("slots/thumb", {0, 300});
    EXPECT_EQ(area->Offset(), 0);
    game.Drag("slot 1", {0, 20});
    EXPECT_GE(area->Offset(), 19);

    area->ScrollToBottom();
    for (int i = 0; i < 8; ++i) Instantiate("Slot", area->Content()->TheObject());
    game.RunFrames();
    // Eight more slots make two rows of 56, and an area scrolled to its bottom stays there as the
    // content grows.
    EXPECT_EQ(area->Offset(), range + 2 * 56);
}

TEST_F(UiControls, AFieldEditsByCharacters) {
    const Ref<InputField> field = The<InputField>("name");
    game.TypeInto("name", "Zoë of Hale");
    TapWith(LeftCtrl, {Backspace, LeftArrow});
    TapAll({LeftArrow, Backspace});
    // Ctrl+Backspace removes "Hale" and Ctrl+Left goes before "of". One step left and a Backspace
    // then take away "ë" whole, though it is two bytes.
    EXPECT_EQ(field->Text(), "Zo of ");
    TapWith(LeftShift, {Home});
    TapWith(LeftCtrl, {X, End, V, V});
    // "Zo" is selected back to the start, cut, and pasted twice at the end.
    EXPECT_EQ(field->Text(), " of ZoZo");

    Input::SetClipboard("a\r\nb\x01 and far too much");
    TapWith(LeftCtrl, {V});
    // The line break becomes one space and the control character is dropped. The eight characters
    // present and eight pasted ones make 16, where the field stops.
    EXPECT_EQ(field->Text(), " of ZoZoa b and ");

    game.Drag("name", {-200, 0});
    game.Type("!");
    EXPECT_THAT(field->Text(), testing::StartsWith("!"));
}

TEST_F(UiControls, AFieldValidatesSubmitsAndLetsGo) {
    const Ref<InputField> field = The<InputField>("name");
    std::vector<std::string> submitted;
    field->SubmittedDispatcher.Add(TheRun(), [&](const std::string& text) {
        // Clears the field before the text is noted, so the argument must not change along with
        // the field's own text.
        field->SetText("");
        submitted.push_back(text);
    });
    // The validator may replace a character or refuse it by returning zero: "a<bxc" becomes "a
    // bc".
    field->SetValidator([](const std::string&, int, char32_t c) { return c == U'<' ? U' ' : c == U'x' ? U'\0' : c; });
    game.TypeInto("name", "a<bxc");
    game.Tap(Enter);
    EXPECT_THAT(submitted, ElementsAre("a bc"));
    EXPECT_TRUE(Input::IsTyping());

    field->SetInteractable(false);
    game.Type("late");
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(Input::IsTyping());

    game.TypeInto("notes", "one");
    game.Tap(Enter);
    game.Type("two");
    TapAll({UpArrow, Home, Delete, Escape});
    // Enter starts a new line here instead of submitting. The caret then goes up to the start of
    // "one", where Delete takes the "o".
    EXPECT_EQ(The<InputField>("notes")->Text(), "ne\ntwo");
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(UiControls, APasswordIsNeitherShownNorCopied) {
    game.TypeInto("password", "hunter");
    TapWith(LeftCtrl, {A, C, X});
    // Cutting is refused altogether, so the selected letters stay.
    EXPECT_EQ(The<InputField>("password")->Text(), "hunter");
    EXPECT_TRUE(game.SeesText("••••••"));
    EXPECT_EQ(Input::Clipboard(), "");
}

TEST_F(UiControls, KeysGoToTheGameOrToTheFocusNeverToBoth) {
    InputAction special("special", "<Gamepad>/south");
    special.Enable();
    int specials = 0, clicks = 0;
    special.Performed.Add(TheRun(), [&] { ++specials; });
    The<Button>("low")->ClickedDispatcher.Add(TheRun(), [&] { ++clicks; });

    game.Click("low");
    TapAll({PadSouth, Enter, RightArrow});
    // A mouse click does not hand the gamepad to the page: PadSouth triggers the action, and the
    // button keeps its one click.
    EXPECT_THAT((std::array{clicks, specials}), ElementsAre(1, 1));
    TapAll({PadStart, PadSouth});
    // After PadStart the same key clicks the button and no longer reaches the action, until
    // PadEast gives it back to the game.
    EXPECT_THAT((std::array{clicks, specials}), ElementsAre(2, 1));
    TapAll({PadEast, PadSouth});
    EXPECT_THAT((std::array{clicks, specials}), ElementsAre(2, 2));
}

TEST_F(UiControls, AGamepadWorksEveryControl) {
    game.Tap(PadStart);
    EXPECT_EQ(FocusedName(), "name");
    EXPECT_EQ(Ui::Focused()->Neighbour({0, -1})->Name(), "password");
    TapAll({DpadDown, DpadDown, DpadDown, PadSouth});
    EXPECT_FALSE(The<Toggle>("remember")->IsOn());
    TapAll({DpadDown, PadSouth, DpadDown, PadSouth, PadSouth, DpadDown, PadEast});
    // The first PadSouth opens the list and the second chooses. The third opens it again, but
    // PadEast leaves without taking the entry moved to.
    EXPECT_EQ(The<DropDown>("sort")->Index(), 1);
    TapAll({DpadDown, DpadRight, PadSouth});
    EXPECT_EQ(The<Slider>("zoom")->Value(), 5);

    The<Widget>("slot 2")->Focus();
    TapAll({DpadDown, DpadDown, DpadDown});
    // Rows hold four slots, so three steps down lead from 2 to 14, and the area scrolls along to
    // show it.
    EXPECT_EQ(FocusedName(), "slot 14");
    EXPECT_TRUE(The<ScrollArea>("slots")->Shows(*The("slot 14")));

    The("middle")->DestroyObject();
    game.RunSeconds(0.5);
    // With the focused slot gone, the focus returns to a control that still exists.
    EXPECT_EQ(FocusedName(), "name");
}

}  // namespace
}  // namespace vh::test
