/*
 * Drives Input with made-up presses, touches and stick tilts and checks what the actions bound to
 * them report. The fixture loads the game's own control file, so these tests depend on its maps
 * and bindings as well as on the code. Watch turns the notices of an action into short texts, a
 * plus with the control that caused it or a minus, and Take hands over those gathered since the
 * last call.
 */
#include "engine/input/input.h"

#include "engine/base/files.h"
#include "engine/input/input_maps.h"
#include "engine/platform/system_info.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    InputTest() {
        // The name goes in right behind "<InputActions", which is 13 characters long, so the file
        // must begin with that tag. Without a name the InputMaps below could not ask for it.
        Game.AddContent(ReadFile(SourceFolder() / "content/input/PlayerControls.xml").insert(13, " name='keys'"));
        Maps = Game.Make(R"(<Object><InputMaps File="keys" Map="Gameplay"/></Object>)")->Get<InputMaps>();
    }

    // The notices refer to the action and the fixture by reference, so a watched action has to
    // live as long as it can still be raised.
    void Watch(InputAction& action) {
        action.Performed.Add(TheRun(),
                             [&] { Notices.push_back(fmt::format("+{} {}", action.Name(), action.CauseName())); });
        action.Canceled.Add(TheRun(), [&] { Notices.push_back("-" + action.Name()); });
    }
    std::vector<std::string> Take() { return std::exchange(Notices, {}); }

    // Declared before Game, so the list is still there while the game is being destroyed.
    std::vector<std::string> Notices;
    TestGame Game;
    Ref<InputMaps> Maps;
};

TEST_F(InputTest, AButtonActionIsHeldFromItsFirstControlToItsLast) {
    Watch(Maps->Action("Attack"));
    Game.Press(Control::MouseLeft);
    Game.Press(Control::C);
    // A further press of a key that is already down causes no second notice.
    Game.Inject(ButtonEvent{Control::C, true, true});
    Game.Release(Control::MouseLeft);
    EXPECT_THAT(Take(), ElementsAre("+Attack leftButton"));
    Game.Release(Control::C);
    EXPECT_THAT(Take(), ElementsAre("-Attack"));

    // Inject alone runs no frame, so press and release fall into the same one. Both are reported,
    // and the key counts as gone down and up but not as held.
    Input::Inject(ButtonEvent{Control::U, true});
    Game.Release(Control::U);
    EXPECT_THAT(Take(), ElementsAre("+Attack u", "-Attack")) << "a press shorter than a frame";
    EXPECT_TRUE(Input::WentDown(Control::U) && Input::WentUp(Control::U) && !Input::IsDown(Control::U));
}

TEST_F(InputTest, KeysGiveWholeStepsAndSticksAreNormalised) {
    // Movement snaps to eight directions of length 1, so 0.1 beside -0.5 is dropped. Aim keeps its
    // degrees: a tilt of 0.17 both ways, about 0.24 long, counts as none, and 0.95 already counts
    // as full.
    const struct {
        const char* Action;
        Stick Which;
        Vec2 Tilt, Value;
    } cases[] = {
        {"Movement", Stick::Left, {0.25f, 0}, {0, 0}},     {"Movement", Stick::Left, {0.6f, 0.6f}, {0.707f, 0.707f}},
        {"Movement", Stick::Left, {-0.5f, 0.1f}, {-1, 0}}, {"Movement", Stick::Left, {0, 0}, {0, 0}},
        {"Aim", Stick::Right, {0.17f, 0.17f}, {0, 0}},     {"Aim", Stick::Right, {0, -0.5875f}, {0, -0.5f}},
        {"Aim", Stick::Right, {0.95f, 0}, {1, 0}},
    };
    for (const auto& each : cases) {
        Game.TiltStick(each.Which, each.Tilt);
        EXPECT_LT(Distance(Maps->Action(each.Action).Value(), each.Value), 0.001f) << each.Action << each.Tilt.x;
    }
    Game.Press(Control::W);
    Game.Press(Control::D);
    // Unlike the stick, keys are not shortened on the diagonal. Opposite keys cancel out, which
    // leaves W alone once A joins D.
    EXPECT_EQ(Maps->Action("Movement").Value(), Vec2(1, 1));
    Game.Press(Control::A);
    EXPECT_EQ(Maps->Action("Movement").Value(), Vec2(0, 1));
    Maps->SetEnabled(false);
    EXPECT_EQ(Maps->Action("Movement").Value(), Vec2(0, 0));
}

