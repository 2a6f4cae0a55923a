/*
 * Checks how messages from the server change the world, and what the master client sends back
 * about it. Most tests hand a message to the handler through Offer, whose result tells whether it
 * was consumed, then run frames and inspect the objects. Others go through the network service's
 * Dispatch, which reaches the handler as a real message would. Snapshots are written and read with
 * ObjectSnapshot, so the tests of its byte layout and of the messages that carry it belong
 * together.
 */
#include "session/message_handler.h"

#include "backend/backend_fixture.h"
#include "core/counters.h"
#include "core/helpers/byte_array_helper.h"
#include "core/stats/all_stats.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/mounts/rideable_enemy.h"
#include "engine/physics/rigid_body.h"
#include "player/stats/player_stats_equips.h"
#include "session/master_client.h"
#include "session/network_service.h"
#include "session/object_snapshot.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

// Only the name and position vary between the tests; the other values just have to fill the
// message in the order and types that the handler reads.
Message JoinOf(std::string_view name, Vec3 position) {
    return Message("pJoin", name, position, Vec3(0), "none", "toy bow", 20u, 20, 0u, 0, 0u, 1u, 1u, 5u, 1u, 1u, 1u,
                   "none", "none", "none", "none", "none", 120u, 0u, Bytes{1, 0, 0, 0, 0, 0}, "", 1u);
}

// One entry is a length byte, the name, then three 16-bit coordinates in hundredths: 450 stands
// for 4.5. Entries follow each other without a separator, so the length byte is what lets a reader
// find the next one.
Bytes PositionEntry(std::string_view name, std::int16_t x, std::int16_t y, std::int16_t z) {
    Bytes bytes{static_cast<std::uint8_t>(name.size())};
    ByteArrayHelper::AddString(bytes, name);
    for (const std::int16_t each : {x, y, z}) ByteArrayHelper::AddShort(bytes, each);
    return bytes;
}

// The local player Ada with a handler, not yet connected. Tests that need a room call Connect
// themselves. The template for remote players holds just the stats component, which is enough for
// the registry of players to find them.
struct WorldMessages : BackendFixture {
    WorldMessages() {
        Game.AddContent(R"(<Object name="Test Remote Player"><PlayerStatsEquips/></Object>)");
        Handler->RemotePlayer_asset = "Test Remote Player";
    }

    void Connect() { SignInAndJoin(*Network); }
    bool Offer(const Message& message) { return Handler->OnMessage(message); }

    // Members are initialised in the order of declaration, so Player must stay above the two
    // references taken from it, and all three exist before the constructor's body uses Handler.
    Ref<Object> Player =
        Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/><MessageHandler/></Object>)");
    Ref<NetworkService> Network = Player->Get<NetworkService>();
    Ref<MessageHandler> Handler = Player->Get<MessageHandler>();
};

TEST_F(WorldMessages, TheServerChoosesAndUnchoosesTheMasterClient) {
    Game.RunFrames();
    EXPECT_EQ(MessageHandler::PrimaryMessageHandler(), Handler);
    // Being unchosen without having been chosen is harmless, and the message still counts as
    // consumed.
    EXPECT_TRUE(Offer(Message("unchosen")));
    EXPECT_FALSE(Handler->IsMasterClient());
    // The second "chosen" must not add a second MasterClient.
    for (int i = 0; i < 2; ++i) Network->Dispatch(Message("chosen"));
    EXPECT_TRUE(Handler->IsMasterClient());
    EXPECT_EQ(Player->GetAll<MasterClient>().size(), 1u);
    Network->Dispatch(Message("unchosen"));
    Game.RunFrames();
    EXPECT_FALSE(Handler->IsMasterClient());
    EXPECT_FALSE(Player->Has<MasterClient>());
    // Chat is not the handler's business, so it is left for others.
    EXPECT_FALSE(Offer(Message("chat", "Ada", "hi")));
}

