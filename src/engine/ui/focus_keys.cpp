/*
 * Sends keys, typed text and gamepad buttons to the focused widget, and moves the focus between
 * widgets. Handle first offers a press to a widget that is being typed in, and treats what it
 * declines as a command. While navigating, Finger rests on the focus and the confirm keys press
 * and release it, so a widget is clicked as by a pointer. Update drops a focus that went away,
 * repeats the held direction and aims Finger again.
 */
#include "engine/ui/focus_keys.h"

#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigation.h"
#include "engine/ui/scroll_area.h"

namespace vh {
namespace {

constexpr double FirstRepeatDelay = 0.4, RepeatDelay = 0.1;
/// Long enough for a window that the last press opened to unroll, so that the focus lands in it.
constexpr int FramesBeforeRefocus = 12;

Vec2 DirectionOf(Control control) {
    using enum Control;
    if (IsIn(control, {UpArrow, DpadUp, LeftStickUp})) return {0, 1};
    if (IsIn(control, {DownArrow, DpadDown, LeftStickDown})) return {0, -1};
    if (IsIn(control, {LeftArrow, DpadLeft, LeftStickLeft})) return {-1, 0};
    if (IsIn(control, {RightArrow, DpadRight, LeftStickRight})) return {1, 0};
    return {0, 0};
}

bool IsConfirm(Control control) { return IsIn(control, {Control::Enter, Control::NumpadEnter, Control::PadSouth}); }

}  // namespace

void FocusKeys::StopNavigating() {
    Navigating = false;
    HeldDirection = Control::None;
}

void FocusKeys::Handle(const ButtonEvent& event) {
    const Control control = event.Button;
    if (!event.Down) {
        // Letting go of an older direction does not stop the newer one: with Left and then Right
        // pressed, releasing Left leaves Right repeating.
        if (control == HeldDirection) HeldDirection = Control::None;
        if (Navigating && IsConfirm(control)) Finger.Release();
        return;
    }
    // A repeated confirm is withheld from the widget, so holding Enter does not submit over and
    // over. A key that OnKey declines goes on to the commands below.
    if (IsTyping() && !(event.Repeat && IsConfirm(control)) && Focus->OnKey(control)) return;
    // Directions repeat by the timer in Update instead, alike for keys and gamepad.
    if (event.Repeat) return;

    // The east button counts only while navigating or typing, as it otherwise belongs to the game.
    if (control == Control::Escape || (control == Control::PadEast && (Navigating || IsTyping()))) {
        Cancel();
    } else if (control == Control::PadStart || control == Control::PadSelect) {
        Navigating ? StopNavigating() : StartNavigating();
    } else if (control == Control::Tab) {
        if (!IsTyping() && !Input::IsDown(Control::LeftAlt)) StartNavigating();
    } else if (Navigating && IsConfirm(control)) {
        // The focus may have moved since the last Update, so Finger is aimed before it presses.
        PointAtFocus();
        Finger.Press();
    } else if (Navigating && DirectionOf(control) != Vec2(0)) {
        HeldDirection = control;
        NextRepeat = Time::Now() + FirstRepeatDelay;
        Steer(control);
    }
}

void FocusKeys::Type(std::string_view text) {
    if (IsTyping()) Guard(Focus, [&] { Focus->OnTyped(text); });
}

void FocusKeys::Update() {
    const Ref<Canvas> canvas = Focus ? Focus->FindInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->IsEnabled() || !Focus->IsActive()) Focus = nullptr;
    if (Navigating) {
        // Twelve frames out of reach are tolerated; on the thirteenth a new focus is sought.
        FramesOutOfReach = Focus && IsReachable(*Focus) ? 0 : FramesOutOfReach + 1;
        if (FramesOutOfReach > FramesBeforeRefocus) StartNavigating();
    }
    if (HeldDirection != Control::None && Time::Now() >= NextRepeat) {
        NextRepeat = Time::Now() + RepeatDelay;
        Steer(HeldDirection);
    }
    PointAtFocus();
}

void FocusKeys::ClaimInput() {
    if (ClaimedTyping != IsTyping()) Input::SetTyping(ClaimedTyping = IsTyping());
    Input::SetNavigating(Navigating);
}

void FocusKeys::StartNavigating() {
    // A focus that can still be reached is kept. If no widget is found, navigating stays off.
    if (!Focus || !IsReachable(*Focus)) Focus = FindFirstWidget();
    FramesOutOfReach = 0;
    Navigating = static_cast<bool>(Focus);
}

void FocusKeys::Steer(Control control) {
    // The focused widget may use the direction itself; the focus moves on only if it declines.
    if (!Focus || (Focus->IsUsable() && Focus->OnNavigate(DirectionOf(control)))) return;
    const Ref<Widget> next = Focus->Neighbour(DirectionOf(control));
    if (!next) return;
    Focus = next;
    if (const Ref<ScrollArea> list = next->Parent()->FindInParents<ScrollArea>()) list->Reveal(*next->TheRect());
}

void FocusKeys::Cancel() {
    // The nearest widget upwards that accepts the cancel consumes it. Only when none does are the
    // focus and navigation given up.
    for (Ref<Object> at = Focus ? Focus->TheObject() : nullptr; at; at = at->Parent()) {
        if (const Ref<Widget> widget = at->Get<Widget>(); widget && widget->OnCancel()) return;
    }
    Focus = nullptr;
    StopNavigating();
}

void FocusKeys::PointAtFocus() {
    if (Navigating && Focus) return Finger.MoveTo(Focus->TheRect()->ScreenRect().Center(), Focus->TheObject());
    Finger.Cancel();
    Finger.Leave();
}

}  // namespace vh
