/*
 * Checks doors, gates, bridges, walls, pads and spawners against what the room tells them and what
 * they tell the room. Messages are handed to Ada's network service with Hear, and what her client
 * sent is collected with SentOfType. The rest is driven by crates dropped on plates, an enemy that
 * is destroyed, and time. Many checks stand just before and just after a moment of change, so the
 * seconds in one test add up and a changed wait shifts the ones after it. Where a movement goes in
 * steps, the checks allow for overshooting by one.
 */
#include <cmath>
#include <limits>

#include "backend/message.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "player/social/player_other_data.h"
#include "session/master_client.h"
#include "session/network_service.h"
#include "world/mechanisms/doors.h"
#include "world/mechanisms/expanding_bridge.h"
#include "world/mechanisms/lower_when_killed.h"
#include "world/objects/damageable_object.h"
#include "world/objects/world_objects_fixture.h"
#include "world/switches/gate_open_pad.h"
#include "world/switches/stand_on_switch.h"
#include "world/switches/switch_listeners.h"

namespace vh::test {
namespace {

/// Ada's client in a room of the test's, where the mechanisms hear the room through her service.
struct Mechanisms : WorldObjectsFixture {
    // Goes straight to the service's dispatcher, so the listeners have run by the time this
    // returns.
    void Hear(const Message& message) { Network()->Dispatch(message); }
    /// A crate that falls onto whatever is below it and comes to rest there.
    Ref<Object> Drop(float x, std::string_view tag = "Untagged") {
        const Ref<Object> crate = Game.Make(fmt::format(R"(<Object name="crate" tag="{}" position="{} 1.5 0">
            <RigidBody FrozenRotation="xyz"/><BoxCollider Size="0.5 0.5 0.5"/></Object>)",
                                                        tag, x));
        // Long enough for the crate to fall and settle, so a plate or pad below has been pressed
        // when the call returns.
        Game.RunSeconds(0.8);
        return crate;
    }
    void TakeAway(const Ref<Object>& crate) {
        // With gravity left on, the lifted crate would drop back onto the pad, and its old speed
        // would carry it along.
        crate->Require<RigidBody>()->UseGravity = false;
        crate->Require<RigidBody>()->SetVelocity(Vec3(0));
        MoveTo(crate, {crate->Position().x, 8, 0});
    }
    std::vector<Message> SentOfType(std::string_view type) {
        std::vector<Message> found;
        // Taking the messages empties the list, so each call sees just what was sent since the
        // last one. Messages of other types are dropped with it and cannot be asked for later.
        for (Message& message : TakeSent()) {
            if (message.Type() == type) found.push_back(std::move(message));
        }
        return found;
    }
};

/// A bridge whose plank is the "portal" drawing.
constexpr std::string_view Bridge = R"(<Object name="bridge" position="0 -3 0">
    <SpriteRenderer Sprite="portal" Fill="Tiled"/><BoxCollider Size="1 0.3 2" Center="0 -0.2 0.5"/><AudioSource/>
    <ExpandingBridge ExtensionSound="switch on"/></Object>)";

// One message for the bridge and the state expected shortly after it.
struct BridgeCase {
    std::string Name;
    Message Heard;
    float Length;
    bool Extends;
};

