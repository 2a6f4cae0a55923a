#pragma once

#include <string>

#include "player/input/input_presser.h"

namespace vh {

class InputAction;
class InputMaps;

/// Feeds the local player's presser from the keyboard, mouse, gamepad, touch and on-screen controls, through the
/// player-input component on the same object. While a text field has the focus it presses nothing and does not move.
class RealInputPresser final : public InputPresser {
public:
    /// The local player's presser, or none.
    static Ref<RealInputPresser> Player1Input() { return *Player1; }

    Vec2 MovementValue() const override;
    Vec2 AimValue() const override;

    /// The map that was current when the presser was last enabled, normally "Gameplay".
    const std::string& InputMap() const { return m_InputMap; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTextSelected() const;
    bool HasActions() const { return Maps && MovementInput; }
    /// Press-and-release: raised with the button's state at both ends.
    void Attach(InputAction& action, void (InputPresser::*raise)(bool));
    /// Press only.
    void Attach(InputAction& action, void (InputPresser::*raise)());
    void OnAttack(const InputAction& action);

    static inline RunLocal<Ref<RealInputPresser>> Player1;

    Ref<InputMaps> Maps;
    std::string m_InputMap;
    /// They live as long as `Maps`.
    InputAction* MovementInput = nullptr;
    InputAction* AimInput = nullptr;
    std::vector<InputAction*> Attached;
};

}  // namespace vh