TEST_F(WorldMessages, PlayersComeMoveAndGoByTheRegistry) {
    Game.RunFrames();
    EXPECT_TRUE(Offer(JoinOf("Bob", {1, 2, 3})));
    // A second join for Bob and one in the local player's own name are consumed without effect:
    // Bob stays at his first position and Ada at the origin.
    EXPECT_TRUE(Offer(JoinOf("Bob", {9, 9, 9})));
    EXPECT_TRUE(Offer(JoinOf("Ada", {9, 9, 9})));
    Game.RunFrames();
    ASSERT_EQ(PlayerStatsEquips::AllPlayers().size(), 2u);
    const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
    EXPECT_EQ(bob->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Player->Position(), Vec3(0));

    // This object shares Bob's name but is no player. It must neither move nor vanish with him,
    // which shows that players are found by the registry and not by object name.
    const auto impostor = Game.Make(R"(<Object name="Bob"/>)");
    // The unknown name comes first, so the entries after it are reached only if the reader skips
    // it by its full length.
    Bytes entries = PositionEntry("Nobody", 1, 1, 1);
    for (const auto& entry : {PositionEntry("Ada", 100, 100, 100), PositionEntry("Bob", 450, -200, 1340)}) {
        entries.insert(entries.end(), entry.begin(), entry.end());
    }
    EXPECT_TRUE(Offer(Message("pD", entries)));
    EXPECT_EQ(bob->Position(), Vec3(4.5f, -2, 13.4f));
    EXPECT_EQ(Player->Position(), Vec3(0));
    EXPECT_EQ(impostor->Position(), Vec3(0));

    // Neither the local player nor an unknown name may lead to a removal; only Bob's object is
    // destroyed, which turns the reference to him false.
    EXPECT_TRUE(Offer(Message("pLeft", "Ada")));
    EXPECT_TRUE(Offer(Message("pLeft", "Nobody")));
    EXPECT_TRUE(Offer(Message("pLeft", "Bob")));
    Game.RunFrames();
    EXPECT_TRUE(Player);
    EXPECT_TRUE(impostor);
    EXPECT_FALSE(bob);
}

TEST_F(WorldMessages, WorldMessagesWaitWhileTheAreaLoads) {
    Game.RunFrames();
    // While held, a join is accepted but kept back, whereas "chosen" takes effect at once. Chat is
    // still refused, so holding does not swallow messages that the handler would not process.
    Handler->HoldUntilReleased();
    EXPECT_TRUE(Offer(JoinOf("Bob", {1, 2, 3})));
    EXPECT_FALSE(Offer(Message("chat", "Bob", "hi")));
    Offer(Message("chosen"));
    EXPECT_TRUE(Handler->IsMasterClient());
    Game.RunFrames();
    EXPECT_FALSE(PlayerStatsEquips::FindPlayer("Bob"));
    // The held join is carried out within this call, as Bob is found without another frame.
    Handler->ReleaseHeldMessages();
    EXPECT_TRUE(PlayerStatsEquips::FindPlayer("Bob"));
}

// The two vectors are position and velocity. They are followed by the counter, the hit points and
// the area that the enemy belongs to.
Message SpawnOf(std::string_view name, std::string_view kind, std::uint8_t area) {
    return Message("e", name, kind, Vec3(1, 2, 3), Vec3(0, 4, 0), 40000, 9, area);
}

TEST_F(WorldMessages, EnemiesSpawnOnceFromTheirKindsTemplateInTheirOwnArea) {
    Game.AddContent(R"(<Bundle>
      <Object name="Crab" address="Assets/World Prefabs/Enemies/Crab" tag="Enemy">
        <RigidBody UseGravity="false"/><BasicCounter/><EnemyInfo/><Enemy/>
      </Object>
      <Scene name="area3"/> <Scene name="area4"/>
    </Bundle>)");
    Player->KeepAcrossScenes();
    Game.LoadScene("area3");
    // The comma expression asks for the stats to load and yields false, so the wait goes on until
    // a later check finds them loaded.
    ASSERT_TRUE(Game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
    // Of the four, only the first makes an enemy: the second repeats its name, the third belongs
    // to area 4 and the last has no template. All are consumed all the same.
    for (const auto& spawn : {SpawnOf("crab7", "crab", 3), SpawnOf("crab7", "crab", 3), SpawnOf("crab8", "crab", 4),
                              SpawnOf("ghost", "no such kind", 3)}) {
        EXPECT_TRUE(Offer(spawn));
    }
    Game.RunFrames(3);
    const auto enemies = Object::FindAllWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 1u);
    const Ref<Object> crab = enemies.front();
    EXPECT_EQ(crab->Name(), "crab7");
    EXPECT_NEAR(crab->Position().y, 2.2, 0.1) << "It has risen for a few steps.";
    EXPECT_EQ(crab->Get<RigidBody>()->Velocity(), Vec3(0, 4, 0));
    // The counter has 16 signed bits, so 40000 wraps to 40000 - 65536 = -25536. The tolerance
    // leaves room for the steps run since the spawn.
    EXPECT_NEAR(crab->Get<BasicCounter>()->Counter, Wrap<std::int16_t>(40000), 3);
    EXPECT_EQ(crab->Get<EnemyInfo>()->CurrentHP(), 9);
    EXPECT_EQ(crab->Get<EnemyInfo>()->EnemyType(), "crab");
    EXPECT_THROW(crab->Get<Enemy>()->Init("again"), GameError);

    // The area changes before any frame has run for this spawn, so one that is still under way
    // must be dropped.
    Offer(SpawnOf("crab9", "crab", 3));
    Game.LoadScene("area4");
    Game.RunFrames(3);
    EXPECT_TRUE(Object::FindAllWithTag("Enemy").empty()) << "It must not land in the next area.";
    EXPECT_NEAR(Enemy::GetSceneEnemyPosition("crab7").x, 1, 1e-5) << "The dead are found where they fell.";
}

