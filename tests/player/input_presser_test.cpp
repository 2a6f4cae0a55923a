#include "player/input/input_presser.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// Presses every button through the raisers, as an enemy's behaviour would.
class ScriptedPresser final : public InputPresser {
public:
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
        event.Add(this, [this, name](bool pressed) { Heard.push_back(name + (pressed ? "+" : "-")); });
    }
    void Hear(Event<>& event, std::string name) {
        event.Add(this, [this, name] { Heard.push_back(name); });
    }
};

TEST(InputPresser, EachRaiserRaisesItsOwnEventAndADestroyedBodyIsSilent) {
    TestGame game;
    const auto body = Object::Create("body");
    const auto presser = body->Add<ScriptedPresser>();
    Listener listener;
    listener.Hear(presser->AttackChangedDispatcher, "attack");
    listener.Hear(presser->PickupItemPressedDispatcher, "pickup");
    listener.Hear(presser->Special1ChangedDispatcher, "special1");
    listener.Hear(presser->Special2ChangedDispatcher, "special2");
    listener.Hear(presser->Special3ChangedDispatcher, "special3");
    listener.Hear(presser->RunChangedDispatcher, "run");
    listener.Hear(presser->InteractChangedDispatcher, "interact");
    listener.Hear(presser->Dance1ChangedDispatcher, "dance1");
    listener.Hear(presser->Dance2ChangedDispatcher, "dance2");
    listener.Hear(presser->JumpPressedDispatcher, "jump");
    listener.Hear(presser->HPItemShortcutDispatcher, "hp");
    listener.Hear(presser->MPItemShortcutDispatcher, "mp");
    listener.Hear(presser->AngryEmojiDispatcher, "angry");
    listener.Hear(presser->SadEmojiDispatcher, "sad");
    listener.Hear(presser->LaughEmojiDispatcher, "laugh");
    listener.Hear(presser->LoveEmojiDispatcher, "love");
    listener.Hear(presser->HappyEmojiDispatcher, "happy");
    listener.Hear(presser->SurprisedEmojiDispatcher, "surprised");
    listener.Hear(presser->PensiveEmojiDispatcher, "pensive");

    presser->PressAll(true);
    presser->PressAll(false);
    EXPECT_THAT(listener.Heard,
                testing::ElementsAre("attack+", "pickup", "special1+", "special2+", "special3+", "run+", "interact+",
                                     "dance1+", "dance2+", "jump", "hp", "mp", "angry", "sad", "laugh", "love",
                                     "happy", "surprised", "pensive", "attack-", "pickup", "special1-", "special2-",
                                     "special3-", "run-", "interact-", "dance1-", "dance2-", "jump", "hp", "mp",
                                     "angry", "sad", "laugh", "love", "happy", "surprised", "pensive"));

    presser->SetMovementValue({1, -0.5f});
    EXPECT_EQ(presser->MovementValue(), Vec2(1, -0.5f));
    EXPECT_EQ(presser->AimValue(), Vec2(0));

    listener.Heard.clear();
    Event<>& jump = presser->JumpPressedDispatcher;
    body->DestroyObject();
    game.RunFrames();
    jump.Raise();
    EXPECT_TRUE(listener.Heard.empty());
}

}  // namespace
}  // namespace vh::test
