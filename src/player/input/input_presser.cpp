/*
 * Drops the subscribers of the presser's events when it is destroyed.
 */
#include "player/input/input_presser.h"

namespace vh {

// The events are cleared by name, so a new one needs its own line here. A derived presser that
// overrides this must call it too, or its subscribers stay.
void InputPresser::OnDestroy() {
    AttackChangedDispatcher.Clear();
    PickupItemPressedDispatcher.Clear();
    Special1ChangedDispatcher.Clear();
    Special2ChangedDispatcher.Clear();
    Special3ChangedDispatcher.Clear();
    RunChangedDispatcher.Clear();
    InteractChangedDispatcher.Clear();
    Dance1ChangedDispatcher.Clear();
    Dance2ChangedDispatcher.Clear();
    JumpPressedDispatcher.Clear();
    HPItemShortcutDispatcher.Clear();
    MPItemShortcutDispatcher.Clear();
    AngryEmojiDispatcher.Clear();
    SadEmojiDispatcher.Clear();
    LaughEmojiDispatcher.Clear();
    LoveEmojiDispatcher.Clear();
    HappyEmojiDispatcher.Clear();
    SurprisedEmojiDispatcher.Clear();
    PensiveEmojiDispatcher.Clear();
}

}  // namespace vh
