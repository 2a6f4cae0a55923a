/*
 * Checks what the server runs for a whole room: guardians that wait for pressure plates, a timed
 * gate and the frost heads' spitting. Clients in the same room ask or simply listen, and the tests
 * count the messages that come as time moves on.
 */
#include <limits>

#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The room that holds all the mechanisms tested here.
constexpr int Ruin = 6;

class ServerMechanisms : public testing::Test {
protected:
    ServerMechanisms() {
        for (const char* name : {"Ada", "Bob"}) server.AddCharacter(name);
    }

    TestServer server;
};

TEST_F(ServerMechanisms, PlatesWakeTheGuardiansOnceHoweverManyClientsAsk) {
    BareClient ada(server, "Ada", Ruin);
    BareClient bob(server, "Bob", Ruin);
    EXPECT_THAT(ada.Take("e"), IsEmpty()) << "They wait for the plates.";

    // Where the guardians' spawn point sends them.
    ada.Send("switchSpawnE", 40.5f, 1.3f, 12.0f);
    bob.Send("switchSpawnE", 40.5f, 1.3f, 12.0f);
    // One Take covers both requests, so a size of two shows that the second brought nobody.
    const auto woken = bob.Take("e");
    ASSERT_THAT(woken, SizeIs(2)) << "Two come at once, and Bob's asking brings no more.";
    EXPECT_EQ(woken[0].GetString(1), "squisher");
    EXPECT_THAT(ada.Take("e"), SizeIs(2));

    ada.Send("switchSpawnE", 3.0f, 1.3f, 12.0f);
    // Each ordered comparison with NaN is false, so a test for "too far away" would let it
    // through.
    ada.Send("switchSpawnE", std::numeric_limits<float>::quiet_NaN(), 1.3f, 12.0f);
    EXPECT_THAT(ada.Take("e"), IsEmpty()) << "Nothing waits there, and no number is no place.";
}

TEST_F(ServerMechanisms, TheRoomCountsDownItsTimedGatesAndTellsTheFrostHeadsToSpit) {
    BareClient ada(server, "Ada", Ruin);
    // Drops the count received on joining, so that the next three seconds give exactly 19, 18 and
    // 17.
    ada.Take("gateSync");
    server.RunSeconds(3);
    EXPECT_THAT(ada.Take("gateSync"), ElementsAre(Message("gateSync", "clock gate", std::uint16_t{19}),
                                                  Message("gateSync", "clock gate", std::uint16_t{18}),
                                                  Message("gateSync", "clock gate", std::uint16_t{17})));
    server.RunSeconds(18);
    const auto counted = ada.Take("gateSync");
    // From 16 down to 0 is 17 messages, at indexes 0 to 16; the eighteenth second starts again at
    // 20.
    ASSERT_THAT(counted, SizeIs(18));
    EXPECT_EQ(counted[16], Message("gateSync", "clock gate", std::uint16_t{0})) << "Nought opens it,";
    EXPECT_EQ(counted[17], Message("gateSync", "clock gate", std::uint16_t{20})) << "and the count begins again.";
    server.RunSeconds(7.5);
    // Spits from the first 21 seconds are not counted, because Take("gateSync") threw away the
    // other types too.
    EXPECT_THAT(ada.Take("iceGyroidSpit"), SizeIs(1)) << "once in seven seconds";
}

}  // namespace
}  // namespace vh::test
