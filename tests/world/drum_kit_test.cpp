/*
 * Checks a drum kit from the message that seats a player to the one that frees him. playDrums sets
 * the drumming state and holds the body at once, while the kit itself is still on its way;
 * stopDrums ends both, and so does a kit that cannot be made. During play, a button press sets one
 * parameter on the kit and one on the drummer, and plays one sound. The kit is a separate object,
 * tied to its drummer by his Animator.
 */
#include "world/drums/drum_kit.h"
#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "player/input/input_presser.h"
#include "session/network_service.h"
#include "support/heard_sounds.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// The buttons of a drummer, as a test presses them.
class DrummerPresser final : public InputPresser {
public:
    // Pressed and let go within one call, so the hit has to be set off by the press itself and not
    // by a button found held in a later frame.
    void Attack() {
        DispatchAttackChanged(true);
        DispatchAttackChanged(false);
    }
    void Interact() {
        DispatchInteractChanged(true);
        DispatchInteractChanged(false);
    }
    void PickUp() { DispatchItemPressed(); }
    void Special1() {
        DispatchSpecial1Changed(true);
        DispatchSpecial1Changed(false);
    }
    void Special2() {
        DispatchSpecial2Changed(true);
        DispatchSpecial2Changed(false);
    }
    void Special3() {
        DispatchSpecial3Changed(true);
        DispatchSpecial3Changed(false);
    }
    void Jump() { DispatchJumpPressed(); }
    void Run() {
        DispatchRunChanged(true);
        DispatchRunChanged(false);
    }
};

/// Two players standing on a floor, who set up the game's drum kit when the room says so.
class Drums : public testing::Test {
protected:
    Drums() {
        AllStats::LoadNow();
        // The class must be known by name before a player's XML mentions it.
        game.Register<DrummerPresser>();
        game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 40"/></Object>)");
        ann = MakePlayer("Ann", "Drum Kit", 0);
        bob = MakePlayer("Bob", "Drum Kit", 3);
    }

    // An empty kit name makes a player whose kit cannot be made; x keeps the players apart on the
    // floor.
    Ref<Object> MakePlayer(const std::string& name, std::string_view kit, float x) {
        const auto made = game.Make(fmt::format(
            R"(<Object name="{}" extends="Paper Doll" tag="Player" position="{} 0 0">
                 <RigidBody FrozenRotation="xyz"/><CapsuleCollider Radius="0.22" Height="1.3" Center="0 0.65 0"/>
                 <DrummerPresser/><BasicWalkMover/><PlayerStatsEquips/><PlayerSpecialSkills/>
                 <Animator Machine="Player"/><PlayerAnimatorController DrumKit_asset="{}"/>
               </Object>)",
            name, x, kit));
        game.RunSteps(2);
        return made;
    }
    // True if the named player acted on the message; false for an unknown name or for one told to
    // play who drums already.
    static bool Receive(std::string_view type, const std::string& name) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, name));
    }
    static Animator& MachineOf(const Ref<Object>& player) { return *player->Require<Animator>(); }
    static bool Drumming(const Ref<Object>& player) { return DrumKit::IsPlayingDrums(MachineOf(player)); }
    static bool Held(const Ref<Object>& player) { return player->Require<RigidBody>()->IsKinematic; }
    // Finds the kit by the Animator it points to, since the kit is not looked up through the
    // player's object. Null until the kit has arrived and once it is gone.
    static Ref<DrumKit> KitOf(const Ref<Object>& player) {
        for (const auto& kit : Object::FindAllOfType<DrumKit>()) {
            if (kit->PlayerAnimator.Pointer() == &MachineOf(player)) return kit;
        }
        return nullptr;
    }

    TestGame game;
    Ref<Object> ann, bob;
};

TEST_F(Drums, APlayerSitsAtHisKitUntilTheRoomSaysHeStopped) {
    EXPECT_TRUE(Receive("playDrums", "Ann"));
    EXPECT_TRUE(MachineOf(ann).GetBool("drumming"));
    EXPECT_TRUE(Held(ann));
    // While his kit is on its way he already drums, so a second word makes no second kit.
    EXPECT_TRUE(Drumming(ann));
    EXPECT_FALSE(Receive("playDrums", "Ann"));
    EXPECT_FALSE(Drumming(bob));

    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(KitOf(ann)); }, 1));
    game.RunFrames(2);
    EXPECT_EQ(Object::FindAllOfType<DrumKit>().size(), 1u);
    EXPECT_NEAR(KitOf(ann)->Position().y, ann->Position().y - 1.48f, 1e-4f);
    EXPECT_TRUE(Drumming(ann));
    EXPECT_TRUE(game.RunUntil([&] { return MachineOf(ann).IsInState("Drum Idling"); }, 1));

    // Two drummers have two kits, and the word to stop reaches only the one it names.
    EXPECT_TRUE(Receive("playDrums", "Bob"));
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(KitOf(bob)); }, 1));
    EXPECT_TRUE(Receive("stopDrums", "Bob"));
    EXPECT_FALSE(Receive("stopDrums", "Cyd"));
    game.RunFrames(2);
    EXPECT_TRUE(KitOf(ann));
    EXPECT_FALSE(KitOf(bob));
    EXPECT_FALSE(Drumming(bob));
    EXPECT_FALSE(MachineOf(bob).GetBool("drumming"));
    EXPECT_FALSE(Held(bob));
    EXPECT_TRUE(game.RunUntil([&] { return MachineOf(bob).IsInState("Standing"); }, 1));

    // A kit ends with its drummer too.
    ann->DestroyObject();
    game.RunFrames(2);
    EXPECT_TRUE(Object::FindAllOfType<DrumKit>().empty());
}

