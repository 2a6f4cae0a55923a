#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vh {

/// What drives a body: nineteen buttons and two sticks. Movers, facing, animation and actions read a body only through
/// this, whether the device, the room server or an enemy's behaviour feeds it.
///
/// Events with a flag are raised true when their button goes down and false when it comes up; the others once per
/// press. Readers accept a release without a press. Only the presser itself and derived pressers raise them.
class InputPresser : public Component {
public:
    Event<bool> AttackChangedDispatcher;
    Event<> PickupItemPressedDispatcher;
    Event<bool> Special1ChangedDispatcher;
    Event<bool> Special2ChangedDispatcher;
    Event<bool> Special3ChangedDispatcher;
    Event<bool> RunChangedDispatcher;
    Event<bool> InteractChangedDispatcher;
    Event<bool> Dance1ChangedDispatcher;
    Event<bool> Dance2ChangedDispatcher;
    Event<> JumpPressedDispatcher;
    Event<> HPItemShortcutDispatcher;
    Event<> MPItemShortcutDispatcher;
    Event<> AngryEmojiDispatcher;
    Event<> SadEmojiDispatcher;
    Event<> LaughEmojiDispatcher;
    Event<> LoveEmojiDispatcher;
    Event<> HappyEmojiDispatcher;
    Event<> SurprisedEmojiDispatcher;
    Event<> PensiveEmojiDispatcher;

    /// x along world x (right is positive), y along world z (away from the viewer is positive); each in -1 to 1.
    virtual Vec2 MovementValue() const { return m_MovementValue; }
    /// The aim stick, mapped as the movement; (0, 0) at rest.
    virtual Vec2 AimValue() const { return m_AimValue; }

protected:
    virtual void SetMovementValue(Vec2 value) { m_MovementValue = value; }
    virtual void SetAimValue(Vec2 value) { m_AimValue = value; }

    void DispatchAttackChanged(bool pressed) { AttackChangedDispatcher.Raise(pressed); }
    void DispatchItemPressed() { PickupItemPressedDispatcher.Raise(); }
    void DispatchSpecial1Changed(bool pressed) { Special1ChangedDispatcher.Raise(pressed); }
    void DispatchSpecial2Changed(bool pressed) { Special2ChangedDispatcher.Raise(pressed); }
    void DispatchSpecial3Changed(bool pressed) { Special3ChangedDispatcher.Raise(pressed); }
    void DispatchRunChanged(bool pressed) { RunChangedDispatcher.Raise(pressed); }
    void DispatchInteractChanged(bool pressed) { InteractChangedDispatcher.Raise(pressed); }
    void DispatchDance1Changed(bool pressed) { Dance1ChangedDispatcher.Raise(pressed); }
    void DispatchDance2Changed(bool pressed) { Dance2ChangedDispatcher.Raise(pressed); }
    void DispatchJumpPressed() { JumpPressedDispatcher.Raise(); }
    void DispatchHPItemPressed() { HPItemShortcutDispatcher.Raise(); }
    void DispatchMPItemPressed() { MPItemShortcutDispatcher.Raise(); }
    void DispatchAngryEmojiPressed() { AngryEmojiDispatcher.Raise(); }
    void DispatchSadEmojiPressed() { SadEmojiDispatcher.Raise(); }
    void DispatchLaughEmojiPressed() { LaughEmojiDispatcher.Raise(); }
    void DispatchLoveEmojiPressed() { LoveEmojiDispatcher.Raise(); }
    void DispatchHappyEmojiPressed() { HappyEmojiDispatcher.Raise(); }
    void DispatchSurprisedEmojiPressed() { SurprisedEmojiDispatcher.Raise(); }
    void DispatchPensiveEmojiPressed() { PensiveEmojiDispatcher.Raise(); }

    /// Subscribers of a destroyed body hear nothing more from it.
    void OnDestroy() override;

private:
    Vec2 m_MovementValue{0};
    Vec2 m_AimValue{0};
};

}  // namespace vh
