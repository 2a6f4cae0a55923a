/*
 * Drives a test server through bare clients and checks three things a room shares: rented picture
 * boards, the donation drone and drumming. Each test sends a request as one player and then reads
 * what another player, or a late joiner, hears of it, so broadcast and catch-up are both covered.
 * Stored rows are read back to see what was charged or given away. Take hands over a message once,
 * so a later empty Take means that nothing new has arrived.
 */
#include "engine/render/image.h"
#include "localserver/families/donation_drone.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Encodes a picture of a single colour, so that size is the one thing that differs between the
// valid pictures. The encoder gives a vector of std::uint8_t, and the range constructor turns it
// into the Bytes that messages carry.
Bytes Png(int width, int height) {
    const std::vector<std::uint8_t> png = Image(width, height, Pixel{40, 120, 200, 255}).EncodePng();
    return Bytes(png.begin(), png.end());
}

class ServerSharedObjects : public testing::Test {
protected:
    ServerSharedObjects() {
        for (const char* name : {"Ada", "Bob"}) server.AddCharacter(name);
        server.Grant("Ada", {.Emeralds = 60});
    }
    double Emeralds(const char* name) { return server.ReadRow("WalletUsers", name).Number("emeralds"); }

    TestServer server;
};

TEST_F(ServerSharedObjects, ABoardIsRentedOnceForAWeekWithAPictureThatFitsIt) {
    BareClient ada(server, "Ada");
    BareClient bob(server, "Bob");
    ada.Send("getBBoard", std::uint8_t{2});
    EXPECT_THAT(ada.Take("gotBBoard"), ElementsAre(Message("gotBBoard", std::uint8_t{2}, Bytes())));

    Bytes truncated = Png(284, 134);
    truncated.resize(truncated.size() / 2);
    // Each entry breaks a single rule. 285 by 134 is one pixel too wide for a board of 284 by 134,
    // and 200 by 135 is one too tall.
    const std::pair<Bytes, std::uint8_t> refused[] = {
        {Png(285, 134), 2},   // wider than a board
        {Png(200, 135), 2},   // taller
        {truncated, 2},       // no picture
        {Bytes{1, 2, 3}, 2},  // nor this
        {Png(100, 50), 7},    // no such board in the village
    };
    for (const auto& [picture, board] : refused) ada.Send("buyBillboard", picture, board);
    EXPECT_THAT(bob.Take("gotBBoard"), IsEmpty());
    // The full 60 shows that a refusal costs nothing, even where the picture arrived and was
    // turned down for its content.
    EXPECT_EQ(Emeralds("Ada"), 60);

    const Bytes picture = Png(284, 134);
    ada.Send("buyBillboard", picture, std::uint8_t{2});
    EXPECT_THAT(bob.Take("gotBBoard"), ElementsAre(Message("gotBBoard", std::uint8_t{2}, picture)));
    // A rental costs 25 emeralds: 60 - 25 = 35. Ada could pay for a second one, so the refusal
    // that follows comes from the board being taken and not from her purse.
    EXPECT_EQ(Emeralds("Ada"), 35);
    ada.Send("buyBillboard", Png(50, 50), std::uint8_t{2});
    EXPECT_THAT(bob.Take("gotBBoard"), IsEmpty()) << "Taken for the week.";
    EXPECT_EQ(Emeralds("Ada"), 35);

    bob.Send("getBBoard", std::uint8_t{2});
    EXPECT_THAT(bob.Take("gotBBoard"), ElementsAre(Message("gotBBoard", std::uint8_t{2}, picture)));
    // Moving the world's clock by eight days passes the seven-day rental without waiting. The
    // board then answers with empty bytes, as it did before it was first rented.
    server.Run([](server::World& world) { world.SetUtc(world.Utc() + std::chrono::days(8)); });
    bob.Send("getBBoard", std::uint8_t{2});
    EXPECT_THAT(bob.Take("gotBBoard"), ElementsAre(Message("gotBBoard", std::uint8_t{2}, Bytes()))) << "It ran out.";
}

