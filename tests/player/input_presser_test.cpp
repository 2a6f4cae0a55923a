/*
 * Exercises button and stick input at three levels: the raisers of the shared base, the local
 * player's devices, and the relayed messages of a remote player. A Listener subscribed to the
 * events of a presser writes them down as short names, with "+" for down and "-" for up, so tests
 * compare plain lists of strings. The local tests feed simulated keys, sticks and clicks through
 * the input maps and the user interface. The server test offers messages to the network dispatcher
 * and looks at the events, the movement and the position that result.
 */
#include "player/input/input_presser.h"
#include "engine/input/input_maps.h"
#include "engine/ui/ui.h"
#include "player/input/real_input_presser.h"
#include "player/input/server_input_presser.h"
#include "session/network_service.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// Presses every button through the raisers, as an enemy's behaviour would.
class ScriptedPresser final : public InputPresser {
public:
    // The eight Changed raisers carry the flag; the eleven others take none, so they fire alike
    // for true and false. The calling order is the order the test expects in the listener's list.
    void PressAll(bool pressed) {
        DispatchAttackChanged(pressed);
        DispatchItemPressed();
        DispatchSpecial1Changed(pressed);
        DispatchSpecial2Changed(pressed);
        DispatchSpecial3Changed(pressed);
        DispatchRunChanged(pressed);
        DispatchInteractChanged(pressed);
        DispatchDance1Changed(pressed);
        DispatchDance2Changed(pressed);
        DispatchJumpPressed();
        DispatchHPItemPressed();
        DispatchMPItemPressed();
        DispatchAngryEmojiPressed();
        DispatchSadEmojiPressed();
        DispatchLaughEmojiPressed();
        DispatchLoveEmojiPressed();
        DispatchHappyEmojiPressed();
        DispatchSurprisedEmojiPressed();
        DispatchPensiveEmojiPressed();
    }
    using InputPresser::SetMovementValue;
};

/// Writes down which event was heard, and with which flag.
struct Listener : Owner {
    std::vector<std::string> Heard;

    void Hear(Event<bool>& event, std::string name) {
        // The listener is passed as the owner of the subscription, and the handler writes through
        // its pointer, so the listener must stay where it is while events can arrive.
        event.Add(this, [this, name](bool pressed) { Heard.push_back(name + (pressed ? "+" : "-")); });
    }
    void Hear(Event<>& event, std::string name) {
        event.Add(this, [this, name] { Heard.push_back(name); });
    }
};

/// Subscribes to all nineteen events.
void HearAll(Listener& listener, InputPresser& presser) {
    listener.Hear(presser.AttackChangedDispatcher, "attack");
    listener.Hear(presser.PickupItemPressedDispatcher, "pickup");
    listener.Hear(presser.Special1ChangedDispatcher, "special1");
    listener.Hear(presser.Special2ChangedDispatcher, "special2");
    listener.Hear(presser.Special3ChangedDispatcher, "special3");
    listener.Hear(presser.RunChangedDispatcher, "run");
    listener.Hear(presser.InteractChangedDispatcher, "interact");
    listener.Hear(presser.Dance1ChangedDispatcher, "dance1");
    listener.Hear(presser.Dance2ChangedDispatcher, "dance2");
    listener.Hear(presser.JumpPressedDispatcher, "jump");
    listener.Hear(presser.HPItemShortcutDispatcher, "hp");
    listener.Hear(presser.MPItemShortcutDispatcher, "mp");
    listener.Hear(presser.AngryEmojiDispatcher, "angry");
    listener.Hear(presser.SadEmojiDispatcher, "sad");
    listener.Hear(presser.LaughEmojiDispatcher, "laugh");
    listener.Hear(presser.LoveEmojiDispatcher, "love");
    listener.Hear(presser.HappyEmojiDispatcher, "happy");
    listener.Hear(presser.SurprisedEmojiDispatcher, "surprised");
    listener.Hear(presser.PensiveEmojiDispatcher, "pensive");
}

