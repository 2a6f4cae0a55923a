/*
 * Checks plates, pads, piano keys and trigger recorders, and the walls, clocks, gates and doors
 * that listen to them. The fixture lays a floor and drops real crates, so presses come from
 * physics contacts and not from direct calls. A crate leaves either by TakeAway or by being
 * destroyed, and both must count. Dropping a crate itself runs the game for 0.8 seconds, which has
 * to be added to the waits when reading the timings. Results are read from positions, recorded
 * changes and the number of sounds heard.
 */
#include "backend/message.h"
#include "core/shaker.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "session/network_service.h"
#include "support/heard_sounds.h"
#include "support/test_game.h"
#include "world/mechanisms/garbage_dump_gate.h"
#include "world/mechanisms/piano_key_door.h"
#include "world/switches/gate_open_pad.h"
#include "world/switches/play_music_note_on_stand_on.h"
#include "world/switches/presence_recorders.h"
#include "world/switches/stand_on_switch.h"
#include "world/switches/switch_listeners.h"

namespace vh::test {
namespace {

/// A floor to stand on, and crates to drop on what lies on it.
struct Switches : testing::Test {
    // Centred at -0.5 and one high, the floor has its top at y 0, from which the other heights
    // here are reckoned.
    Switches() { Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 10"/></Object>)"); }

    /// A plate whose top lies 0.3 above the floor at x, so that it stays above the floor when down.
    Ref<StandOnSwitch> MakePlate(float x, std::string_view name, float stickDown = 1) {
        // Down, the plate sinks by 0.2, which takes its top from 0.3 to 0.1.
        return Game
            .Make(fmt::format(R"(<Object name="{}" position="{} 0.15 0"><BoxCollider Size="1.4 0.3 1.4"/><AudioSource/>
                  <StandOnSwitch StickDownTime="{}" Press_sound="switch on" Release_sound="switch off"/></Object>)",
                              name, x, stickDown))
            ->Get<StandOnSwitch>();
    }
    /// A crate that falls onto whatever is below it and comes to rest there.
    Ref<Object> Drop(float x, std::string_view tag = "Untagged", float y = 1.5f) {
        // Frozen rotation makes the crate land flat, so a landing near an edge does not tip it
        // over.
        const Ref<Object> crate = Game.Make(fmt::format(
            R"(<Object name="crate" tag="{}" position="{} {} 0"><RigidBody FrozenRotation="xyz"/><BoxCollider Size="0.5 0.5 0.5"/></Object>)",
            tag, x, y));
        Game.RunSeconds(0.8);
        return crate;
    }
    void TakeAway(const Ref<Object>& crate) {
        // The crate is lifted clear but still exists. Without gravity and with its velocity
        // cleared it stays up there and cannot land again, and the two steps below let the
        // switches notice that it left.
        crate->SetPosition({crate->Position().x, 8, 0});
        crate->Require<RigidBody>()->SetVelocity(Vec3(0));
        crate->Require<RigidBody>()->UseGravity = false;
        Game.RunSteps(2);
    }
    /// Follows a plate's press changes.
    void Watch(const Ref<StandOnSwitch>& plate) {
        plate->PressChangeDispatcher.Add(TheRun(), [this](bool pressed) { Changes.push_back(pressed); });
    }

    TestGame Game;
    // The changes of the watched plate in order, true for down and false for up.
    std::vector<bool> Changes;
};