TEST_F(Mechanisms, ABridgeGrowsPlankByPlankAndOnlyTheMasterClientTellsTheOthers) {
    const Ref<Object> made = Game.Make(Bridge);
    const Ref<SpriteRenderer> renderer = made->Get<SpriteRenderer>();
    // One plank is as wide as the drawing, at 100 pixels to the unit.
    const float plank = renderer->Sprite->PixelSize().x / 100;
    // The size at the first frame is taken as the full length. The bridge then draws itself in to
    // a single plank, so this must be set before RunFrames.
    renderer->SetSize({5 * plank, 1});
    Game.RunFrames();
    const Ref<ExpandingBridge> bridge = made->Get<ExpandingBridge>();
    EXPECT_FLOAT_EQ(bridge->Length(), plank);
    EXPECT_FLOAT_EQ(made->Get<BoxCollider>()->Center().x, plank / 2) << "It grows from its left end.";

    bridge->StartExpanding();
    EXPECT_TRUE(bridge->IsExpanding());
    EXPECT_NEAR(bridge->Length(), 2 * plank, 1e-4f) << "The first plank comes at once.";
    // After the plank that comes at once, one follows each second: 2.95 seconds add two more and
    // make four, and the third arrives by 3.05 and makes five.
    Game.RunSeconds(2.95);
    EXPECT_NEAR(bridge->Length(), 4 * plank, 1e-4f);
    Game.RunSeconds(0.1);
    EXPECT_NEAR(bridge->Length(), 5 * plank, 1e-4f);
    EXPECT_NEAR(made->Get<BoxCollider>()->Size().x, 5 * plank, 1e-4f);
    // The full length is reached a moment before the growing ends, so the flag is read a second
    // later.
    Game.RunSeconds(1);
    EXPECT_FALSE(bridge->IsExpanding());
    EXPECT_TRUE(SentOfType("*b").empty()) << "Only the master client says how far it has come.";

    // The bridge has finished growing by now, yet it reports its length once this component makes
    // Ada's client the master.
    Ada->Add<MasterClient>();
    Game.RunSeconds(3);
    const auto told = SentOfType("*b");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), Message("*b", "exBridge", "bridge", false, bridge->Length()));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases run in order on one bridge, and each starts from the length the one before it
    // left. That is why a message for another bridge and one without a number both expect two
    // planks.
    const BridgeCase cases[] = {
        {"a shorter one is taken", Message("exBridge", "bridge", false, 2 * plank), 2 * plank, false},
        {"another bridge's is not", Message("exBridge", "other", true, plank), 2 * plank, false},
        {"no number changes nothing", Message("exBridge", "bridge", true, nan), 2 * plank, false},
        {"too long is the whole bridge", Message("exBridge", "bridge", false, 1e9f), 5 * plank, false},
        {"too short is one plank", Message("exBridge", "bridge", false, -4.0f), plank, false},
        {"still growing grows on from there", Message("exBridge", "bridge", true, 3 * plank), 4 * plank, true},
    };
    for (const BridgeCase& each : cases) {
        SCOPED_TRACE(each.Name);
        Hear(each.Heard);
        // Short enough that no further plank falls due. In the last case the bridge is set to
        // three planks and the next comes at once, which makes four.
        Game.RunSeconds(0.05);
        EXPECT_NEAR(bridge->Length(), each.Length, 1e-4f);
        EXPECT_EQ(bridge->IsExpanding(), each.Extends);
    }
}

TEST_F(Mechanisms, ABridgeTooShortForTwoPlanksNeverGrows) {
    const Ref<Object> made = Game.Make(Bridge);
    const float plank = made->Get<SpriteRenderer>()->Sprite->PixelSize().x / 100;
    // 1.9 planks hold just one whole plank, and the length counts in whole ones. The bridge is
    // already as long as it can be, so StartExpanding has nothing to add.
    made->Get<SpriteRenderer>()->SetSize({1.9f * plank, 1});
    Game.RunFrames();
    made->Get<ExpandingBridge>()->StartExpanding();
    Game.RunSeconds(3);
    EXPECT_FLOAT_EQ(made->Get<ExpandingBridge>()->Length(), plank);
}