TEST(InputPresser, EachRaiserRaisesItsOwnEvent) {
    TestGame game;
    const auto presser = Object::Create("body")->Add<ScriptedPresser>();
    Listener listener;
    HearAll(listener, *presser);

    presser->PressAll(true);
    presser->PressAll(false);
    // A raiser wired to the wrong event would show up as a wrong name at its place, and a doubled
    // one as an extra entry, because the match covers order and length.
    EXPECT_THAT(listener.Heard,
                testing::ElementsAre("attack+", "pickup", "special1+", "special2+", "special3+", "run+", "interact+",
                                     "dance1+", "dance2+", "jump", "hp", "mp", "angry", "sad", "laugh", "love", "happy",
                                     "surprised", "pensive", "attack-", "pickup", "special1-", "special2-", "special3-",
                                     "run-", "interact-", "dance1-", "dance2-", "jump", "hp", "mp", "angry", "sad",
                                     "laugh", "love", "happy", "surprised", "pensive"));

    // The aim must stay at zero here, which shows that the two values are stored apart.
    presser->SetMovementValue({1, -0.5f});
    EXPECT_EQ(presser->MovementValue(), Vec2(1, -0.5f));
    EXPECT_EQ(presser->AimValue(), Vec2(0));
}

/// The local player's input, as its template holds it, beside a canvas with one window and one text field.
class LocalInput : public testing::Test {
protected:
    LocalInput() {
        game.Make(R"(<Object name="canvas" extends="Canvas">
                       <Object name="window" extends="Panel" anchor="top-left" at="20 -20"/>
                       <Object name="chat" extends="InputField" anchor="bottom-right" at="-20 30"/>
                     </Object>)");
        presser = game.Make(R"(<Object name="Player1"><InputMaps File="PlayerControls" Map="Gameplay"/>
                                 <RealInputPresser/></Object>)")
                      ->Require<RealInputPresser>();
        // Subscribed before the first frame runs, so events raised in that frame would be recorded
        // as well.
        HearAll(heard, *presser);
        game.RunFrames();
    }

    // Hands over the list and leaves an empty one behind, so a check sees just the events since
    // the last call.
    std::vector<std::string> Taken() { return std::exchange(heard.Heard, {}); }

    TestGame game;
    Ref<RealInputPresser> presser;
    Listener heard;
};

TEST_F(LocalInput, EveryButtonOfTheGameplayMapRaisesItsEvent) {
    using enum Control;
    // A row holds a control and what one press and release of it must raise. Events with a flag
    // give two entries, the others give one for the whole press. W has an empty row because
    // movement is read as a value and raises no event.
    const std::vector<std::pair<Control, std::vector<std::string>>> table = {
        {C, {"attack+", "attack-"}},
        {U, {"attack+", "attack-"}},
        {RightTrigger, {"attack+", "attack-"}},
        {LeftShift, {"run+", "run-"}},
        {LeftTrigger, {"run+", "run-"}},
        {Space, {"jump"}},
        {PadWest, {"jump"}},
        {E, {"pickup"}},
        {PadNorth, {"pickup"}},
        {V, {"interact+", "interact-"}},
        {PadEast, {"interact+", "interact-"}},
        {B, {"special1+", "special1-"}},
        {RightShoulder, {"special1+", "special1-"}},
        {N, {"special2+", "special2-"}},
        {PadSouth, {"special2+", "special2-"}},
        {M, {"special3+", "special3-"}},
        {LeftShoulder, {"special3+", "special3-"}},
        {Comma, {"hp"}},
        {DpadLeft, {"hp"}},
        {Period, {"mp"}},
        {DpadRight, {"mp"}},
        {Digit1, {"angry"}},
        {Digit2, {"sad"}},
        {Digit3, {"laugh"}},
        {Digit4, {"love"}},
        {Digit5, {"happy"}},
        {Digit6, {"surprised"}},
        {Digit7, {"pensive"}},
        {LeftBracket, {"dance1+", "dance1-"}},
        {RightBracket, {"dance2+", "dance2-"}},
        {MouseLeft, {"attack+", "attack-"}},
        {W, {}},
    };
    // The table is only meaningful if this presser is the one registered as the local player's.
    EXPECT_EQ(RealInputPresser::Player1Input(), presser);
    for (const auto& [control, events] : table) {
        game.Press(control);
        game.Release(control);
        EXPECT_EQ(Taken(), events) << NameOf(control);
    }
}

