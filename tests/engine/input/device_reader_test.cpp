/*
 * Feeds SDL events and a virtual gamepad to the reader and checks what arrives at Input. An event
 * goes through SDL's queue, is picked up by the reader's Poll and takes effect in the frame run
 * after it, so the helpers keep to that order. The window is offscreen and serves to give the
 * pointer a size to be measured against.
 */
#include "engine/input/device_reader.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/system_info.h"
#include "engine/platform/window.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class DeviceReaderTest : public testing::Test {
protected:
    void Poll() {
        Reader.Poll();
        Game.RunFrames();
    }
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Poll();
    }

    TestGame Game;
    // Declared after Game, so the game exists before the window opens and outlives the reader.
    DeviceReader Reader{Window::Open({.Size = Resolution{320, 200}, .Offscreen = true})};
};

// The events carry a scancode and no key symbol, so the control can come from the key's place
// alone and not from the keyboard layout.
TEST_F(DeviceReaderTest, KeysComeThroughByTheirPlace) {
    const std::pair<SDL_Scancode, Control> keys[] = {{SDL_SCANCODE_Z, Control::Z},
                                                     {SDL_SCANCODE_7, Control::Digit7},
                                                     {SDL_SCANCODE_SPACE, Control::Space},
                                                     {SDL_SCANCODE_RIGHTBRACKET, Control::RightBracket},
                                                     {SDL_SCANCODE_GRAVE, Control::Backquote},
                                                     {SDL_SCANCODE_PERIOD, Control::Period},
                                                     {SDL_SCANCODE_DELETE, Control::Delete},
                                                     {SDL_SCANCODE_UP, Control::UpArrow},
                                                     {SDL_SCANCODE_LSHIFT, Control::LeftShift},
                                                     {SDL_SCANCODE_RSHIFT, Control::RightShift}};
    for (const auto& [code, control] : keys) {
        Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = code}}});
        EXPECT_TRUE(Input::WentDown(control)) << NameOf(control);
    }
}

TEST_F(DeviceReaderTest, OnAPhoneTheMouseIsAFinger) {
    SystemInfo::Facts().IsMobile = true;
    // Moving the mouse without a button is not a touch, as a finger that is not pressed down is
    // nowhere.
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    EXPECT_TRUE(Input::Touches().empty());
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 50}});
    EXPECT_TRUE(Input::IsDown(Control::TouchPress));
    EXPECT_FALSE(Input::IsDown(Control::MouseLeft));
    // SDL counts y from the top and Input from the bottom: 200 - 50 = 150.
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(30, 150)), 1);
}

TEST_F(DeviceReaderTest, AGamepadWorksFromPluggingInUntilPullingOut) {
    // Without this hint SDL withholds gamepad events from a program whose window lacks the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // The reader has to notice the new device and open it first. SDL finds a joystick by its
    // instance only once it is open, so a null pad below would mean that the reader had missed it.
    Poll();
    SDL_Joystick* const pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // The lowest value of SDL's vertical axis is up.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    const Control held[] = {Control::PadWest, Control::LeftStickUp, Control::RightTrigger};
    Poll();
    for (Control control : held) EXPECT_TRUE(Input::IsDown(control)) << NameOf(control);
    // Nothing is let go before the pad is pulled out, so the reader itself must release what was
    // held.
    SDL_JoystickDetachVirtual(index);
    Poll();
    for (Control control : held) EXPECT_FALSE(Input::IsDown(control)) << NameOf(control);
}

}  // namespace
}  // namespace vh::test
