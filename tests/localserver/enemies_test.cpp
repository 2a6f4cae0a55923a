/*
 * Fights enemies and players through BareClients in numbered rooms and checks what the room is
 * told and what the rows keep. A test learns enemy names from the e messages sent on entry, then
 * uses such a name in its blows, chains, rides and heals. Timed effects such as poison, frost and
 * rage are driven by RunSeconds, with a small margin around the expected moment. Because Take
 * empties what it returns, several tests call it once before the action to drop the messages of
 * entering.
 */
#include "core/stats/stat_constants.h"
#include "engine/base/random.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

using server::Player;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int ProvingGrounds = 90;

class ServerEnemies : public testing::Test {
protected:
    ServerEnemies() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
    }

    /// The first spawn of that kind, as the room announced it.
    static Message SpawnOf(const std::vector<Message>& spawns, std::string_view kind) {
        for (const Message& each : spawns) {
            if (each.GetString(1) == kind) return each;
        }
        // ADD_FAILURE marks the test as failed but lets it run on, so a bare e message is returned
        // to satisfy the return type.
        ADD_FAILURE() << "No " << kind << " came.";
        return Message("e");
    }

    TestServer server;
};

TEST_F(ServerEnemies, SpawnPointsFillTheRoomAndLateComersSeeTheSameEnemies) {
    BareClient ada(server, "Ada", ProvingGrounds);
    const std::vector<Message> spawns = ada.Take("e");
    ASSERT_THAT(spawns, SizeIs(11)) << "One of each kind at first.";
    const Message crab = SpawnOf(spawns, "crab");
    EXPECT_EQ(crab.PropertyDataTypes(),
              (std::vector<Message::MessageDataType>{
                  Message::MessageDataType::STRING, Message::MessageDataType::STRING, Message::MessageDataType::FLOAT,
                  Message::MessageDataType::FLOAT, Message::MessageDataType::FLOAT, Message::MessageDataType::FLOAT,
                  Message::MessageDataType::FLOAT, Message::MessageDataType::FLOAT, Message::MessageDataType::INT,
                  Message::MessageDataType::INT, Message::MessageDataType::BYTE}));
    EXPECT_EQ(crab.GetInt(9), 14);
    EXPECT_GE(crab.GetInt(8), 0);
    EXPECT_EQ(crab.GetByte(10), ProvingGrounds);

    BareClient bob(server, "Bob", ProvingGrounds);
    const std::vector<Message> seen = bob.Take("e");
    ASSERT_THAT(seen, SizeIs(11));
    EXPECT_EQ(SpawnOf(seen, "crab").GetString(0), crab.GetString(0));
    std::set<std::string> names;
    for (const Message& each : seen) names.insert(each.GetString(0));
    // The set folds equal names together, so a size of 11 means that the 11 enemies have different
    // names.
    EXPECT_THAT(names, SizeIs(11)) << "Names are never reused.";
}

TEST_F(ServerEnemies, HitsTakeHealthUntilTheEnemyDiesAndItsKillerLearns) {
    BareClient ada(server, "Ada", ProvingGrounds), bob(server, "Bob", ProvingGrounds);
    const std::string crab = SpawnOf(ada.Take("e"), "crab").GetString(0);
    bob.Take();
    std::int64_t health = 14;
    for (int hit = 0; hit < 40 && health > 0; ++hit) {
        // A sword sends a float and two ints; a bow sends them the other way round.
        if (hit % 2 == 0) {
            ada.Send("dmgE", crab, 15.f, 10, 0, true);
        } else {
            ada.Send("dmgE", crab, 2, 0.5f, 0.f, true, "");
        }
        const std::vector<Message> damage = bob.Take("eDmg");
        ASSERT_THAT(damage, SizeIs(1));
        EXPECT_EQ(damage[0].GetString(0), crab);
        EXPECT_GE(damage[0].GetInt(1), 1);
        // Signed 64-bit numbers let the difference go below zero before it is clamped. A blow of 5
        // on 3 health gives -2, so 0 must be reported; unsigned 32-bit subtraction would wrap to a
        // huge value.
        EXPECT_EQ(std::int64_t{damage[0].GetUInt(2)}, std::max<std::int64_t>(health - damage[0].GetInt(1), 0));
        EXPECT_EQ(damage[0].GetByte(4), 0);
        health = damage[0].GetUInt(2);
    }
    EXPECT_EQ(health, 0);
    EXPECT_THAT(ada.Take("xp"), SizeIs(1));
    ada.Send("dmgE", crab, 15.f, 10, 0, true);
    EXPECT_TRUE(bob.Take("eDmg").empty()) << "The dead are left alone.";
}