TEST_F(LocalInput, KeysGiveWholeDirectionsAndSticksPassTheirDeadZones) {
    // Two keys together give (1, 1), which is longer than 1: key directions are not normalized,
    // unlike the stick below.
    game.Press(Control::W);
    game.Press(Control::D);
    EXPECT_EQ(presser->MovementValue(), Vec2(1, 1));
    game.Release(Control::W);
    game.Release(Control::D);
    EXPECT_EQ(presser->MovementValue(), Vec2(0));

    // A tilt of (0.8, 0.8) has a length of about 1.13, so it is cut to length 1, which leaves
    // 0.7071 on both axes.
    game.TiltStick(Stick::Left, {0.8f, 0.8f});
    EXPECT_NEAR(presser->MovementValue().x, 0.7071f, 1e-4f);
    EXPECT_NEAR(presser->MovementValue().y, 0.7071f, 1e-4f);
    // A quarter tilt still lies inside the dead zone and reads as exactly zero.
    game.TiltStick(Stick::Left, {0.25f, 0});
    EXPECT_EQ(presser->MovementValue(), Vec2(0));

    game.TiltStick(Stick::Right, {0.2f, 0});
    EXPECT_EQ(presser->AimValue(), Vec2(0));
    // Near the rim the reading saturates: 0.95 already counts as a full 1. The sign survives.
    game.TiltStick(Stick::Right, {0, -0.95f});
    EXPECT_EQ(presser->AimValue(), Vec2(0, -1));
}

TEST_F(LocalInput, ATextFieldWithTheFocusKeepsTheKeysFromThePlayerButNotTheAimStick) {
    // The click gives the field the focus. It is a mouse press too, yet the empty list below
    // covers it: neither its press nor its release reaches the player as an attack.
    game.Click("chat");
    game.Press(Control::W);
    game.Tap(Control::C);
    game.Tap(Control::Space);
    EXPECT_EQ(presser->MovementValue(), Vec2(0));
    EXPECT_EQ(Taken(), std::vector<std::string>{});
    // Aiming by stick goes on while typing, so the focus check must not be applied to the aim
    // value.
    game.TiltStick(Stick::Right, {1, 0});
    EXPECT_EQ(presser->AimValue(), Vec2(1, 0));

    // A button that comes up while typing never raises its release.
    game.Release(Control::W);
    // Without giving up the focus first, the shift press would be withheld too and the list would
    // be empty instead of holding "run+".
    Ui::ClearFocus();
    game.Press(Control::LeftShift);
    game.Click("chat");
    // The field has the focus by now, so "run-" is lost. Whoever listens to run events has to cope
    // with a press that has no matching release.
    game.Release(Control::LeftShift);
    EXPECT_EQ(Taken(), std::vector<std::string>{"run+"});
}

TEST_F(LocalInput, AClickOnAWindowIsNoAttackButTheAttackKeyOverItIs) {
    // Only the press is held back by the window; the release still comes through. Listeners must
    // therefore accept an "attack-" with no "attack+" before it.
    game.Click("window");
    EXPECT_EQ(Taken(), std::vector<std::string>{"attack-"});
    // The pointer still rests over the window, but that matters to the mouse button alone, so the
    // key attacks as usual.
    game.Tap(Control::C);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"attack+", "attack-"}));
}

TEST_F(LocalInput, TheFirstLocalPresserStaysThePlayersAndTheOtherMapSilencesIt) {
    // A second presser with the same map does not take the place of the first, and destroying it
    // leaves the first registered.
    const auto second = game.Make(
        R"(<Object name="second"><InputMaps File="PlayerControls" Map="Gameplay"/><RealInputPresser/></Object>)");
    EXPECT_EQ(RealInputPresser::Player1Input(), presser);
    second->DestroyObject();

    // With another map active, the gameplay controls reach neither the events nor the movement
    // value.
    presser->Require<InputMaps>()->SwitchMap("General UI");
    game.Tap(Control::C);
    game.Tap(Control::Space);
    game.Press(Control::W);
    EXPECT_EQ(presser->MovementValue(), Vec2(0));
    EXPECT_EQ(Taken(), std::vector<std::string>{});
    game.Release(Control::W);

    // Once the registered presser is gone the place is empty, and the next one made can claim it.
    // The frame in between lets the destruction finish before the check.
    presser->TheObject()->DestroyObject();
    game.RunFrames();
    EXPECT_FALSE(RealInputPresser::Player1Input());
    game.Make(R"(<Object name="next"><InputMaps File="PlayerControls" Map="Gameplay"/><RealInputPresser/></Object>)");
    EXPECT_EQ(RealInputPresser::Player1Input()->Name(), "next");
}

