/*
 * Drains SDL's event queue and passes each event that matters to `Input` in the game's own terms.
 * `Poll` first brings SDL's text input into line with whether the game is typing, then `Read`
 * sends each event to its reader. Codes become controls through tables of runs, and positions
 * become screen points. On mobile systems the mouse acts as a finger. The reader owns the open
 * gamepads, because SDL reports buttons and axes only for pads that are open.
 */
#include "engine/input/device_reader.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/system_info.h"
#include "engine/platform/window.h"

namespace vh {
namespace {

// The touch id under which the mouse acts as a finger.
constexpr int MouseFinger = -1;
// The gap between the two points keeps a trigger from flickering: a pull of 0.45 sends nothing, so
// the trigger stays as it was.
constexpr float TriggerPressPoint = 0.5f;
constexpr float TriggerReleasePoint = 0.4f;

/// Codes from `First` to `Last` stand for consecutive controls.
struct CodeRun {
    // Both ends are included; a single code has the same value twice.
    int First, Last;
    Control Start;
};

// A run may span only codes that SDL and `Control` list in the same order without gaps. The Ctrl
// keys need two runs because SDL has another key between left Alt and right Ctrl.
constexpr CodeRun Keys[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_BACKSLASH, Control::A},
    {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_SLASH, Control::Semicolon},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_UP, Control::Insert},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, Control::NumpadEnter},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LALT, Control::LeftCtrl},
    {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RALT, Control::RightCtrl},
};
// One by one, since SDL numbers the middle button before the right one while `Control` has it
// last.
constexpr CodeRun MouseButtons[] = {
    {SDL_BUTTON_LEFT, SDL_BUTTON_LEFT, Control::MouseLeft},
    {SDL_BUTTON_RIGHT, SDL_BUTTON_RIGHT, Control::MouseRight},
    {SDL_BUTTON_MIDDLE, SDL_BUTTON_MIDDLE, Control::MouseMiddle},
};
// The first run ends at Back because SDL puts the guide button, which has no control, before
// Start.
constexpr CodeRun PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_BACK, Control::PadSouth},
    {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_START, Control::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, Control::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::DpadUp},
};

// `SDL_SCANCODE_C` lies 2 after the start of its run, so it gives `Control::A` + 2, which is
// `Control::C`. A code outside all runs gives `None`, which the key and pad readers still pass on.
Control Translate(std::span<const CodeRun> runs, int code) {
    for (const CodeRun& run : runs) {
        if (code >= run.First && code <= run.Last) return Control(static_cast<int>(run.Start) + code - run.First);
    }
    return Control::None;
}

// The lowest value, -32768, comes out slightly below -1, as the range has one more step on the
// negative side.
float ShareOfFull(Sint16 axis) { return static_cast<float>(axis) / SDL_JOYSTICK_AXIS_MAX; }

void ReadFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A laptop's touchpad also reports fingers, which are nowhere on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives shares of the window with y pointing down, while screen points have y pointing up:
    // a finger at y 0.25 lands at 0.75 of the height.
    Input::Inject(TouchEvent{static_cast<int>(finger.fingerId), phase, Vec2(finger.x, 1 - finger.y) * Screen::Size()});
}

void ReadPadButton(const SDL_ControllerButtonEvent& button) {
    Input::Inject(ButtonEvent{Translate(PadButtons, button.button), button.state == SDL_PRESSED});
}

std::string ReadClipboard() {
    // SDL hands over a copy that must be released with `SDL_free`, which the pointer does on every
    // way out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

}  // namespace