TEST_F(WorldMessages, DropsLieWhereTheServerOrTheirEnemySaysInTheirOwnAreaOnly) {
    Game.AddContent(R"(<Bundle>
      <Object name="Crab" address="Assets/World Prefabs/Enemies/Crab" tag="Enemy">
        <RigidBody UseGravity="false"/><BasicCounter/><EnemyInfo/><Enemy/>
      </Object>
      <Scene name="area3"/>
    </Bundle>)");
    Handler->ItemDrop_asset = "Item Drop";
    Player->KeepAcrossScenes();
    Game.LoadScene("area3");
    AllStats::LoadNow();
    Offer(SpawnOf("crab7", "crab", 3));
    Game.RunFrames(3);
    // No frame runs between this reading and the drops below, so the loot can be compared exactly
    // with the position of a crab that is still rising.
    const Vec3 crab = Enemy::GetSceneEnemyPosition("crab7");
    ASSERT_NE(crab, Vec3(0));

    const std::uint8_t here = 3, elsewhere = 4;
    // A "newI" carries its own position and area, and may stop after the area or go on with worth,
    // velocity and creator. An "iFromE" names an enemy in place of a position, with the worth and
    // perhaps who has first dibs. Messages that make no drop are consumed too.
    for (const Message& message : {Message("newI", "elsewhere", "iron sword", Vec3(4, 1, 2), elsewhere, 0u),
                                   Message("newI", "arrows", "arrow", Vec3(4, 1, 2), here, 5u, Vec3(0, 3, 0), "Bob"),
                                   Message("newI", "plain", "bread", Vec3(-4, 1, 2), here),
                                   Message("iFromE", "loot", "coin", "crab7", 40u, "Ada"),
                                   Message("iFromE", "unseen", "coin", "no such crab", 40u)}) {
        EXPECT_TRUE(Offer(message)) << message.Type();
    }
    EXPECT_FALSE(Object::Find("elsewhere"));
    EXPECT_FALSE(Object::Find("unseen")) << "An enemy never seen here leaves no place to drop at.";

    const Ref<ItemDrop> arrows = Object::Find("arrows")->Require<ItemDrop>();
    EXPECT_EQ(arrows->Position(), Vec3(4, 1, 2));
    EXPECT_EQ(arrows->Worth(), 5u);
    EXPECT_EQ(arrows->CreatedBy(), "Bob");
    EXPECT_EQ(arrows->Require<RigidBody>()->Velocity(), Vec3(0, 3, 0));
    // What the shorter message leaves out becomes zero worth, no creator and no velocity.
    const Ref<ItemDrop> plain = Object::Find("plain")->Require<ItemDrop>();
    EXPECT_EQ(plain->Worth(), 0u);
    EXPECT_EQ(plain->CreatedBy(), "");
    EXPECT_EQ(plain->Require<RigidBody>()->Velocity(), Vec3(0));
    const Ref<ItemDrop> loot = Object::Find("loot")->Require<ItemDrop>();
    EXPECT_EQ(loot->Position(), crab);
    EXPECT_EQ(loot->ItemType(), "coin");
    EXPECT_EQ(loot->Worth(), 40u);
    EXPECT_EQ(loot->FirstDibs(), "Ada");
}

