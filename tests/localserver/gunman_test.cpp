/*
 * Checks how the server handles a gunman's bullets, drone, thrown items, poison zone and aim,
 * using bare clients that exchange raw messages with it. The fixture builds a fresh server with
 * Ada and Bob for each test. A client sends a request, RunSeconds moves the server's time on, and
 * Take hands over what has arrived and clears it, so the order of Take calls decides which
 * messages an assertion sees.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int ProvingGrounds = 90;

class ServerGunman : public testing::Test {
protected:
    ServerGunman() {
        for (const char* name : {"Ada", "Bob"}) server.AddCharacter(name, WeaponStat::ClassType::Gunman);
        server.Grant("Ada", {.Items = {"bullet:4", "grenade:1", "clamp trap:1"}});
    }

    TestServer server;
};

TEST_F(ServerGunman, EveryoneHearsHowManyBulletsAGunmanHolds) {
    // A new gunman starts with 150, and Ada was given 4 more.
    BareClient bob(server, "Bob");
    // Drops what came with Bob's own joining, so that the next Take holds only what Ada's arrival
    // caused.
    bob.Take();
    BareClient ada(server, "Ada");
    EXPECT_THAT(bob.Take("bCount"), ElementsAre(Message("bCount", "Ada", 154u))) << "Told of a newcomer's bullets.";
    EXPECT_THAT(ada.Take("bCount"), ElementsAre(Message("bCount", "Ada", 154u), Message("bCount", "Bob", 150u)));
    ada.Send("b");
    EXPECT_THAT(bob.Take("bCount"), ElementsAre(Message("bCount", "Ada", 153u)));
    EXPECT_THAT(ada.Take("bCount"), ElementsAre(Message("bCount", "Ada", 153u)));
}

TEST_F(ServerGunman, ADroneIsGrantedOnceAndEndsInTimeOrWhenItsGunmanMovesOn) {
    BareClient bob(server, "Bob");
    BareClient ada(server, "Ada");
    ada.Send("createDrone");
    EXPECT_THAT(bob.Take("createDrone"), IsEmpty()) << "Only a gunman who has learnt it has one.";
    ada.Disconnect();

    // A level out of range, a level that is no number and a name that merely begins like a skill
    // must each throw instead of being ignored.
    for (const char* wrong : {"drone:6", "drone:x", "droned"})
        EXPECT_THROW(server.Grant("Ada", {.Skills = {wrong}}), GameError);
    server.Grant("Ada", {.Skills = {"drone:2"}});
    BareClient gunman(server, "Ada");
    gunman.Send("createDrone");
    // Sent while the first drone is still up, so the two requests together may bring only one
    // message.
    gunman.Send("createDrone");
    EXPECT_THAT(bob.Take("createDrone"), ElementsAre(Message("createDrone", "Ada")));
    EXPECT_THAT(gunman.Take("createDrone"), ElementsAre(Message("createDrone", "Ada")));
    // The level 2 drone must survive 13.9 seconds and be gone by 14.1, which puts its life at
    // about 14 seconds.
    server.RunSeconds(13.9);
    EXPECT_THAT(bob.Take("killDrone"), IsEmpty());
    server.RunSeconds(0.2);
    EXPECT_THAT(bob.Take("killDrone"), ElementsAre(Message("killDrone", "Ada")));

    gunman.Send("createDrone");
    bob.Take();
    gunman.Take();
    gunman.ChangeRoom(ProvingGrounds);
    EXPECT_THAT(bob.Take("killDrone"), ElementsAre(Message("killDrone", "Ada"))) << "It stays behind, and falls.";
    // The drone left behind must no longer count as hers, or this request would go unanswered like
    // the doubled one above.
    gunman.Send("createDrone");
    EXPECT_THAT(gunman.Take("createDrone"), ElementsAre(Message("createDrone", "Ada"))) << "A new one in the new area.";
}

TEST_F(ServerGunman, AGrenadeBurstsAfterItsFuseAndATrapGoesOnlyWhenItsSetterSays) {
    BareClient bob(server, "Bob");
    BareClient ada(server, "Ada");
    ada.Send("dropI", "grenade", 1.f, 2.f, 3.f, 4.f, 5.f, 6.f);
    ada.Send("dropI", "clamp trap", 1.f, 2.f, 3.f, 0, 1, 0);
    // Items are announced in the order they were dropped, so laid[0] is the grenade and laid[1]
    // the trap. Field 0 is the id that later messages refer to.
    const std::vector<Message> laid = bob.Take("newI");
    ASSERT_EQ(laid.size(), 2u);
    server.RunSeconds(1.6);
    EXPECT_THAT(bob.Take("detonate"), ElementsAre(Message("detonate", laid[0].GetString(0))));

    const std::string trap = laid[1].GetString(0);
    bob.Send("removeI", trap);
    EXPECT_THAT(ada.Take("iRemove"), IsEmpty()) << "Only its setter takes a trap away.";
    ada.Send("removeI", trap);
    EXPECT_THAT(bob.Take("iRemove"), ElementsAre(Message("iRemove", trap)));
    bob.Send("*b", "trapTrig", trap);
    EXPECT_THAT(ada.Take("trapTrig"), ElementsAre(Message("trapTrig", trap)));
}

TEST_F(ServerGunman, APoisonZoneHurtsTheEnemiesInsideUntilTheyLeave) {
    server.Teach("Ada", "poison zone");
    BareClient ada(server, "Ada", ProvingGrounds);
    std::string crab;
    for (const Message& spawn : ada.Take("e")) {
        if (spawn.GetString(1) == "crab") crab = spawn.GetString(0);
    }
    ada.Send("pZEn", crab, "Enemy");
    ada.Send("pZEn", "Bob", "Chest");
    server.RunSeconds(2.1);
    // This also empties the inbox, so a wound found after the crab has left can only be a new one.
    const std::vector<Message> wounds = ada.Take("eDmg");
    ASSERT_FALSE(wounds.empty());
    ada.Send("pZEx", crab, "Enemy");
    server.RunSeconds(3);
    EXPECT_THAT(ada.Take("eDmg"), IsEmpty());
}

TEST_F(ServerGunman, AShootersAimReachesTheOthersWithItsName) {
    BareClient bob(server, "Bob");
    BareClient ada(server, "Ada");
    ada.Send("mPos", 1.f, 2.f, 3.f, 4.f, 5.f, 6.f);
    EXPECT_THAT(bob.Take("mPos"), ElementsAre(Message("mPos", 1.f, 2.f, 3.f, "Ada", 4.f, 5.f, 6.f)));
    EXPECT_THAT(ada.Take("mPos"), IsEmpty());
}

}  // namespace
}  // namespace vh::test