TEST_F(ServerEnemies, AChainedBoltShocksAndASkillsBlastPoisons) {
    server.Teach("Ada", "poison smash", 2);
    BareClient ada(server, "Ada", ProvingGrounds);
    const std::string crab = SpawnOf(ada.Take("e"), "crab").GetString(0);
    ada.Send("eChain", crab, true);
    const std::vector<Message> shock = ada.Take("eDmg");
    ASSERT_THAT(shock, SizeIs(1));
    EXPECT_EQ(shock[0].GetByte(4), static_cast<std::uint8_t>(DamageStuff::DamageType::ELECTRIC));

    ada.Send("skillPoisE", crab, "poison smash", false);
    server.RunSeconds(1.05);
    const std::vector<Message> poison = ada.Take("eDmg");
    ASSERT_THAT(poison, SizeIs(1));
    EXPECT_EQ(poison[0].GetByte(4), static_cast<std::uint8_t>(DamageStuff::DamageType::POISON));
    ada.Send("skillPoisE", crab, "exploding smash", false);
    // The first blast ticked once in the first 1.05 seconds and ticks twice in these 3.05, three
    // times in all. A blast from the unlearnt skill would add to the two.
    server.RunSeconds(3.05);
    EXPECT_THAT(ada.Take("eDmg"), SizeIs(2)) << "only the rest of the first blast; a skill not learnt poisons nobody";
}

TEST_F(ServerEnemies, AnIceRuneFreezesNowAndThenUntilTheEnemyThaws) {
    server.WriteRow("PlayerObjects", "Ada", {{"weap", "twig_i2"}});
    // A fixed seed makes the random rolls repeat from run to run, so the freeze does not depend on
    // luck.
    server.Run([](server::World&) { Random::Seed(3); });
    BareClient ada(server, "Ada", ProvingGrounds);
    std::vector<std::string> enemies;
    for (const Message& spawn : ada.Take("e")) enemies.push_back(spawn.GetString(0));
    std::vector<Message> frozen;
    // Blows go round the enemies, at most three each: with 11 of them, hit 11 is back at the
    // first, and the loop gives up after 33 without a freeze.
    for (std::size_t hit = 0; hit < 3 * enemies.size() && frozen.empty(); ++hit) {
        ada.Send("dmgE", enemies[hit % enemies.size()], 15.f, 10, 0, true);
        frozen = ada.Take("frozen");
    }
    ASSERT_THAT(frozen, SizeIs(1)) << "three in ten blows freeze";
    const std::string name = frozen[0].GetString(0);
    server.RunSeconds(3.05);
    EXPECT_THAT(ada.Take("unfrozen"), ElementsAre(Message("unfrozen", name)));
}

TEST_F(ServerEnemies, ARageIsSeenByTheRoomUntilItPasses) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    ada.Send("rage");
    EXPECT_TRUE(bob.Take("rage").empty()) << "only a warrior who has learnt it rages";
    ada.Disconnect();
    server.Teach("Ada", "rage", 2);
    BareClient warrior(server, "Ada");
    warrior.Send("rage");
    // The second request comes while the first rage lasts and is not announced, so Bob hears of
    // one.
    warrior.Send("rage");
    EXPECT_THAT(bob.Take("rage"), ElementsAre(Message("rage", "Ada")));
    // Checks at 9.9 and 10.1 seconds pin the end of the rage to the time between them.
    server.RunSeconds(9.9);
    EXPECT_TRUE(bob.Take("rageEnd").empty());
    server.RunSeconds(0.2);
    EXPECT_THAT(bob.Take("rageEnd"), ElementsAre(Message("rageEnd", "Ada")));
}