TEST(ServerInputPresser, PlaysTheRelayedInputsOfItsOwnPlayerAtTheSendersPosition) {
    TestGame game;
    const auto presser = Object::Create("Mira")->Add<ServerInputPresser>();
    Listener listener;
    HearAll(listener, *presser);
    std::vector<Vec3> whereHeard;
    // The position is read inside the handler, so the test fails if the event is raised before the
    // body has been moved to the sender's position.
    presser->JumpPressedDispatcher.Add(&listener, [&] { whereHeard.push_back(presser->Position()); });
    // The result tells whether some subscriber took the message, which separates "not meant for
    // this presser" from "taken but without effect".
    const auto offer = [&](const Message& message) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(message);
    };

    // The parts of a relay are the direction, the player's name, the input code, a value, and then
    // x, y and z of the sender.
    EXPECT_TRUE(offer(Message("in", "Mira", "Jum", 0.0f, 1.5f, 2.0f, -3.0f)));
    EXPECT_EQ(whereHeard, std::vector<Vec3>{Vec3(1.5f, 2, -3)});
    // Another player's name or the "out" direction leaves the message untaken, so it remains free
    // for other subscribers.
    EXPECT_FALSE(offer(Message("in", "Ulf", "Jum")));
    EXPECT_FALSE(offer(Message("out", "Mira", "Jum")));
    // The two axes arrive in separate messages. "Hor" sets x and "Ver" sets y, and one must not
    // reset the other: -1 and then 0.5 give (-1, 0.5).
    EXPECT_TRUE(offer(Message("in", "Mira", "Hor", -1.0f, 1.5f, 2.0f, -3.0f)));
    EXPECT_TRUE(offer(Message("in", "Mira", "Ver", 0.5f, 1.5f, 2.0f, -3.0f)));
    EXPECT_EQ(presser->MovementValue(), Vec2(-1, 0.5f));
    // An axis value of 40 is out of range. The message counts as taken, but the movement keeps its
    // former value instead of being clamped to 1.
    EXPECT_TRUE(offer(Message("in", "Mira", "Hor", 40.0f, 1.5f, 2.0f, -3.0f)));
    EXPECT_EQ(presser->MovementValue(), Vec2(-1, 0.5f));

    const std::vector<std::pair<std::string, std::string>> codes = {
        {"Att", "attack"},   {"Run", "run"},   {"Sp1", "special1"}, {"Sp2", "special2"},
        {"Sp3", "special3"}, {"D1", "dance1"}, {"D2", "dance2"}};
    for (const auto& [code, event] : codes) {
        listener.Heard.clear();
        // Of the three values only 1 means down; 0.5 and 0 both mean up. The second "-" shows that
        // a repeated state is raised again and not filtered out.
        for (const float value : {1.0f, 0.5f, 0.0f}) offer(Message("in", "Mira", code, value, 0.0f, 0.0f, 0.0f));
        EXPECT_THAT(listener.Heard, testing::ElementsAre(event + "+", event + "-", event + "-"));
    }
    listener.Heard.clear();
    // These relays end after the code, and that is enough for plain presses. "Pic" and "Int" are
    // taken as well but raise nothing in this form, so ten messages give eight events.
    for (const char* code : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "Jum", "Pic", "Int"}) {
        EXPECT_TRUE(offer(Message("in", "Mira", code)));
    }
    EXPECT_THAT(listener.Heard,
                testing::ElementsAre("angry", "sad", "laugh", "love", "happy", "surprised", "pensive", "jump"));

    // Malformed relays are taken and change nothing.
    listener.Heard.clear();
    const Vec3 before = presser->Position();
    // The first three name Mira and are taken, but one lacks two coordinates, one has a coordinate
    // that is not a number, and one has a number in place of the code. The last has no name to
    // match, so it is not taken at all.
    EXPECT_TRUE(offer(Message("in", "Mira", "Att", 1.0f, 2.0f)));
    EXPECT_TRUE(offer(Message("in", "Mira", "Att", 1.0f, NAN, 0.0f, 0.0f)));
    EXPECT_TRUE(offer(Message("in", "Mira", 7, 1.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(offer(Message("in")));
    EXPECT_EQ(presser->Position(), before);
    EXPECT_THAT(listener.Heard, testing::IsEmpty());
}

}  // namespace
}  // namespace vh::test