TEST_F(Switches, APlateSinksUnderWhatLandsOnItAndRisesAWhileAfterTheLastHasGone) {
    const Ref<StandOnSwitch> plate = MakePlate(0, "plate", 1);
    Watch(plate);
    const HeardSounds heard;
    Game.RunFrames();

    // The plate reaches to x 0.7 and the crate from 0.69 to 1.19, so they overlap by 0.01 while
    // the crate's middle is well outside.
    Drop(0.94f);
    EXPECT_FALSE(plate->IsPressed()) << "A crate on its very edge stands on nothing below its middle.";
    Drop(1.5f, "Untagged", 0.3f);
    EXPECT_FALSE(plate->IsPressed()) << "A crate against its side stands on the floor.";

    const Ref<Object> first = Drop(0.3f);
    EXPECT_TRUE(plate->IsPressed());
    EXPECT_NEAR(plate->Position().y, 0.15f - 0.2f, 1e-5f);
    // At 0.3 and -0.35 the two crates, each 0.5 wide, leave a gap of 0.15, so both rest on the
    // plate and neither on the other.
    const Ref<Object> second = Drop(-0.35f, "Untagged", 2);
    EXPECT_EQ(plate->NumObjectsOnMe(), 2);
    EXPECT_EQ(Changes, std::vector<bool>{true}) << "It goes down once.";
    EXPECT_EQ(heard.Count("switch on"), 1);

    TakeAway(first);
    Game.RunSeconds(1.5);
    EXPECT_TRUE(plate->IsPressed()) << "One is still on it.";
    TakeAway(second);
    Game.RunSeconds(0.2);
    const Ref<Object> again = Drop(0.3f);
    // By now 0.2 + 0.8 + 0.5 = 1.5 seconds have passed since the plate was emptied. That is longer
    // than its stick-down time of 1, so it would be up had the new crate not cancelled the wait.
    Game.RunSeconds(0.5);
    EXPECT_TRUE(plate->IsPressed()) << "A new arrival within the wait keeps it down.";
    EXPECT_EQ(Changes, std::vector<bool>{true});

    again->DestroyObject();
    // Looking after 0.9 and again after 1.1 seconds brackets the stick-down time of 1.
    Game.RunSeconds(0.9);
    EXPECT_TRUE(plate->IsPressed());
    Game.RunSeconds(0.2);
    EXPECT_FALSE(plate->IsPressed()) << "Destroyed on it, the crate still lets it up after its stick-down time.";
    EXPECT_EQ(plate->Position(), Vec3(0, 0.15f, 0));
    EXPECT_EQ(Changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard.Count("switch off"), 1);

    Drop(0);
    plate->TheObject()->DestroyObject();
    // This outlasts the stick-down time, so a release still pending would have added another
    // false.
    Game.RunSeconds(2);
    EXPECT_EQ(Changes, (std::vector<bool>{true, false, true})) << "A destroyed plate runs no release.";
}

TEST_F(Switches, AWallShuddersUntilAllItsPlatesAreDownThenRisesAndSinksWhenOneComesUp) {
    for (const auto& [x, name] : {std::pair{-4.0f, "a"}, {0.0f, "b"}, {4.0f, "c"}}) MakePlate(x, name);
    const Ref<Object> wall = Game.Make(R"(<Object name="wall" position="9 1.05 0">
        <RigidBody UseGravity="false" IsKinematic="true" FrozenRotation="xyz" FrozenPosition="xz"/>
        <BoxCollider Size="1 2 3"/><AudioSource Clip="grind loop" Loop="true" PlayAtOnce="false"/>
        <RaisingSwitchWall Switches="@a, @b, @c"/></Object>)");
    int shakes = 0;
    Shaker::ObjectShakenDispatcher->Add(TheRun(), [&](Ref<Object> shaken, std::uint32_t steps, float magnitude) {
        // The condition counts as 0 or 1, so shakes of other objects or of another length or
        // strength are left out.
        shakes += shaken == wall && steps == 6 && magnitude == 0.03f;
    });
    Game.RunFrames();
    Drop(-4);
    Drop(0);
    EXPECT_EQ(shakes, 2);
    EXPECT_FALSE(wall->Require<RaisingSwitchWall>()->AllSwitchesPressed());
    EXPECT_NEAR(wall->Position().y, 1.05f, 1e-4f);

    const Ref<Object> last = Drop(4);
    // The last plate starts the wall rising instead of shaking it, so the count stays at two.
    EXPECT_EQ(shakes, 2);
    Game.RunSeconds(1.2);
    // The start height 1.05 plus the collider's height of 2.
    EXPECT_FLOAT_EQ(wall->Position().y, 3.05f) << "It rose its own height and stopped there.";
    EXPECT_TRUE(wall->Require<RigidBody>()->IsKinematic);

    TakeAway(last);
    // One second goes to the plate's stick-down time, and the rest is left for sinking.
    Game.RunSeconds(2.2);
    EXPECT_FLOAT_EQ(wall->Position().y, 1.05f) << "Its plate came up a second later, and it sank back.";
}