TEST_F(ServerEnemies, AnEnemysBlowsHurtTheReporterOnly) {
    BareClient ada(server, "Ada", ProvingGrounds), bob(server, "Bob", ProvingGrounds);
    const std::string frog = SpawnOf(ada.Take("e"), "great frog").GetString(0);
    bob.Take();
    // Five reports bring four messages. The kind's name is looked up for its poison of 18, the
    // blow from an unknown enemy brings nothing, and the last report carries its own amount of 2.
    ada.Send("pPois", "great frog");
    ada.Send("dmgP", frog, false, 0.f, 0.f, 0.f, "Enemy");
    ada.Send("dmgP", frog, true, 0, 0, 0, "Enemy", 1, std::uint8_t{2});
    ada.Send("dmgP", "nobody", false, 0.f, 0.f, 0.f, "Enemy");
    ada.Send("pPois", std::uint16_t{2});
    const std::vector<Message> seen = bob.Take();
    ASSERT_THAT(seen, SizeIs(4));
    EXPECT_EQ(seen[0], Message("pPois", "Ada", std::uint16_t{2}, 18)) << "The kind's poison.";
    EXPECT_EQ(seen[1].Type(), "dmgP");
    EXPECT_EQ(seen[1].GetString(0), "Ada");
    EXPECT_EQ(seen[2].Type(), "pFireElec") << "A fire blow burns.";
    EXPECT_EQ(seen[3].Type(), "pPois") << "A player's poison gives its amount.";
    EXPECT_EQ(seen[3].GetUShort(1), 2);
    EXPECT_LT(server.ReadRow("PlayerObjects", "Ada").Number("HP"), 20);
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Bob").Number("HP"), 20);
}

TEST_F(ServerEnemies, PlayersHurtEachOtherOnlyWhereTheyMayFight) {
    constexpr int Arena = 4;
    server.AddCharacter("Cy");
    server.WriteRow("PlayerObjects", "Bob", {{"guild", "Reeds"}});
    server.WriteRow("PlayerObjects", "Cy", {{"guild", "Reeds"}});
    BareClient ada(server, "Ada", Arena), bob(server, "Bob", Arena), cy(server, "Cy", Arena);
    // Bob strikes three times, and the blow on Ada is the one that counts: Cy shares his guild,
    // and the last target is himself.
    bob.Send("dmgP", "Ada", true, 5.f, 0, 0, "Player", true);
    bob.Send("dmgP", "Cy", false, 5.f, 0, 0, "Player", true);
    bob.Send("dmgP", "Bob", false, 5.f, 0, 0, "Player", true);
    const std::vector<Message> seen = ada.Take("dmgP");
    ASSERT_THAT(seen, SizeIs(1)) << "Neither a guild mate nor oneself.";
    EXPECT_EQ(seen[0].GetString(0), "Bob");
    EXPECT_GE(seen[0].GetInt(1), 1);
    // The push went out as one float and two ints and is read back as a Vec3 from fields 3 to 5,
    // with the knock-down flag after it.
    EXPECT_EQ(seen[0].GetVec3(3), Vec3(5, 0, 0));
    EXPECT_TRUE(seen[0].GetBoolean(6)) << "Knocked down.";

    ada.ChangeRoom(1);
    bob.ChangeRoom(1);
    // This drops what Bob received in the arena, so that a dmgP found later must come from the
    // village.
    bob.Take();
    bob.Send("dmgP", "Ada", false, 5.f, 0, 0, "Player", true);
    EXPECT_THAT(bob.Take("dmgP"), SizeIs(0)) << "The village is at peace.";
}