TEST_F(Mechanisms, ATimedGateShowsTheRoomsCountAndOpensAtNought) {
    const Ref<Object> gate = Game.Make(R"(<Object name="clock gate" position="0 0 5">
        <BoxCollider Size="2 2.5 0.4"/><GateTimedOpen TimeRemaining_txt="@count"/>
        <Object name="count" position="0 3 0"><WorldText/></Object></Object>)");
    const Ref<WorldText> count = gate->Child("count")->Get<WorldText>();
    Game.RunFrames();
    // The counter is 16 bits wide because that is the type sent in the message. It stops at 1,
    // since nought would open the gate.
    for (std::uint16_t seconds = 5; seconds > 0; --seconds) {
        Hear(Message("gateSync", "clock gate", seconds));
        Game.RunFrames();
        EXPECT_EQ(count->Text(), std::to_string(seconds));
    }
    // Nought for a gate of another name must leave this one where it is.
    Hear(Message("gateSync", "other gate", std::uint16_t{0}));
    Game.RunSeconds(0.5);
    EXPECT_EQ(gate->LocalPosition(), Vec3(0, 0, 5));

    Hear(Message("gateSync", "clock gate", std::uint16_t{0}));
    Game.RunSeconds(0.5);
    EXPECT_EQ(count->Text(), "0");
    // The gate rises by the height of its collider, 2.5, and after half a second it is past 1 but
    // not yet there.
    const float halfway = gate->LocalPosition().y;
    EXPECT_GT(halfway, 1);
    // A second nought in the middle of the rise must not put the gate back down or make it jump.
    Hear(Message("gateSync", "clock gate", std::uint16_t{0}));
    Game.RunFrames();
    EXPECT_GE(gate->LocalPosition().y, halfway) << "Opening again starts from where it is.";
    ASSERT_TRUE(Game.RunUntil([&] { return gate->LocalPosition() == Vec3(0, 2.5f, 5); }, 2));
    // It stays up for about four and a half seconds: still at the top after 4.4, and on its way
    // down by 4.6.
    Game.RunSeconds(4.4);
    EXPECT_EQ(gate->LocalPosition(), Vec3(0, 2.5f, 5));
    Game.RunSeconds(0.2);
    EXPECT_LT(gate->LocalPosition().y, 2.5f);
    Game.RunSeconds(1.5);
    EXPECT_EQ(gate->LocalPosition(), Vec3(0, 0, 5));
}

TEST_F(Mechanisms, TheBossDoorRisesWhenTheLastEnemyFallsAndItsPortalStaysOpenForAWhile) {
    const Ref<Object> door = Game.Make(R"(<Object name="boss door" position="0 0 9">
        <FacilityBossDoor Boss_portal="@portal" RaiseHeight="2"/>
        <Object name="portal" position="0 0 1"><SphereCollider IsTrigger="true"/></Object></Object>)");
    const Ref<Collider> portal = door->Child("portal")->Get<Collider>();
    Game.RunFrames();
    EXPECT_FALSE(portal->IsEnabled());
    // The door wants to see an enemy first and then none. Without that rule it would open in an
    // area that has not been filled yet.
    Game.RunSeconds(1);
    EXPECT_EQ(door->Position().y, 0) << "An empty area from the start opens nothing.";

    const Ref<Object> guard = Game.Make(R"(<Object name="guard"><EnemyInfo/><Enemy/></Object>)");
    // Gives the door time to notice the guard. Destroyed sooner, it would look as if there had
    // never been one.
    Game.RunFrames(2);
    guard->DestroyObject();
    Game.RunSeconds(0.3);
    EXPECT_GT(door->Position().y, 0);
    Game.RunSeconds(0.2);
    // The door moves in steps and may stop a little past 2, which the 0.11 allows for.
    EXPECT_NEAR(door->Position().y, 2, 0.11f);
    EXPECT_TRUE(portal->IsEnabled());
    // With the 0.3 and 0.2 from before, 50 seconds have passed since the guard fell and the portal
    // is still open. One second later it is shut, and the door needs a little longer to come down.
    Game.RunSeconds(49.5);
    EXPECT_TRUE(portal->IsEnabled());
    Game.RunSeconds(1);
    EXPECT_FALSE(portal->IsEnabled());
    Game.RunSeconds(1);
    EXPECT_EQ(door->Position().y, 0);
}