TEST_F(Switches, AClockHandGoesOnceRoundWhileThePlateWaitsAndStartsAgainWhenSteppedOn) {
    MakePlate(0, "plate", 2);
    const Ref<Object> clock = Game.Make(R"(<Object name="clock" position="0 2 1">
        <SwitchClockTimer Hand="@hand" Switch="@plate"/><Object name="hand"/></Object>)");
    const Ref<Object> hand = clock->Child("hand");
    Game.RunFrames();
    const Ref<Object> crate = Drop(0);
    EXPECT_EQ(hand->LocalAngles(), Vec3(0));
    TakeAway(crate);
    Game.RunSeconds(0.5);
    // The hand turns 360 degrees in the plate's two seconds, so half a second is 90. The tolerance
    // of 8 degrees, about 0.04 seconds, takes up the steps TakeAway has already run.
    EXPECT_NEAR(hand->LocalAngles().z, 360 - 90, 8) << "A quarter of the way round, clockwise.";
    const Ref<Object> back = Drop(0.2f);
    EXPECT_EQ(hand->LocalAngles(), Vec3(0));
    TakeAway(back);
    Game.RunSeconds(1);
    EXPECT_NEAR(hand->LocalAngles().z, 180, 8);
}

TEST_F(Switches, APadLiftsItsGateWhileEnoughStandOnItAndLetsItDownLater) {
    const Ref<Object> gate =
        Game.Make(R"(<Object name="gate" position="6 0 0"><BoxCollider Size="0.5 2 3"/></Object>)");
    const Ref<Object> lid = Game.Make(R"(<Object name="lid" position="6 4 0"><GarbageDumpGate/></Object>)");
    // The markup names no number of crates, and the test expects three to be needed. The lid is
    // tied in by name through ActivatedDispatcher and shows whether the pad's actions ran.
    const Ref<GateOpenPad> pad = Game.Make(R"(<Object name="pad" position="0 0.05 0">
        <BoxCollider Size="3 0.1 1.4"/><AudioSource/>
        <GateOpenPad Gate="@gate" Counter_txt="@count" TagRequired="Crate" RemainOpenTime="2"
                     SteppedOn_sound="switch on" SteppedOff_sound="switch off" ActivatedDispatcher="@lid.RaiseAndLower"/>
        <Object name="count"><WorldText/></Object></Object>)")
                                     ->Get<GateOpenPad>();
    const Ref<WorldText> count = pad->TheObject()->Child("count")->Get<WorldText>();
    const HeardSounds heard;
    Game.RunFrames();

    Drop(1.2f, "Untagged");
    EXPECT_EQ(count->Text(), "") << "Only what bears the tag counts.";
    std::vector<Ref<Object>> crates;
    for (const float x : {-1.2f, -0.4f}) {
        crates.push_back(Drop(x, "Crate"));
        EXPECT_EQ(count->Text(), std::to_string(crates.size()));
    }
    EXPECT_EQ(gate->Position(), Vec3(6, 0, 0));
    crates.push_back(Drop(0.4f, "Crate"));
    EXPECT_EQ(count->Text(), "3");
    EXPECT_EQ(heard.Count("switch on"), 3);
    EXPECT_TRUE(lid->Get<GarbageDumpGate>()->GateMoving()) << "Its actions ran as it opened.";
    Game.RunSeconds(1);
    EXPECT_EQ(gate->Position(), Vec3(6, 2, 0)) << "Up by its collider's height.";

    TakeAway(crates[0]);
    crates[1]->DestroyObject();
    // One crate was lifted off and one destroyed, and both count as leaving. Three seconds exceed
    // RemainOpenTime, yet the gate stays up: opening takes three crates, holding it open just one.
    Game.RunSeconds(3);
    EXPECT_EQ(count->Text(), "1");
    EXPECT_EQ(heard.Count("switch off"), 2);
    EXPECT_EQ(gate->Position(), Vec3(6, 2, 0)) << "Open while anyone stands there.";
    TakeAway(crates[2]);
    // The checks at 1.9 and 2.7 seconds lie on either side of the two seconds the gate remains
    // open; by the second it is on its way down.
    Game.RunSeconds(1.9);
    EXPECT_EQ(gate->Position(), Vec3(6, 2, 0));
    Game.RunSeconds(0.8);
    EXPECT_LT(gate->Position().y, 2);
    Game.RunSeconds(1);
    EXPECT_EQ(gate->Position(), Vec3(6, 0, 0));
}