TEST_F(Drums, EachButtonPlaysItsDrumForOneFrame) {
    Receive("playDrums", "Ann");
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(KitOf(ann)); }, 1));
    game.RunFrames(2);
    Animator& kit = *KitOf(ann)->Require<Animator>();
    DrummerPresser& hands = *ann->Require<DrummerPresser>();
    // Made after the set-up, so what was heard before the first hit is not in the list; each row
    // then clears it.
    HeardSounds heard;
    struct Case {
        void (DrummerPresser::*Press)();
        std::string KitParameter, Sound, DrummerParameter;
        float ScaleX;
    };
    // Several buttons share a kit parameter and differ by sound: three hit the right cymbal, as
    // bell, cymbal and tap. The names must be spelled as the machines spell them. A ScaleX of -1
    // mirrors the drummer, and each hit sets it anew, so a row does not depend on the one before.
    const std::vector<Case> table = {
        {&DrummerPresser::Attack, "hit bass drum", "drum bass", "hitting drum 2", -1},
        {&DrummerPresser::Interact, "hit right cymbol", "drum bell", "hitting drum 1", 1},
        {&DrummerPresser::PickUp, "hit right cymbol", "drum cymbal", "hitting drum 1", 1},
        {&DrummerPresser::Special3, "hit right cymbol", "drum cymbal tap", "hitting drum 1", 1},
        {&DrummerPresser::Special2, "hit left cymbol", "drum hat", "hitting drum 2", -1},
        {&DrummerPresser::Special1, "hit left cymbol", "drum open hat", "hitting drum 2", -1},
        {&DrummerPresser::Jump, "hit left snare", "drum snare", "hitting drum 2", -1},
        {&DrummerPresser::Run, "hit right snare", "drum rim", "hitting drum 2", 1},
    };
    for (const Case& c : table) {
        heard.Names.clear();
        (hands.*c.Press)();
        // Read before a frame runs: the press sets both parameters immediately, and a single frame
        // clears them for the next row.
        EXPECT_TRUE(kit.GetBool(c.KitParameter)) << c.Sound;
        EXPECT_TRUE(MachineOf(ann).GetBool(c.DrummerParameter)) << c.Sound;
        EXPECT_EQ(ann->Scale().x, c.ScaleX) << c.Sound;
        EXPECT_THAT(heard.Names, testing::ElementsAre(c.Sound));
        game.RunFrames(1);
        EXPECT_FALSE(kit.GetBool(c.KitParameter)) << c.Sound;
        EXPECT_FALSE(MachineOf(ann).GetBool(c.DrummerParameter)) << c.Sound;
    }
    // Drumming locks the player in place, and what he pressed meanwhile does not follow him off the stool.
    EXPECT_TRUE(MachineOf(ann).IsInState("Drum Idling"));
    Receive("stopDrums", "Ann");
    EXPECT_TRUE(game.RunUntil([&] { return MachineOf(ann).IsInState("Standing"); }, 1));
    // Half a second in which a press left over from drumming, such as a jump, would show as
    // another state.
    game.RunSeconds(0.5);
    EXPECT_TRUE(MachineOf(ann).IsInState("Standing"));
}

TEST_F(Drums, AKitThatCannotBeMadeLetsThePlayerGo) {
    const auto cyd = MakePlayer("Cyd", "", 6);
    // The message is handled, but with no kit to sit at, the drumming state and the hold on the
    // body are gone by the time the call returns.
    EXPECT_TRUE(Receive("playDrums", "Cyd"));
    EXPECT_FALSE(Drumming(cyd));
    EXPECT_FALSE(MachineOf(cyd).GetBool("drumming"));
    EXPECT_FALSE(Held(cyd));

    // A player who leaves while his kit is on its way gets none.
    Receive("playDrums", "Bob");
    bob->DestroyObject();
    // Several frames give a kit that is still on its way the chance to turn up.
    game.RunFrames(5);
    EXPECT_TRUE(Object::FindAllOfType<DrumKit>().empty());
}

}  // namespace
}  // namespace vh::test