TEST_F(InputTest, TheKeyThatSwitchesMapsDoesNothingInTheNewOne) {
    Watch(Maps->Action("Run"));
    Watch(Maps->Action("General UI", "Confirm"));
    Maps->Action("Interact").Performed.Add(TheRun(), [&] { Maps->SwitchMap("General UI"); });
    Game.Press(Control::LeftShift);
    // V is bound in both maps. This tap switches maps and ends Run although shift is still held,
    // but Confirm must wait for a fresh press.
    Game.Tap(Control::V);
    EXPECT_THAT(Take(), ElementsAre("+Run leftShift", "-Run"));
    Game.Tap(Control::V);
    EXPECT_THAT(Take(), ElementsAre("+Confirm v", "-Confirm"));

    Maps->SetEnabled(false);
    // Switching maps while disabled chooses the map without enabling it.
    Maps->SwitchMap("Gameplay");
    Game.Tap(Control::RightShift);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THROW(Maps->SwitchMap("Racing"), GameError);
    EXPECT_THROW(Maps->Action("Confirm"), GameError);
}

TEST_F(InputTest, AnActionMayBeDestroyedByItsOwnNotice) {
    auto tab = std::make_unique<InputAction>("tab", "/Keyboard/Tab");
    InputAction second("second", "<Keyboard>/tab");
    // Destroys the action, and with it this very function, while its notice is being raised. The
    // second action on the same key must still get its turn.
    tab->Performed.Add(TheRun(), [&] { tab.reset(); });
    Watch(second);
    tab->Enable();
    second.Enable();
    Game.Tap(Control::Tab);
    EXPECT_FALSE(tab);
    EXPECT_THAT(Take(), ElementsAre("+second tab", "-second"));
    EXPECT_THROW(second.Bind("<Mouse>/tab"), GameError);
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    Watch(Maps->Action("Run"));
    Game.Press(Control::LeftShift);
    Game.TouchDown({5, 5});
    Game.TiltStick(Stick::Left, {1, 0});
    Game.Inject(FocusLostEvent{});
    EXPECT_THAT(Take(), ElementsAre("+Run leftShift", "-Run"));
    EXPECT_EQ(Maps->Action("Movement").Value(), Vec2(0, 0));
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

// On-screen controls move actions but leave no entry among the events.
TEST_F(InputTest, OnScreenControlsReachActionsOnly) {
    Watch(Maps->Action("Jump"));
    Input::SetOnScreenButton(Control::PadWest, true);
    Input::SetOnScreenStick(Stick::Left, {0, -1});
    Game.RunFrames();
    EXPECT_THAT(Take(), ElementsAre("+Jump west"));
    EXPECT_EQ(Maps->Action("Movement").Value(), Vec2(0, -1));
    EXPECT_THAT(Input::Events(), IsEmpty());
}

TEST_F(InputTest, OnAPhoneThePointerIsTheFirstFinger) {
    SystemInfo::Facts().IsMobile = true;
    Watch(Maps->Action("Mouse Left Click"));
    Game.TouchDown({10, 10}, 4);
    Game.TouchDown({90, 90}, 5);
    Game.TouchMove({20, 10}, 4);
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 10));
    // The second finger is still down, so the click goes on and ends with that finger, whose place
    // the pointer then takes.
    Game.TouchUp({20, 10}, 4);
    EXPECT_THAT(Take(), ElementsAre("+Mouse Left Click press"));
    Game.TouchUp({95, 90}, 5);
    EXPECT_THAT(Take(), ElementsAre("-Mouse Left Click"));
    EXPECT_EQ(Input::PointerPosition(), Vec2(95, 90));
}

TEST_F(InputTest, TheKeyThatStartsTypingIsNotTyped) {
    // Looks at the last event of the frame and needs at least one; in the first check that is the
    // key press.
    const auto typed = [] { return std::holds_alternative<TextEvent>(Input::Events().back()); };
    InputAction chat("chat", "/Keyboard/Backquote");
    chat.Performed.Add(TheRun(), [] { Input::SetTyping(true); });
    chat.Enable();
    Input::Inject(ButtonEvent{Control::Backquote, true});
    Game.Type("`");
    EXPECT_FALSE(typed());
    Game.Type("hello");
    EXPECT_TRUE(typed());
}

// Control is released before the frame ends, yet it counts as held for that whole frame, or the V
// would be taken for a plain letter.
TEST_F(InputTest, AShortcutQuickerThanAFrameKeepsItsModifier) {
    Input::Inject(ButtonEvent{Control::LeftCtrl, true});
    Input::Inject(ButtonEvent{Control::V, true});
    Game.Release(Control::LeftCtrl);
    EXPECT_TRUE(Input::WentDown(Control::V) && Input::IsCtrlDown());
    Game.RunFrames();
    EXPECT_FALSE(Input::IsCtrlDown());
}

TEST_F(InputTest, AMisspeltControlNamesItsLine) {
    Game.AddContent(
        "<InputActions name='bad'><Map name='m'>\n<Action name='a' buttons='Keyboard/spcae'/></Map></InputActions>");
    EXPECT_THAT([] { Assets::Get<ActionFile>("bad"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("xml:2.*spcae")));
}

}  // namespace
}  // namespace vh::test
