/*
 * Checks how things that fall to the ground are announced, claimed and removed. One BareClient
 * acts by sending messages, and the result is read from what another client received and from the
 * stored PlayerObjects rows. Drops come from a killed crab or from a player's own items, and a
 * pick-up names them by the id the server gave out. Take hands over the messages received since
 * the last such call, so the order of Take, Send and RunSeconds decides what a check sees.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using Type = Message::MessageDataType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int ProvingGrounds = 90;

class ServerDrops : public testing::Test {
protected:
    ServerDrops() {
        for (const char* name : {"Ada", "Bob", "Cy"}) server.AddCharacter(name);
        server.Grant("Ada", {.Items = {"apple:2"}});
    }

    double Coins(const std::string& name) { return server.ReadRow("PlayerObjects", name).Number("coin"); }
    double Held(const std::string& name, std::string_view item) {
        return server.ReadRow("PlayerObjects", name).Map("items").Number(item);
    }

    /// Ada strikes the crab of the proving grounds until it falls, and gives what Bob saw it leave.
    std::vector<Message> KillTheCrab(BareClient& ada, BareClient& bob) {
        std::string crab;
        for (const Message& spawn : ada.Take("e")) {
            if (spawn.GetString(1) == "crab") crab = spawn.GetString(0);
        }
        bob.Take();
        // The xp message to Ada marks the kill and is looked for before each blow; the bound of 40
        // ends the loop if it stays away.
        for (int hit = 0; hit < 40 && ada.Take("xp").empty(); ++hit) ada.Send("dmgE", crab, 15.f, 10, 0, true);
        const std::vector<Message> loot = bob.Take("iFromE");
        for (const Message& each : loot) EXPECT_EQ(each.GetString(2), crab);
        return loot;
    }

    TestServer server;
};

TEST_F(ServerDrops, TheKillerHasTheFirstClaimOnTheCoinsUntilTheLootGuardEnds) {
    BareClient ada(server, "Ada", ProvingGrounds), bob(server, "Bob", ProvingGrounds);
    const std::vector<Message> loot = KillTheCrab(ada, bob);
    ASSERT_FALSE(loot.empty());
    const Message& coins = loot[0];
    EXPECT_EQ(coins.PropertyDataTypes(),
              (std::vector<Type>{Type::STRING, Type::STRING, Type::STRING, Type::UINT, Type::STRING}));
    EXPECT_EQ(coins.GetString(1), "coin");
    EXPECT_GE(coins.GetUInt(3), 1u);
    EXPECT_EQ(coins.GetString(4), "Ada");

    BareClient cy(server, "Cy", ProvingGrounds);
    // Cy enters after the kill, so the coins reach him as newI with the amount in field 6, while
    // Bob, who was present, got iFromE with it in field 3.
    const std::vector<Message> lying = cy.Take("newI");
    ASSERT_THAT(lying, SizeIs(loot.size())) << "A newcomer sees what lies there.";
    EXPECT_EQ(lying[0].GetString(0), coins.GetString(0));
    EXPECT_EQ(lying[0].GetUInt(6), coins.GetUInt(3));

    bob.Send("pickI", coins.GetString(0));
    EXPECT_THAT(cy.Take("iRemove"), IsEmpty()) << "Ada's loot guard holds it for her.";
    // After 4.5 seconds the guard has run out, so the same request that failed now succeeds and
    // carries Bob's name.
    server.RunSeconds(4.5);
    const double before = Coins("Bob");
    bob.Send("pickI", coins.GetString(0));
    EXPECT_THAT(cy.Take("iRemove"), ElementsAre(Message("iRemove", coins.GetString(0), "Bob")));
    EXPECT_EQ(Coins("Bob"), before + coins.GetUInt(3));
    ada.Send("pickI", coins.GetString(0));
    EXPECT_THAT(cy.Take("iRemove"), IsEmpty()) << "Nobody gets it twice.";
}

TEST_F(ServerDrops, ADroppedItemIsForAnyoneAndFadesWhenNobodyWantsIt) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    ada.Send("p", 1.f, 2.f, 3.f);
    ada.Send("dropI", "apple");
    ada.Send("dropI", "apple");
    ada.Send("dropI", "apple");
    ada.Send("dropI", "coin");
    // Four requests leave two items: the third apple exceeds the two granted, and coins are not
    // dropped this way.
    const std::vector<Message> dropped = bob.Take("newI");
    ASSERT_THAT(dropped, SizeIs(2)) << "Only what she held.";
    EXPECT_EQ(dropped[0].PropertyDataTypes(),
              (std::vector<Type>{Type::STRING, Type::STRING, Type::FLOAT, Type::FLOAT, Type::FLOAT, Type::BYTE,
                                 Type::UINT, Type::FLOAT, Type::FLOAT, Type::FLOAT, Type::STRING}));
    EXPECT_EQ(dropped[0],
              Message("newI", dropped[0].GetString(0), "apple", Vec3(1, 2, 3), std::uint8_t{1}, 0u, Vec3(0), "Ada"));
    EXPECT_EQ(Held("Ada", "apple"), 0);

    bob.Send("pickI", dropped[0].GetString(0));
    EXPECT_THAT(ada.Take("iRemove"), ElementsAre(Message("iRemove", dropped[0].GetString(0), "Bob")));
    EXPECT_EQ(Held("Bob", "apple"), 1);
    // By 181 seconds later the second apple has gone by itself, and its iRemove has no name of a
    // taker.
    server.RunSeconds(181);
    EXPECT_THAT(ada.Take("iRemove"), ElementsAre(Message("iRemove", dropped[1].GetString(0))));
}

TEST_F(ServerDrops, AThrownItemFliesFromWhereTheClientSays) {
    server.Grant("Bob", {.Items = {"grenade:1"}});
    BareClient ada(server, "Ada"), bob(server, "Bob");
    bob.Send("dropI", "grenade", 1.f, 2.f, 3.f, 4.f, 5.f, 6.f);
    const std::vector<Message> thrown = ada.Take("newI");
    ASSERT_THAT(thrown, SizeIs(1));
    // Fields 2 to 4 are the starting point and 7 to 9 the second triple that Bob sent, both passed
    // on unchanged.
    EXPECT_EQ(thrown[0].GetVec3(2), Vec3(1, 2, 3));
    EXPECT_EQ(thrown[0].GetVec3(7), Vec3(4, 5, 6));
    ada.Send("pickI", thrown[0].GetString(0));
    EXPECT_THAT(bob.Take("iRemove"), IsEmpty()) << "A grenade is not picked up.";
}

}  // namespace
}  // namespace vh::test