TEST_F(Mechanisms, ALabDoorStandsOpenWhileAnythingIsInItsTrigger) {
    const Ref<Object> door = Game.Make(R"(<Object name="lab door" position="0 0 0">
        <BoxCollider IsTrigger="true" Size="4 8 4"/><ObjectsInMeTriggerRecorder/><AudioSource/>
        <LabDoor RaiseHeight="1" OpeningSound="door open" ClosingSound="door close"/></Object>)");
    // The trigger is 8 high and reaches up to 4, so at a height of 9 the crate starts well
    // outside.
    const Ref<Object> crate = Game.Make(R"(<Object name="crate" position="0 9 0">
        <RigidBody UseGravity="false"/><BoxCollider Size="0.5 0.5 0.5"/></Object>)");
    Game.RunFrames();
    MoveTo(crate, {0, 0, 0});
    Game.RunSeconds(0.3);
    EXPECT_NEAR(door->Position().y, 1, 0.11f);
    // Together with the line before, this says that the door may overshoot its height by a step
    // but must not stop short of it.
    EXPECT_GE(door->Position().y, 1);
    // The crate does not move out; its collider is switched off while inside. The door must still
    // see its trigger as empty and come all the way down.
    crate->Get<Collider>()->SetEnabled(false);
    Game.RunSeconds(0.3);
    EXPECT_EQ(door->Position().y, 0) << "Switched off inside, the crate has gone.";
}

TEST_F(Mechanisms, ABrokenWallSinksOutOfSightAndRisesWhenTheRoomMendsIt) {
    // DisableWhenDead is off so that the wall is not hidden the moment it breaks, which would
    // leave no sinking to see. A distance of 1 at 0.05 a step takes 20 steps.
    const Ref<Object> wall = Game.Make(R"(<Object name="cracked wall" position="0 1 3">
        <SpriteRenderer Sprite="crate"/><BoxCollider/>
        <DamageableObject DisableWhenDead="false"/><LowerWhenKilled LowerDistance="1" LowerIncrements="0.05"/></Object>)");
    Game.RunFrames();
    // Nought left breaks the wall. After 0.2 seconds it is lower but still active, and by 0.6 it
    // has sunk the full unit and is switched off.
    Hear(Message("dmgObj", "cracked wall", std::uint16_t{0}));
    Game.RunSeconds(0.2);
    EXPECT_LT(wall->Position().y, 1);
    EXPECT_TRUE(wall->IsActiveSelf());
    Game.RunSeconds(0.4);
    EXPECT_FALSE(wall->IsActiveSelf()) << "Sunk a unit, it is gone.";

    // The wall is inactive at this point and must still hear that it is whole again, with 10 of
    // 10.
    Hear(Message("dmgObjInfo", "cracked wall", std::uint16_t{10}, std::uint16_t{10}));
    Game.RunFrames();
    EXPECT_TRUE(wall->IsActiveSelf());
    Game.RunSeconds(0.4);
    // The last step up may pass the old height by up to one increment of 0.05, and the check below
    // makes sure it does not end lower.
    EXPECT_NEAR(wall->Position().y, 1, 0.061f);
    EXPECT_GE(wall->Position().y, 1);
}

TEST_F(Mechanisms, EveryFrostHeadSpitsWhenTheRoomSaysSo) {
    Game.AddContent(R"(<StateMachine name="Test Spitter"><State name="Idle"/><State name="Spit"/></StateMachine>)");
    std::vector<Ref<Animator>> heads;
    for (const char* name : {"frost head 1", "frost head 2"}) {
        heads.push_back(
            Game.Make(fmt::format(R"(<Object name="{}"><Animator Machine="Test Spitter"/><IceGyroid/></Object>)", name))
                ->Get<Animator>());
    }
    Game.RunFrames();
    // The message names no head, so both must answer it although their names differ.
    Hear(Message("iceGyroidSpit", 3));
    Game.RunFrames();
    for (const Ref<Animator>& head : heads) EXPECT_TRUE(head->IsInState("Spit"));
}