TEST(ObjectSnapshot, LaysOutAnEntryByteForByte) {
    const ObjectSnapshot crate{.Name = "box", .Position = {1, 0, 0}, .Velocity = {0, 2, 0}, .Counter = -2};
    Bytes bytes;
    crate.Write(bytes, true, true);
    // Copying the bytes reads a float at any offset, aligned or not.
    const auto floatAt = [&](std::size_t offset) {
        float value;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    };
    // A length byte, three for the name, 24 for position and velocity, 24 for angles and angular
    // velocity, and two for the counter. The two flags of Write include the angles and the
    // counter.
    ASSERT_EQ(bytes.size(), 1 + 3 + 24 + 24 + 2u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(AsText(ByteSpan(bytes).subspan(1, 3)), "box");
    EXPECT_EQ(floatAt(4), 1);
    // The position starts at 4 and the velocity at 16, so 20 is the velocity's y. At 28 the angles
    // begin, unset and therefore zero.
    EXPECT_EQ(floatAt(20), 2);
    EXPECT_EQ(floatAt(28), 0);
    // The low byte comes first: -2 is 0xfffe and is stored as fe, ff.
    EXPECT_EQ(bytes[bytes.size() - 2], 0xfe);
    EXPECT_EQ(bytes.back(), 0xff);
    // An entry cut short by one byte is an error, not a partial result.
    EXPECT_THROW(ObjectSnapshot::ReadAll(ByteSpan(bytes).first(bytes.size() - 1), true, true), GameError);
}

TEST_F(WorldMessages, ASnapshotMovesWhatItNamesButNeverTheLocalPlayer) {
    const auto crate = Game.Make(R"(<Object name="crate"><RigidBody UseGravity="false"/><BasicCounter/></Object>)");
    const auto barrel = Game.Make(R"(<Object name="barrel"/>)");
    Game.RunFrames();
    Bytes entries;
    // The missing object and the local player come first, so the crate and barrel are reached only
    // if those entries are skipped in full. The barrel has no body or counter and takes the
    // position alone.
    for (const char* name : {"missing", "Ada", "crate", "barrel"}) {
        ObjectSnapshot{.Name = name, .Position = {5, 1, 2}, .Velocity = {2, 3, 4}, .Counter = 77}.Write(entries, false,
                                                                                                        true);
    }
    EXPECT_TRUE(Offer(Message("oD", false, true, entries, false)));
    EXPECT_EQ(Player->Position(), Vec3(0));
    EXPECT_EQ(crate->Position(), Vec3(5, 1, 2));
    EXPECT_EQ(crate->Get<RigidBody>()->Velocity(), Vec3(2, 3, 4));
    EXPECT_EQ(crate->Get<BasicCounter>()->Counter, 77);
    EXPECT_EQ(barrel->Position(), Vec3(5, 1, 2));

    entries.clear();
    // The flags are now swapped: this entry carries angles and no counter. The message repeats the
    // same flags, since the bytes themselves do not tell which parts they hold.
    ObjectSnapshot{.Name = "crate", .Angles = Vec3(0, 90, 0), .AngularVelocity = Vec3(1, 0, 0)}.Write(entries, true,
                                                                                                      false);
    Network->Dispatch(Message("oD", true, false, entries, true));
    EXPECT_NEAR(crate->Angles().y, 90, 1e-3);
    EXPECT_EQ(crate->Get<RigidBody>()->AngularVelocity(), Vec3(1, 0, 0));
}

TEST_F(WorldMessages, TheMasterClientSendsThreeSnapshotsEveryTwoSeconds) {
    Connect();
    Game.Make(R"(<Object name="coin" tag="Item" position="1 2 3"/>)");
    Game.Make(R"(<Object name="raft" tag="SyncedPositionObject" rotation="0 90 0"><RigidBody UseGravity="false"/>
      </Object>)");
    Game.Register<RideableEnemy>();
    // This enemy cannot be ridden, so it must be absent from the snapshot of mounts.
    Game.Make(R"(<Object name="crab" tag="Enemy"/>)");
    Game.Make(R"(<Object name="beetle" tag="Enemy" position="4 0 0"><RideableEnemy/></Object>)");
    Network->Dispatch(Message("chosen"));
    // Just past two seconds, enough for one round of snapshots.
    Game.RunSeconds(2.05);
    // Declarators are evaluated from left to right, so the names match the order of arrival.
    const Message items = Room.NextMessage(), mounts = Room.NextMessage(), synced = Room.NextMessage();
    Bytes coin;
    ObjectSnapshot{.Name = "coin", .Position = {1, 2, 3}}.Write(coin, false, false);
    EXPECT_EQ(items, Message("oD", false, false, coin, false));
    Bytes beetle;
    ObjectSnapshot{.Name = "beetle", .Position = {4, 0, 0}}.Write(beetle, false, true);
    EXPECT_EQ(mounts, Message("oD", false, true, beetle, false)) << "only the mount that nobody rides";
    // The angle has passed through a rotation, so the raft is read back and compared with a
    // tolerance. The coin and beetle hold exact values and are compared byte for byte.
    const auto raft = ObjectSnapshot::ReadAll(synced.GetByteArray(2), true, false);
    ASSERT_EQ(raft.size(), 1u);
    EXPECT_NEAR(raft[0].Angles->y, 90, 1e-3);
    EXPECT_TRUE(synced.GetBoolean(3));
}

}  // namespace
}  // namespace vh::test