TEST_F(ServerEnemies, OneRiderAMountTheRidersSyncReachesTheOthersAndLeavingPutsHimOnFoot) {
    BareClient ada(server, "Ada", ProvingGrounds), bob(server, "Bob", ProvingGrounds);
    const std::string stalker = SpawnOf(ada.Take("e"), "night stalker").GetString(0);
    bob.Take();
    // Three requests, one rider: an unknown enemy is ignored, and Bob comes too late because Ada
    // is already mounted.
    ada.Send("rideEnemy", "enemy-that-is-not");
    ada.Send("rideEnemy", stalker);
    bob.Send("rideEnemy", stalker);
    EXPECT_THAT(bob.Take("rideE"), ElementsAre(Message("rideE", "Ada", stalker))) << "once, for her alone";
    ada.Send("rideESync", stalker, 1.f, 2.f, 3.f);
    // Bob does not ride, so his position for the stalker is passed on neither to Ada nor back to
    // himself.
    bob.Send("rideESync", stalker, 9.f, 9.f, 9.f);
    EXPECT_THAT(bob.Take("rideESync"), ElementsAre(Message("rideESync", stalker, 1.f, 2.f, 3.f)));
    EXPECT_TRUE(ada.Take("rideESync").empty()) << "the rider knows where she is";

    server.AddCharacter("Cy");
    BareClient cy(server, "Cy", ProvingGrounds);
    EXPECT_THAT(cy.Take("rideE"), ElementsAre(Message("rideE", "Ada", stalker))) << "a latecomer sees her ride";
    ada.Disconnect();
    EXPECT_THAT(bob.Take("unRideE"), ElementsAre(Message("unRideE", stalker)));
    bob.Send("rideEnemy", stalker);
    EXPECT_THAT(bob.Take("rideE"), ElementsAre(Message("rideE", "Bob", stalker))) << "the mount is free again";
}

TEST_F(ServerEnemies, TheMasterClientsOozesHealAWoundedHorrorUpToItsFullHealth) {
    constexpr int ProvingHall = 91;
    // Ada enters first and is the master client of the room, so her healBoss counts and Bob's does
    // not.
    BareClient ada(server, "Ada", ProvingHall), bob(server, "Bob", ProvingHall);
    const std::string horror = SpawnOf(ada.Take("e"), "ooze horror").GetString(0);
    bob.Take();
    ada.Send("healBoss");
    EXPECT_TRUE(bob.Take("eHeal").empty()) << "nothing to heal at full health";
    ada.Send("dmgE", horror, 15.f, 10, 0, true);
    const std::uint32_t wound = static_cast<std::uint32_t>(ada.Take("eDmg").at(0).GetInt(1));
    bob.Send("healBoss");
    EXPECT_TRUE(ada.Take("eHeal").empty()) << "only the master client feeds it";
    // Once the wound is closed further feedings heal nothing, so the amounts add up to the damage:
    // after a blow of 12 they sum to 12.
    for (int feeding = 0; feeding < 20; ++feeding) ada.Send("healBoss");
    std::uint32_t healed = 0;
    for (const Message& heal : bob.Take("eHeal")) healed += heal.GetUInt(1);
    EXPECT_EQ(healed, wound);
}

TEST_F(ServerEnemies, ALumbercoreCallsUpSaplingsEveryFifteenSecondsButNeverMoreThanSixAtOnce) {
    constexpr int Thornwood = 7;
    BareClient ada(server, "Ada", Thornwood);
    ada.Take();
    const auto saplings = [&] {
        int count = 0;
        // The comparison adds 1 or 0, and as Take empties the queue, a call counts the spawns
        // since the one before.
        for (const Message& spawn : ada.Take("e")) count += spawn.GetString(1) == "logon";
        return count;
    };
    server.RunSeconds(15.5);
    EXPECT_EQ(saplings(), 2);
    // Sixty more seconds hold four more calls of two, at 30, 45, 60 and 75, which would make
    // eight; four are enough to reach the limit of six.
    server.RunSeconds(60);
    EXPECT_EQ(saplings(), 4) << "The room stops at six while they live.";
}

}  // namespace
}  // namespace vh::test
