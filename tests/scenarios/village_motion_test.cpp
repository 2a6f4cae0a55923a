/*
 * Signs a player into the village through the login form and drives her with simulated keys,
 * sticks and buttons, then checks her position, her animator state and the messages exchanged with
 * the local server. The fixture repeats the whole login for each test and leaves the player in
 * Ada. Tests then teleport her to a known spot, hold or tap a control, and let game time run until
 * the expected state appears. The gamepad test also records which buttons reach the player's
 * presser, so that it can tell when the windows have taken them over.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "localserver/families/vitals.h"
#include "player/input/real_input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {
namespace {

/// A player who signed in and stands in the village, moved by the keyboard or the gamepad.
struct VillageMotion : testing::Test {
    // The waits guard the steps after them: the form is filled only once the service exists and
    // the loading object is gone, and Ada is looked up only after the menu scene has left.
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed login is noted by
    // EXPECT and may leave Ada null; that is why the tests begin with ASSERT_TRUE(Ada).
    VillageMotion() {
        Server.Serve(Game);
        Server.AddCharacter("Ada");
        Game.LoadScene("Start");
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        Game.TypeInto("username", "Ada");
        Game.TypeInto("password", TestServer::Password);
        Game.Click("log in");
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        EXPECT_TRUE(Game.WaitUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
        Game.RunSeconds(1);
        Ada = PlayerStatsEquips::Player1();
    }

    /// The camera follows loosely, so a close look puts it right on her.
    void LookCloselyAtAda() const { Camera::Main()->SetPosition(Ada->DrawPosition() + Vec3(0, 0.6f, 0)); }
    Animator& Machine() const { return *Ada->Require<Animator>(); }
    Vec3 Where() const { return Ada->Position(); }
    bool Climbs() const { return Machine().GetBool("climb"); }
    // Clears the velocity as well as setting the position, or earlier motion would carry her off
    // the spot, and then gives her half a second to settle. The tests pass a height of 1, the same
    // height at which the ladder test expects her back on the road.
    void PlaceAt(Vec3 position) {
        Ada->SetPosition(position);
        Ada->Require<RigidBody>()->SetVelocity(Vec3(0));
        Game.RunSeconds(0.5);
    }

    // Members are destroyed in reverse order: Ada is released first, then the game, then the
    // server, so the game does not outlive the server it talks to.
    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

// The way up runs along both y and z: she starts at y 1, z 14.2, must end near y 2.6 beyond z
// 16.2, and must come back to y 1 short of z 15.7.
TEST_F(VillageMotion, TheLookoutLadderIsClimbedWithTheKeys) {
    ASSERT_TRUE(Ada);
    PlaceAt({19.5f, 1, 14.2f});
    Game.Press(Control::W);
    ASSERT_TRUE(Game.RunUntil([&] { return Climbs(); }, 3));
    Game.RunSeconds(0.3);
    EXPECT_TRUE(Machine().IsInState("Climbing"));
    EXPECT_EQ(Ada->Require<PlayerFrontBackController>()->FacingDir(), PlayerFrontBackController::FacingDirection::Back);
    Game.Screenshot(BuildFolder() / "village_climbing.png");

    // Let go of the key halfway up, and he holds on.
    Game.Release(Control::W);
    // The size is kept and put back before the climb goes on, so that the picture from the lookout
    // is taken with the wide view again.
    const float size = Camera::Main()->Size;
    Camera::Main()->Size = 1.6f;
    LookCloselyAtAda();
    Game.RunSeconds(1.5);
    // The climb flag stays on while she hangs still; only the animator state changes, from
    // Climbing to Clinging.
    EXPECT_TRUE(Climbs());
    EXPECT_TRUE(Machine().IsInState("Clinging"));
    Game.Screenshot(BuildFolder() / "village_climbing_near.png");
    Camera::Main()->Size = size;
    Game.Press(Control::W);

    ASSERT_TRUE(Game.RunUntil([&] { return !Climbs(); }, 3));
    // The key stays down a little after the climb ends, so that she walks clear of the ladder's
    // top before her place is checked.
    Game.RunSeconds(0.4);
    Game.Release(Control::W);
    Game.RunSeconds(0.5);
    EXPECT_NEAR(Where().y, 2.6f, 0.05f);
    EXPECT_GT(Where().z, 16.2f);
    Game.Screenshot(BuildFolder() / "village_on_the_lookout.png");

    // And down again, to the road.
    Game.Press(Control::S);
    // She is not climbing while she stands on the lookout, so waiting only for the climb to end
    // would succeed at once. The first wait proves that she got onto the ladder.
    ASSERT_TRUE(Game.RunUntil([&] { return Climbs(); }, 3));
    ASSERT_TRUE(Game.RunUntil([&] { return !Climbs(); }, 3));
    Game.Release(Control::S);
    Game.RunSeconds(0.5);
    EXPECT_NEAR(Where().y, 1, 0.05f);
    EXPECT_LT(Where().z, 15.7f);
}

TEST_F(VillageMotion, APlayerBlinks) {
    ASSERT_TRUE(Ada);
    const auto eyes = Ada->FindDeepChild("eyes")->Require<SpriteRenderer>();
    const auto shut = [&] { return eyes->Sprite && eyes->Sprite->Name() == "closed eyes"; };
    ASSERT_TRUE(Game.RunUntil(shut, 10));
    Camera::Main()->Size = 1.2f;
    LookCloselyAtAda();
    Game.RunFrames();
    // If the eyes are still shut from the first blink, this wait may end with that same blink;
    // either way the picture shows them closed.
    ASSERT_TRUE(Game.RunUntil(shut, 10));
    Game.Screenshot(BuildFolder() / "village_blink.png");
    ASSERT_TRUE(Game.RunUntil([&] { return !shut(); }, 1));
    EXPECT_EQ(eyes->Sprite->Name(), "basic eyes");
}

TEST_F(VillageMotion, ADrummerPlaysOnTheSquareAndStopsWhenHurt) {
    ASSERT_TRUE(Ada);
    PlaceAt({4.7f, 1, 12.6f});
    Server.SendToRoom(1, Message("playDrums", std::string("Ada")));
    ASSERT_TRUE(Game.WaitUntil([&] { return Machine().IsInState("Drum Idling"); }));
    for (const Control key : {Control::C, Control::Space, Control::V, Control::N}) {
        Game.Tap(key);
        Game.RunSeconds(0.12);
    }
    // Only a few frames pass between this tap and the picture, so that the stroke is caught while
    // it is still showing.
    Game.Tap(Control::C);
    Game.RunFrames(4);
    Game.Screenshot(BuildFolder() / "village_drums.png");
    const float size = Camera::Main()->Size;
    Camera::Main()->Size = 1.4f;
    LookCloselyAtAda();
    Game.Tap(Control::N);
    Game.RunFrames(3);
    Game.Screenshot(BuildFolder() / "village_drums_near.png");
    Camera::Main()->Size = size;

    // The drummer's own client asks the room to take his kit down when he is hurt, and the room's word does it.
    Server.With("Ada", [](server::Player& ada) { server::Damage(ada, 1); });
    // The client's request has to be seen at the server first; the test then plays the room's part
    // and sends the word itself.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("stopDrums", "Ada").empty(); }));
    Server.SendToRoom(1, Message("stopDrums", std::string("Ada")));
    ASSERT_TRUE(Game.WaitUntil([&] { return !Machine().GetBool("drumming"); }));
    // A kinematic body ignores gravity and forces, so she must be given back to the physics once
    // the drums are gone.
    EXPECT_FALSE(Ada->Require<RigidBody>()->IsKinematic);
    ASSERT_TRUE(Game.RunUntil([&] { return Machine().IsInState("Standing"); }, 2));
}

/// Watches the buttons that reach the local player's presser.
struct Heard : Owner {
    // Six buttons report both edges through Note, such as "run down" and "run up", while the jump,
    // the pick up and the two item shortcuts report a single press. The callbacks capture this, so
    // the object must stay where it is while it listens.
    explicit Heard(InputPresser& presser) {
        presser.AttackChangedDispatcher.Add(this, [this](bool down) { Note("attack", down); });
        presser.RunChangedDispatcher.Add(this, [this](bool down) { Note("run", down); });
        presser.InteractChangedDispatcher.Add(this, [this](bool down) { Note("interact", down); });
        presser.Special1ChangedDispatcher.Add(this, [this](bool down) { Note("special 1", down); });
        presser.Special2ChangedDispatcher.Add(this, [this](bool down) { Note("special 2", down); });
        presser.Special3ChangedDispatcher.Add(this, [this](bool down) { Note("special 3", down); });
        presser.JumpPressedDispatcher.Add(this, [this] { Names.push_back("jump"); });
        presser.PickupItemPressedDispatcher.Add(this, [this] { Names.push_back("pick up"); });
        presser.HPItemShortcutDispatcher.Add(this, [this] { Names.push_back("health item"); });
        presser.MPItemShortcutDispatcher.Add(this, [this] { Names.push_back("mana item"); });
    }
    void Note(const std::string& name, bool down) { Names.push_back(name + (down ? " down" : " up")); }

    std::vector<std::string> Names;
};

/// Moves the focus with the d-pad until it reaches the target, as a player would.
void SteerTo(TestGame& game, const Ref<Object>& target) {
    // ASSERT needs a void function and leaves only this one, not the test that called it.
    ASSERT_TRUE(target);
    const auto centre = [](const Node& node) { return node.Require<UiRect>()->ScreenRect().Center(); };
    // The cap of 30 taps ends a search in which the focus goes round in circles; losing the focus
    // ends it too, and the last check then fails.
    for (int i = 0; i < 30 && Ui::Focused() && Ui::Focused()->TheObject() != target; ++i) {
        const Vec2 from = centre(*Ui::Focused()), to = centre(*target);
        const Vec2 gap = to - from;
        // The longer side of the gap picks the direction, and a tie goes sideways. With y growing
        // upwards, a gap of (40, -90) taps down. The gap is measured again after each tap, because
        // the interface decides where the focus lands.
        if (std::abs(gap.y) > std::abs(gap.x)) {
            game.Tap(gap.y > 0 ? Control::DpadUp : Control::DpadDown);
        } else {
            game.Tap(gap.x > 0 ? Control::DpadRight : Control::DpadLeft);
        }
    }
    ASSERT_TRUE(Ui::Focused() && Ui::Focused()->TheObject() == target) << target->Name();
}

TEST_F(VillageMotion, AGamepadWalksRunsJumpsActsAndOpensTheMenus) {
    // The lambda hides the function of the same name, so the call inside it has to be qualified
    // with test::.
    const auto SteerTo = [&](const Ref<Object>& target) { test::SteerTo(Game, target); };
    ASSERT_TRUE(Ada);
    const Ref<RealInputPresser> presser = RealInputPresser::Player1Input();
    ASSERT_TRUE(presser);
    Heard heard(*presser);
    PlaceAt({4.7f, 1, 13.4f});

    Game.TiltStick(Stick::Left, {1, 0});
    EXPECT_EQ(presser->MovementValue(), Vec2(1, 0));
    Game.RunSeconds(1);
    EXPECT_GT(Where().x, 6.5f);
    EXPECT_TRUE(Machine().IsInState("Walking"));
    Game.Screenshot(BuildFolder() / "village_gamepad_walk.png");
    // This tilt has a length of about 1.018, more than a full one, so it is cut back to length 1,
    // or 0.7071 on each axis.
    Game.TiltStick(Stick::Left, {0.72f, 0.72f});
    EXPECT_NEAR(presser->MovementValue().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(presser->MovementValue().y, 0.7071f, 1e-3f);
    // So slight a tilt falls in the stick's dead zone and must give exactly zero.
    Game.TiltStick(Stick::Left, {0.2f, 0});
    EXPECT_EQ(presser->MovementValue(), Vec2(0));
    Game.TiltStick(Stick::Left, {0, 0});
    Game.RunSeconds(0.5);

    for (const Control button :
         {Control::LeftTrigger, Control::PadWest, Control::RightTrigger, Control::PadEast, Control::PadNorth,
          Control::RightShoulder, Control::PadSouth, Control::LeftShoulder, Control::DpadLeft, Control::DpadRight}) {
        Game.Tap(button);
        Game.RunSeconds(0.6);
    }
    // The names follow the order of the taps above: ten buttons give sixteen entries, two for each
    // of the six held buttons and one for each of the other four.
    EXPECT_THAT(heard.Names,
                testing::ElementsAre("run down", "run up", "jump", "attack down", "attack up", "interact down",
                                     "interact up", "pick up", "special 1 down", "special 1 up", "special 2 down",
                                     "special 2 up", "special 3 down", "special 3 up", "health item", "mana item"));

    // Start hands the gamepad to the windows: it steers the focus to the map's button and presses it, and then to
    // the window's close button.
    heard.Names.clear();
    Game.Tap(Control::PadStart);
    ASSERT_TRUE(Ui::IsNavigating());
    SteerTo(Object::Find("menu buttons")->Child("map"));
    Game.Tap(Control::PadSouth);
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("MapMenu")); }));
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "village_gamepad_map.png");
    SteerTo(Object::Find("MapMenu")->FindDeepChild("close button"));
    Game.Tap(Control::PadSouth);
    ASSERT_TRUE(Game.RunUntil([] { return !Object::Find("MapMenu"); }, 2));

    // The east button hands the gamepad back to the game.
    Game.Tap(Control::PadEast);
    EXPECT_FALSE(Ui::IsNavigating());
    // In play the south button reports special 2, the east one interact, and left and right on the
    // d-pad the items. An empty list shows that the windows kept these presses, including the one
    // that ended the steering.
    EXPECT_THAT(heard.Names, testing::IsEmpty());
    Game.Tap(Control::PadWest);
    EXPECT_THAT(heard.Names, testing::ElementsAre("jump"));

    // The east button talks to a villager, and the south one reads on to the end of what she says.
    PlaceAt({12.3f, 1, 12.2f});
    Game.Tap(Control::PadEast);
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
    Game.RunSeconds(1);
    Game.Screenshot(BuildFolder() / "village_gamepad_talk.png");
    // Cleared only now, because the east button that began the talk may report an interact of its
    // own. From here on the south button must turn pages and not set off special 2.
    heard.Names.clear();
    for (int i = 0; i < 30 && NPCChatBox::FindOpen(); ++i) {
        Game.Tap(Control::PadSouth);
        Game.RunSeconds(0.3);
    }
    EXPECT_FALSE(NPCChatBox::FindOpen());
    EXPECT_THAT(heard.Names, testing::IsEmpty());
}

}  // namespace
}  // namespace vh::test