TEST_F(Switches, ThePianoDoorOpensForTheLastNotesOfTheMelodyAndKeysRingOnlyOnce) {
    for (const int key : {1, 2, 3}) {
        Game.Make(fmt::format(R"(<Object name="key {0}" position="{1} 0.15 0">
            <BoxCollider Size="1.4 0.3 1.4"/><ObjectsOnMeRecorder/><AudioSource Clip="water loop" PlayAtOnce="false"/>
            <PlayMusicNoteOnStandOn/></Object>)",
                              key, key * 3));
    }
    const Ref<Object> door = Game.Make(R"(<Object name="door" position="14 0 0">
        <SpriteRenderer Sprite="portal"/><BoxCollider Size="1 2 1"/><AudioSource Clip="door open" PlayAtOnce="false"/>
        <PianoKeyDoor AllPianoKeys="@key 1, @key 2, @key 3" PlayOrder="@key 1, @key 2, @key 3"/></Object>)");
    const Ref<PianoKeyDoor> piano = door->Get<PianoKeyDoor>();
    // Read before the door opens, because opening shrinks the sprite itself.
    const float height = door->Require<SpriteRenderer>()->Size().y;
    int played = 0;
    for (const int key : {1, 2, 3}) {
        Object::Find(fmt::format("key {}", key))->Get<PlayMusicNoteOnStandOn>()->Pressed_Dispatcher.Add(TheRun(), [&] {
            ++played;
        });
    }
    Game.RunFrames();

    // Each note rings for three seconds.
    const auto step = [&](int key, double after = 1.8) {
        const Ref<Object> crate = Drop(static_cast<float>(key * 3));
        EXPECT_NEAR(Object::Find(fmt::format("key {}", key))->Position().y, 0.05f, 1e-4f) << "It dips.";
        TakeAway(crate);
        Game.RunSeconds(after);
    };
    // The second crate on key 1 lands at most 2.2 seconds after the first was dropped, while the
    // note still rings.
    step(1, 0.6);
    const Ref<Object> crate = Drop(3);
    TakeAway(crate);
    EXPECT_EQ(played, 1) << "Its note still rings, so it does not count again.";
    Game.RunSeconds(2);
    // With the first note this plays 1, 2, 1, 2, and the 3 below makes the last three 1, 2, 3. Key
    // 2 comes round again after 5.2 seconds, when its note has ended, so it counts twice and the
    // total is five.
    for (const int key : {2, 1, 2}) step(key);
    EXPECT_FALSE(piano->IsGateMoving());
    step(3, 0);
    EXPECT_EQ(played, 5);
    EXPECT_TRUE(piano->IsGateMoving()) << "Only the last three count.";
    Game.RunSeconds(2);
    EXPECT_NEAR(door->Require<SpriteRenderer>()->Size().y, 0, 1e-4f);
    // The position rises by as much as the sprite shrinks, so their sum, the top edge, stays at
    // the full height.
    EXPECT_NEAR(door->Position().y, height, 1e-4f) << "Its top edge stayed where it was.";
    // The door closes again by itself, with no further note.
    Game.RunSeconds(4);
    EXPECT_NEAR(door->Require<SpriteRenderer>()->Size().y, height, 1e-4f);
    EXPECT_NEAR(door->Position().y, 0, 1e-4f);
}

TEST_F(Switches, ATriggerRecorderForgetsWhatIsDestroyedOrSwitchedOffInside) {
    const Ref<ObjectsInMeTriggerRecorder> recorder =
        Game.Make(
                R"(<Object name="hall"><BoxCollider IsTrigger="true" Size="6 4 6"/><ObjectsInMeTriggerRecorder/></Object>)")
            ->Get<ObjectsInMeTriggerRecorder>();
    std::vector<std::string> heard;
    recorder->OnFirstTriggerEnter.Add(TheRun(), [&] { heard.push_back("first"); });
    recorder->OnLastTriggerExit.Add(TheRun(), [&] { heard.push_back("last"); });
    Game.RunFrames();
    const Ref<Object> a = Drop(-1, "Untagged", 1.5f), b = Drop(1, "Untagged", 1.5f);
    EXPECT_EQ(recorder->CollidersInMe().size(), 2u);
    // Neither crate moves out of the hall: one is destroyed and the other's collider is switched
    // off, and the recorder must drop both.
    a->DestroyObject();
    b->Require<BoxCollider>()->SetEnabled(false);
    Game.RunSteps(3);
    // Two arrivals raise "first" just once, and "last" comes only when both are gone.
    EXPECT_THAT(heard, testing::ElementsAre("first", "last"));
    EXPECT_TRUE(recorder->CollidersInMe().empty());
}

}  // namespace
}  // namespace vh::test
