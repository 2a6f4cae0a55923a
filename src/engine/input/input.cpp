/*
 * Queues events from the devices and the on-screen controls, and once a frame replays them into
 * the state that the getters read. `Inject` and the `SetOnScreen` calls only append to `Queued`;
 * `Update` takes off its front part and applies it in order. Real events change `Board->Real`, the
 * frame's `Pressed` and `Released` sets and the `Events` list, while on-screen ones change only
 * `Board->OnScreen`. Both kinds reach the actions through `Board->Announce`, during the update
 * itself.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/base/lists.h"
#include "engine/base/run_local.h"
#include "engine/input/input_action.h"
#include "engine/platform/system_info.h"

namespace vh {
namespace {

constexpr float PressPoint = 0.5f;
/// Lower than the press point, so that a stick resting on the edge does not chatter.
constexpr float ReleasePoint = 0.4f;

/// Calls `press` with each of a stick's four directions and whether it now counts as down.
template <class Press>
void MoveStick(ControlState& state, const StickEvent& event, Press press) {
    const Vec2 tilt = glm::clamp(event.Tilt, -1.0f, 1.0f);
    state.Sticks[static_cast<std::size_t>(event.Which)] = tilt;
    // Stepping through the enum below needs each stick's controls to stand together in `Control`
    // in the order up, down, left, right.
    auto direction = static_cast<int>(event.Which == Stick::Left ? Control::LeftStickUp : Control::RightStickUp);
    for (const float push : {tilt.y, -tilt.y, -tilt.x, tilt.x}) {
        const auto control = static_cast<Control>(direction++);
        // A push of 0.45 keeps a direction that is already down, but does not press one that is
        // up.
        press(control, push >= (state.Down.Has(control) ? ReleasePoint : PressPoint));
    }
}

// Other keys, the mouse and touch still reach the actions while the focus is steered.
bool SteersFocus(Control control) {
    using enum Control;
    return DeviceOf(control) == Device::Gamepad ||
           IsIn(control, {UpArrow, DownArrow, LeftArrow, RightArrow, Enter, NumpadEnter});
}

struct Queuing {
    InputEvent What;
    bool OnScreen = false;
};

// Relies on the modifiers standing together in `Control`, from `LeftCtrl` to `RightAlt`.
bool IsModifier(Control control) { return control >= Control::LeftCtrl && control <= Control::RightAlt; }

/// Turns the queued events into this frame's state.
struct Devices {
    void Update() {
        Events.clear();
        Pressed.Clear();
        Released.Clear();
        // Copied before anything is applied, so a notice raised below that switches typing on
        // changes nothing until the next frame.
        AcceptsText = Typing;
        // A subscriber may queue more; that waits for the next frame.
        const auto end = EndOfFrame();
        // Moved out of `Queued` before anything is applied, since a subscriber's `Inject` may
        // reallocate that vector during the loop.
        Applying.assign(Queued.begin(), end);
        Queued.erase(Queued.begin(), end);
        for (const Queuing& queued : Applying) {
            if (queued.OnScreen) {
                ApplyOnScreen(queued.What);
            } else {
                std::visit([this](const auto& event) { Apply(event); }, queued.What);
            }
        }
        Applying.clear();
    }

    /// A modifier that changes after a press waits for the next frame, so that a quick Ctrl+V on a slow machine is
    /// still read with Ctrl down.
    std::vector<Queuing>::iterator EndOfFrame() {
        // With Ctrl down, V down, Ctrl up and V up queued, the frame ends before Ctrl up, and the
        // next one applies both releases. A cut comes only after some press, so each update takes
        // at least one event from a queue that has any.
        bool pressed = false;
        for (auto at = Queued.begin(); at != Queued.end(); ++at) {
            const auto* button = std::get_if<ButtonEvent>(&at->What);
            if (!button) continue;
            if (IsModifier(button->Button) && pressed) return at;
            pressed = pressed || (button->Down && !IsModifier(button->Button));
        }
        return Queued.end();
    }

    void Apply(const ButtonEvent& event) {
        if (!event.Repeat) return SetButton(event.Button, event.Down);
        // A repeat is only listed: it touches neither `Pressed` nor the actions. One for a key
        // that no longer counts as down, as after a lost focus, is dropped.
        if (Board->Real.Down.Has(event.Button)) Events.emplace_back(event);
    }
    void Apply(const MouseMoveEvent& event) {
        Mouse = event.Position;
        Events.emplace_back(event);
    }
    void Apply(const WheelEvent& event) { Events.emplace_back(event); }
    void Apply(const TextEvent& event) {
        if (AcceptsText) Events.emplace_back(event);
    }
    void Apply(const StickEvent& event) {
        Events.emplace_back(event);
        // All four directions are passed on each time; `SetButton` drops those that have not
        // changed.
        MoveStick(Board->Real, event, [this](Control control, bool down) { SetButton(control, down); });
    }
    void Apply(const TouchEvent& event) {
        const auto isFinger = [&](const Touch& touch) { return touch.Finger == event.Finger; };
        // A finger already known is only moved, even if it begins again, so none is listed twice.
        if (Touch* known = FindIf(Touches, isFinger)) {
            known->Position = event.Position;
        } else if (event.Phase == TouchPhase::Began) {
            Touches.push_back({event.Finger, event.Position});
        } else {
            // A finger that was never seen to begin is ignored when it moves or ends.
            return;
        }
        WasTouched = true;
        // Taken before an ended finger is erased, so the place where the last one was lifted stays
        // readable.
        FirstFinger = Touches.front().Position;
        if (event.Phase == TouchPhase::Ended) std::erase_if(Touches, isFinger);
        Events.emplace_back(event);
        // Goes down with the first finger and up with the last; fingers in between change nothing.
        SetButton(Control::TouchPress, !Touches.empty());
    }
    void Apply(const FocusLostEvent& event) {
        Events.emplace_back(event);
        while (!Touches.empty()) Apply(TouchEvent{Touches.back().Finger, TouchPhase::Ended, Touches.back().Position});
        // The tilts are cleared here directly, and the loop below releases the directions they
        // held down. On-screen controls keep their state.
        Board->Real.Sticks.fill(Vec2(0));
        for (Control control : AllControls) SetButton(control, false);
    }

    // Every change of a real control passes through here, so the board, the frame's sets and
    // `Events` agree. The board is updated before the announcement because actions ask it what is
    // still held.
    void SetButton(Control control, bool down) {
        if (control == Control::None || Board->Real.Down.Has(control) == down) return;
        Board->Real.Down.Set(control, down);
        (down ? Pressed : Released).Set(control);
        if (down) Last = DeviceOf(control);
        Events.emplace_back(ButtonEvent{control, down});
        // Decided at the press and kept for the release. If navigating starts while Enter is held,
        // the actions still hear it come up; if it stops meanwhile, they do not hear the end of a
        // press they never saw.
        if (down) Board->Withheld.Set(control, Navigating && SteersFocus(control));
        if (!Board->Withheld.Has(control)) Board->Announce(control, down);
    }

    // Works like `SetButton` on the on-screen state, but leaves `Events`, `Pressed`, `Released`
    // and `Last` alone. Event kinds other than buttons and sticks have no effect.
    void ApplyOnScreen(const InputEvent& event) {
        const auto press = [this](Control control, bool down) {
            if (control == Control::None || Board->OnScreen.Down.Has(control) == down) return;
            Board->OnScreen.Down.Set(control, down);
            Board->Announce(control, down);
        };
        if (const auto* button = std::get_if<ButtonEvent>(&event)) press(button->Button, button->Down);
        if (const auto* stick = std::get_if<StickEvent>(&event)) MoveStick(Board->OnScreen, *stick, press);
    }

    std::shared_ptr<ActionBoard> Board = ActionBoard::OfThisRun();
    std::vector<Queuing> Queued, Applying;
    std::vector<InputEvent> Events;
    ControlSet Pressed, Released;
    std::vector<Touch> Touches;
    Vec2 Mouse{0}, FirstFinger{0};
    Device Last = Device::Keyboard;
    bool WasTouched = false, Typing = false, AcceptsText = false, Navigating = false;
};
RunLocal<Devices> State;

// The default functions capture `this`, so they use the `Kept` of the very object they were made
// in; a copy of the struct would still reach into the first one.
struct ClipboardAccess {
    std::string Kept;
    std::function<std::string()> Read = [this] { return Kept; };
    std::function<void(const std::string&)> Write = [this](const std::string& text) { Kept = text; };
};
RunLocal<ClipboardAccess> TheClipboard;

}  // namespace

void Input::Inject(InputEvent event) { State->Queued.push_back({std::move(event)}); }
void Input::Update() { State->Update(); }
std::span<const InputEvent> Input::Events() { return State->Events; }

bool Input::IsDown(Control control) { return State->Board->Real.Down.Has(control); }
bool Input::WentDown(Control control) { return State->Pressed.Has(control); }
bool Input::WentUp(Control control) { return State->Released.Has(control); }
Vec2 Input::Tilt(Stick stick) { return State->Board->Real.Tilt(stick); }
Device Input::LastDevice() { return State->Last; }

bool Input::HasMouse() { return !SystemInfo::IsMobile(); }
bool Input::HasTouchscreen() { return SystemInfo::IsMobile() || State->WasTouched; }
Vec2 Input::MousePosition() { return State->Mouse; }
std::span<const Touch> Input::Touches() { return State->Touches; }
// A desktop with a touchscreen still answers with the mouse here.
Vec2 Input::PointerPosition() { return HasMouse() ? State->Mouse : State->FirstFinger; }

void Input::SetTyping(bool typing) { State->Typing = typing; }
bool Input::IsTyping() { return State->Typing; }
void Input::SetNavigating(bool navigating) { State->Navigating = navigating; }
std::string Input::Clipboard() { return TheClipboard->Read(); }
void Input::SetClipboard(std::string_view text) { TheClipboard->Write(std::string(text)); }
// Both must be callable: an empty `std::function` throws when it is next used.
void Input::UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    TheClipboard->Read = std::move(read);
    TheClipboard->Write = std::move(write);
}

void Input::SetOnScreenButton(Control control, bool down) {
    State->Queued.push_back({ButtonEvent{control, down}, true});
}
void Input::SetOnScreenStick(Stick stick, Vec2 tilt) { State->Queued.push_back({StickEvent{stick, tilt}, true}); }

}  // namespace vh
