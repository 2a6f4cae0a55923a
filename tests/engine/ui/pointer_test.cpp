/*
 * Drives a canvas with simulated mouse and touch input and checks which pointer events reach which
 * object. ShowWindow builds a window from markup whose Listener logs what it hears as words; a
 * test clicks, drags or hovers through `game` and compares the log that Take hands over. The last
 * test uses no window: there, touches on the gallery's controls are read back through input
 * actions.
 */
#include "engine/input/input_action.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

class Listener final : public Component, public PointerListener {
public:
    // Leaves an empty list behind, so the next call tells only what came since.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }
    void Describe(Members& members) override;

private:
    void Note(std::string what) { Heard.push_back(std::move(what)); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent& event) override { Note("click " + event.Target->Name()); }

    std::vector<std::string> Heard;
};
// Naming Note here lets the markup's `click="Note(wired)"` call it.
VH_DESCRIBE(Listener, Component, Note)

class Handle final : public Component, public DragListener {
    // Moves the parent and not the title bar itself, so the whole window follows the pointer.
    void OnDrag(const PointerEvent& event) override { Parent()->Move(Vec3(event.Delta, 0)); }
};

class UiPointer : public UiFixture {
protected:
    void ShowWindow() {
        // Registered before Show, since the markup uses both types as elements.
        game.Register<Listener, Handle>();
        Show(R"xml(<Object name="window" extends="Window Frame">
                  <Listener/>
                  <Object name="title bar"><Handle/></Object>
                  <Object name="ok" extends="Button" label="OK" click="Note(wired)"/>
                  <Object name="slot" extends="Slot" at="150 0"/>
                </Object>)xml");
        window = The<Listener>("window");
    }

    Ref<Listener> window;
};

TEST_F(UiPointer, PressesReachTheWindowButAButtonKeepsItsClick) {
    ShowWindow();
    game.Click("OK");
    // The button takes the click for its own handler, so the log has "wired" and no "click ok",
    // while down and up still reach the window.
    EXPECT_THAT(window->Take(), ElementsAre("enter", "down", "up", "wired"));
    EXPECT_EQ(Ui::Focused()->Name(), "ok");
    EXPECT_TRUE(Ui::IsPointerOver());

    game.Click("window/slot");
    // There is no second "enter", because the pointer never left the window on its way from the
    // button to the slot.
    EXPECT_THAT(window->Take(), ElementsAre("down", "up", "click slot"));

    The<Button>("ok")->SetInteractable(false);
    game.Click("ok");
    game.MoveMouse({5, 5});
    // A disabled button still keeps the click from the window: neither "wired" nor "click ok" is
    // heard.
    EXPECT_THAT(window->Take(), ElementsAre("down", "up", "exit"));
    EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(UiPointer, LeavingOrDraggingIsNoClick) {
    ShowWindow();
    game.Drag("ok", {-600, 0});
    // The window where the press began hears the release even though the pointer has left it.
    EXPECT_THAT(window->Take(), ElementsAre("enter", "down", "exit", "up"));

    const Vec3 before = window->Position();
    game.Drag("title bar", {100, -50});
    EXPECT_EQ(window->Position(), before + Vec3(100, -50, 0));
    EXPECT_THAT(window->Take(), testing::Not(testing::Contains(testing::StartsWith("click"))));
}

TEST_F(UiPointer, SurvivesTargetsThatVanishOrThrow) {
    ShowWindow();
    game.Hover("slot");
    game.Press(Control::MouseLeft);
    // The pressed object goes away between press and release, yet the window above it must still
    // hear "up".
    The("slot")->DestroyObject();
    game.RunFrames();
    game.Release(Control::MouseLeft);
    EXPECT_THAT(window->Take(), testing::Contains("up"));

    const ExpectedError error("broken handler");
    The<Button>("ok")->ClickedDispatcher.Add(TheRun(), [&] {
        // The handler destroys the window that holds the clicked button and then throws; the focus
        // must not outlive either.
        window->DestroyObject();
        throw GameError("broken handler");
    });
    game.Click("ok");
    game.RunFrames();
    EXPECT_FALSE(Ui::Focused());
}

TEST_F(UiPointer, ACoveredButtonCannotBeClicked) {
    ShowWindow();
    Instantiate("Panel", window->TheObject());
    EXPECT_THAT([&] { game.Click("ok"); }, testing::ThrowsMessage<GameError>(testing::HasSubstr("window/Panel")));
}

TEST_F(UiPointer, TwoFingersWorkAStickAndAButton) {
    ShowGallery();
    // Both actions listen to a gamepad while only touches are sent: the stick and button on the
    // screen act as one.
    InputAction move, jump("jump", "<Gamepad>/west");
    move.Bind(StickBinding{Stick::Left});
    move.Enable();
    jump.Enable();
    int jumps = 0;
    jump.Performed.Add(TheRun(), [&] { ++jumps; });

    const Vec2 middle = The("move")->ScreenRect().Center();
    game.TouchDown(middle, 0);
    game.TouchMove(middle + Vec2(-300, 0), 0);
    game.TouchDown(The("jump")->ScreenRect().Center(), 1);
    game.RunFrames();
    EXPECT_EQ(move.Value(), Vec2(-1, 0));
    EXPECT_EQ(jumps, 1);

    // Both fingers are still down, so hiding the controls must itself let go of the stick and the
    // button.
    The("gallery")->SetActive(false);
    game.RunFrames();
    EXPECT_EQ(move.Value(), Vec2(0));
    EXPECT_FALSE(jump.IsPressed());
}

}  // namespace
}  // namespace vh::test