DeviceReader::DeviceReader(Window& window) : m_Window(window) {
    // Without these two hints SDL also reports a touch as a mouse event, or a mouse as a touch,
    // and one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A failure is only logged, since the other devices work without gamepads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("Gamepads cannot be used: {}", SDL_GetError());
    // `FollowTyping` acts only on a change, so text input has to be off from the start.
    SDL_StopTextInput();
    Input::UseClipboard(&ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

DeviceReader::~DeviceReader() {
    // The pads must be closed while the subsystem that they belong to is still running.
    m_Gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DeviceReader::Poll() {
    FollowTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) Read(event);
}

// With text input on all the time, an input method would swallow the movement keys.
void DeviceReader::FollowTyping() {
    if (m_Typing == Input::IsTyping()) return;
    m_Typing = Input::IsTyping();
    m_Typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DeviceReader::Read(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_QuitRequested = true; return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReadKey(event);
        case SDL_TEXTINPUT: return Input::Inject(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return ReadMouseMotion(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReadMouseButton(event);
        case SDL_MOUSEWHEEL: return Input::Inject(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return ReadFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return ReadFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return ReadFinger(event.tfinger, TouchPhase::Ended);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return ReadPadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return ReadAxis(event);
        case SDL_CONTROLLERDEVICEREMOVED: return DropLostGamepads();
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, not the instance id that the axis events carry. SDL
            // also sends this event for pads that were plugged in before the start, so no other
            // search for them is needed.
            if (auto* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                m_Gamepads.emplace_back(pad, &SDL_GameControllerClose);
            }
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Inject(FocusLostEvent{});
            return;
    }
}

void DeviceReader::ReadKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    // The scancode stands for the place of the key, not its letter, so the controls stay put on
    // any keyboard layout.
    Input::Inject(ButtonEvent{Translate(Keys, key.keysym.scancode), key.state == SDL_PRESSED, key.repeat != 0});
}

void DeviceReader::ReadMouseMotion(const SDL_Event& event) {
    const Vec2 position = m_Window.ToScreenPoint(Vec2(event.motion.x, event.motion.y));
    // Sent whether or not the button is held, so a move can arrive without a touch that began.
    if (SystemInfo::IsMobile()) return Input::Inject(TouchEvent{MouseFinger, TouchPhase::Moved, position});
    Input::Inject(MouseMoveEvent{position});
}

void DeviceReader::ReadMouseButton(const SDL_Event& event) {
    const Vec2 position = m_Window.ToScreenPoint(Vec2(event.button.x, event.button.y));
    const Control button = Translate(MouseButtons, event.button.button);
    const bool down = event.button.state == SDL_PRESSED;
    if (!SystemInfo::IsMobile()) {
        // The move goes first, so that the pointer is already at the place of the click when the
        // button changes.
        Input::Inject(MouseMoveEvent{position});
        Input::Inject(ButtonEvent{button, down});
    } else if (button == Control::MouseLeft) {
        Input::Inject(TouchEvent{MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position});
    }
}

void DeviceReader::ReadAxis(const SDL_Event& event) {
    const int axis = event.caxis.axis;
    // SDL numbers the trigger axes after the four stick axes.
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const Control trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? Control::LeftTrigger : Control::RightTrigger;
        const float pull = ShareOfFull(event.caxis.value);
        if (pull >= TriggerPressPoint) Input::Inject(ButtonEvent{trigger, true});
        if (pull < TriggerReleasePoint) Input::Inject(ButtonEvent{trigger, false});
        return;
    }
    // An event tells of one axis only, so both are read from the pad to send the stick's whole
    // tilt. The pad is null when it is no longer open.
    SDL_GameController* const pad = SDL_GameControllerFromInstanceID(event.caxis.which);
    if (!pad) return;
    const bool left = axis <= SDL_CONTROLLER_AXIS_LEFTY;
    const Sint16 x = SDL_GameControllerGetAxis(pad, left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX);
    const Sint16 y = SDL_GameControllerGetAxis(pad, left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY);
    // SDL's y axis grows downwards; the sign is turned so that up is positive.
    Input::Inject(StickEvent{left ? Stick::Left : Stick::Right, {ShareOfFull(x), -ShareOfFull(y)}});
}

// A pad that is pulled out mid-run must not leave the character running.
void DeviceReader::DropLostGamepads() {
    // Erasing a pad also closes it, through the deleter it was stored with.
    std::erase_if(m_Gamepads, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
    // The injected events do not say which pad they came from, so every stick and pad control is
    // released, including any held on a pad that remains.
    for (Stick stick : {Stick::Left, Stick::Right}) Input::Inject(StickEvent{stick, {0, 0}});
    for (Control control : AllControls) {
        if (DeviceOf(control) == Device::Gamepad) Input::Inject(ButtonEvent{control, false});
    }
}

}  // namespace vh