TEST_F(ServerSharedObjects, ARentalNeedsTheEmeralds) {
    server.AddCharacter("Cyd");
    BareClient cyd(server, "Cyd");
    // The picture and board are ones that the test above gets accepted; what differs is that Cyd
    // was granted no emeralds.
    cyd.Send("buyBillboard", Png(284, 134), std::uint8_t{2});
    EXPECT_THAT(cyd.Take("gotBBoard"), IsEmpty());
}

TEST_F(ServerSharedObjects, TheDroneGivesItsGiftsAndTellsANewcomerHowFarItFlew) {
    server.WriteRow("DonationItems", "gift 1", {{"i", "apple"}});
    server.WriteRow("DonationItems", "gift 2", {{"i", "bread"}});
    BareClient ada(server, "Ada");
    // With hands LaunchDrone the room Ada is in, and its result tells whether a drone took off.
    // The second call returns false because the first drone is still in the air.
    EXPECT_TRUE(server.With("Ada", [](server::Player& player) { return server::LaunchDrone(player.CurrentRoom()); }));
    EXPECT_FALSE(server.With("Ada", [](server::Player& player) { return server::LaunchDrone(player.CurrentRoom()); }))
        << "One flies at a time.";
    EXPECT_THAT(ada.Take("spawnDDrone"), ElementsAre(Message("spawnDDrone", 0u)));
    server.RunSeconds(4);
    const std::vector<Message> gifts = ada.Take("iFromDrone");
    // An assertion that stops the test, because gifts[0] is read below and would be out of range
    // on an empty list.
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].GetString(1), "apple");
    EXPECT_EQ(gifts[0].Count(), 5u);

    BareClient bob(server, "Bob");
    const std::vector<Message> spawn = bob.Take("spawnDDrone");
    ASSERT_EQ(spawn.size(), 1u);
    // Ada was there at the launch and heard 0; Bob joins later and hears the steps flown so far.
    // 200 steps in four seconds are 50 a second, so the tolerance of 5 is a tenth of a second.
    EXPECT_NEAR(spawn[0].GetUInt(0), 200, 5) << "Four seconds of steps.";
    // Bob picks up the gift by the id that Ada's message carried, so a gift belongs to whoever
    // takes it and not to those present when it fell.
    bob.Send("pickI", gifts[0].GetString(0));
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Bob").Map("items").Number("apple"), 1);
    EXPECT_TRUE(server.ReadRow("DonationItems", "gift 1").IsEmpty()) << "Given away.";
}

TEST_F(ServerSharedObjects, OnlyAnOwnerOfAKitDrumsAndTheRoomAndNewcomersSeeIt) {
    server.WriteRow("WalletUsers", "Ada", {{"items", "drum kit"}});
    BareClient ada(server, "Ada");
    BareClient bob(server, "Bob");
    bob.Send("playDrums");
    EXPECT_THAT(ada.Take("playDrums"), IsEmpty()) << "Bob has no kit.";
    ada.Send("playDrums");
    // Drumming is a state, not an event: the repeated start is swallowed, and Bob hears one
    // message for the two requests. The doubled stopDrums below is treated the same way.
    ada.Send("playDrums");
    EXPECT_THAT(bob.Take("playDrums"), ElementsAre(Message("playDrums", "Ada")));

    server.AddCharacter("Cyd");
    // Cyd joins after the drumming began, so the message she gets can only come from the room's
    // state being told to newcomers.
    BareClient cyd(server, "Cyd");
    EXPECT_THAT(cyd.Take("playDrums"), ElementsAre(Message("playDrums", "Ada")));
    ada.Send("stopDrums");
    ada.Send("stopDrums");
    EXPECT_THAT(cyd.Take("stopDrums"), ElementsAre(Message("stopDrums", "Ada")));
}

}  // namespace
}  // namespace vh::test