TEST_F(Mechanisms, APadThatWantsAStoryFlagCountsButOpensOnlyForAPlayerWhoHasIt) {
    // The pad looks for the flag on the local player, so Ada needs this component before anything
    // lands on it.
    const Ref<PlayerOtherData> story = Ada->Add<PlayerOtherData>();
    Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 10"/></Object>)");
    const Ref<Object> gate =
        Game.Make(R"(<Object name="gate" position="6 0 0"><BoxCollider Size="0.5 2 3"/></Object>)");
    Game.Make(R"(<Object name="pad" position="0 0.05 0"><BoxCollider Size="3 0.1 1.4"/>
        <GateOpenPad Gate="@gate" Counter_txt="@count" TagRequired="Crate" RequiredObjects="1" RequiredEvent="FindPartho"/>
        <Object name="count"><WorldText/></Object></Object>)");
    Game.RunFrames();
    // The pad counts objects tagged "Crate"; with the default tag this one would not be counted.
    const Ref<Object> crate = Drop(0, "Crate");
    Game.RunSeconds(1);
    EXPECT_EQ(Object::Find("count")->Get<WorldText>()->Text(), "1");
    // The count has reached the one object required, so it is the missing flag that holds the gate
    // shut.
    EXPECT_EQ(gate->Position(), Vec3(6, 0, 0));

    story->SetEFlag(EventFlags::Flags::FindPartho);
    // The first crate was counted while the flag was missing. It is taken off and a second one
    // dropped, so that the pad gets a new arrival with the flag set.
    TakeAway(crate);
    Drop(0, "Crate");
    Game.RunSeconds(1);
    // The gate has risen by 2, the height of its collider.
    EXPECT_EQ(gate->Position(), Vec3(6, 2, 0));
}

TEST_F(Mechanisms, ASpawnerAsksTheRoomWheneverAllItsPlatesAreDownAgain) {
    Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 10"/></Object>)");
    for (const char* name : {"left plate", "right plate"}) {
        // StickDownTime keeps a plate down for half a second after it is left, which the waiting
        // further down has to outlast.
        Game.Make(fmt::format(R"(<Object name="{}" position="{} 0.15 0"><BoxCollider Size="1.4 0.3 1.4"/>
            <StandOnSwitch StickDownTime="0.5"/></Object>)",
                              name, name[0] == 'l' ? 8 : 12));
    }
    Game.Make(R"(<Object name="guardians" position="10 1 4">
        <EnemySpawnPoint SwitchOnly="true" SpawnOffset="0 0.5 1"/>
        <SwitchSpawner Switches="@left plate, @right plate"/></Object>)");
    Game.RunFrames();
    const Ref<Object> left = Drop(8);
    // The left plate alone asks for nothing. The call also empties the list before the second
    // crate falls.
    EXPECT_TRUE(SentOfType("switchSpawnE").empty());
    Drop(12);
    // The place is the spawner's own plus its SpawnOffset: (10, 1, 4) and (0, 0.5, 1) give (10,
    // 1.5, 5).
    EXPECT_THAT(SentOfType("switchSpawnE"), testing::ElementsAre(Message("switchSpawnE", 10.0f, 1.5f, 5.0f)));

    left->DestroyObject();
    // Twice the half second for which the plate sticks, so it is surely up again before the next
    // crate comes down.
    Game.RunSeconds(1);
    EXPECT_TRUE(SentOfType("switchSpawnE").empty()) << "A plate coming up asks for nothing.";
    // The right plate has been held down the whole time, so the left one alone completes the set
    // again, and that gives exactly one more message.
    Drop(8);
    EXPECT_EQ(SentOfType("switchSpawnE").size(), 1u);
}

}  // namespace
}  // namespace vh::test
