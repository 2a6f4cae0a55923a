/*
 * Turns the state of the input actions into the presser's Dispatch calls for the local player.
 * Enabling looks the actions up in the input maps and subscribes a handler to them, and disabling
 * takes those handlers off again. Movement and aim have no handlers: they are read from their
 * actions whenever someone asks for the value. Button handlers and movement first check that no
 * text field has the focus.
 */
#include "player/input/real_input_presser.h"

#include "engine/input/input_maps.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"

namespace vh {

void RealInputPresser::OnCreate() {
    // The first presser created takes the shared slot, and a later one leaves it alone while it is
    // filled.
    if (!*Player1) *Player1 = this;
}

void RealInputPresser::OnEnable() {
    Maps = Require<InputMaps>();
    m_InputMap = Maps->CurrentMap();
    MovementInput = &Maps->Action("Movement");
    AimInput = &Maps->Action("Aim");

    Attach(Maps->Action("Run"), &RealInputPresser::DispatchRunChanged);
    Attach(Maps->Action("Special 1"), &RealInputPresser::DispatchSpecial1Changed);
    Attach(Maps->Action("Special 2"), &RealInputPresser::DispatchSpecial2Changed);
    Attach(Maps->Action("Special 3"), &RealInputPresser::DispatchSpecial3Changed);
    Attach(Maps->Action("Interact"), &RealInputPresser::DispatchInteractChanged);
    Attach(Maps->Action("Dance 1"), &RealInputPresser::DispatchDance1Changed);
    Attach(Maps->Action("Dance 2"), &RealInputPresser::DispatchDance2Changed);
    Attach(Maps->Action("Jump"), &RealInputPresser::DispatchJumpPressed);
    Attach(Maps->Action("Pickup Item"), &RealInputPresser::DispatchItemPressed);
    Attach(Maps->Action("HP Item Shortcut"), &RealInputPresser::DispatchHPItemPressed);
    Attach(Maps->Action("MP Item Shortcut"), &RealInputPresser::DispatchMPItemPressed);
    Attach(Maps->Action("Angry Emoji"), &RealInputPresser::DispatchAngryEmojiPressed);
    Attach(Maps->Action("Sad Emoji"), &RealInputPresser::DispatchSadEmojiPressed);
    Attach(Maps->Action("Laugh Emoji"), &RealInputPresser::DispatchLaughEmojiPressed);
    Attach(Maps->Action("Love Emoji"), &RealInputPresser::DispatchLoveEmojiPressed);
    Attach(Maps->Action("Happy Emoji"), &RealInputPresser::DispatchHappyEmojiPressed);
    Attach(Maps->Action("Surprised Emoji"), &RealInputPresser::DispatchSurprisedEmojiPressed);
    Attach(Maps->Action("Pensive Emoji"), &RealInputPresser::DispatchPensiveEmojiPressed);

    // Attack has its own handler because OnAttack needs the action itself, to ask which control
    // caused the press.
    InputAction& attack = Maps->Action("Attack");
    attack.Performed.Add(this, [this, &attack] { OnAttack(attack); });
    attack.Canceled.Add(this, [this, &attack] { OnAttack(attack); });
    Attached.push_back(&attack);
}

void RealInputPresser::OnDisable() {
    // The action pointers are valid only while Maps lives, so they are not touched without it. The
    // list is cleared either way, or the next enable would add to stale entries.
    if (Maps) {
        for (InputAction* action : Attached) {
            action->Performed.Remove(this);
            action->Canceled.Remove(this);
        }
    }
    Attached.clear();
}

void RealInputPresser::Attach(InputAction& action, void (InputPresser::*raise)(bool)) {
    // One handler serves both events. IsPressed is read when the event arrives, so it gives true
    // for the press and false for the release.
    const auto call = [this, &action, raise] {
        if (!IsTextSelected()) (this->*raise)(action.IsPressed());
    };
    action.Performed.Add(this, call);
    action.Canceled.Add(this, call);
    Attached.push_back(&action);
}

void RealInputPresser::Attach(InputAction& action, void (InputPresser::*raise)()) {
    action.Performed.Add(this, [this, raise] {
        if (!IsTextSelected()) (this->*raise)();
    });
    Attached.push_back(&action);
}

void RealInputPresser::OnAttack(const InputAction& action) {
    // Only the mouse's own click is kept from the game when it lands on a window; the attack keys are not.
    if (action.Cause() == Control::MouseLeft && action.IsPressed() && Ui::IsPointerOver()) return;
    // A mouse release over a window still gets here, because the test above wants a pressed
    // button. An attack begun in the game can therefore end over a window.
    if (!IsTextSelected()) DispatchAttackChanged(action.IsPressed());
}

// Focus on another kind of UI element, such as a button, does not count.
bool RealInputPresser::IsTextSelected() const { return static_cast<bool>(Ui::Focused().As<InputField>()); }

Vec2 RealInputPresser::MovementValue() const {
    if (!HasActions() || IsTextSelected()) return Vec2(0);
    return MovementInput->Value();
}

// Unlike movement, aim keeps its value while a text field has the focus. HasActions tests only
// MovementInput, which is enough because OnEnable sets both pointers together.
Vec2 RealInputPresser::AimValue() const { return HasActions() ? AimInput->Value() : Vec2(0); }

}  // namespace vh
