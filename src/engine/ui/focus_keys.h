#pragma once

#include "engine/input/input_event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace vh {

/// Holds the focus and gives it the keyboard and the gamepad.
///
/// The same keys play the game, so they steer the focus only while navigating: from Tab, Start or Select until Escape,
/// the east button or a pointer's press.
class FocusKeys {
public:
    Ref<Widget> Focused() const { return Focus; }
    void SetFocus(Ref<Widget> widget) { Focus = widget; }
    bool IsNavigating() const { return Navigating; }
    void StopNavigating();

    void Handle(const ButtonEvent& event);
    void Type(std::string_view text);
    /// After the frame's events: repeats a held direction, and finds a new focus when the old one went away.
    void Update();
    /// Tells the input layer which controls the game must not see.
    void ClaimInput();

private:
    bool IsTyping() const { return Focus && Focus->IsUsable() && Focus->WantsTyping(); }
    void StartNavigating();
    void Steer(Control control);
    void Cancel();
    void PointAtFocus();

    Ref<Widget> Focus;
    Pointer Finger{true};
    bool Navigating = false, ClaimedTyping = false;
    Control HeldDirection = Control::None;
    double NextRepeat = 0;
    int FramesOutOfReach = 0;
};

}  // namespace vh
